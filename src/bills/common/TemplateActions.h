#pragma once
// The template controls of a bank-form window and what their events do, the
// same in every window: the template list, the printer-type list with its feed
// picture, the bill-number box, and the template panel (bank, cheque type,
// start number, used count; add, save, delete, close).
//
// The window owns one, made with its template engine, itself, the names of
// its controls and the few rules in which the windows differ, and calls it
// from its event handlers. Every result is shown after the controls are
// refreshed (ShowTemplateMessages). ApplyPreviewFontSizes, at the end, sets a
// window's preview font sizes from a table of controls and template columns.
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class TemplateEngine;
struct TemplateResult;
class VbForm;

// The names of the template controls; the defaults are the names every window uses.
struct TemplateControlNames {
    QString templateList;                                   // e.g. "Cmb_CheckBank"
    QString billNumberBox;                                  // "Txt_CheckCode"; empty: the window has none
    QString printerList = QStringLiteral("Com_Printer");
    QString feedPicture = QStringLiteral("Img_Format");
    QString printFrame = QStringLiteral("Frame_Print");     // hidden while the panel is open
    QString panel = QStringLiteral("Frame_NewCheck");
    QString bankBox = QStringLiteral("Txt_NewCheck");
    QString typeList = QStringLiteral("Cmb_NewCheck");      // read only for kinds whose key has a type
    QString startNumberBox = QStringLiteral("Txt_StartNO"); // read only for kinds with numbering
    QString usedCountBox = QStringLiteral("Txt_Page");
};

// Where the windows differ.
struct TemplateActionRules {
    // Start-up empties the template list first; false keeps its design text
    // while no template is in use.
    bool clearListAtOpen = true;
    // Applies the template's font sizes to the preview; none: the preview's
    // fonts never follow the template. Called after loading the template in
    // use at start-up and after a pick from the list, and when asked below.
    std::function<void()> applyFontSizes;
    bool fontsAfterDelete = true;
    bool fontsAfterCreate = false;
    // Called whenever the template in use has been loaded into the controls
    // (the previews follow its values).
    std::function<void()> templateLoaded;
    // A new template also shows the default type in the printer-type list.
    bool createShowsPrinterType = false;
    // A renumbering shows the new next number in the bill-number box at once
    // (otherwise from the next loading of the template on).
    bool renumberShowsBillNumber = false;
    // Every refused creation (an empty bank too) puts the focus into the bank
    // box; otherwise only an existing key does.
    bool focusBankBoxOnEveryRefusal = false;
};

class TemplateActions {
public:
    TemplateActions(VbForm& form, TemplateEngine& engine, TemplateControlNames names, TemplateActionRules rules);

    // Start-up: the template list, the template in use, the notices.
    void Open();
    // The template in use into the lists, the feed picture and the bill-number box.
    void LoadCurrentTemplate();
    // A pick from the template list.
    void SelectTemplate();
    // A pick from the printer-type list: its factory layout and feed picture.
    void ApplyPrinterType();
    // A feed picture when there is one; none keeps the picture shown.
    void ShowFeedPicture(const std::optional<QString>& file);
    void ShowResult(const TemplateResult& result) const;

    // The template panel: opening it (filled from the template in use, or
    // empty), emptying it for a new template, closing it.
    void OpenPanel();
    void ClearPanel();
    void ClosePanel();
    // The panel's design state: hidden, with a background of its own so that
    // it covers the printer-type frame when shown.
    void SetUpPanel();
    // Saving: the panel naming the template in use renumbers it (kinds with
    // numbering); any other key creates a template.
    void Save();
    // Deleting the template in use, after the question.
    void Delete();

    // Position of the first "*" in the key the panel last showed split (1-based, 0 for none).
    int keySeparatorPosition() const { return keySeparatorPosition_; }

private:
    void fillPanel();
    void applyFontSizes();
    void showNextBillNumber();
    void UpdateNumbering();
    void CreateTemplate();
    bool confirm(const QString& question) const;

    VbForm& form_;
    TemplateEngine& engine_;
    TemplateControlNames names_;
    TemplateActionRules rules_;
    int keySeparatorPosition_ = 0;
};

// A preview control and the template column that holds its font size.
struct PreviewFontSize {
    const char* control;
    const char* column;
};

// Each named text box's font size from the value of its column (a value that
// is no number, or 0 or less, leaves the font as it is).
void ApplyPreviewFontSizes(VbForm& form, const QList<PreviewFontSize>& sizes,
                           const std::function<QVariant(const QString& column)>& valueOf);
