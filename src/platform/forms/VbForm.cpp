/*
 * Sizes, places and closes a dialog-based window in twips, builds its controls from a table, and
 * paints lines on its own surface. setClientSizeTwips fixes the base client size, which
 * setTextRoom may later grow right and down from but never shrinks below. showEvent reapplies a
 * widening asked for while the window was hidden, because only a shown window knows its frame
 * width. setLeftTwips and setTopTwips remember the twips they were given, so leftTwips and
 * topTwips return them unchanged while the window still sits where it was placed.
 */
#include "platform/forms/VbForm.h"

#include "platform/forms/ControlFactory.h"
#include "platform/forms/GuideLines.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbFrame.h"
#include "platform/forms/VbPictureBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QtDebug>

#include <algorithm>

VbForm::VbForm(QWidget* parent) : QDialog(parent) {}

void VbForm::setClientSizeTwips(double width, double height)
{
    // clientSize_ is the floor that setTextRoom grows from, and setFixedSize stops the user
    // resizing the window.
    clientSize_ = QSize(TwipsToPixels(width), TwipsToPixels(height));
    setFixedSize(clientSize_);
}

void VbForm::setTextRoom(const QRect& room)
{
    // Without a client size there is nothing to grow from, so the room is neither applied nor
    // remembered.
    if (clientSize_.isEmpty())
        return;
    textRoom_ = room;
    QSize size = clientSize_;
    // QRect's right and bottom are inclusive, so room (10,10)-(409,309) needs a client area of 410
    // x 310.
    if (!room.isEmpty())
        size = size.expandedTo(QSize(room.right() + 1, room.bottom() + 1));
    // The window widens no further than its screen is wide.
    const int frame = frameGeometry().width() - width();
    size.setWidth(std::min(size.width(), std::max(clientSize_.width(), screen()->availableGeometry().width() - frame)));
    if (size == this->size())
        return;
    // Taken before setFixedSize changes width().
    const bool wider = size.width() > width();
    setFixedSize(size);
    // A hidden window's frame is not yet known, so showEvent does this step for it.
    if (wider && isVisible())
        keepWideningOnScreen();
}

// A window widened past its screen's right edge moves left until its right
// edge is on the screen, never past the screen's left edge.
void VbForm::keepWideningOnScreen()
{
    const QRect available = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    // Both distances are measured on the frame: right 1100 with the screen ending at 999 and left
    // 500 gives min(101, 500) = 101, moving left by 101. A window already at the screen's left
    // edge gets past 0 and stays put.
    const int past = std::min(frame.right() - available.right(), frame.left() - available.left());
    if (past > 0)
        move(pos() - QPoint(past, 0));
}

// Shown, the window knows its frame: the widening asked while it was hidden
// is bounded anew and kept on the screen.
void VbForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (clientSize_.isEmpty() || width() <= clientSize_.width())
        return;
    // Bounds the width again now that frameGeometry includes the decorations.
    setTextRoom(textRoom_);
    keepWideningOnScreen();
}

void VbForm::setLeftTwips(double left)
{
    left_ = left;
    // Before the first placement the other coordinate comes from the current position, so setting
    // one axis does not jump the other to 0.
    if (!hasPlacement_)
        top_ = PixelsToTwips(pos().y());
    placedAt_ = QPoint(TwipsToPixels(left_), TwipsToPixels(top_));
    hasPlacement_ = true;
    move(placedAt_);
}

void VbForm::setTopTwips(double top)
{
    top_ = top;
    if (!hasPlacement_)
        left_ = PixelsToTwips(pos().x());
    placedAt_ = QPoint(TwipsToPixels(left_), TwipsToPixels(top_));
    hasPlacement_ = true;
    move(placedAt_);
}

double VbForm::leftTwips() const
{
    // While the window has not moved, the twips given are returned, avoiding a pixel round trip
    // that could change them.
    return hasPlacement_ && pos() == placedAt_ ? left_ : PixelsToTwips(pos().x());
}

double VbForm::topTwips() const
{
    return hasPlacement_ && pos() == placedAt_ ? top_ : PixelsToTwips(pos().y());
}

void VbForm::buildControls(const QList<ControlSpec>& table)
{
    for (const ControlSpec& spec : table) {
        QWidget* parent = this;
        if (!spec.parent.isEmpty()) {
            // Parents are looked up by object name, so they must have been built by an earlier
            // row.
            QWidget* holder = findChild<QWidget*>(spec.parent);
            if (qobject_cast<VbFrame*>(holder) || qobject_cast<VbPictureBox*>(holder))
                parent = holder;
            else
                qWarning("VbForm: %s is no frame or picture box; %s placed on the window",
                         qPrintable(spec.parent), qPrintable(spec.name));
        }
        // Widgets added to an already shown parent stay hidden until shown; a null result from
        // CreateControl is skipped.
        if (QWidget* control = CreateControl(spec, parent))
            control->show();
    }
}

void VbForm::warnMissing(const QString& name) const
{
    qWarning("VbForm %s: no control %s of the asked class", qPrintable(objectName()),
             qPrintable(name));
}

void VbForm::Unload()
{
    // Goes through close() so closeEvent runs just as it does for the close box.
    close();
}

void VbForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Only a visible window ends its modal loop, with Accepted as the result of showModal.
    if (isVisible())
        QDialog::done(QDialog::Accepted);
}

void VbForm::keyPressEvent(QKeyEvent* event)
{
    // Swallowed so QDialog neither rejects on Escape nor presses a default button on Enter.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void VbForm::addLine(double x1, double y1, double x2, double y2)
{
    lines_.append(QLineF(x1, y1, x2, y2));
    update();
}

void VbForm::clearLines()
{
    lines_.clear();
    update();
}

void VbForm::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Drawn after the dialog's own background, and before the child controls paint over it.
    if (lines_.isEmpty())
        return;
    QPainter painter(this);
    DrawGuideLines(painter, lines_);
}
