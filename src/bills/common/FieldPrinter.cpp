/*
 * Builds the steps and pages of a print path and walks them in three ways. With no device, the
 * walk only reads, listing every column that holds no number. Over a measuring device, it finds
 * the first step whose text cells an edge or width test refuses. On a real device, RunPrintPath
 * picks the page for the type and the ticked options, checks the columns, sets paper and
 * orientation, begins the page, draws every step, restores the font and ends the document, in that
 * order. Any failure after the page begins aborts the job.
 */
#include "bills/common/FieldPrinter.h"

#include "bills/common/AmountInWords.h"
#include "bills/common/DigitBoxes.h"
#include "bills/common/PrintError.h"
#include "bills/common/PrintFontSelector.h"
#include "bills/common/WrapTwoLines.h"
#include "platform/print/MeasuringPrintDevice.h"

#include <algorithm>
#include <cmath>
#include <functional>

void MapFieldSource::setOption(const QString& name, bool ticked)
{
    if (ticked)
        ticked_.insert(name);
    else
        ticked_.remove(name);
}

std::optional<double> MapFieldSource::number(const QString& column) const
{
    const auto it = numbers_.constFind(column);
    // A column that is absent or holds NaN or an infinity counts as no number, so need() treats it
    // as missing.
    if (it == numbers_.constEnd() || !std::isfinite(it.value()))
        return std::nullopt;
    return it.value();
}

PrintStep PrintStep::font(double points, bool bold)
{
    PrintStep s;
    s.kind = Kind::Font;
    s.points = points;
    s.bold = bold;
    return s;
}

PrintStep PrintStep::fontFrom(const QString& sizeColumn, bool bold)
{
    // The default size is kept in points but is not used at run time: run() reads sizeColumn
    // instead whenever that column is set.
    PrintStep s = font(kPrintFontDefaultPoints, bold);
    s.sizeColumn = sizeColumn;
    return s;
}

PrintStep PrintStep::text(const QString& field, const QString& source, const QString& leftColumn,
                          const QString& topColumn, int blanks, ByteCountRule byteCount)
{
    PrintStep s;
    s.kind = Kind::Text;
    s.field = field;
    s.source = source;
    s.leftColumn = leftColumn;
    s.topColumn = topColumn;
    s.blanks = blanks;
    s.byteCount = byteCount;
    return s;
}

PrintStep PrintStep::twoLines(const QString& field, const QString& source,
                              const QString& perLineColumn, const QString& leftColumn,
                              const QString& topColumn, double lineStep, int blanks1, int blanks2)
{
    // Two-line fields always count bytes as TwiceChars; blanks1 pads the first line and blanks2
    // the second.
    PrintStep s = text(field, source, leftColumn, topColumn, blanks1, ByteCountRule::TwiceChars);
    s.kind = Kind::TwoLines;
    s.perLineColumn = perLineColumn;
    s.lineStep = lineStep;
    s.blanks2 = blanks2;
    return s;
}

PrintStep PrintStep::digitBoxes(const QString& field, const QString& source,
                                const QString& leftColumn, const QString& topColumn,
                                const QString& spacingColumn, double markShift,
                                const QString& sealedOption)
{
    PrintStep s = text(field, source, leftColumn, topColumn, 0, ByteCountRule::One);
    s.kind = Kind::DigitBoxes;
    s.spacingColumn = spacingColumn;
    s.markShift = markShift;
    s.sealedOption = sealedOption;
    return s;
}

PrintStep PrintStep::characterBoxes(const QString& field, const QString& source,
                                    const QString& leftColumn, const QString& topColumn,
                                    const QString& spacingColumn)
{
    PrintStep s = text(field, source, leftColumn, topColumn, 0, ByteCountRule::One);
    s.kind = Kind::CharacterBoxes;
    s.spacingColumn = spacingColumn;
    return s;
}

PrintStep PrintStep::characterDigitBoxes(const QString& field, const QString& source,
                                         const QString& leftColumn, const QString& topColumn,
                                         const QString& spacingColumn)
{
    // Password characters in digit boxes: no mark shift and no sealing option, and run() draws
    // them without the mark.
    PrintStep s = digitBoxes(field, source, leftColumn, topColumn, spacingColumn, 0, QString());
    s.characterDigits = true;
    return s;
}

