// The position adjuster's editors: the change handling of each editor
// (StoreOffsetEdit), of each spinner (SyncSpinnerToEditor), the fills of a
// selection and what an accepted value does to the preview.
//
// An editor and its spinner write each other back: an accepted value moves
// the spinner to its rounded value; when that changes the spinner, the
// spinner's handling writes the rounded value into the editor, whose handling
// runs once more, nested, and finds the spinner where it already is.
#include "bills/common/AdjusterPreview.h"
#include "bills/common/PositionAdjuster.h"
#include "bills/common/TemplateEngine.h"
#include "data/VbNumber.h"
#include "platform/forms/VbTextBox.h"
#include "platform/forms/VbUpDown.h"
#include "platform/services/MsgBox.h"

#include <QMetaType>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A rounded spinner value as an int; values beyond int stay beyond the
// spinner's range, where the spinner stops at its limit.
int ToSpinnerValue(double rounded)
{
    constexpr double kFar = 2.0e9;
    if (std::isnan(rounded))
        return 0;
    return static_cast<int>(std::clamp(rounded, -kFar, kFar));
}

bool IsNumberType(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

const AdjusterEditorRule& PositionAdjuster::rule(AdjusterEditor editor) const
{
    switch (editor) {
    case AdjusterEditor::Top:
    case AdjusterEditor::Left:
        return config_.placement;
    case AdjusterEditor::Between:
        return config_.between;
    case AdjusterEditor::PerLine:
        return config_.perLine;
    case AdjusterEditor::WholeTop:
    case AdjusterEditor::WholeLeft:
        break;
    }
    return config_.wholeOffset;
}

const AdjusterExtraEditor* PositionAdjuster::extraOfCurrentField(AdjusterEditor editor) const
{
    const AdjusterField* field = config_.fieldByKey(CurrentField());
    if (!field)
        return nullptr;
    if (editor == AdjusterEditor::Between)
        return &field->between;
    if (editor == AdjusterEditor::PerLine)
        return &field->perLine;
    return nullptr;
}

QString PositionAdjuster::TargetColumn(AdjusterEditor editor) const
{
    switch (editor) {
    case AdjusterEditor::WholeTop:
        return config_.wholeTopColumn;
    case AdjusterEditor::WholeLeft:
        return config_.wholeLeftColumn;
    case AdjusterEditor::Top:
    case AdjusterEditor::Left: {
        const AdjusterField* field = config_.fieldByKey(CurrentField());
        if (!field)
            return {};
        return editor == AdjusterEditor::Top ? field->topColumn : field->leftColumn;
    }
    case AdjusterEditor::Between:
    case AdjusterEditor::PerLine: {
        const AdjusterExtraEditor* extra = extraOfCurrentField(editor);
        return extra ? extra->column : QString();
    }
    }
    return {};
}

void PositionAdjuster::message(const QString& text) const
{
    MsgBox(text, MsgButtons::OkOnly, MsgIcon::None, config_.boxTitle);
}

void PositionAdjuster::StoreOffsetEdit(AdjusterEditor editor)
{
    VbTextBox* box = editorBox(editor);
    const AdjusterEditorRule& r = rule(editor);

    // 1. The number test.
    const std::optional<double> typed = ParseNumber(box->text());
    if (!typed) {
        message(r.nonNumberMessage);
        if (r.textAfterNonNumber)
            box->setText(*r.textAfterNonNumber);
        box->setFocusToBox();
        return;
    }
    // 2. The limit.
    if (r.refuses(*typed)) {
        message(r.refusedMessage);
        if (r.textAfterRefused)
            box->setText(*r.textAfterRefused);
        box->setFocusToBox();
        return;
    }
    // 3. The spinner follows; a change there may rewrite the editor (nested).
    spinner(editor)->setValue(ToSpinnerValue(RoundHalfEven(*typed * r.spinnerScale)));

    // 4. The editor's text as it is now goes into the column, then the preview.
    const std::optional<double> value = ParseNumber(box->text());
    if (!value)
        return;
    const QString column = TargetColumn(editor);
    const AdjusterExtraEditor* extra = extraOfCurrentField(editor);
    QWidget* anchor = nullptr;
    if (extra && !column.isEmpty() && extra->effect != PreviewEffect::None)
        anchor = previewControl(config_.fieldByKey(CurrentField())->anchor);

    if (anchor && extra->effect == PreviewEffect::Wrap)
        SetPreviewText(anchor, WrapPreviewText(PreviewText(anchor), std::nullopt).text);
    // 5. Stored at once (nothing without a template in use).
    if (!column.isEmpty())
        host_.templates->WriteValue(column, *value);
    if (!anchor)
        return;

    if (extra->effect == PreviewEffect::FontSize) {
        SetPreviewFontSize(anchor, *value);
        return;
    }
    // The count as stored; the typed count when no template is in use.
    std::optional<double> count = value;
    if (host_.templates->HasCurrent()) {
        count.reset();
        const std::optional<QVariant> stored = host_.templates->Value(column);
        bool ok = false;
        const double number = stored && !stored->isNull() ? stored->toDouble(&ok) : 0;
        if (ok)
            count = number;
    }
    const PreviewWrap wrapped = WrapPreviewText(PreviewText(anchor), count);
    SetPreviewText(anchor, wrapped.text);
    const double height = wrapped.twoLines ? extra->twoLineHeight : extra->oneLineHeight;
    if (height > 0)
        SetPreviewHeight(anchor, height);
}

void PositionAdjuster::SyncSpinnerToEditor(AdjusterEditor editor)
{
    editorBox(editor)->setText(NumberText(spinner(editor)->value() / rule(editor).spinnerScale));
}

std::optional<QString> PositionAdjuster::storedText(const QString& column) const
{
    const std::optional<QVariant> stored = host_.templates->Value(column);
    if (!stored || !TemplateNumber(*stored))
        return std::nullopt;
    if (IsNumberType(*stored))
        return NumberText(stored->toDouble());
    return stored->toString();
}

void PositionAdjuster::fill(AdjusterEditor editor, const QString& column)
{
    VbTextBox* box = editorBox(editor);
    const std::optional<QString> text = storedText(column);
    if (!text) {
        // A column holding no number (a foreign or damaged template): the
        // editor shows nothing and stores nothing; only what the operator
        // types is written. The spinner starts from 0.
        const QSignalBlocker quietBox(box);
        const QSignalBlocker quietSpinner(spinner(editor));
        box->setText(QString());
        spinner(editor)->setValue(0);
        return;
    }
    // A fill always runs the editor's handling, also when the editor shows
    // that text already, so that the preview follows the template.
    if (box->text() != *text)
        box->setText(*text);
    else
        StoreOffsetEdit(editor);
}
