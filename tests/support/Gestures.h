#pragma once
// The operator's gestures in window tests: typing, erasing, picking an item
// from a combo box's list, clicking.
#include "platform/forms/VbComboBox.h"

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
