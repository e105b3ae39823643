#pragma once
// The operator's gestures on real widgets, for the window tests: typing,
// erasing, pasting, picking from a list, clicking and double-clicking.
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbTextBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// Types text at the cursor as the operator would: Latin text key by key,
// other text as one input-method commit.
inline void Type(QWidget* target, const QString& text)
{
    QWidget* receiver = target;
    if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit())
        receiver = combo->lineEdit();
    bool latin = true;
    for (QChar c : text)
        latin = latin && c.unicode() < 0x80;
    if (latin) {
        QTest::keyClicks(receiver, text);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(receiver, &commit);
}

// Selects everything in a box and deletes it, as the operator would.
inline void Erase(QWidget* target)
{
    QWidget* receiver = target;
    if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit())
        receiver = combo->lineEdit();
    QTest::keyClick(receiver, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(receiver, Qt::Key_Delete);
}

// Replaces a box's whole text in one change, as a paste over a selection does.
inline void Paste(VbTextBox* box, const QString& text)
{
    QWidget* editor = box->findChild<QLineEdit*>();
    if (!editor)
        editor = box->findChild<QWidget*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(editor, &commit);
}

// The operator's pick of an item: the list opened, scrolled to the item, and
// the item clicked.
inline void Pick(VbComboBox* combo, const QString& item)
{
    const int index = combo->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << "no item " << item.toStdString();
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    const QModelIndex cell = view->model()->index(index, 0);
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    QApplication::processEvents();
    ASSERT_EQ(combo->text(), item);
}

inline void Click(QWidget* w)
{
    // A check box takes clicks on its box and caption only, at its left.
    if (qobject_cast<QCheckBox*>(w))
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    else
        QTest::mouseClick(w, Qt::LeftButton);
}

// A double-click as the operator makes it: press, release, then the second
// press arrives as a double-click.
inline void DoubleClick(QWidget* w, QPoint at = QPoint())
{
    if (at.isNull())
        at = w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
}
