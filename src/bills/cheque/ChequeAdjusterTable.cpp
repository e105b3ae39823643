// The cheque's position-adjuster configuration as data.
#include "bills/cheque/ChequeAdjuster.h"

#include "bills/cheque/ChequeKind.h"
#include "bills/cheque/ChequePrintPaths.h"

namespace {

using Mode = ExtraEditorMode;
using Effect = PreviewEffect;

// Lbl_BankName's height in twips for one and for two lines.
constexpr double kBankOneLine = 225;
// Both heights are set on the paying bank's per-line editor in ChequeFieldTable. They are not used
// by any other field.
constexpr double kBankTwoLines = 355;

// Builds an extra editor in Show mode, labelled with the caption and bound to the named template
// column. The effect stays Effect::None unless one is given, as happens for the amount's spacing
// and the password's editors.
AdjusterExtraEditor Shown(const char* caption, const char* column, Effect effect = Effect::None)
{
    AdjusterExtraEditor extra;
    extra.mode = Mode::Show;
    extra.caption = QString::fromUtf8(caption);
    extra.column = QString::fromUtf8(column);
    extra.effect = effect;
    return extra;
}

// Sets the mode to Hide explicitly, with no caption or column. A slot given {} keeps whatever mode
// a default-constructed editor has instead.
AdjusterExtraEditor Hidden()
{
    AdjusterExtraEditor extra;
    extra.mode = Mode::Hide;
    return extra;
}

// The paying bank's extra editors: shown by its double-click only.
AdjusterExtraEditor BankOnly(AdjusterExtraEditor extra)
{
    // With this flag set, the bank's editors appear for the bank control's double-click route
    // only, not for every route into the field.
    extra.previewControlOnly = true;
    return extra;
}

// Builds one row of the field table. The top and left arguments name the template columns that
// hold the field's position. The between and perLine slots default to empty editors for fields
// that have none. Every text passes through fromUtf8, so the Chinese literals arrive intact.
AdjusterField Field(const char* item, const char* key, const char* anchor, const char* caption, const char* top,
                    const char* left, AdjusterExtraEditor between = {}, AdjusterExtraEditor perLine = {})
{
    AdjusterField field;
    field.listItem = QString::fromUtf8(item);
    field.key = QString::fromUtf8(key);
    field.anchor = QString::fromUtf8(anchor);
    field.caption = QString::fromUtf8(caption);
    field.topColumn = QString::fromUtf8(top);
    field.leftColumn = QString::fromUtf8(left);
    field.between = between;
    field.perLine = perLine;
    return field;
}

// The order here is the position list's order: 19 rows, with the small-figure amount fifteenth.
// The stub's year, month and day share the top column 存根日期与上, and the face's date fields share
// 票面日期与上. Each of them still has its own left column.
QVector<AdjusterField> ChequeFieldTable()
{
    // This editor is built before the list because it also carries the one-line and two-line
    // heights, which Shown cannot set.
    AdjusterExtraEditor bankPerLine =
        BankOnly(Shown("每行字数", "票面付款行名称每行字数", Effect::Wrap));
    bankPerLine.oneLineHeight = kBankOneLine;
    bankPerLine.twoLineHeight = kBankTwoLines;

    // The amount is anchored to PostInput_Money. Its first editor sets the character spacing, and
    // its per-line slot is explicitly hidden.
    AdjusterField amount = Field("票面小写金额", "票面小写金额", "PostInput_Money", "票面小写金额位置及间距",
                                 "票面小写金额与上", "票面小写金额与左", Shown("金额间距", "小写金额字符间距"),
                                 Hidden());
    // This marks the amount as picked by a click. ChequeAdjuster::PostInput_Money_Select sends
    // that click to the engine as a PreviewControl_Click on "PostInput_Money".
    amount.selectedByClick = true;

    return {
        Field("附加信息第一行", "附加信息", "Txt_AppendInfo", "附加信息位置", "附加信息与上", "附加信息与左"),
        Field("附加信息第二行", "附加信息第二行", "Txt_AppendInfo1", "附加信息第二行位置", "附加信息第二行与上",
              "附加信息第二行与左"),
        Field("附加信息第三行", "附加信息第三行", "Txt_AppendInfo2", "附加信息第三行位置", "附加信息第三行与上",
              "附加信息第三行与左"),
        Field("存根年", "存根年", "Txt_Year", "存根年位置", "存根日期与上", "存根年与左"),
        Field("存根月", "存根月", "Txt_Month", "存根月位置", "存根日期与上", "存根月与左"),
        Field("存根日", "存根日", "Txt_Day", "存根日位置", "存根日期与上", "存根日与左"),
        Field("存根收款人", "存根收款人", "Txt_Payee", "存根收款人位置", "存根收款人与上", "存根收款人与左",
              Shown("字体大小", "存根收款人字体大小", Effect::FontSize),
              Shown("每行字数", "存根收款人每行字数", Effect::Wrap)),
        Field("存根金额", "存根金额", "LblMoney", "存根金额位置", "存根金额与上", "存根金额与左"),
        Field("存根用途", "存根用途", "Txt_Purpose", "存根用途位置", "存根用途与上", "存根用途与左"),
        Field("票面年", "票面年", "Lbl_Year", "票面年位置", "票面日期与上", "票面年与左"),
        Field("票面月", "票面月", "Lbl_Month", "票面月位置", "票面日期与上", "票面月与左"),
        Field("票面日", "票面日", "Lbl_Day", "票面日位置", "票面日期与上", "票面日与左"),
        Field("票面收款人", "票面收款人", "Lbl_Payee", "票面收款人位置", "票面收款人与上", "票面收款人与左"),
        Field("票面大写金额", "票面大写金额", "Lbl_Money", "大写金额位置", "票面大写金额与上", "票面大写金额与左",
              Shown("字体大小:", "票面大写金额字体大小", Effect::FontSize),
              Shown("每行字数", "票面大写金额每行字数", Effect::Wrap)),
        amount,
        Field("票面用途", "票面用途", "Lbl_Purpose", "票面用途位置", "票面用途与上", "票面用途与左"),
        Field("票面密码", "支票密码", "Txt_Psd", "支票密码位置及间距", "支票密码与上", "支票密码与左",
              Shown("密码间距", "支票密码间距"), Shown("字体大小", "支票密码字体大小")),
        Field("付款行名称", "票面付款行名称", "Lbl_BankName", "票面付款行名称位置", "票面付款行名称与上",
              "票面付款行名称与左", BankOnly(Shown("字体大小:", "票面付款行名称字体大小", Effect::FontSize)),
              bankPerLine),
        Field("出票人帐号", "票面出票人帐号", "Lbl_Remitter", "票面出票人帐号位置", "票面出票人帐号与上",
              "票面出票人帐号与左"),
    };
}

// Builds the cheque's configuration: the shared cheque-style settings first, then the cheque's own
// picture, captions, whole-offset columns, field table and per-line resets.
AdjusterConfig MakeChequeAdjusterConfig()
{
    // Starts from the settings common to cheque-style forms, given the cheque kind's box title and
    // ChequePrintPathFor. The lines below then override only what differs for this form.
    AdjusterConfig config = ChequeStyleAdjusterConfig(ChequeKind().boxTitle, ChequePrintPathFor);
    config.pictureName = QStringLiteral("Pic_Check");
    config.panelCaption = QStringLiteral("位置调整器");
    config.lockItem = QStringLiteral("锁定位置调整器");
    config.wholeOffsetItem = QStringLiteral("支票整体位置调整");
    // The whole-offset columns come from ChequeKind rather than being spelled out again here, so
    // the adjuster and the kind name the same columns.
    config.wholeTopColumn = ChequeKind().wholeTopColumn;
    config.wholeLeftColumn = ChequeKind().wholeLeftColumn;
    config.fields = ChequeFieldTable();

    // A refused characters-per-line count is reset: "10" for a non-number,
    // "0" for a negative count.
    config.perLine.textAfterNonNumber = QStringLiteral("10");
    config.perLine.textAfterRefused = QStringLiteral("0");

    // Both whole-offset options are off for the cheque. A double-click on Pic_Check still selects
    // the whole offset, through ChequeAdjuster::Pic_Check_DblClick.
    config.wholeOffsetSetsSideCaptions = false;
    config.wholeOffsetDblClickErasesPicture = false;
    return config;
}

} // namespace

// Every caller gets the same configuration object, which lasts for the rest of the program.
const AdjusterConfig& ChequeAdjusterConfig()
{
    // The function-local static is initialised once, on the first call, so
    // MakeChequeAdjusterConfig runs only once.
    static const AdjusterConfig config = MakeChequeAdjusterConfig();
    return config;
}