PrintStep PrintStep::fixed(const QString& field, const QString& text, const QString& leftColumn,
                           const QString& topColumn, int byteCount)
{
    // A fixed text has no source, so FieldPrintRefusal skips it; it goes out with fixedByteCount
    // rather than a rule.
    PrintStep s = PrintStep::text(field, QString(), leftColumn, topColumn, 0, ByteCountRule::One);
    s.kind = Kind::FixedText;
    s.fixedText = text;
    s.fixedByteCount = byteCount;
    return s;
}

// These modifiers return the step itself so that they can be chained onto a builder.
PrintStep& PrintStep::lineStepFrom(const QString& column, double factor)
{
    lineStepColumn = column;
    lineStepFactor = factor;
    return *this;
}

// In left() the shift is subtracted as it stands, not multiplied by the path's sign, and only
// while the option is ticked.
PrintStep& PrintStep::shiftWhen(const QString& option, double by)
{
    shiftOption = option;
    shift = by;
    return *this;
}

PrintStep& PrintStep::markShiftWithTwoDecimals(double by)
{
    markShiftTwoDecimals = by;
    return *this;
}

PrintStep& PrintStep::onlyWhen(const QStringList& options)
{
    when = options;
    return *this;
}

// run() nudges only when shortLength is zero or more; the nudge is shift times the path's sign,
// for a text of at most maxChars characters.
PrintStep& PrintStep::nudgeWhenShort(int maxChars, double shift)
{
    shortLength = maxChars;
    shortShift = shift;
    return *this;
}

namespace {

// Whether every one of the options is ticked in the source (none: always).
bool AllTicked(const QStringList& options, const PrintFieldSource& source)
{
    // An empty list gives true, so a step or page with no options always runs.
    return std::all_of(options.cbegin(), options.cend(),
                       [&source](const QString& option) { return source.option(option); });
}

} // namespace

bool PrintStep::runsWith(const PrintFieldSource& source) const { return AllTicked(when, source); }

// Matches the type only; the overload below also requires that the page's options are ticked.
const PageSetup* PrintPath::pageFor(const QString& printerType) const
{
    for (const PageSetup& page : pages)
        if (page.printerType == printerType)
            return &page;
    return nullptr;
}

// The first page in list order wins when several match the type and the ticked options.
const PageSetup* PrintPath::pageFor(const QString& printerType, const PrintFieldSource& source) const
{
    for (const PageSetup& page : pages) {
        if (page.printerType == printerType && AllTicked(page.when, source))
            return &page;
    }
    return nullptr;
}

QString MissingColumnsMessage(const QStringList& columns)
{
    return QStringLiteral("模板中以下项目没有数值，无法打印：\n") + columns.join(QStringLiteral("、"));
}

QString PrintPathResult::message() const
{
    // NotServed and Printed give an empty message.
    switch (status) {
    case Status::MissingValues:
        return MissingColumnsMessage(missingColumns);
    case Status::Failed:
        return QStringLiteral("打印没有完成：") + error;
    case Status::NotServed:
    case Status::Printed:
        break;
    }
    return {};
}

namespace {

// Walks the steps of a path. Without a device it only reads, collecting the
// columns that hold no number; with one it draws.
class PathWalker {
public:
    PathWalker(const PrintPath& path, const PrintFieldSource& source, PrintDevice* device,
               PrintFontSelector* fonts)
        : path_(path), source_(source), device_(device), fonts_(fonts),
          sign_(DirectionSign(path.direction))
    {
    }

    // Runs the steps in order; `after` (when given) is told of each step run
    // and stops the walk by returning false.
    void walk(const std::function<bool(const PrintStep&)>& after = {})
    {
        for (const PrintStep& step : path_.steps) {
            if (!step.runsWith(source_))
                continue;
            run(step);
            if (after && !after(step))
                return;
        }
    }

    const QStringList& missing() const { return missing_; }

private:
    // Without a device, a missing column is recorded once and 0 is returned so the walk can go on
    // and list every missing column. With a device, it throws PrintError, which RunPrintPath turns
    // into a failed result.
    double need(const QString& column)
    {
        if (const std::optional<double> v = source_.number(column))
            return *v;
        if (!device_) {
            if (!missing_.contains(column))
                missing_.append(column);
            return 0;
        }
        throw PrintError(QStringLiteral("模板中“%1”没有数值。").arg(column));
    }

