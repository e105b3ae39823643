#pragma once
// Text dropped on a box, as a drag from another box or another program
// brings it: a drag enters the widget, moves over it and is dropped there,
// each event with text data sent through the application, which hands a drag
// to the widget under it that takes drops, or to the first of its parents
// that does, as the platform's drag and drop does. A box that takes drops
// takes the text at the drop; the program's boxes take none.
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbDatePicker.h"
#include "platform/forms/VbTextBox.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QString>
#include <gtest/gtest.h>

// Whether each step of the drag was taken.
struct DropOutcome {
    bool entered = false;
    bool moved = false;
    bool dropped = false;
};

// A drag of `text` entering `target` at `at` (in its coordinates), moving
// there and dropped there; a copy or a move, as the drag's source allows.
inline DropOutcome DropText(QWidget* target, QPoint at, const QString& text)
{
    DropOutcome outcome;
    QMimeData data;
    data.setText(text);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    outcome.entered = enter.isAccepted();
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    outcome.moved = move.isAccepted();
    QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    outcome.dropped = drop.isAccepted();
    return outcome;
}

// The widget of a control that a drop would reach: the line of a text box,
// or the viewport of a multi-line one; the edit field of a look-up list or a
// date picker.
inline QWidget* DropTarget(QWidget* control)
{
    QWidget* editor = control;
    if (auto* box = qobject_cast<VbTextBox*>(control))
        editor = box->editWidget();
    else if (auto* combo = qobject_cast<VbComboBox*>(control))
        editor = combo->lineEdit();
    else if (auto* picker = qobject_cast<VbDatePicker*>(control))
        editor = picker->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(editor))
        return area->viewport();
    return editor;
}

// The text a control shows: a box's, a list's or a date picker's.
inline QString ControlText(QWidget* control)
{
    if (auto* box = qobject_cast<VbTextBox*>(control))
        return box->text();
    if (auto* combo = qobject_cast<VbComboBox*>(control))
        return combo->text();
    if (auto* picker = qobject_cast<VbDatePicker*>(control))
        return picker->text();
    return QString();
}

// Text dropped on the middle of the control's drop target is not taken: no
// step of the drag is accepted, the control's text stays and it raises no
// Change.
inline void ExpectDropRefused(QWidget* control, const QString& text)
{
    ASSERT_NE(control, nullptr);
    SCOPED_TRACE(control->objectName().toStdString());
    QWidget* target = DropTarget(control);
    ASSERT_NE(target, nullptr);
    QSignalSpy changes(control, SIGNAL(Change()));
    ASSERT_TRUE(changes.isValid());
    const QString before = ControlText(control);
    const DropOutcome outcome = DropText(target, target->rect().center(), text);
    EXPECT_FALSE(outcome.entered);
    EXPECT_FALSE(outcome.moved);
    EXPECT_FALSE(outcome.dropped);
    EXPECT_EQ(ControlText(control).toStdString(), before.toStdString());
    EXPECT_EQ(changes.count(), 0);
}
