/*
 * Describes the transfer voucher as a template kind: the table "TelCredence" keyed by 开户银行 without
 * a type, its numbering and whole-offset columns, its message texts, its offered printer types,
 * its factory layouts and the nineteen field rows. It also builds the five layouts of the "建设银行"
 * button by splitting the bank rows per branch. The kind and the bank layouts are each built once
 * on first use through function-local statics and handed out by reference. The amount ending and
 * the seeding of the mother template complete the file.
 */
#include "bills/transfervoucher/TeleCredenceKind.h"

#include "bills/common/TemplateEngine.h"
#include "bills/transfervoucher/TeleCredenceFactoryLayout.h"

namespace {

// Each row gives the item, then its top, left, font-size, per-line and spacing columns, with an
// empty string where the item has none. 年, 月 and 日 share the top column 日期与上.
QVector<TemplateField> TeleCredenceFields()
{
    return {
        {"普通", "普通与上", "普通与左", "", "", ""},
        {"加急", "加急与上", "加急与左", "", "", ""},
        {"年", "日期与上", "年与左", "", "", ""},
        {"月", "日期与上", "月与左", "", "", ""},
        {"日", "日期与上", "日与左", "", "", ""},
        {"汇款人全称", "汇款人全称与上", "汇款人全称与左", "汇款人全称字体大小", "汇款人全称每行字数", ""},
        {"汇款人帐号", "汇款人帐号与上", "汇款人帐号与左", "", "", ""},
        {"汇出地点省", "汇出地点省与上", "汇出地点省与左", "", "", ""},
        {"汇出地点县", "汇出地点县与上", "汇出地点县与左", "汇出地点县字体大小", "汇出地点县每行字数", ""},
        {"汇出银行名称", "汇出银行名称与上", "汇出银行名称与左", "汇出银行名称字体大小", "汇出银行名称每行字数", ""},
        {"收款人全称", "收款人全称与上", "收款人全称与左", "收款人全称字体大小", "收款人全称每行字数", ""},
        {"收款人帐号", "收款人帐号与上", "收款人帐号与左", "", "", ""},
        {"汇入地点省", "汇入地点省与上", "汇入地点省与左", "", "", ""},
        {"汇入地点县", "汇入地点县与上", "汇入地点县与左", "汇入地点县字体大小", "汇入地点县每行字数", ""},
        {"汇入银行名称", "汇入银行名称与上", "汇入银行名称与左", "汇入银行名称字体大小", "汇入银行名称每行字数", ""},
        {"人民币大写", "人民币大写与上", "人民币大写与左", "人民币大写字体大小", "人民币大写每行字数", ""},
        {"人民币小写", "人民币小写与上", "人民币小写与左", "", "", "人民币小写间距"},
        {"支付密码", "支付密码与上", "支付密码与左", "", "", ""},
        {"附加信息及用途", "附加信息及用途与上", "附加信息及用途与左", "", "", ""},
    };
}

TemplateKind MakeTeleCredenceKind()
{
    TemplateKind k;
    k.table = "TelCredence";
    k.keyColumn = "开户银行";
    k.keyHasType = false;
    k.startNumberColumn = "起始编号";
    k.usedCountColumn = "已用张数";
    k.wholeTopColumn = "整体与上";
    k.wholeLeftColumn = "整体与左";
    k.motherTemplateKey = "中国建设银行";
    k.boxTitle = "澄川票据打印";
    k.windowTitle = "编辑打印电汇/信汇凭证";
    // The voucher window tells an empty table and a table without a template
    // in use with the same words.
    k.messages.noTemplates = "上次没有使用过支票";
    k.messages.noCurrent = "上次没有使用过支票";
    k.messages.emptyTableOnSelect = "库中没有当前支票,请重新选择";
    k.messages.emptyBank = "支票所在银行不能为空，请重输！";
    k.messages.keyExists = "支票所在银行和类型已存在，请重输！";
    k.messages.savedSuffix = "保存成功！";
    k.messages.confirmNumbering = "是否修改当前记录的起始编号和已用张数";
    k.messages.confirmDelete = "是否删除记录？";
    k.messages.motherRefused = "中国建设银行凭证作为母票不能删！";
    k.messages.deletedSuffix = "删除成功！";
    k.feedPictureStem = "Telprint";
    // The list offers the laser and ink-jet types; the two dot-matrix types
    // are only ever shown as a template's stored type.
    k.printerTypes = AllPrinterFeedTypes().mid(2);
    SetFactoryLayouts(k, TeleCredenceFactoryRows());
    k.fields = TeleCredenceFields();
    return k;
}

// Turns the bank rows, which hold one value per branch, into one layout per branch. Layout b takes
// row.values[b] from every row in row order. The first branch's layout therefore holds each row's
// first value, as many values as there are bank rows.
QVector<FactoryLayout> MakeBankLayouts()
{
    QVector<FactoryLayout> layouts;
    const auto& rows = TeleCredenceBankRows();
    const auto& branches = TeleCredenceBankBranches();
    for (size_t b = 0; b < branches.size(); ++b) {
        FactoryLayout layout;
        layout.printerType = branches[b].listText;
        layout.feedSuffix = branches[b].feedSuffix;
        layout.storedType = branches[b].storedType;
        for (const auto& row : rows)
            layout.values << row.values[b];
        layouts << layout;
    }
    return layouts;
}

} // namespace

const TemplateKind& TeleCredenceKind()
{
    static const TemplateKind kind = MakeTeleCredenceKind();
    return kind;
}

const QVector<FactoryLayout>& TeleCredenceBankLayouts()
{
    static const QVector<FactoryLayout> layouts = MakeBankLayouts();
    return layouts;
}

// The voucher's amount-in-words ending is "角".
AmountEndings TeleCredenceAmountEndings()
{
    return AmountEndings{QStringLiteral("角")};
}

// Seeds through the shared helper with this kind, whose mother template key is "中国建设银行".
void SeedTeleCredenceTemplates(DbConnection& db)
{
    SeedMotherTemplate(db, TeleCredenceKind());
}
