#pragma once
// A table of reference values typed into a test as text rows
// "| `name` | v1 | ... | vn |": one row per line, the name in backticks,
// then its numbers. A cell that is no number fails the test.
#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

struct ReferenceRow {
    QString column;
    QList<double> values;
};

inline QList<ReferenceRow> ParseReferenceTable(const char* table)
{
    QList<ReferenceRow> rows;
    const QStringList lines = QString::fromUtf8(table).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        QStringList cells = line.split(QLatin1Char('|'));
        // "| `name` | v1 | ... | vn |" splits into an empty first and last cell.
        cells.removeFirst();
        cells.removeLast();
        ReferenceRow row;
        row.column = cells.takeFirst().trimmed().remove(QLatin1Char('`'));
        for (const QString& cell : cells) {
            bool ok = false;
            row.values << cell.trimmed().toDouble(&ok);
            EXPECT_TRUE(ok) << line.toStdString();
        }
        rows << row;
    }
    return rows;
}