    // The field's position with the whole offset: column ± whole, formed
    // first, less the step's shift while its option is ticked.
    double left(const PrintStep& s)
    {
        // For example, left 30 and whole 2 with a sign of -1 give 28; with the shift option ticked
        // and a shift of 5, the result is 23.
        const double p = need(s.leftColumn) + sign_ * need(path_.wholeLeftColumn);
        return !s.shiftOption.isEmpty() && source_.option(s.shiftOption) ? p - s.shift : p;
    }
    double top(const PrintStep& s) { return need(s.topColumn) + sign_ * need(path_.wholeTopColumn); }

    void run(const PrintStep& s)
    {
        switch (s.kind) {
        case PrintStep::Kind::Font: {
            // A size column overrides the built-in points; without a selector (the read-only
            // walk), the size is only checked for a number.
            const double points = s.sizeColumn.isEmpty() ? s.points : need(s.sizeColumn);
            if (fonts_)
                fonts_->SelectPrintFont(points, s.bold);
            break;
        }
        case PrintStep::Kind::Text: {
            const QString text = source_.text(s.source);
            double p = left(s);
            // A short text moves along the path's direction, after the whole offset and any option
            // shift have been applied.
            if (s.shortLength >= 0 && text.size() <= s.shortLength)
                p = p + sign_ * s.shortShift;
            const double q = top(s);
            if (device_) {
                const DevicePoint at = PrintUnit::ToDevice(p, q, device_->dpiX(), device_->dpiY());
                DrawFieldText(*device_, at.x, at.y, text, s.blanks, s.byteCount);
            }
            break;
        }
        case PrintStep::Kind::TwoLines: {
            // perLine may be nullopt; the split and print then follow WrapTwoLines' own rule for
            // that case.
            const TwoLines lines = WrapTwoLinesSplit(source_.text(s.source),
                                                     source_.number(s.perLineColumn));
            const double p = left(s);
            const double q = top(s);
            // A step from a column is factor times its value: factor 1.5 and a column holding 4
            // give 6.
            const double step = s.lineStepColumn.isEmpty() ? s.lineStep
                                                           : s.lineStepFactor * need(s.lineStepColumn);
            if (device_)
                WrapTwoLinesPrint(*device_, lines, p, q, step, s.blanks, s.blanks2, path_.direction);
            break;
        }
        case PrintStep::Kind::DigitBoxes: {
            const QString text = source_.text(s.source);
            const QStringList digits = s.characterDigits ? PasswordCharacters(text) : AmountBoxDigits(text);
            // Empty entries end the step before need() is called, so an empty box reads neither
            // its position nor its spacing columns and never reports them missing.
            if (digits.isEmpty())
                break;
            const double anchor = left(s);
            const double q = top(s);
            const double spacing = need(s.spacingColumn);
            const bool sealed = !s.sealedOption.isEmpty() && source_.option(s.sealedOption);
            // The decimals are counted on the raw text: "12.50" takes markShiftTwoDecimals, while
            // "12.5" keeps markShift.
            const double markShift =
                s.markShiftTwoDecimals && AmountDecimals(text) == 2 ? *s.markShiftTwoDecimals : s.markShift;
            if (device_)
                DigitBoxes(*device_, digits, anchor, q, spacing, markShift, sealed, path_.direction,
                           !s.characterDigits);
            break;
        }
        case PrintStep::Kind::FixedText: {
            const double p = left(s);
            const double q = top(s);
            if (device_) {
                const DevicePoint at = PrintUnit::ToDevice(p, q, device_->dpiX(), device_->dpiY());
                DrawFieldText(*device_, at.x, at.y, s.fixedText, 0, s.fixedByteCount);
            }
            break;
        }
        case PrintStep::Kind::CharacterBoxes: {
            const QStringList characters = PasswordCharacters(source_.text(s.source));
            // As for digit boxes, a password with nothing but blanks reads no columns.
            if (characters.isEmpty())
                break;
            const double anchor = left(s);
            const double q = top(s);
            const double spacing = need(s.spacingColumn);
            if (device_)
                CharacterBoxes(*device_, characters, anchor, q, spacing, path_.direction);
            break;
        }
        }
    }

