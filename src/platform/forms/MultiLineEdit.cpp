#include "platform/forms/MultiLineEdit.h"

#include "platform/forms/GrowthLimit.h"
#include "platform/forms/NoDragAndDrop.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QRawFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QtMath>

#include <utility>

// The plain-text layout with the lines of every block, and the blocks
// themselves, a fixed step apart: each line's top lies one step below the top
// of the line before, the last line keeps its own height.
class SteppedLineLayout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    void setStep(qreal step)
    {
        step_ = step;
        requestUpdate();
    }
    qreal step() const { return step_; }

    QRectF blockBoundingRect(const QTextBlock& block) const override
    {
        QRectF r = QPlainTextDocumentLayout::blockBoundingRect(block);
        QTextLayout* layout = block.layout();
        if (step_ <= 0 || !block.isVisible() || !layout || layout->lineCount() == 0)
            return r;
        const int lines = layout->lineCount();
        for (int i = 0; i < lines; ++i) {
            QTextLine line = layout->lineAt(i);
            line.setPosition(QPointF(line.position().x(), i * step_));
        }
        qreal height = lines * step_;
        if (!block.next().isValid())
            height = (lines - 1) * step_ + layout->lineAt(lines - 1).height() + document()->documentMargin();
        r.setHeight(height);
        return r;
    }

private:
    qreal step_ = 0;
};

namespace {

// Length of a shown text counted as the box counts it: a line break is CR LF.
int BoxLength(const QString& shown)
{
    int length = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        if (c == QLatin1Char('\r') && i + 1 < shown.size() && shown.at(i + 1) == QLatin1Char('\n'))
            ++i; // CR LF in pasted text is one line break
        const bool lineBreak = c == QLatin1Char('\n') || c == QLatin1Char('\r')
                               || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
        length += lineBreak ? 2 : 1;
    }
    return length;
}

// The parts of the selections that lie in one line of the block, as ranges
// of its layout, the way the editor hands them to the layout it paints (the
// last line holds the block's line break).
QList<QTextLayout::FormatRange> SelectionsIn(const QTextBlock& block, int lineIndex,
                                             const QList<QAbstractTextDocumentLayout::Selection>& selections)
{
    QList<QTextLayout::FormatRange> ranges;
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineAt(lineIndex);
    const int lineStart = line.textStart();
    const int lineEnd = lineStart + line.textLength() + (lineIndex == layout->lineCount() - 1 ? 1 : 0);
    const int start = block.position();
    for (const QAbstractTextDocumentLayout::Selection& selection : selections) {
        const int from = qMax(selection.cursor.selectionStart() - start, lineStart);
        const int to = qMin(selection.cursor.selectionEnd() - start, lineEnd);
        if (to > from) {
            QTextLayout::FormatRange range;
            range.start = from;
            range.length = to - from;
            range.format = selection.format;
            ranges << range;
        }
    }
    return ranges;
}

// The rows the glyphs of a line cover, from the top of its block's layout:
// their outlines as the font draws them. A line without a visible glyph
// covers its baseline alone.
std::pair<qreal, qreal> GlyphRows(const QTextLine& line)
{
    qreal top = line.y() + line.ascent();
    qreal bottom = top;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QRectF outline = font.boundingRect(glyphs.at(i));
            if (outline.isEmpty())
                continue;
            top = qMin(top, positions.at(i).y() + outline.top());
            bottom = qMax(bottom, positions.at(i).y() + outline.bottom());
        }
    }
    return {top, bottom};
}

// Where two lines meet: between their own rows when they do not overlap;
// lines a step apart that is less than their height overlap, and meet
// halfway between the glyphs of the upper and those of the lower, within the
// rows both share.
qreal RowsBetween(const QRectF& upper, qreal upperGlyphBottom, const QRectF& lower, qreal lowerGlyphTop)
{
    if (upper.bottom() <= lower.top())
        return (upper.bottom() + lower.top()) / 2;
    return qBound(lower.top(), (upperGlyphBottom + lowerGlyphTop) / 2, upper.bottom());
}

