#pragma once
// The editor inside a multi-line text box. Its text is the box's text with
// each CR LF shown as a line break; Enter types one line break (CR LF in the
// box's text), Tab moves the focus, and edits that would grow the text beyond
// the box's maximum length are refused before they happen. Its lines may lie
// a fixed step apart instead of the font's own line spacing. A paste inserts
// the clipboard's text as it was read, once. It takes no dropped text, and a
// press on its selection starts no drag (NoDragAndDrop.h).
#include <QAbstractTextDocumentLayout>
#include <QList>
#include <QPlainTextEdit>

class SteppedLineLayout;

class MultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineEdit(QWidget* parent);

    void setMaxLength(int maxLength) { maxLength_ = maxLength; }

    // The box's text (CR LF line breaks) of what the editor shows.
    QString boxText() const;

    static QString ToBoxText(QString shown);
    static QString ToShownText(QString boxText);

    // The tops of two lines lie `pixels` apart; 0 or less: the font's own
    // line spacing.
    void setLineStep(qreal pixels);
    qreal lineStep() const;
    // The size that shows the whole text without scrolling: every line, the
    // margins, the cursor after the widest line and the frame.
    QSize contentSize() const;
    // The glyphs of the text where the editor draws them, in its own
    // coordinates, with the painter's pen; with `cursor` the cursor too.
    // Where lines a step apart overlap, each line's selection is highlighted
    // in its own rows alone, as the editor paints it.
    void drawGlyphs(QPainter& painter, bool cursor) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    struct ShownLine;
    QList<ShownLine> shownLines(QPointF offset) const;
    void drawLines(QPainter& painter, const QList<ShownLine>& lines,
                   const QList<QAbstractTextDocumentLayout::Selection>& selections) const;
    bool insertionFits(const QString& shownInsertion) const;

    int maxLength_ = 0;
    SteppedLineLayout* layout_ = nullptr;
};
