#pragma once
// What one bank-form window tells the position adjuster: its field table, its
// whole-offset columns, the rule that picks the side of the guide lines, the
// checks and messages of the six editors and the few behaviours in which the
// windows differ. The controls themselves carry the same names in every
// window (Frame_loc, Txt_up ... Txt_WLeft, Cmb_Position); only the preview
// picture and the preview controls are named here.
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// What a field selection does with one of the two extra editors (the
// font-size or spacing row, the characters-per-line row).
enum class ExtraEditorMode {
    Keep, // leave the row as the previous selection left it
    Show, // show the row with this field's caption and fill it
    Hide, // hide the row
};

// What an accepted value of an extra editor does to the field's preview control.
enum class PreviewEffect {
    None,
    FontSize, // the value becomes the preview control's font size
    Wrap,     // the preview text is split anew after that many characters
};

struct AdjusterExtraEditor {
    ExtraEditorMode mode = ExtraEditorMode::Keep;
    QString caption; // of the row's label while the field is selected
    QString column;  // where the editor's edits go while the field is current
    PreviewEffect effect = PreviewEffect::None;
    // Only a selection through the preview control shows and fills the row;
    // the position list's item then leaves it as it was.
    bool previewControlOnly = false;
    // Wrap on a label: its height in twips for one line and for two (0: kept).
    double oneLineHeight = 0;
    double twoLineHeight = 0;
};

// One row of a window's adjuster field table.
struct AdjusterField {
    QString listItem;    // the position list's item that selects the field
    QString key;         // becomes CurrentField
    QString anchor;      // preview control whose top-left corner starts the guide lines
    QString caption;     // Frame_loc's caption while the field is selected
    QString topColumn;   // behind Txt_up
    QString leftColumn;  // behind Txt_Left
    AdjusterExtraEditor between; // Txt_Between: font size or spacing
    AdjusterExtraEditor perLine; // Txt_Zs: characters per line (or another value)
    // The anchor's single click selects the field (and nothing closes the
    // editors from it); otherwise its double-click selects and its click closes.
    bool selectedByClick = false;
};

// How one editor checks a value and how it is coupled to its spinner.
struct AdjusterEditorRule {
    QString nonNumberMessage;
    QString refusedMessage;
    double limit = 400;
    bool refusedBelowLimit = false; // false: values above the limit are refused; true: below it
    // The text the editor puts in itself after the message (nullopt: kept as typed).
    std::optional<QString> textAfterNonNumber;
    std::optional<QString> textAfterRefused;
    double spinnerScale = 10; // the spinner holds the value times this, rounded halves to even
    int spinnerMin = -4000;
    int spinnerMax = 4000;

    bool refuses(double value) const { return refusedBelowLimit ? value < limit : value > limit; }
};

// The rules every window's editors share: a placement (Txt_up, Txt_Left and,
// with the window's own after-text, the whole offset) is refused above 400;
// a font size or spacing (Txt_Between) likewise with its own messages; a
// characters-per-line count (Txt_Zs) below 0, its spinner holding the count
// itself. The spinners span -4000 to 4000.
AdjusterEditorRule PlacementEditorRule();
AdjusterEditorRule SpacingEditorRule();
AdjusterEditorRule PerLineEditorRule();

// The print path a form's print takes for a stored printer-and-feed type
// (exact text), or nullptr when none serves it.
struct PrintPath;
using PrintPathLookup = const PrintPath* (*)(const QString& printerType);

// The guide-line side taken from the stored printer-and-feed type: the
// form's corner from which the print measures the placements. The print path
// that the form's print takes for the type decides it: the upright path
// counts from the top-left corner (a larger value prints further right and
// further down on the form), the inverted one, whose sheet goes in turned,
// from the bottom-right corner (further left and further up). A type no path
// serves, an empty one or none takes the bottom-right corner.
struct AdjusterSideRule {
    PrintPathLookup pathFor = nullptr;
    QString leftLabelOnLeft = QStringLiteral("左边距");   // Lbl_left
    QString leftLabelOnRight = QStringLiteral("右边距");
    QString topLabelOnTop = QStringLiteral("上边距");     // Lbl_up
    QString topLabelOnBottom = QStringLiteral("下边距");
    QString wholeLabelOnLeft;  // Label6
    QString wholeLabelOnRight;

    // The top-left corner; false for the bottom-right one.
    bool countsFromLeft(const QString& printerType) const;
};

// The side the windows share, by the form's print paths: Lbl_left "左边距" /
// "右边距", Lbl_up "上边距" / "下边距", Label6 "与左" / "右边距".
AdjusterSideRule PrintPathSideRule(PrintPathLookup pathFor);

struct AdjusterConfig {
    QString boxTitle;      // title of every message box
    QString pictureName;   // the preview picture, e.g. "Pic_Check"
    QString panelCaption = QStringLiteral("位置调整器"); // Frame_loc's design caption
    QString lockItem = QStringLiteral("锁定位置调整器");
    QString wholeOffsetItem;
    QString wholeTopColumn;
    QString wholeLeftColumn;
    QVector<AdjusterField> fields; // in position-list order
    AdjusterSideRule side;

    AdjusterEditorRule placement;   // Txt_up, Txt_Left
    AdjusterEditorRule wholeOffset; // Txt_WUp, Txt_WLeft
    AdjusterEditorRule between;     // Txt_Between
    AdjusterEditorRule perLine;     // Txt_Zs

    // Whether opening the whole offset also sets the side captions of
    // Lbl_left and Label6 as a field selection does.
    bool wholeOffsetSetsSideCaptions = false;
    // Whether the preview picture's double-click, and whether the position
    // list's whole-offset item, also erase the field guide lines.
    bool wholeOffsetDblClickErasesPicture = false;
    bool wholeOffsetItemErasesPicture = true;

    // The position list: lock item, whole-offset item, then one item per field.
    QStringList positionItems() const;
    const AdjusterField* fieldByItem(const QString& item) const;
    const AdjusterField* fieldByKey(const QString& key) const;
    const AdjusterField* fieldByAnchor(const QString& anchor) const;
};

// The side rule and the editors' checks of the cheque window, which the
// deposit slip and the endorsement window share: guide lines on the left
// ("左边距", "与左") for the types the form's upright path prints, on the
// right ("右边距" twice) for every other type; placements and the whole offset
// refused above 400 (a whole-offset non-number becomes "0", its spinners
// span -6000 to 6000), spacing and font size the same with their own
// messages, characters per line refused below 0 with the spinner holding the
// count itself; a refused text stays as typed. The window adds its names,
// fields, whole-offset columns and the behaviours in which it differs.
AdjusterConfig ChequeStyleAdjusterConfig(const QString& boxTitle, PrintPathLookup pathFor);
