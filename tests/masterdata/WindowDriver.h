#pragma once
// Driving the master-data windows in tests: real clicks on buttons and grid
// rows, typing through the input method, and reading the database.
#include "data/DbConnection.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbFlexGrid.h"
#include "platform/forms/VbForm.h"
#include "platform/forms/VbTextBox.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

#include <gtest/gtest.h>

inline void ShowWindow(VbForm& window)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

inline void ClickButton(VbForm& window, const QString& name)
{
    auto* button = window.control<VbCommandButton>(name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

inline void ClickGridRow(VbFlexGrid* grid, int row)
{
    ASSERT_LT(row, grid->rows());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, 0).center());
}

// Replaces the text of a box the way an operator does: clears it with the
// keyboard, then types the new text through the input method.
inline void TypeText(VbForm& window, const QString& boxName, const QString& text)
{
    auto* box = window.control<VbTextBox>(boxName);
    ASSERT_NE(box, nullptr) << boxName.toStdString();
    QWidget* editor = box->editWidget();
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(editor, &commit);
}

inline QString BoxText(const VbForm& window, const QString& boxName)
{
    return window.control<VbTextBox>(boxName)->text();
}

// The texts of one grid column below the header.
inline QStringList GridColumn(const VbFlexGrid* grid, int col)
{
    QStringList out;
    for (int r = 1; r < grid->rows(); ++r)
        out << grid->textMatrix(r, col);
    return out;
}

// Every row of a query, each column as text (Null as an empty text).
inline QList<QStringList> Rows(DbConnection& db, const QString& sql, const QVariantList& params = {})
{
    QList<QStringList> out;
    for (const QVariantList& row : db.query(sql, params)) {
        QStringList texts;
        for (const QVariant& v : row)
            texts << (v.isNull() ? QString() : v.toString());
        out << texts;
    }
    return out;
}

// The first column of every row of a query.
inline QStringList Column(DbConnection& db, const QString& sql, const QVariantList& params = {})
{
    QStringList out;
    for (const QStringList& row : Rows(db, sql, params))
        out << row.value(0);
    return out;
}
