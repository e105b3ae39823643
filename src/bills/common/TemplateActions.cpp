/*
 * Connects a bank-form window's template controls to its TemplateEngine. Each handler calls one
 * engine operation, refreshes the lists, boxes and feed picture from the engine's template in use,
 * and then shows the result's messages. Controls are looked up by name through the window on every
 * use, and the rules switch the optional steps on or off. Save reads the panel back and compares
 * the joined key with the template list's text to choose between renumbering and creating.
 */
#include "bills/common/TemplateActions.h"

#include "bills/common/TemplateEngine.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbForm.h"
#include "platform/forms/VbFrame.h"
#include "platform/forms/VbImage.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/MsgBox.h"

TemplateActions::TemplateActions(VbForm& form, TemplateEngine& engine, TemplateControlNames names,
                                 TemplateActionRules rules)
    : form_(form), engine_(engine), names_(std::move(names)), rules_(std::move(rules))
{
}

void TemplateActions::ShowResult(const TemplateResult& result) const
{
    ShowTemplateMessages(engine_.kind(), result);
}

bool TemplateActions::confirm(const QString& question) const
{
    // Only OK counts as consent.
    return MsgBox(question, MsgButtons::OkCancel, MsgIcon::Question, engine_.kind().boxTitle) == MsgResult::Ok;
}

void TemplateActions::applyFontSizes()
{
    if (rules_.applyFontSizes)
        rules_.applyFontSizes();
}

// ------------------------------------------------------ the template in use

void TemplateActions::Open()
{
    // A failed open carries no keys, so the list is at most cleared, never refilled.
    const TemplateResult opened = engine_.Open();
    auto* list = form_.control<VbComboBox>(names_.templateList);
    if (rules_.clearListAtOpen)
        list->clear();
    if (opened.keys)
        list->addItems(*opened.keys);
    // Loading comes before ShowResult, so the controls already show the template in use when its
    // notices appear.
    if (engine_.HasCurrent()) {
        LoadCurrentTemplate();
        applyFontSizes();
    }
    ShowResult(opened);
}

void TemplateActions::LoadCurrentTemplate()
{
    const std::optional<CurrentTemplate> current = engine_.Current();
    if (!current)
        return;
    form_.control<VbComboBox>(names_.templateList)->setText(current->key);
    form_.control<VbComboBox>(names_.printerList)->setText(current->printerType);
    ShowFeedPicture(current->illustration);
    if (!names_.billNumberBox.isEmpty())
        form_.control<VbTextBox>(names_.billNumberBox)->setText(current->nextBillNumber);
    if (rules_.templateLoaded)
        rules_.templateLoaded();
}

void TemplateActions::showNextBillNumber()
{
    if (names_.billNumberBox.isEmpty())
        return;
    if (const std::optional<CurrentTemplate> current = engine_.Current())
        form_.control<VbTextBox>(names_.billNumberBox)->setText(current->nextBillNumber);
}

void TemplateActions::ShowFeedPicture(const std::optional<QString>& file)
{
    if (file)
        form_.control<VbImage>(names_.feedPicture)->setPicture(*file);
}

void TemplateActions::SelectTemplate()
{
    // The pick is made by the list's current text; the engine trims it and marks the first row
    // with that key as the template in use.
    const TemplateResult result = engine_.SelectTemplate(form_.control<VbComboBox>(names_.templateList)->text());
    // The panel and fonts follow only a pick that left a template in use; an unknown key leaves
    // none, and the engine adds its notice.
    if (result.status == TemplateStatus::Done && engine_.HasCurrent()) {
        LoadCurrentTemplate();
        fillPanel();
        applyFontSizes();
    }
    ShowResult(result);
}

void TemplateActions::ApplyPrinterType()
{
    const QString type = form_.control<VbComboBox>(names_.printerList)->text();
    const TemplateResult result = engine_.ApplyPrinterDefaults(type);
    // The picture changes only when the engine wrote the type; on NoCurrent or Failed the old
    // picture stays.
    if (result.status == TemplateStatus::Done)
        ShowFeedPicture(engine_.FeedIllustration(type));
    ShowResult(result);
}

// ------------------------------------------------------------ the panel

void TemplateActions::fillPanel()
{
    const std::optional<CurrentTemplate> current = engine_.Current();
    if (!current)
        return;
    const TemplateKind& kind = engine_.kind();
    if (kind.keyHasType) {
        // Kept for keySeparatorPosition(); e.g. key "ABC*X" gives 4.
        keySeparatorPosition_ = current->keyParts.separatorPosition;
        form_.control<VbTextBox>(names_.bankBox)->setText(current->keyParts.bank);
        form_.control<VbComboBox>(names_.typeList)->setText(current->keyParts.type);
    } else {
        form_.control<VbTextBox>(names_.bankBox)->setText(current->key);
    }
    if (kind.hasNumbering()) {
        form_.control<VbTextBox>(names_.startNumberBox)->setText(current->startNumber);
        form_.control<VbTextBox>(names_.usedCountBox)->setText(current->usedCount);
    }
}

void TemplateActions::OpenPanel()
{
    // The panel takes the printer-type frame's place: that frame is hidden
    // too, so its list cannot be reached with the keyboard while covered.
    auto* panel = form_.control<VbFrame>(names_.panel);
    form_.control<VbFrame>(names_.printFrame)->setVisible(false);
    panel->setVisible(true);
    panel->raise();
    // With no template in use the panel starts as it does for a new template, with the kind's
    // default numbers.
    if (engine_.HasCurrent())
        fillPanel();
    else
        ClearPanel();
}

