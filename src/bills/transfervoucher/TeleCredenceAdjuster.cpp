// The transfer voucher's position-adjuster configuration as data, and its
// wiring to the window's clicks.
#include "bills/transfervoucher/TeleCredenceAdjuster.h"

#include "bills/transfervoucher/FrmTeleCredence.h"
#include "bills/transfervoucher/TeleCredenceKind.h"
#include "bills/transfervoucher/TeleCredencePrintPaths.h"

namespace {

// The field's editors by its group: a font-size field shows its font size
// and characters per line, the amount in figures its spacing alone, a plain
// field leaves both rows as the previous selection left them.
enum class Group { Plain, FontSize, Spacing };

// Returns an extra-editor row set to Show that edits the given column, captioned as given, with
// its effect on the preview.
AdjusterExtraEditor Shown(const QString& caption, const QString& column, PreviewEffect effect)
{
    AdjusterExtraEditor extra;
    extra.mode = ExtraEditorMode::Show;
    extra.caption = caption;
    extra.column = column;
    extra.effect = effect;
    return extra;
}

// Builds one adjuster field. The list item also serves as its key. The caption is the item plus
// "位置". The left column defaults to the item plus "与左" unless one is passed. For example,
// Field("年", "Lbl_Year", "日期与上") gives caption "年位置" and left column "年与左". The top column is
// always passed explicitly because 年, 月 and 日 share "日期与上".
AdjusterField Field(const char* item, const char* anchor, const char* top, Group group = Group::Plain,
                    const char* left = nullptr)
{
    AdjusterField field;
    field.listItem = QString::fromUtf8(item);
    field.key = field.listItem;
    field.anchor = QString::fromUtf8(anchor);
    field.caption = field.listItem + QStringLiteral("位置");
    field.topColumn = QString::fromUtf8(top);
    field.leftColumn = left ? QString::fromUtf8(left) : field.listItem + QStringLiteral("与左");
    // A font-size field's two rows edit the item plus "字体大小" and the item plus "每行字数". For 汇款人全称
    // these are 汇款人全称字体大小, which resizes the preview, and 汇款人全称每行字数, which wraps it.
    if (group == Group::FontSize) {
        field.between = Shown(QStringLiteral("字体大小:"), field.listItem + QStringLiteral("字体大小"),
                              PreviewEffect::FontSize);
        field.perLine = Shown(QStringLiteral("每行字数"), field.listItem + QStringLiteral("每行字数"),
                              PreviewEffect::Wrap);
    } else if (group == Group::Spacing) {
        // The spacing row edits the item plus "间距", which is 人民币小写间距 for the one Spacing field.
        // That row has no preview effect, and the per-line row is hidden.
        field.between = Shown(QStringLiteral("金额间距"), field.listItem + QStringLiteral("间距"), PreviewEffect::None);
        field.perLine.mode = ExtraEditorMode::Hide;
        // The money-input control's click selects it; nothing closes from it.
        field.selectedByClick = true;
    }
    return field;
}

// The nineteen fields, whose top, left, font-size, per-line and spacing columns are the same names
// the template kind's field list gives for each item. Anchors are the preview controls' names, and
// the one Spacing field's anchor "PostInput_Money" is the name the constructor's lambda passes on
// a money-input click.
QVector<AdjusterField> TeleCredenceFieldTable()
{
    const Group font = Group::FontSize;
    return {
        Field("普通", "Lbl_General", "普通与上"),
        Field("加急", "Lbl_Urgency", "加急与上"),
        Field("年", "Lbl_Year", "日期与上"),
        Field("月", "Lbl_Month", "日期与上"),
        Field("日", "Lbl_Day", "日期与上"),
        Field("汇款人全称", "Txt_RemitterFullName", "汇款人全称与上", font),
        Field("汇款人帐号", "Lbl_RemitterAccount", "汇款人帐号与上"),
        Field("汇出地点省", "Txt_Province", "汇出地点省与上"),
        Field("汇出地点县", "Txt_City", "汇出地点县与上", font),
        Field("汇出银行名称", "Txt_RemitterBank", "汇出银行名称与上", font),
        Field("收款人全称", "Txt_PayeeFullName", "收款人全称与上", font),
        Field("收款人帐号", "Lbl_PayeeAccount", "收款人帐号与上"),
        Field("汇入地点省", "Txt_ProvinceIn", "汇入地点省与上"),
        Field("汇入地点县", "Txt_CityIn", "汇入地点县与上", font),
        Field("汇入银行名称", "Txt_CheckTakerBank", "汇入银行名称与上", font),
        Field("人民币大写", "Lbl_Money", "人民币大写与上", font),
        Field("人民币小写", "PostInput_Money", "人民币小写与上", Group::Spacing),
        Field("支付密码", "Txt_Psd", "支付密码与上"),
        Field("附加信息及用途", "Lbl_Purpose", "附加信息及用途与上"),
    };
}

// The box title and the whole-offset columns come from the template kind, so the adjuster reads
// and writes the same columns the template table holds.
AdjusterConfig MakeTeleCredenceAdjusterConfig()
{
    AdjusterConfig config;
    config.boxTitle = TeleCredenceKind().boxTitle;
    config.pictureName = QStringLiteral("Pic_TelCredence");
    config.panelCaption = QStringLiteral("设置打印时与上与左距离");
    config.lockItem = QStringLiteral("锁定位置调整器");
    config.wholeOffsetItem = QStringLiteral("电/信汇整体位置调整");
    config.wholeTopColumn = TeleCredenceKind().wholeTopColumn;
    config.wholeLeftColumn = TeleCredenceKind().wholeLeftColumn;
    config.fields = TeleCredenceFieldTable();

    // The side rule is built from the voucher's print-path function.
    config.side = PrintPathSideRule(TeleCredencePrintPathFor);

    config.placement = PlacementEditorRule();
    // A non-number in a whole-offset editor becomes "0", and 0 is stored.
    config.wholeOffset = PlacementEditorRule();
    config.wholeOffset.textAfterNonNumber = QStringLiteral("0");
    config.between = SpacingEditorRule();
    // A refused count stays in the editor as typed.
    config.perLine = PerLineEditorRule();

    // The whole offset also sets the side captions, and neither double-clicking it nor picking its
    // list item erases the picture.
    config.wholeOffsetSetsSideCaptions = true;
    config.wholeOffsetDblClickErasesPicture = false;
    config.wholeOffsetItemErasesPicture = false;
    return config;
}

} // namespace

