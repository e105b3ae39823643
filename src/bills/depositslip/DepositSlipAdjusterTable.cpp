// The deposit slip's position-adjuster configuration as data.
#include "bills/depositslip/DepositSlipAdjuster.h"

#include "bills/depositslip/DepositSlipKind.h"
#include "bills/depositslip/DepositSlipPrintPaths.h"

namespace {

// Font gives a field a font-size editor and a characters-per-line editor. Spacing gives it a
// digit-spacing editor and hides the per-line one.
enum class Extras { None, Font, Spacing };

// One field: its key is its list item, its caption the key and "位置"; a date
// part's top column is its copy's 日期与上.
AdjusterField Field(const QString& key, const char* anchor, Extras extras = Extras::None)
{
    AdjusterField f;
    f.listItem = key;
    f.key = key;
    f.anchor = QString::fromLatin1(anchor);
    f.caption = key + QStringLiteral("位置");
    // mid(2) drops the two-character copy prefix. For example "右联月" gives "月", so its top column
    // is "右联日期与上", while "右联备注" gives "备注" and keeps "右联备注与上".
    const QString part = key.mid(2);
    const bool datePart = part == QStringLiteral("年") || part == QStringLiteral("月") || part == QStringLiteral("日");
    f.topColumn = datePart ? key.left(2) + QStringLiteral("日期与上") : key + QStringLiteral("与上");
    f.leftColumn = key + QStringLiteral("与左");
    if (extras == Extras::Font) {
        f.between.mode = ExtraEditorMode::Show;
        // The amount in capitals is captioned without the colon.
        f.between.caption = key == QStringLiteral("右联人民币大写") ? QStringLiteral("字体大小") : QStringLiteral("字体大小:");
        f.between.column = key + QStringLiteral("字体大小");
        f.between.effect = PreviewEffect::FontSize;
        // The font-size editor sets no preview effect here, so the per-line editor's Wrap effect
        // is the only one this branch sets.
        f.perLine.mode = ExtraEditorMode::Show;
        f.perLine.caption = QStringLiteral("每行字数");
        f.perLine.column = key + QStringLiteral("每行字数");
        f.perLine.effect = PreviewEffect::Wrap;
    } else if (extras == Extras::Spacing) {
        f.between.mode = ExtraEditorMode::Show;
        f.between.caption = QStringLiteral("金额间距");
        f.between.column = key + QStringLiteral("间距");
        f.perLine.mode = ExtraEditorMode::Hide;
        // The money-input control selects its field on its own click.
        f.selectedByClick = true;
    }
    return f;
}

// This is the position list's order, not the print order of DepositSlipFields: here "右联人民币大写"
// comes right after the left copy's payee bank.
QVector<AdjusterField> SlipFieldTable()
{
    const Extras font = Extras::Font;
    return {
        Field("左联年", "Lbl_Year"),
        Field("左联月", "Lbl_Month"),
        Field("左联日", "Lbl_Day"),
        Field("左联出票人全称", "Txt_RemitterFN", font),
        Field("左联出票人帐号", "Lbl_RemitterA"),
        Field("左联出票人开户银行", "Txt_RemitterB", font),
        Field("左联人民币小写", "PostInput_M", Extras::Spacing),
        Field("左联收款人全称", "Txt_CheckTakerFN", font),
        Field("左联收款人帐号", "Lbl_CheckTakerA"),
        Field("左联收款人开户银行", "Txt_CheckTakerB", font),
        Field("右联人民币大写", "Lbl_Money", font),
        Field("右联人民币小写", "PostInput_Money", Extras::Spacing),
        Field("左联票据种类", "Txt_BillC"),
        Field("左联票据张数", "Tx_Sheet"),
        Field("左联票据号码", "Txt_CheckC"),
        Field("右联年", "Txt_Year"),
        Field("右联月", "Txt_Month"),
        Field("右联日", "Txt_Day"),
        Field("右联出票人全称", "Txt_RemitterFullName", font),
        Field("右联出票人帐号", "Lbl_RemitterAccount"),
        Field("右联出票人开户银行", "Txt_RemitterBank", font),
        Field("右联收款人全称", "Txt_CheckTakerFullName", font),
        Field("右联收款人帐号", "Lbl_CheckTakerAccount"),
        Field("右联收款人开户银行", "Txt_CheckTakerBank", font),
        Field("右联票据种类", "Lbl_BillClass"),
        Field("右联票据张数", "Txt_Sheet"),
        Field("右联票据号码", "Txt_CheckCode"),
        Field("右联备注", "Txt_Backup"),
    };
}

// The cheque's side rule and editor checks, with every spinner, the whole
// offset's too, spanning -4000 to 4000.
AdjusterConfig MakeSlipAdjusterConfig()
{
    // The cheque-style base supplies the side rule and the editor checks from the slip's print
    // path lookup. Each assignment below overrides what it filled in.
    AdjusterConfig config = ChequeStyleAdjusterConfig(DepositSlipKind().boxTitle, DepositSlipPrintPathFor);
    config.wholeOffset.spinnerMin = -4000;
    config.wholeOffset.spinnerMax = 4000;
    config.pictureName = QStringLiteral("Pic_Reckoning");
    config.panelCaption = QStringLiteral("设置打印时与上与左距离");
    config.wholeOffsetItem = QStringLiteral("进帐单整体位置调整");
    config.wholeTopColumn = DepositSlipKind().wholeTopColumn;
    config.wholeLeftColumn = DepositSlipKind().wholeLeftColumn;
    config.fields = SlipFieldTable();
    config.wholeOffsetSetsSideCaptions = true;
    config.wholeOffsetDblClickErasesPicture = false;
    config.wholeOffsetItemErasesPicture = false;
    return config;
}

} // namespace

const AdjusterConfig& DepositSlipAdjusterConfig()
{
    // Built once, on the first call, as a function-local static, so every caller shares the same
    // object for the rest of the run.
    static const AdjusterConfig config = MakeSlipAdjusterConfig();
    return config;
}