// Far enough to stand for no edge at all.
constexpr qreal kFar = 1e6;

} // namespace

// A line of the editor where it is drawn: its own rows (the line's height
// from its top) and the rows its glyphs cover.
struct MultiLineEdit::ShownLine {
    QTextBlock block;
    int index = 0;      // in the block's layout
    QPointF blockAt;    // where the block's layout is drawn
    QRectF rows;
    qreal glyphTop = 0;
    qreal glyphBottom = 0;
};

QList<MultiLineEdit::ShownLine> MultiLineEdit::shownLines(QPointF offset) const
{
    QList<ShownLine> lines;
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const qreal height = blockBoundingRect(block).height(); // places the lines a step apart
        if (block.isVisible()) {
            const QTextLayout* layout = block.layout();
            const QPointF at = offset + layout->position();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const auto [glyphTop, glyphBottom] = GlyphRows(line);
                const QRectF rows(at.x() + line.x(), at.y() + line.y(), line.width(), line.height());
                lines << ShownLine{block, i, offset, rows, at.y() + glyphTop, at.y() + glyphBottom};
            }
        }
        offset.ry() += height;
    }
    return lines;
}

// The lines are drawn band by band: each line's band is the rows from where
// it meets the line above to where it meets the line below (the first and the
// last open outward). In its band every line reaching there is drawn, and
// the selection of the band's own line alone: its highlight stays in its own
// rows and never covers a neighbour's glyphs.
void MultiLineEdit::drawLines(QPainter& painter, const QList<ShownLine>& lines,
                              const QList<QAbstractTextDocumentLayout::Selection>& selections) const
{
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const ShownLine& own = lines.at(k);
        const ShownLine* above = k > 0 ? &lines.at(k - 1) : nullptr;
        const ShownLine* below = k + 1 < lines.size() ? &lines.at(k + 1) : nullptr;
        const qreal top = above ? RowsBetween(above->rows, above->glyphBottom, own.rows, own.glyphTop) : -kFar;
        const qreal bottom = below ? RowsBetween(own.rows, own.glyphBottom, below->rows, below->glyphTop) : kFar;
        if (bottom <= top)
            continue;
        painter.save();
        painter.setClipRect(QRectF(-kFar, top, 2 * kFar, bottom - top), Qt::IntersectClip);
        QTextBlock drawn;
        for (const ShownLine& line : lines) {
            if (line.block == drawn || line.rows.bottom() < top - line.rows.height()
                || line.rows.top() > bottom + line.rows.height())
                continue;
            drawn = line.block;
            QList<QTextLayout::FormatRange> ranges;
            if (line.block == own.block)
                ranges = SelectionsIn(own.block, own.index, selections);
            line.block.layout()->draw(&painter, line.blockAt, ranges);
        }
        painter.restore();
    }
}

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* doc = new QTextDocument(this);
    layout_ = new SteppedLineLayout(doc);
    doc->setDocumentLayout(layout_);
    setDocument(doc);
    document()->setDocumentMargin(1);
    RefuseDragAndDrop(this);
}

void MultiLineEdit::setLineStep(qreal pixels)
{
    if (pixels == layout_->step())
        return;
    layout_->setStep(pixels);
    // The blocks are measured anew at the next paint and scroll.
    viewport()->update();
    updateGeometry();
}

qreal MultiLineEdit::lineStep() const
{
    return layout_->step();
}

QSize MultiLineEdit::contentSize() const
{
    const qreal margin = document()->documentMargin();
    qreal widest = 0;
    qreal height = margin; // the top margin; the last block holds the bottom one
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        height += layout_->blockBoundingRect(block).height(); // lays the block out
        const QTextLayout* text = block.layout();
        for (int i = 0; i < text->lineCount(); ++i)
            widest = qMax(widest, text->lineAt(i).naturalTextWidth());
    }
    const int frame = 2 * frameWidth();
    return {qCeil(widest + 2 * margin) + cursorWidth() + frame, qCeil(height) + frame};
}

