/*
 * Lets the form's preview controls show text past their rectangles, and keeps the two-line ones
 * split and stepped from the template in use. The constructor walks the named previews and the
 * print path's text steps. It records each two-line step as a TwoLineField and hooks that
 * control's Change signal and font changes to apply. Refresh runs apply on every record. apply
 * reads counts and steps through the TemplateEngine reference, which must outlive this object.
 */
#include "bills/common/PreviewLines.h"

#include "bills/common/AdjusterPreview.h"
#include "bills/common/FieldPrinter.h"
#include "bills/common/TemplateEngine.h"
#include "platform/forms/TextOverlay.h"
#include "platform/forms/VbForm.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"

#include <QEvent>

namespace {

// 1/30 inch in twips.
constexpr double kTwipsPerPrintUnit = 1440.0 / 30.0;

// A preview box or label shows its text from its rectangle's corner and
// leaves the rest to its container's overlay.
void ShowBeyondRectangle(QWidget* control)
{
    // findChild gives null for a name the form lacks; both casts are then null and nothing is
    // done.
    auto* box = qobject_cast<VbTextBox*>(control);
    auto* label = qobject_cast<VbLabel*>(control);
    if (box)
        box->setTextOverflows(true);
    else if (label)
        label->setTextOverflows(true);
    if ((box || label) && control->parentWidget())
        TextOverlay::Of(control->parentWidget())->addControl(control);
}

} // namespace

PreviewLines::PreviewLines(VbForm& form, const QStringList& previews, const PrintPath& path,
                           const TemplateEngine& templates)
    : templates_(templates)
{
    for (const QString& name : previews)
        ShowBeyondRectangle(form.findChild<QWidget*>(name));
    for (const PrintStep& step : path.steps) {
        const bool twoLines = step.kind == PrintStep::Kind::TwoLines;
        if (!twoLines && step.kind != PrintStep::Kind::Text)
            continue;
        QWidget* control = form.findChild<QWidget*>(step.source);
        ShowBeyondRectangle(control);
        auto* box = qobject_cast<VbTextBox*>(control);
        auto* label = qobject_cast<VbLabel*>(control);
        if (!twoLines || (!box && !label))
            continue;
        // The field is captured by value and this object is the connection's context, so the
        // lambdas stop when it is destroyed.
        const TwoLineField field{control, step.perLineColumn, step.lineStep, step.lineStepColumn, step.lineStepFactor};
        twoLineFields_ << field;
        if (box)
            connect(box, &VbTextBox::Change, this, [this, field] { apply(field); });
        else
            connect(label, &VbLabel::Change, this, [this, field] { apply(field); });
        // A new font size in the template reaches the preview as a font change.
        control->installEventFilter(this);
    }
    // Brings each two-line preview in line with the template as soon as the form is set up.
    Refresh();
}

void PreviewLines::Refresh()
{
    for (const TwoLineField& field : twoLineFields_)
        apply(field);
}

bool PreviewLines::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        for (const TwoLineField& field : twoLineFields_)
            if (field.control == watched)
                apply(field);
    // The event always continues to the control, so its own font handling still runs.
    return QObject::eventFilter(watched, event);
}

std::optional<double> PreviewLines::number(const QString& column) const
{
    const std::optional<QVariant> value = templates_.Value(column);
    return value ? TemplateNumber(*value) : std::nullopt;
}

void PreviewLines::apply(const TwoLineField& field)
{
    // With a fixed lineStep of 5 the step is 5 × 48 = 240 twips. A column-based step whose column
    // holds no number becomes 0, and any step that is not positive turns the second-line step off.
    const double units = field.lineStepColumn.isEmpty()
                             ? field.lineStep
                             : field.lineStepFactor * number(field.lineStepColumn).value_or(0);
    const double step = units > 0 ? units * kTwipsPerPrintUnit : 0;
    auto* box = qobject_cast<VbTextBox*>(field.control);
    auto* label = qobject_cast<VbLabel*>(field.control);
    if (box)
        box->setLineStep(step);
    else
        label->setLineStep(step);

    // The step is set even without a template in use; only the text is left untouched then.
    if (!templates_.HasCurrent())
        return;
    const QString text = PreviewText(field.control);
    const QString split = WrapPreviewText(text, number(field.perLineColumn)).text;
    // The text is rewritten only when it differs. If the rewrite raises Change again, the nested
    // apply finds the text already split and returns.
    if (split == text)
        return;
    if (box)
        box->setTextBreaks(split);
    else
        label->setCaption(split);
}
