#include "platform/forms/MultiLineEdit.h"

#include "platform/forms/GrowthLimit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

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

} // namespace

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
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
