/*
 * Builds the deposit slip's TemplateKind once: table and column names, message texts, the printer
 * types the list offers, the factory layouts taken from DepositSlipFactoryRows, and the 28 printed
 * fields with their placement columns. DepositSlipKind returns the same static object on every
 * call. DepositSlipAmountEndings supplies the slip's amount ending separately.
 */
#include "bills/depositslip/DepositSlipKind.h"

#include "bills/depositslip/DepositSlipFactoryLayout.h"

namespace {

// One printed field: its top and left columns (a date part shares its copy's
// 日期与上) and, where it has them, font size, characters per line or spacing.
TemplateField Field(const QString& copy, const QString& name, const QString& extras = QString())
{
    TemplateField f;
    f.name = copy + name;
    // Date parts share one top column per copy; for example "左联月" gets topColumn "左联日期与上" but
    // leftColumn "左联月与左".
    const bool datePart = name == QStringLiteral("年") || name == QStringLiteral("月") || name == QStringLiteral("日");
    f.topColumn = datePart ? copy + QStringLiteral("日期与上") : f.name + QStringLiteral("与上");
    f.leftColumn = f.name + QStringLiteral("与左");
    // Any extras text other than "font" or "spacing", the empty default included, adds no extra
    // columns.
    if (extras == QLatin1String("font")) {
        f.fontSizeColumn = f.name + QStringLiteral("字体大小");
        f.perLineColumn = f.name + QStringLiteral("每行字数");
    } else if (extras == QLatin1String("spacing")) {
        f.spacingColumn = f.name + QStringLiteral("间距");
    }
    return f;
}

// The 28 fields in print order: the left copy, then the right copy.
QVector<TemplateField> DepositSlipFields()
{
    const QString l = QStringLiteral("左联");
    const QString r = QStringLiteral("右联");
    return {
        Field(l, "年"), Field(l, "月"), Field(l, "日"), Field(l, "出票人全称", "font"), Field(l, "出票人帐号"),
        Field(l, "出票人开户银行", "font"), Field(l, "人民币小写", "spacing"), Field(l, "收款人全称", "font"),
        Field(l, "收款人帐号"), Field(l, "收款人开户银行", "font"), Field(l, "票据种类"), Field(l, "票据张数"),
        Field(l, "票据号码"),
        Field(r, "年"), Field(r, "月"), Field(r, "日"), Field(r, "出票人全称", "font"), Field(r, "出票人帐号"),
        Field(r, "出票人开户银行", "font"), Field(r, "收款人全称", "font"), Field(r, "收款人帐号"),
        Field(r, "收款人开户银行", "font"), Field(r, "人民币大写", "font"), Field(r, "人民币小写", "spacing"),
        Field(r, "票据种类"), Field(r, "票据张数"), Field(r, "票据号码"), Field(r, "备注"),
    };
}

TemplateKind MakeDepositSlipKind()
{
    TemplateKind k;
    k.table = "Reckoning";
    k.keyColumn = "开户银行";
    k.keyHasType = false;
    k.startNumberColumn = "起始编号";
    k.usedCountColumn = "已用张数";
    k.wholeTopColumn = "整体与上";
    k.wholeLeftColumn = "整体与左";
    k.motherTemplateKey = "中国建设银行";
    k.boxTitle = "澄川票据打印";
    k.windowTitle = "编辑打印进帐单";
    k.messages.noTemplates = "数据库中没有进帐单";
    k.messages.noCurrent = "上次没有使用过进帐单";
    k.messages.emptyTableOnSelect = "库中没有当前进帐单,请重新选择";
    k.messages.emptyBank = "进帐单所在银行不能为空，请重输！";
    k.messages.keyExists = "进帐单所在银行和类型已存在，请重输！";
    k.messages.savedSuffix = "保存成功！";
    k.messages.confirmNumbering = "是否修改当前记录的起始编号和已用张数";
    k.messages.confirmDelete = "是否删除记录？";
    k.messages.motherRefused = "中国建设银行进帐单作为母票不能删！";
    k.messages.deletedSuffix = "删除成功！";
    k.feedPictureStem = "Reckoningprint";
    // The list offers the laser and ink-jet types only.
    k.printerTypes = QStringList{"激光打印机_纵向居中进纸", "激光打印机_纵向靠左进纸", "激光打印机_纵向靠右进纸",
                                 "喷墨打印机_纵向居中进纸", "喷墨打印机_纵向靠左进纸", "喷墨打印机_纵向靠右进纸"};

    // Factory layouts are set from the shared table of rows, one column per row and eight values
    // per row.
    SetFactoryLayouts(k, DepositSlipFactoryRows());
    k.fields = DepositSlipFields();
    return k;
}

} // namespace

const TemplateKind& DepositSlipKind()
{
    // Built on first use and shared afterwards, so every caller reads the same messages and
    // columns.
    static const TemplateKind kind = MakeDepositSlipKind();
    return kind;
}

AmountEndings DepositSlipAmountEndings()
{
    return AmountEndings{QStringLiteral("角")};
}
