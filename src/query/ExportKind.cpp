/*
 * Builds, once, the fixed list of export kinds and their sheet labels. Four kinds are taken from
 * the record kinds and three are spelled out here, and lookup by name goes through that list.
 */
#include "query/ExportKind.h"

#include "query/RecordKind.h"

namespace {

ExportKind FromRecordKind(const QString& name)
{
    const RecordKind* kind = FindRecordKind(name);
    // The labels are the columns before the key column: a key column at index 10 gives columns 0
    // to 9.
    return {name, kind->columns.mid(0, kind->keyColumn())};
}

} // namespace

const QList<ExportKind>& ExportKinds()
{
    // Static, so FindRecordKind runs only on the first call.
    static const QList<ExportKind> kinds = {
        FromRecordKind(QStringLiteral("支票")),
        FromRecordKind(QStringLiteral("进帐单")),
        FromRecordKind(QStringLiteral("信汇\\电汇凭证")),
        {QStringLiteral("贷记凭证"),
         {"开户银行", "号码", "日期", "付款人全称", "付款人帐号", "付款人开户银行", "收款人全称", "收款人帐号",
          "收款人帐号", "收款人开户银行", "金额", "备注", "操作员"}},
        {QStringLiteral("现金交款单"),
         {"开户银行", "号码", "日期", "缴款人全称", "缴款人帐号", "缴款人开户银行", "交款单位", "款项来源", "备注",
          "金额", "壹佰元张数", "壹佰元金额", "伍拾元张数", "伍拾元金额", "贰拾元张数", "贰拾元金额", "拾元张数",
          "拾元金额", "伍元张数", "伍元金额", "贰元张数", "贰元金额", "壹元张数", "壹元金额", "伍角张数", "伍角金额",
          "贰角张数", "贰角金额", "壹角张数", "壹角金额", "分币金额", "操作员"}},
        {QStringLiteral("汇(本)票申请书"),
         {"开户银行", "号码", "日期", "业务类型", "申请人", "申请人帐号", "汇入地点", "收款人", "收款人帐号",
          "代理银行", "金额", "支付密码", "用途", "操作员"}},
        FromRecordKind(QStringLiteral("支票背书")),
    };
    return kinds;
}

const ExportKind* FindExportKind(const QString& name) { return FindKindNamed(ExportKinds(), name); }