void TemplateActions::ClearPanel()
{
    form_.control<VbTextBox>(names_.bankBox)->setText(QString());
    const TemplateKind& kind = engine_.kind();
    if (kind.hasNumbering()) {
        form_.control<VbTextBox>(names_.startNumberBox)->setText(kind.defaultStartNumber);
        form_.control<VbTextBox>(names_.usedCountBox)->setText(kind.defaultUsedCount);
    }
}

void TemplateActions::SetUpPanel()
{
    auto* panel = form_.control<VbFrame>(names_.panel);
    panel->setAutoFillBackground(true);
    panel->setVisible(false);
}

void TemplateActions::ClosePanel()
{
    form_.control<VbFrame>(names_.panel)->setVisible(false);
    form_.control<VbFrame>(names_.printFrame)->setVisible(true);
}

void TemplateActions::Save()
{
    const TemplateKind& kind = engine_.kind();
    if (kind.hasNumbering()) {
        // Kinds without a type join only the bank, so the type list is not read.
        const QString type = kind.keyHasType ? form_.control<VbComboBox>(names_.typeList)->text() : QString();
        const QString key = JoinKey(kind, form_.control<VbTextBox>(names_.bankBox)->text(), type);
        // A key equal to the template list's text names the template in use, so saving renumbers
        // it. E.g. bank "ABC" and type "X" give "ABC*X". This comparison is exact, while creation
        // refuses keys that differ only in letter case.
        if (key == form_.control<VbComboBox>(names_.templateList)->text()) {
            UpdateNumbering();
            return;
        }
    }
    CreateTemplate();
}

void TemplateActions::UpdateNumbering()
{
    if (!confirm(engine_.kind().messages.confirmNumbering))
        return;
    const TemplateResult result = engine_.UpdateNumbering(form_.control<VbTextBox>(names_.startNumberBox)->text(),
                                                          form_.control<VbTextBox>(names_.usedCountBox)->text());
    if (result.status == TemplateStatus::Done && rules_.renumberShowsBillNumber)
        showNextBillNumber();
    ShowResult(result);
}

// The new template is the one in use, with the default printer type's layout
// and feed picture.
void TemplateActions::CreateTemplate()
{
    const TemplateKind& kind = engine_.kind();
    auto* bankBox = form_.control<VbTextBox>(names_.bankBox);
    const QString type = kind.keyHasType ? form_.control<VbComboBox>(names_.typeList)->text() : QString();
    QString startNumber;
    QString usedCount;
    if (kind.hasNumbering()) {
        startNumber = form_.control<VbTextBox>(names_.startNumberBox)->text();
        usedCount = form_.control<VbTextBox>(names_.usedCountBox)->text();
    }
    // The engine trims the bank, key and numbers, and refuses an empty bank or a key that already
    // exists.
    const TemplateResult result = engine_.CreateTemplate(bankBox->text(), type, startNumber, usedCount);
    if (result.status == TemplateStatus::Done) {
        // A new row always starts with the default printer type's layout, so that type's picture
        // is shown.
        ShowFeedPicture(engine_.FeedIllustration(kDefaultPrinterFeedType));
        auto* list = form_.control<VbComboBox>(names_.templateList);
        // The engine returns the trimmed key, which can differ from the panel's text by blanks.
        list->addItem(result.addedKey);
        list->setText(result.addedKey);
        if (rules_.createShowsPrinterType)
            form_.control<VbComboBox>(names_.printerList)->setText(kDefaultPrinterFeedType);
        showNextBillNumber();
        if (rules_.fontsAfterCreate)
            applyFontSizes();
    }
    ShowResult(result);
    const bool refused = result.status == TemplateStatus::Refused;
    // The engine asks for focus only when the key exists; the rule adds an empty bank. A Failed
    // result never moves the focus.
    if (result.focusBankBox || (rules_.focusBankBoxOnEveryRefusal && refused))
        bankBox->setFocusToBox();
}

void TemplateActions::Delete()
{
    if (!confirm(engine_.kind().messages.confirmDelete))
        return;
    // The engine deletes every row with the current key, makes the row with the lowest rowid
    // current and returns the keys in rowid order.
    const TemplateResult result = engine_.DeleteTemplate();
    if (result.status == TemplateStatus::Done) {
        // The list is rebuilt from the engine's keys rather than losing one item, since several
        // rows may have shared the key.
        if (result.keys) {
            auto* list = form_.control<VbComboBox>(names_.templateList);
            list->clear();
            list->addItems(*result.keys);
        }
        if (engine_.HasCurrent()) {
            LoadCurrentTemplate();
            fillPanel();
            if (rules_.fontsAfterDelete)
                applyFontSizes();
        }
    }
    ShowResult(result);
}

// ------------------------------------------------------------ font sizes

void ApplyPreviewFontSizes(VbForm& form, const QList<PreviewFontSize>& sizes,
                           const std::function<QVariant(const QString& column)>& valueOf)
{
    for (const PreviewFontSize& size : sizes) {
        // A value that is no number becomes 0 before setFontSize; e.g. "12" gives 12 and "abc"
        // gives 0.
        const std::optional<double> points = TemplateNumber(valueOf(QString::fromUtf8(size.column)));
        form.control<VbTextBox>(QString::fromUtf8(size.control))->setFontSize(points ? static_cast<float>(*points) : 0);
    }
}
