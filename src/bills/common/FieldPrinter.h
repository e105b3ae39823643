#pragma once
// The field-table engine of the print paths. A print path is data: the printer
// types it serves with their page set-up, its direction, the whole-offset
// columns and a list of steps (fonts and fields). RunPrintPath reads the
// values through a PrintFieldSource, checks that every column it will use
// holds a number before the page is opened, draws the fields with the print
// primitives and ends the document; any failure after the page was opened
// abandons the job. PrintPathFieldOffTheSheet walks the same steps to
// measure where their texts would fall.
#include "bills/common/DrawFieldText.h"
#include "bills/common/PrintUnit.h"
#include "platform/print/PrintDevice.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <optional>

// Where a path's values come from: the current template row, the window's
// controls and its print options.
class PrintFieldSource {
public:
    virtual ~PrintFieldSource() = default;
    // The number in a template column; nullopt when it holds no number.
    virtual std::optional<double> number(const QString& column) const = 0;
    // The text of a control (caption or box text) by its name.
    virtual QString text(const QString& name) const = 0;
    // Whether a print option (a check box) is ticked.
    virtual bool option(const QString& name) const = 0;
};

// A source filled beforehand: columns, texts and ticked options by name.
class MapFieldSource : public PrintFieldSource {
public:
    void setNumber(const QString& column, double value) { numbers_.insert(column, value); }
    void clearNumber(const QString& column) { numbers_.remove(column); }
    void setText(const QString& name, const QString& text) { texts_.insert(name, text); }
    void setOption(const QString& name, bool ticked);

    std::optional<double> number(const QString& column) const override;
    QString text(const QString& name) const override { return texts_.value(name); }
    bool option(const QString& name) const override { return ticked_.contains(name); }

private:
    QMap<QString, double> numbers_;
    QMap<QString, QString> texts_;
    QSet<QString> ticked_;
};

// One step of a print path. Build steps with the factory functions.
struct PrintStep {
    enum class Kind {
        Font,           // SelectPrintFont: `points` or the number in `sizeColumn`; `bold`
        Text,           // DrawFieldText of `source` at (leftColumn, topColumn)
        TwoLines,       // WrapTwoLines of `source` at `perLineColumn` characters
        DigitBoxes,     // the amount in `source` in boxes spaced by `spacingColumn`
        CharacterBoxes, // the trimmed text of `source`, one character per box
        FixedText,      // `fixedText` with exactly `fixedByteCount` bytes
    };
    Kind kind = Kind::Text;
    QString field;        // the field's name, for messages
    QStringList when;     // print options that must all be ticked; empty: always

    QString source;
    QString leftColumn;
    QString topColumn;
    int blanks = 0;       // blanks after the text (line 1 of two)
    int blanks2 = 0;      // blanks after line 2
    ByteCountRule byteCount = ByteCountRule::TwiceChars;

    double points = 10.0; // Font without a size column
    QString sizeColumn;
    bool bold = false;

    int shortLength = -1;   // Text: when the text has at most this many characters ...
    double shortShift = 0;  // ... it moves this far along the path (upright: right)

    QString perLineColumn;  // TwoLines; a column without a value keeps one line
    double lineStep = 0;    // TwoLines: line 2 this far down on the upright path
    // TwoLines: the step is this factor times the number in lineStepColumn
    // instead (the column is then required).
    QString lineStepColumn;
    double lineStepFactor = 0;

    // Text, TwoLines, DigitBoxes: while this print option is ticked, the
    // horizontal position is `shift` smaller (before the conversion).
    QString shiftOption;
    double shift = 0;

    QString fixedText;      // FixedText
    int fixedByteCount = 0;

    QString spacingColumn;  // boxes
    double markShift = 0;   // DigitBoxes: the mark's extra shift beyond one spacing
    // DigitBoxes: the mark's shift when the amount was typed with two decimals.
    std::optional<double> markShiftTwoDecimals;
    QString sealedOption;   // DigitBoxes: print option that leaves the boxes empty
    // DigitBoxes: the boxes hold the trimmed text's characters (inner blanks
    // kept) instead of an amount's digits, and no mark is printed.
    bool characterDigits = false;

