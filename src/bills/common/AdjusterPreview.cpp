/*
 * Reads and changes the adjuster's preview controls whatever their class, testing each for the
 * kinds it may be and doing nothing, or giving an empty value, when none matches. Clicks reach the
 * window by control name, and the wrap only computes text; setting that text and the height is
 * left to the caller.
 */
#include "bills/common/AdjusterPreview.h"

#include "bills/common/PostInput.h"
#include "platform/forms/VbControl.h"
#include "platform/forms/VbForm.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"

#include <cmath>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

void ConnectPreviewClicks(VbForm& form, const QStringList& names, QObject* context,
                          const std::function<void(const QString&)>& click,
                          const std::function<void(const QString&)>& dblClick)
{
    for (const QString& name : names) {
        QWidget* w = form.control<QWidget>(name);
        if (auto* box = qobject_cast<VbTextBox*>(w)) {
            // The lambdas copy the handler and the name, so they outlive this call; a control of
            // any other kind gets no links.
            QObject::connect(box, &VbTextBox::Click, context, [click, name] { click(name); });
            QObject::connect(box, &VbTextBox::DblClick, context, [dblClick, name] { dblClick(name); });
        } else if (auto* label = qobject_cast<VbLabel*>(w)) {
            QObject::connect(label, &VbLabel::Click, context, [click, name] { click(name); });
            QObject::connect(label, &VbLabel::DblClick, context, [dblClick, name] { dblClick(name); });
        }
    }
}

QString PreviewText(const QWidget* control)
{
    if (auto* box = qobject_cast<const VbTextBox*>(control))
        return box->text();
    if (auto* label = qobject_cast<const VbLabel*>(control))
        return label->caption();
    return {};
}

void SetPreviewText(QWidget* control, const QString& text)
{
    if (auto* box = qobject_cast<VbTextBox*>(control))
        box->setText(text);
    else if (auto* label = qobject_cast<VbLabel*>(control))
        label->setCaption(text);
}

QPointF PreviewCorner(const QWidget* control)
{
    // The money-input control is tried first with its own accessors; other controls go through
    // dynamic_cast, and anything else reports (0, 0).
    if (auto* input = qobject_cast<const PostInput*>(control))
        return {input->leftTwips(), input->topTwips()};
    if (auto* vb = dynamic_cast<const VbControl*>(control))
        return {vb->leftTwips(), vb->topTwips()};
    return {};
}

void SetPreviewFontSize(QWidget* control, double points)
{
    if (!std::isfinite(points) || points <= 0)
        return;
    if (auto* vb = dynamic_cast<VbControl*>(control))
        vb->setFontSize(static_cast<float>(points));
}

void SetPreviewHeight(QWidget* control, double twips)
{
    if (auto* vb = dynamic_cast<VbControl*>(control))
        vb->setTwipsGeometry(vb->leftTwips(), vb->topTwips(), vb->widthTwips(), twips);
}

PreviewWrap WrapPreviewText(const QString& text, std::optional<double> charsPerLine)
{
    QString joined = text;
    joined.remove(kCrLf);
    if (!charsPerLine || !std::isfinite(*charsPerLine))
        return {joined, false};
    // nearbyint rounds in the current mode, halves to even by default (2.5 gives 2). The size test
    // comes before the qsizetype conversion, so a huge count just keeps one line.
    const double count = std::nearbyint(*charsPerLine);
    if (count >= double(joined.size()))
        return {joined, false};
    // With "ABCDEFG", a count of 3.5 gives "ABCD", CR LF, "EFG"; a count of 0 or less puts CR LF
    // before the whole text and still reports two lines.
    const qsizetype first = count <= 0 ? 0 : qsizetype(count);
    return {joined.left(first) + kCrLf + joined.mid(first), true};
}
