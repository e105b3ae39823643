#pragma once
// What every control shares: a position and size in twips, a font size in
// single-precision points, and its colours. Mixed into each control class
// beside the Qt widget it is.
#include <QColor>
#include <QRect>
#include <QRectF>

class QPainter;
class QWidget;

class VbControl {
public:
    explicit VbControl(QWidget* self);
    virtual ~VbControl() = default;

    // Places the control inside its parent; the twips given are kept exactly.
    void setTwipsGeometry(double left, double top, double width, double height);
    double leftTwips() const;
    double topTwips() const;
    double widthTwips() const;
    double heightTwips() const;

    // Draws the glyphs of the control's text and nothing else (no background,
    // no frame), in the control's coordinates, the same glyphs at the same
    // places as the control shows them, also where they lie beyond its
    // rectangle. A TextOverlay calls it to show what the rectangle cannot
    // hold. Controls without such text draw nothing.
    virtual void drawTextGlyphs(QPainter& painter) const;
    // The rectangle that holds whatever drawTextGlyphs draws, in the
    // control's coordinates; at least the control's own rectangle.
    virtual QRectF textGlyphsBounds() const;

    // A size of 0 or less leaves the font as it was.
    void setFontSize(float points);
    float fontSize() const;
    void setFontBold(bool bold);

    void setBackColor(const QColor& color);
    void setForeColor(const QColor& color);

private:
    bool placedAsStored() const;
    void place();

    QWidget* self_;
    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double height_ = 0;
    QRect placed_;
    bool hasPlacement_ = false;
};
