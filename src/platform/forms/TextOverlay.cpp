#include "platform/forms/TextOverlay.h"

#include "platform/forms/VbControl.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"

#include <QChildEvent>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QRegion>

TextOverlay::TextOverlay(QWidget* container) : QWidget(container), container_(container)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(container->rect());
    container->installEventFilter(this);
    for (QObject* child : container->children())
        if (child != this && child->isWidgetType())
            child->installEventFilter(this);
    raise();
    show();
}

TextOverlay* TextOverlay::Of(QWidget* container)
{
    if (auto* overlay = container->findChild<TextOverlay*>(QString(), Qt::FindDirectChildrenOnly))
        return overlay;
    return new TextOverlay(container);
}

void TextOverlay::addControl(QWidget* control)
{
    if (!control || controls().contains(control))
        return;
    controls_ << control;
    control->installEventFilter(this);
    if (auto* box = qobject_cast<VbTextBox*>(control))
        connect(box, &VbTextBox::shownTextChanged, this, qOverload<>(&QWidget::update));
    else if (auto* label = qobject_cast<VbLabel*>(control))
        connect(label, &VbLabel::shownTextChanged, this, qOverload<>(&QWidget::update));
    update();
}

QList<QWidget*> TextOverlay::controls() const
{
    QList<QWidget*> alive;
    for (const QPointer<QWidget>& control : controls_)
        if (control)
            alive << control;
    return alive;
}

// The highlight of a selection takes the colours of the window's state.
bool TextOverlay::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        update();
    return QWidget::event(event);
}

bool TextOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == container_) {
        if (event->type() == QEvent::Resize)
            setGeometry(container_->rect());
        // A child made later would lie above the overlay.
        else if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType()) {
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
            raise();
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::ZOrderChange: // a sibling raised above the overlay
        raise();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::PaletteChange:
        if (controls_.contains(watched))
            update();
        break;
    default:
        break;
    }
    return false;
}

namespace {

// Whether a widget hides what lies beneath it: a label without a background
// and an overlay draw glyphs only.
bool Opaque(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w); label && !label->autoFillBackground())
        return false;
    return !qobject_cast<const TextOverlay*>(w);
}

// Where the control shows its text itself, in its parent's coordinates: its
// rectangle, less what the visible siblings stacked above it hide.
QRegion ShownByControl(const QWidget* control)
{
    QRegion shown(control->geometry());
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return shown;
    const QObjectList siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(control)) + 1; i < siblings.size(); ++i) {
        auto* above = qobject_cast<const QWidget*>(siblings.at(i));
        if (above && above->isVisibleTo(parent) && Opaque(above))
            shown -= above->geometry();
    }
    return shown;
}

} // namespace

void TextOverlay::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    for (QWidget* control : controls()) {
        auto* vb = dynamic_cast<VbControl*>(control);
        if (!vb || !control->isVisibleTo(container_))
            continue;
        const QPoint at = control->mapTo(container_, QPoint(0, 0)) - pos();
        const QPoint parentAt = control->parentWidget()->mapTo(container_, QPoint(0, 0)) - pos();
        painter.save();
        painter.setClipRegion(QRegion(rect()) - ShownByControl(control).translated(parentAt));
        painter.translate(at);
        vb->drawTextGlyphs(painter);
        painter.restore();
    }
}
