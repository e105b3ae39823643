#pragma once
// A layer over a container of preview controls (a picture box) that shows
// what their texts need beyond their rectangles: the second line below a
// one-line box, the end of a name longer than its box, characters left of a
// row of boxes. For each control given it draws the control's glyphs
// (VbControl::drawTextGlyphs: a selection highlighted as the control
// highlights it, the cursor of the box being typed in) wherever the control
// cannot show them itself (outside its own rectangle, or where an opaque
// sibling stacked above it covers it), and nothing else: what lies beneath
// stays visible, and two texts that share a place are seen sharing it.
//
// It covers the form's area: the container's parent (the window's client
// area), not only the container, so that a text running past the picture's
// edge goes on over the free area beside it. It never draws over another
// control of that parent (a frame, a button, a list beside the picture):
// those stay whole and a text passing beneath them is hidden there. When the
// parent is a VbForm whose client area is too small for every glyph, the
// form's client area grows right (as far as its screen has room) and down to
// hold them (setTextRoom) and goes back as they leave. A container that is a window itself is covered
// alone.
//
// It takes no input: clicks pass through it to the control drawn at their
// place and it never takes the focus. It stays above the container and its
// parent's other children, and draws anew whenever a control's text, font,
// cursor, selection, place, size or visibility changes, or a control beside
// the picture moves, shows or hides.
#include <QList>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>

class TextOverlay : public QWidget {
    Q_OBJECT
public:
    explicit TextOverlay(QWidget* container);

    // The overlay of that container, made on first use.
    static TextOverlay* Of(QWidget* container);

    // A child of the container (a VbTextBox or VbLabel whose text overflows).
    void addControl(QWidget* control);
    QList<QWidget*> controls() const;

    // Where the overlay draws, in its own coordinates: the container, less
    // the controls stacked above it, and the free area of its parent (where
    // no other control lies). Each control's glyphs are drawn there but where
    // the control shows them itself.
    QRegion drawingArea() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void watch(QObject* child);
    void refresh();
    QRect neededRoom() const;

    QWidget* container_;
    QWidget* area_; // the overlay's parent: the container's parent, or the container itself
    QList<QPointer<QWidget>> controls_;
    QRect room_;
};
