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
// It takes no input: clicks pass through it to the control drawn at their
// place and it never takes the focus. It covers the whole container, stays
// above the container's other children, and draws anew whenever a control's
// text, font, cursor, selection, place, size or visibility changes.
#include <QList>
#include <QPointer>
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

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* container_;
    QList<QPointer<QWidget>> controls_;
};
