#include "platform/forms/MultiLineEdit.h"

#include "platform/forms/GrowthLimit.h"

#include <QAbstractTextDocumentLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QtMath>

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

// The parts of the selections that lie in the block, as ranges of its
// layout, the way the editor hands them to the layout it paints.
QList<QTextLayout::FormatRange> SelectionsIn(const QTextBlock& block,
                                             const QList<QAbstractTextDocumentLayout::Selection>& selections)
{
    QList<QTextLayout::FormatRange> ranges;
    const int start = block.position();
    const int length = block.length();
    for (const QAbstractTextDocumentLayout::Selection& selection : selections) {
        const int from = selection.cursor.selectionStart() - start;
        const int to = selection.cursor.selectionEnd() - start;
        if (from < length && to > 0 && to > from) {
            QTextLayout::FormatRange range;
            range.start = from;
            range.length = to - from;
            range.format = selection.format;
            ranges << range;
        }
    }
    return ranges;
}

} // namespace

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
    QPointF offset = contentOffset() + viewportAt;
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const qreal height = blockBoundingRect(block).height(); // places the lines a step apart
        if (block.isVisible())
            block.layout()->draw(&painter, offset, SelectionsIn(block, context.selections));
        offset.ry() += height;
    }
    if (!cursor)
        return;
    const QRect at = cursorRect().translated(viewportAt.toPoint());
    painter.fillRect(QRect(at.center().x(), at.top(), cursorWidth(), at.height()), painter.pen().color());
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

void MultiLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty() && !insertionFits(event->commitString())) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void MultiLineEdit::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText() && !insertionFits(source->text()))
        return;
    QPlainTextEdit::insertFromMimeData(source);
}
