#include "platform/forms/TextOverlay.h"

#include "platform/forms/VbControl.h"
#include "platform/forms/VbForm.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"

#include <QChildEvent>
#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace {

// The area an overlay covers: the container's parent, or a container that is
// a window itself.
QWidget* AreaOf(QWidget* container)
{
    return container->isWindow() || !container->parentWidget() ? container : container->parentWidget();
}

} // namespace

TextOverlay::TextOverlay(QWidget* container)
    : QWidget(AreaOf(container)), container_(container), area_(AreaOf(container))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(area_->rect());
    area_->installEventFilter(this);
    for (QObject* child : area_->children())
        watch(child);
    if (container_ != area_) {
        container_->installEventFilter(this);
        for (QObject* child : container_->children())
            watch(child);
    }
    raise();
    show();
}

TextOverlay* TextOverlay::Of(QWidget* container)
{
    for (auto* overlay : AreaOf(container)->findChildren<TextOverlay*>(QString(), Qt::FindDirectChildrenOnly))
        if (overlay->container_ == container)
            return overlay;
    return new TextOverlay(container);
}

void TextOverlay::watch(QObject* child)
{
    if (child != this && child->isWidgetType())
        child->installEventFilter(this);
}

void TextOverlay::addControl(QWidget* control)
{
    if (!control || controls().contains(control))
        return;
    controls_ << control;
    control->installEventFilter(this);
    if (auto* box = qobject_cast<VbTextBox*>(control))
        connect(box, &VbTextBox::shownTextChanged, this, &TextOverlay::refresh);
    else if (auto* label = qobject_cast<VbLabel*>(control))
        connect(label, &VbLabel::shownTextChanged, this, &TextOverlay::refresh);
    refresh();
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
    if (watched == area_ || watched == container_) {
        if (watched == area_ && event->type() == QEvent::Resize)
            setGeometry(area_->rect());
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType()) {
            watch(static_cast<QChildEvent*>(event)->child());
            // A child made later would lie above the overlay.
            if (watched == area_)
                raise();
            update();
        } else if (event->type() == QEvent::ChildRemoved) {
            refresh();
        }
        if (watched == area_)
            return false;
    }
    switch (event->type()) {
    case QEvent::ZOrderChange: // a control raised above the overlay, or above another one
        if (watched->parent() == area_)
            raise();
        update();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        refresh();
        break;
    case QEvent::PaletteChange:
        if (controls_.contains(watched))
            update();
        break;
    default:
        break;
    }
    return false;
}

// Draws anew and asks the form for the room every glyph needs.
void TextOverlay::refresh()
{
    update();
    auto* form = qobject_cast<VbForm*>(area_);
    if (!form || area_ == container_)
        return;
    const QRect room = neededRoom();
    if (room == room_)
        return;
    room_ = room;
    form->setTextRoom(room);
}

// What the glyphs of the shown controls take, in the area's coordinates, with
// the margin the container keeps from the area's corner to its right and
// below; empty when they take no more than the area's own controls.
QRect TextOverlay::neededRoom() const
{
    QRectF glyphs;
    for (QWidget* control : controls()) {
        auto* vb = dynamic_cast<VbControl*>(control);
        if (!vb || !control->isVisibleTo(area_))
            continue;
        glyphs |= vb->textGlyphsBounds().translated(control->mapTo(area_, QPoint(0, 0)));
    }
    if (glyphs.isEmpty())
        return {};
    return glyphs.toAlignedRect().marginsAdded(QMargins(0, 0, container_->x(), container_->y()));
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

QRegion TextOverlay::drawingArea() const
{
    if (area_ == container_)
        return QRegion(rect());
    if (!container_->isVisibleTo(area_))
        return {};
    QRegion free(area_->rect());
    QRegion inContainer(container_->geometry());
    bool aboveContainer = false;
    for (QObject* child : area_->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w == container_)
            aboveContainer = true;
        if (!w || w == this || w == container_ || w->isWindow() || !w->isVisibleTo(area_))
            continue;
        free -= w->geometry();
        if (aboveContainer)
            inContainer -= w->geometry();
    }
    free -= container_->geometry();
    return (inContainer + free).translated(-pos());
}

void TextOverlay::paintEvent(QPaintEvent* /*event*/)
{
    const QRegion drawing = drawingArea();
    if (drawing.isEmpty())
        return;
    QPainter painter(this);
    for (QWidget* control : controls()) {
        auto* vb = dynamic_cast<VbControl*>(control);
        if (!vb || !control->isVisibleTo(area_))
            continue;
        const QPoint at = control->mapTo(area_, QPoint(0, 0)) - pos();
        const QPoint parentAt = control->parentWidget()->mapTo(area_, QPoint(0, 0)) - pos();
        painter.save();
        painter.setClipRegion(drawing - ShownByControl(control).translated(parentAt));
        painter.translate(at);
        vb->drawTextGlyphs(painter);
        painter.restore();
    }
}
