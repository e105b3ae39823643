#pragma once
// A label. It takes its clicks itself (they do not fall through to the window
// or picture box beneath it) and raises Click and DblClick; a new caption
// raises Change (setting the caption it already has raises nothing). A CR LF
// in the caption shows as a line break; the caption is kept exactly.
//
// As a preview of printed text a label can show its lines a fixed step apart,
// leave what they need beyond its rectangle to a TextOverlay, and show its
// caption one character per box, as forms with digit boxes print.
#include "platform/forms/VbControl.h"

#include <QLabel>
#include <QList>
#include <QRectF>
#include <QString>

class VbLabel : public QLabel, public VbControl {
    Q_OBJECT
public:
    explicit VbLabel(QWidget* parent);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // A transparent label shows what lies beneath it instead of its back colour.
    void setTransparent(bool transparent);
    void setBorder(bool border);

    // The tops of two lines of the caption lie `twips` apart, each line drawn
    // as it is (no word wrap); 0 goes back to the font's own line spacing
    // (and word wrap, unless the label's text overflows).
    void setLineStep(double twips);
    double lineStep() const { return lineStep_; }
    // The label draws each line of its caption as it is (no word wrap), from
    // its top left, and shows what lies in its rectangle; what the lines need
    // beyond it is left to a TextOverlay (drawTextGlyphs). Its rectangle
    // stays as placed.
    void setTextOverflows(bool overflows);
    bool textOverflows() const { return textOverflows_; }
    // Where the top of the first line lies (lines a step apart or
    // overflowing): within the label's own rectangle as its vertical
    // alignment puts the lines, at its top when they need more room.
    double firstLineTop() const;

    // The caption drawn one character per box: the label's width holds
    // `count` boxes of equal width and the last character goes into the last
    // box, the ones before it a box further left each. More characters than
    // boxes lie further left, beyond the label, a box width each.
    // 0 draws the caption as text again.
    void setCharacterBoxes(int count);
    // The box of each character of the caption, left to right, in the
    // label's coordinates (empty unless the characters are boxed).
    QList<QRectF> characterBoxes() const;

    // The glyphs of the caption as the label draws them (lines a step apart,
    // overflowing or one character per box), also beyond its rectangle.
    void drawTextGlyphs(QPainter& painter) const override;
    QRectF textGlyphsBounds() const override;

signals:
    void Click();
    void DblClick();
    void Change();
    // What drawTextGlyphs draws may have changed.
    void shownTextChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QStringList shownLines() const;
    double shownLineStep() const; // pixels
    // Where a line of the caption is drawn (lines a step apart or
    // overflowing), the first line's top given: the rectangle and the flags
    // drawText places it with.
    QRectF lineRect(double top, qsizetype index) const;
    int lineFlags() const;
    bool drawsOwnLines() const;

    QString caption_;
    double lineStep_ = 0;
    bool textOverflows_ = false;
    int boxCount_ = 0;
};