// Built on the first call and kept in a function-local static; every later call returns that same
// object.
const AdjusterConfig& TeleCredenceAdjusterConfig()
{
    static const AdjusterConfig config = MakeTeleCredenceAdjusterConfig();
    return config;
}

// The host hands the engine the window, its templates and lambdas that read and set the window's
// current field. They capture the window by reference, so the window has to outlive this adjuster.
TeleCredenceAdjuster::TeleCredenceAdjuster(FrmTeleCredence& window)
    : engine_(TeleCredenceAdjusterConfig(),
              PositionAdjuster::Host{&window, &window.templates(), [&window] { return window.currentField(); },
                                     [&window](const QString& field) { window.setCurrentField(field); }})
{
    // The engine is the context object of every connection, so the connections end when the engine
    // is destroyed.
    PositionAdjuster* engine = &engine_;
    QObject::connect(&window, &FrmTeleCredence::PreviewClick, engine, &PositionAdjuster::PreviewControl_Click);
    QObject::connect(&window, &FrmTeleCredence::PreviewDblClick, engine, &PositionAdjuster::PreviewControl_DblClick);
    // This signal carries no control name, so the lambda supplies "PostInput_Money", the anchor of
    // the 人民币小写 field.
    QObject::connect(&window, &FrmTeleCredence::PostInputMoneyClick, engine,
                     [engine] { engine->PreviewControl_Click(QStringLiteral("PostInput_Money")); });
    QObject::connect(&window, &FrmTeleCredence::PictureClick, engine, &PositionAdjuster::Picture_Click);
    QObject::connect(&window, &FrmTeleCredence::PictureDblClick, engine, &PositionAdjuster::Picture_DblClick);
}