    const PrintPath& path_;
    const PrintFieldSource& source_;
    PrintDevice* device_;
    PrintFontSelector* fonts_;
    // Fixed from the path's direction when the walker is made; it signs both whole offsets and the
    // short-text nudge.
    const int sign_;
    // Columns appear in the order the walk first needs them, without repeats.
    QStringList missing_;
};

PrintPathResult failed(const QString& error)
{
    PrintPathResult r;
    r.status = PrintPathResult::Status::Failed;
    // An empty error text still yields a printable reason.
    r.error = error.isEmpty() ? QStringLiteral("打印机出错。") : error;
    return r;
}

} // namespace

QStringList PrintPathMissingColumns(const PrintPath& path, const PrintFieldSource& source)
{
    // No device and no font selector: nothing is drawn, and need() collects the missing columns
    // instead of throwing.
    PathWalker walker(path, source, nullptr, nullptr);
    walker.walk();
    return walker.missing();
}

namespace {

// Walks the path on a measuring device over `device`'s page and gives the
// field of the first step that `refuses`, told the device after the step.
QString FirstFieldMeasured(const PrintPath& path, const PrintFieldSource& source, const PrintDevice& device,
                           const std::function<bool(const PrintStep&, const MeasuringPrintDevice&)>& refuses)
{
    MeasuringPrintDevice measure(device);
    // Fonts are selected on the measuring device, so each cell is measured in the font its step
    // draws with.
    PrintFontSelector fonts(measure, PathEscapement(path.direction));
    PathWalker walker(path, source, &measure, &fonts);
    QString field;
    walker.walk([&](const PrintStep& step) {
        const bool refused = refuses(step, measure);
        // Cells are cleared after every step, so each test sees only the cells of the step just
        // run.
        measure.clearCells();
        if (refused)
            field = step.field;
        // Returning false ends the walk at the first refused step, so only that field is named.
        return !refused;
    });
    return field;
}

} // namespace

QString PrintPathFieldOffTheSheet(const PrintPath& path, const PrintFieldSource& source, const PrintDevice& device)
{
    return FirstFieldMeasured(path, source, device, [](const PrintStep&, const MeasuringPrintDevice& measure) {
        return !measure.cellsOutside().isEmpty();
    });
}

QString PrintPathFieldWiderThanThePage(const PrintPath& path, const PrintFieldSource& source,
                                       const PrintDevice& device)
{
    // The width of the printable area of the page now set up on `device`; SheetWidthRefusal passes
    // the bare sheet here.
    const double width = device.printableArea().width();
    return FirstFieldMeasured(path, source, device, [width](const PrintStep& step, const MeasuringPrintDevice& measure) {
        // Only one-line Text steps are judged here; two-line fields are checked by their character
        // count.
        return step.kind == PrintStep::Kind::Text
               && std::any_of(measure.cells().cbegin(), measure.cells().cend(),
                              [width](const QRectF& cell) { return cell.width() > width; });
    });
}

PrintPathResult RunPrintPath(const PrintPath& path, const QString& printerType,
                             const PrintFieldSource& source, PrintDevice& device)
{
    PrintPathResult result;
    const PageSetup* page = path.pageFor(printerType, source);
    // A path with no page for the type and options leaves the device untouched and the result as
    // constructed.
    if (!page)
        return result;

    // Missing columns are found by a read-only walk before the page begins, so the drawing walk
    // cannot meet one.
    result.missingColumns = PrintPathMissingColumns(path, source);
    if (!result.missingColumns.isEmpty()) {
        result.status = PrintPathResult::Status::MissingValues;
        return result;
    }

    device.setPaper(page->paper);
    device.setOrientation(page->orientation);
    if (!device.beginPage()) {
        // The reason is taken before abort() abandons the job.
        const QString error = device.errorString();
        device.abort();
        return failed(error);
    }

    {
        // The selector lives in its own block, so it is gone before the document ends.
        PrintFontSelector fonts(device, PathEscapement(path.direction));
        try {
            PathWalker walker(path, source, &device, &fonts);
            walker.walk();
            // A failed restore is thrown so that it takes the same abort path as a failed draw.
            if (!fonts.restore())
                throw PrintError(QStringLiteral("打印机无法恢复字体。"));
        } catch (const PrintError& e) {
            // After a failure, the restore is tried once more with its result ignored, and then
            // the job is abandoned.
            fonts.restore();
            device.abort();
            return failed(e.message());
        }
    }

    // The page was drawn in full here, so a failed end reports the device's reason without an
    // abort.
    if (!device.endDocument())
        return failed(device.errorString());
    result.status = PrintPathResult::Status::Printed;
    return result;
}
