#pragma once
// What the print-command tests of the bill forms read back: the rows of a
// printed-record table by column name, the texts a recording device drew,
// and the check that the one box shown was the question "是否保存记录".
#include "data/DbConnection.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/services/MsgBox.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <gtest/gtest.h>

// Every row the query gives, each as column name -> value.
inline QList<QVariantMap> TableRows(DbConnection& db, const QString& sql)
{
    QStringList names;
    const auto rows = db.query(sql, {}, &names);
    QList<QVariantMap> out;
    for (const auto& row : rows) {
        QVariantMap m;
        for (int i = 0; i < names.size(); ++i)
            m.insert(names[i], row.value(i));
        out << m;
    }
    return out;
}

// The texts the device drew, in order, without the blanks around them.
inline QStringList DrawnTexts(const RecordingPrintDevice* device)
{
    QStringList out;
    if (device)
        for (const PrintCall& o : device->textOuts())
            out << o.drawnText.trimmed();
    return out;
}

inline void ExpectOnlyTheSaveQuestion(const ScriptedMsgBox& boxes, const QString& title)
{
    ASSERT_EQ(boxes.shown().size(), 1) << boxes.texts().join('|').toStdString();
    const MsgBoxRequest& q = boxes.shown().first();
    EXPECT_EQ(q.text, QStringLiteral("是否保存记录"));
    EXPECT_EQ(q.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_EQ(q.title, title);
}
