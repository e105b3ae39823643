/*
 * Keeps a control's place in twips beside its widget. setTwipsGeometry stores the four values and
 * sets the widget's pixel rectangle. Each twips getter returns the stored value only while the
 * widget still has exactly that rectangle; otherwise it converts the widget's current pixels. The
 * font and colour setters change a copy of the widget's font or palette and set it back.
 */
#include "platform/forms/VbControl.h"

#include "platform/forms/Twips.h"

#include <QPalette>
#include <QWidget>

VbControl::VbControl(QWidget* self) : self_(self) {}

void VbControl::setTwipsGeometry(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    place();
}

void VbControl::drawTextGlyphs(QPainter& /*painter*/) const {}

QRectF VbControl::textGlyphsBounds() const
{
    return QRectF(self_->rect());
}

void VbControl::place()
{
    // Kept so that placedAsStored can tell later whether the widget was moved or resized in
    // pixels.
    placed_ = TwipsRect(left_, top_, width_, height_);
    hasPlacement_ = true;
    self_->setGeometry(placed_);
}

// The stored twips stay the truth while nobody has moved the widget in pixels.
bool VbControl::placedAsStored() const
{
    return hasPlacement_ && self_->geometry() == placed_;
}

double VbControl::leftTwips() const
{
    return placedAsStored() ? left_ : PixelsToTwips(self_->x());
}

double VbControl::topTwips() const
{
    return placedAsStored() ? top_ : PixelsToTwips(self_->y());
}

double VbControl::widthTwips() const
{
    return placedAsStored() ? width_ : PixelsToTwips(self_->width());
}

double VbControl::heightTwips() const
{
    return placedAsStored() ? height_ : PixelsToTwips(self_->height());
}

void VbControl::setFontSize(float points)
{
    // Written as a negation so that NaN is refused as well.
    if (!(points > 0.0f))
        return;
    QFont font = self_->font();
    font.setPointSizeF(points);
    self_->setFont(font);
}

float VbControl::fontSize() const
{
    return static_cast<float>(self_->font().pointSizeF());
}

void VbControl::setFontBold(bool bold)
{
    QFont font = self_->font();
    font.setBold(bold);
    self_->setFont(font);
}

void VbControl::setBackColor(const QColor& color)
{
    QPalette palette = self_->palette();
    palette.setColor(QPalette::Window, color);
    // Window, Base and Button together cover the backgrounds that different widgets paint from;
    // autoFill makes the Window colour show where a widget paints no background of its own.
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Button, color);
    self_->setPalette(palette);
    self_->setAutoFillBackground(true);
}

void VbControl::setForeColor(const QColor& color)
{
    QPalette palette = self_->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    self_->setPalette(palette);
}
