#pragma once
// What every control shares: a position and size in twips, a font size in
// single-precision points, and its colours. Mixed into each control class
// beside the Qt widget it is.
#include <QColor>
#include <QRect>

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

    // Lets the control reach beyond its rectangle while what it shows needs
    // more room (twips further left, right and down), above its siblings:
    // controls reaching down lie above those reaching sideways, and of two
    // reaching down the one placed higher lies above. Its rectangle in twips
    // (the one given above, which the getters report) stays its place and
    // size; no growth takes it back.
    void setGrowth(double left, double right, double down);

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
    double growLeft_ = 0;
    double growRight_ = 0;
    double growDown_ = 0;
    QRect placed_;
    bool hasPlacement_ = false;
};
