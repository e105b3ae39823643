/*
 * Holds the fixed table of record kinds, built once on first use and kept for the whole run, so
 * the pointers FindRecordKind returns stay valid. headerAfterDeletion copies a kind's columns and
 * renames one of them for two kinds.
 */
#include "query/RecordKind.h"

const QString kAmountColumn = QStringLiteral("金额");
const QString kKeyColumn = QStringLiteral("序号");

const QList<RecordKind>& RecordKinds()
{
    static const QList<RecordKind> kinds = {
        {QStringLiteral("支票"), QStringLiteral("checkinfo"),
         {"开户银行", "支票类型", "出票人帐号", "号码", "附加信息", "日期", "票面收款人", "存根收款人", "金额", "用途",
          "备注", "操作员", "序号"},
         true},
        {QStringLiteral("进帐单"), QStringLiteral("ReckoningInfo"),
         {"开户银行", "类型", "日期", "出票人全称", "出票人帐号", "出票人开户银行", "收款人全称", "收款人帐号",
          "收款人开户银行", "金额", "票据种类", "票据张数", "号码", "备注", "操作员", "序号"},
         true},
        {QStringLiteral("信汇\\电汇凭证"), QStringLiteral("TelCredenceInfo"),
         {"开户银行", "号码", "类型", "日期", "汇款人全称", "汇款人帐号", "汇出地点", "汇出行名称", "收款人全称",
          "收款人帐号", "汇入地点", "汇入行名称", "金额", "支付密码", "用途", "操作员", "序号"},
         true},
        {QStringLiteral("支票背书"), QStringLiteral("CheckBookInfo"),
         {"开户银行", "支票类型", "左被背书人", "左身份证", "左备注", "日期", "右背书人", "右身份证", "右备注", "右日期",
          "操作员", "序号"},
         false},
    };
    return kinds;
}

const RecordKind* FindRecordKind(const QString& name) { return FindKindNamed(RecordKinds(), name); }

QStringList RecordKind::headerAfterDeletion() const
{
    QStringList header = columns;
    // For 支票 the key column is the last one, 序号 at index 12. For the endorsement, index 5 is 日期.
    if (name == QStringLiteral("支票"))
        header[keyColumn()] = QStringLiteral("ID");
    else if (name == QStringLiteral("支票背书"))
        header[5] = QStringLiteral("左日期");
    return header;
}