    static PrintStep font(double points, bool bold = false);
    static PrintStep fontFrom(const QString& sizeColumn, bool bold = false);
    static PrintStep text(const QString& field, const QString& source, const QString& leftColumn,
                          const QString& topColumn, int blanks, ByteCountRule byteCount);
    static PrintStep twoLines(const QString& field, const QString& source,
                              const QString& perLineColumn, const QString& leftColumn,
                              const QString& topColumn, double lineStep, int blanks1, int blanks2);
    static PrintStep digitBoxes(const QString& field, const QString& source,
                                const QString& leftColumn, const QString& topColumn,
                                const QString& spacingColumn, double markShift,
                                const QString& sealedOption);
    static PrintStep characterBoxes(const QString& field, const QString& source,
                                    const QString& leftColumn, const QString& topColumn,
                                    const QString& spacingColumn);
    // Digit boxes over a text's characters: the last character at the anchor,
    // the earlier ones a spacing each against the reading direction, no mark.
    static PrintStep characterDigitBoxes(const QString& field, const QString& source,
                                         const QString& leftColumn, const QString& topColumn,
                                         const QString& spacingColumn);
    static PrintStep fixed(const QString& field, const QString& text, const QString& leftColumn,
                           const QString& topColumn, int byteCount);
    PrintStep& onlyWhen(const QStringList& options);
    PrintStep& nudgeWhenShort(int maxChars, double shift);
    PrintStep& lineStepFrom(const QString& column, double factor);
    PrintStep& shiftWhen(const QString& option, double shift);
    PrintStep& markShiftWithTwoDecimals(double shift);

    // Whether the step runs under the source's options (all of `when` ticked).
    bool runsWith(const PrintFieldSource& source) const;
};

struct PageSetup {
    QString printerType;
    PaperSize paper = PaperSize::A4;
    PageOrientation orientation = PageOrientation::Landscape;
    // Print options that must all be ticked for this set-up; a type may have
    // several set-ups, the first whose options are ticked serves.
    QStringList when;
};

struct PrintPath {
    QString name;
    PathDirection direction = PathDirection::Upright;
    QString wholeLeftColumn;  // the whole offset, added upright, subtracted inverted
    QString wholeTopColumn;
    QList<PageSetup> pages;   // the printer types the path serves
    QList<PrintStep> steps;

    // The first set-up of the type, whatever its options; nullptr when the
    // path does not serve the type.
    const PageSetup* pageFor(const QString& printerType) const;
    // The set-up of the type under the source's options.
    const PageSetup* pageFor(const QString& printerType, const PrintFieldSource& source) const;
};

struct PrintPathResult {
    enum class Status {
        NotServed,     // the printer type is not one of the path's; nothing done
        Printed,       // the document was ended
        MissingValues, // columns without a number; no page was opened
        Failed,        // the device failed; the job was abandoned
    };
    Status status = Status::NotServed;
    QStringList missingColumns;
    QString error;

    // A message for the operator (empty for NotServed and Printed).
    QString message() const;
};

// The message that names columns without a number.
QString MissingColumnsMessage(const QStringList& columns);

// The columns that the path would read under the present options and texts
// and that hold no number, in the order of the first read, each once.
QStringList PrintPathMissingColumns(const PrintPath& path, const PrintFieldSource& source);

// The field of the first text the path would draw, in print order, whose
// cell does not lie wholly inside the printable area of the page the device
// has set up now; empty when every one does. Each text is measured where the
// path would draw it, with the device's own font metrics (turned text
// included) and without the blanks after it; nothing reaches the device.
QString PrintPathFieldOffTheSheet(const PrintPath& path, const PrintFieldSource& source, const PrintDevice& device);

// The field of the first one-line text the path would draw, in print order,
// whose cell is wider than the printable area of the page the device has set
// up now, measured as PrintPathFieldOffTheSheet measures it: no position
// fits it on that page. Empty when none is.
QString PrintPathFieldWiderThanThePage(const PrintPath& path, const PrintFieldSource& source,
                                       const PrintDevice& device);

// Prints the path when it serves `printerType`: checks the columns, sets the
// page up, opens it, draws the steps, restores the device's font, releases
// the fonts made and ends the document.
PrintPathResult RunPrintPath(const PrintPath& path, const QString& printerType,
                             const PrintFieldSource& source, PrintDevice& device);
