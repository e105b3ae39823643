/*
 * Wraps QComboBox so that Click follows only activated, the signal of the operator's pick, and
 * Change follows only textEdited or setText. The constructor cuts the line edit's own ties to the
 * combo and keeps text_ equal to the shown text through textChanged, so onTextEdited can compare a
 * keystroke's result with what was there before it. The methods that add items or set the index
 * write the line edit's text themselves, so the shown text is the one they mean.
 */
#include "platform/forms/VbComboBox.h"

#include "platform/forms/NoDragAndDrop.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

VbComboBox::VbComboBox(QWidget* parent, bool editable) : QComboBox(parent), VbControl(this)
{
    setEditable(editable);
    if (editable) {
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
        RefuseDragAndDrop(lineEdit());
        // QComboBox picks the item whose text equals the typed text when the
        // editor loses focus or Return is pressed, and reports it as activated;
        // typing is no pick here.
        disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);
        disconnect(lineEdit(), SIGNAL(returnPressed()), this, nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, &VbComboBox::onTextEdited);
        // Code and picks change the text too, but they come only through here and never through
        // textEdited, so they raise no Change.
        connect(lineEdit(), &QLineEdit::textChanged, this, &VbComboBox::rememberText);
    }
    connect(this, &QComboBox::activated, this, &VbComboBox::Click);
}

QString VbComboBox::text() const
{
    return isEditable() ? lineEdit()->text() : currentText();
}

void VbComboBox::rememberText()
{
    text_ = lineEdit()->text();
}

// textEdited comes before textChanged, so text_ still holds the text before
// the keystroke here.
void VbComboBox::onTextEdited()
{
    const QString now = lineEdit()->text();
    if (now == text_)
        return;
    text_ = now;
    emit Change();
}

void VbComboBox::setText(const QString& text)
{
    if (!isEditable()) {
        setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    if (text == lineEdit()->text())
        return;
    setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    lineEdit()->setText(text);
    text_ = text;
    emit Change();
}

void VbComboBox::addItem(const QString& item)
{
    const int index = currentIndex();
    const QString shown = text();
    QComboBox::addItem(item);
    // Example: an empty editable box showing "abc" gets its first item; if QComboBox made that
    // item current, the index goes back to -1 and "abc" is written back.
    if (currentIndex() == index)
        return;
    setCurrentIndex(index);
    if (isEditable())
        lineEdit()->setText(shown);
}

void VbComboBox::addItems(const QStringList& items)
{
    for (const QString& item : items)
        addItem(item);
}

void VbComboBox::clear()
{
    QComboBox::clear();
    if (isEditable())
        lineEdit()->clear();
}

QString VbComboBox::list(int index) const
{
    return (index >= 0 && index < count()) ? itemText(index) : QString();
}

int VbComboBox::listIndex() const
{
    const int index = currentIndex();
    if (index < 0)
        return -1;
    // Typing "Oa" over the picked item "Oak" gives -1, though currentIndex still names that item.
    return itemText(index) == text() ? index : -1;
}

void VbComboBox::setListIndex(int index)
{
    if (index < 0 || index >= count()) {
        setCurrentIndex(-1);
        if (isEditable())
            lineEdit()->clear();
        return;
    }
    setCurrentIndex(index);
    if (isEditable())
        lineEdit()->setText(itemText(index));
}

void VbComboBox::showPopup()
{
    QAbstractItemView* list = view();
    int widest = list->sizeHintForColumn(0) + 2 * list->frameWidth();
    if (count() > maxVisibleItems())
        widest += list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(widest);
    QComboBox::showPopup();
}

void VbComboBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