// As the editor paints its viewport: each block's lines from the content
// offset down, one block below the other, the selection in the colours the
// editor gives it (those of its palette's group for a focused or an unfocused
// editor).
void MultiLineEdit::drawGlyphs(QPainter& painter, bool cursor) const
{
    const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
    const QPointF viewportAt = viewport()->pos();
    drawLines(painter, shownLines(contentOffset() + viewportAt), context.selections);
    if (!cursor)
        return;
    const QRect at = cursorRect().translated(viewportAt.toPoint());
    painter.fillRect(QRect(at.center().x(), at.top(), cursorWidth(), at.height()), painter.pen().color());
}

// Lines a step apart are painted as drawGlyphs draws them, the cursor as
// the editor draws it; otherwise the editor paints itself.
void MultiLineEdit::paintEvent(QPaintEvent* event)
{
    if (layout_->step() <= 0) {
        QPlainTextEdit::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    painter.setBrushOrigin(contentOffset());
    const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
    painter.setPen(context.palette.text().color());
    const QList<ShownLine> lines = shownLines(contentOffset());
    drawLines(painter, lines, context.selections);

    const bool editable = !isReadOnly();
    const bool cursorShown = editable || (textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QTextBlock drawn;
    for (const ShownLine& line : lines) {
        if (line.block == drawn)
            continue;
        drawn = line.block;
        const QTextLayout* layout = line.block.layout();
        const int start = line.block.position();
        int at = context.cursorPosition - start;
        const bool inBlock = cursorShown && context.cursorPosition >= start
                             && context.cursorPosition < start + line.block.length();
        const bool typing = editable && context.cursorPosition < -1 && !layout->preeditAreaText().isEmpty();
        if (typing)
            at = layout->preeditAreaPosition() - (context.cursorPosition + 2);
        if (inBlock || typing)
            layout->drawCursor(&painter, line.blockAt, at, cursorWidth());
    }
}

QString MultiLineEdit::ToBoxText(QString shown)
{
    shown.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    shown.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return shown.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QString MultiLineEdit::ToShownText(QString boxText)
{
    return boxText.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QString MultiLineEdit::boxText() const
{
    return ToBoxText(toPlainText());
}

bool MultiLineEdit::insertionFits(const QString& shownInsertion) const
{
    const int oldLength = BoxLength(toPlainText());
    const int removed = BoxLength(textCursor().selectedText());
    const int newLength = oldLength - removed + BoxLength(shownInsertion);
    return GrowthAllowed(maxLength_, oldLength, newLength);
}

void MultiLineEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & Qt::ControlModifier)) {
        if (!isReadOnly() && insertionFits(QStringLiteral("\n")))
            insertPlainText(QStringLiteral("\n"));
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    if (printable && !isReadOnly() && !insertionFits(typed)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// QPlainTextEdit takes a press on the selection as the start of a drag of
// it. Here the press places the cursor where it is pressed, the selection
// gone, and the editor goes on as from a press anywhere else: a drag of the
// mouse selects. (With Shift held a press extends the selection and starts
// no drag anyway.)
void MultiLineEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier)
        && textCursor().hasSelection())
        setTextCursor(cursorForPosition(event->position().toPoint()));
    QPlainTextEdit::mousePressEvent(event);
}

void MultiLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty() && !insertionFits(event->commitString())) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

// Every paste comes here (Ctrl+V, Shift+Insert, the middle button, the
// context menu) with the clipboard's own data object. On X11 each look at
// that object asks the selection's owner anew, and the owner can go or
// change between two looks: one that is gone leaves the object with no
// formats at all, on which Qt's own insertion (it compares the first format
// unchecked) ends the program, and one that changed gives another text than
// the one measured. So the text is read once, and exactly that text is
// measured and inserted; the object is not handed on.
void MultiLineEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || isReadOnly())
        return;
    const QString text = source->text();
    if (text.isEmpty() || !insertionFits(text))
        return;
    insertPlainText(text);
    ensureCursorVisible();
}
