/*
 * Builds the cheque's template descriptor once and hands it out. MakeChequeKind fills in the table
 * and key columns, the mother template, titles, messages, feed-picture stem and printer types,
 * then the factory layouts from ChequeFactoryRows, the adjuster-only columns and the field list.
 * ChequeKind keeps the result in a function-local static, so every caller shares one descriptor,
 * and SeedTemplates passes it to SeedMotherTemplate.
 */
#include "bills/cheque/ChequeKind.h"

#include "bills/cheque/ChequeFactoryLayout.h"
#include "bills/common/TemplateEngine.h"
#include "data/DbConnection.h"

namespace {

// After the field's name and its top and left columns, each entry has three more columns: font
// size, characters per line and spacing. These are the same columns the print paths read in
// fontFrom, twoLines, digitBoxes and characterBoxes. An empty text means the field has no such
// column. The date parts share one top column, so each date prints on a single line.
QVector<TemplateField> ChequeFields()
{
    return {
        {"附加信息", "附加信息与上", "附加信息与左", "", "", ""},
        {"附加信息第二行", "附加信息第二行与上", "附加信息第二行与左", "", "", ""},
        {"附加信息第三行", "附加信息第三行与上", "附加信息第三行与左", "", "", ""},
        {"存根年", "存根日期与上", "存根年与左", "", "", ""},
        {"存根月", "存根日期与上", "存根月与左", "", "", ""},
        {"存根日", "存根日期与上", "存根日与左", "", "", ""},
        {"存根收款人", "存根收款人与上", "存根收款人与左", "存根收款人字体大小", "存根收款人每行字数", ""},
        {"存根金额", "存根金额与上", "存根金额与左", "", "", ""},
        {"存根用途", "存根用途与上", "存根用途与左", "", "", ""},
        {"票面年", "票面日期与上", "票面年与左", "", "", ""},
        {"票面月", "票面日期与上", "票面月与左", "", "", ""},
        {"票面日", "票面日期与上", "票面日与左", "", "", ""},
        {"票面收款人", "票面收款人与上", "票面收款人与左", "", "", ""},
        {"票面付款行名称", "票面付款行名称与上", "票面付款行名称与左", "票面付款行名称字体大小",
         "票面付款行名称每行字数", ""},
        {"票面出票人帐号", "票面出票人帐号与上", "票面出票人帐号与左", "", "", ""},
        {"票面大写金额", "票面大写金额与上", "票面大写金额与左", "票面大写金额字体大小",
         "票面大写金额每行字数", ""},
        {"票面小写金额", "票面小写金额与上", "票面小写金额与左", "", "", "小写金额字符间距"},
        {"票面用途", "票面用途与上", "票面用途与左", "", "", ""},
        {"支票密码", "支票密码与上", "支票密码与左", "支票密码字体大小", "", "支票密码间距"},
    };
}

TemplateKind MakeChequeKind()
{
    TemplateKind k;
    k.table = "checkformat";
    k.keyColumn = "开户银行和支票类型";
    k.keyHasType = true;
    k.startNumberColumn = "支票起始编号";
    k.usedCountColumn = "已用张数";
    k.wholeTopColumn = "支票整体与上";
    k.wholeLeftColumn = "支票整体与左";
    k.motherTemplateKey = "中国建设银行*现金支票";
    k.boxTitle = "澄川支票打印";
    k.windowTitle = "编辑和打印支票";
    k.messages.noTemplates = "数据库中没有支票类型，请按支票管理添加";
    k.messages.noCurrent = "上次没有使用过支票";
    k.messages.emptyTableOnSelect = "库中没有当前支票,请重新选择";
    k.messages.emptyBank = "支票所在银行不能为空，请重输！";
    k.messages.keyExists = "支票所在银行和类型已存在，请重输！";
    k.messages.savedSuffix = "保存成功！";
    k.messages.confirmNumbering = "是否修改当前记录的起始编号和已用张数";
    k.messages.confirmDelete = "是否删除记录？";
    k.messages.motherRefused = "中国建设银行*现金支票作为母票不能删！";
    k.messages.deletedSuffix = "删除成功！";
    k.feedPictureStem = "Checkprint";
    k.printerTypes = AllPrinterFeedTypes();

    // Layouts come before the adjuster-only columns and the fields. The bank name's font size and
    // characters per line get 10 and 12 here, apart from the printer-type layouts.
    SetFactoryLayouts(k, ChequeFactoryRows());
    k.adjusterOnlyColumns = {{"票面付款行名称字体大小", 10}, {"票面付款行名称每行字数", 12}};
    k.fields = ChequeFields();
    return k;
}

} // namespace

const TemplateKind& ChequeKind()
{
    // Built on the first call and initialised once even under concurrent calls; every later call
    // returns the same object.
    static const TemplateKind kind = MakeChequeKind();
    return kind;
}

AmountEndings ChequeAmountEndings()
{
    return AmountEndings{QStringLiteral("角整")};
}

void SeedTemplates(DbConnection& db)
{
    SeedMotherTemplate(db, ChequeKind());
}
