#pragma once
// The kinds the export knows, each with the labels of its sheet's first row:
// the four record kinds (their grid columns without 序号) and three kinds
// that have no printed-record table and are reached only by typing their name.
#include <QString>
#include <QStringList>

struct ExportKind {
    QString name;
    QStringList labels;
};

// 支票, 进帐单, 信汇\电汇凭证, 贷记凭证, 现金交款单, 汇(本)票申请书, 支票背书.
const QList<ExportKind>& ExportKinds();
// The kind whose name equals the text exactly, or nullptr.
const ExportKind* FindExportKind(const QString& name);
