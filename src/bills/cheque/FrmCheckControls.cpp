// The cheque window's controls: one table of (name, kind, rectangle in twips,
// caption, container), then the few design properties a table row cannot hold
// (colours, tool tips, lists, design states).
#include "bills/cheque/FrmCheck.h"

#include "bills/cheque/ChequeArtwork.h"
#include "bills/common/AdjusterPanelDesign.h"
#include "bills/common/PostInput.h"
#include "bills/common/TemplateActions.h"
#include "bills/common/TemplateKind.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbImage.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/forms/VbUpDown.h"

#include <QFont>
#include <QPixmap>

namespace {

using K = ControlKind;

// Window client area and the cheque picture on it.
constexpr double kClientWidth = 13095;
// The client area is 13095 × 9060 twips; the table fills it with a 120-twip margin, e.g. Pic_Check
// ends at 120 + 12855 = 12975 and Frame2 at 10320 + 2655 = 12975, and the bottom frames end at
// 7200 + 1740 = 8940.
constexpr double kClientHeight = 9060;

// This tip says a double-click opens the position adjuster and a click closes it; the money tip
// below says a single click opens it, so the two texts differ on purpose.
const QString kPreviewTip = QStringLiteral("双击打开左下角位置调整器，单击关闭左下角位置调整器");
const QString kMoneyTip = QStringLiteral("单击打开左下角位置调整器，单击其它控件关闭左下角位置调整器");
// Points the user to the Cmd_newCheck button, whose caption is the quoted "支票管理", as the place to
// add or delete templates.
const QString kTemplateListTip = QStringLiteral("可点击左下方的”支票管理”按钮，增加或删除支票格式");
const QString kAdjusterTip =
    QStringLiteral("请双击所要定位的对象，如收款人后的绿框，金额后面的白框，单击后不可用，单位为毫米");
const QString kWholeTip = QStringLiteral("请双击支票票面，如“记帐”二字周围，单击后不可用，单位为毫米");
const QString kWholeLabelTip = QStringLiteral("请双击支票票面，如“记帐”二字周围，单位为毫米");

// The green goes on the preview text boxes and Cmb_CheckBank; the red is used only by the
// counterfoil marker.
const QColor kPreviewGreen(192, 255, 192);
const QColor kMarkerRed(255, 128, 128);

// Built once, on the first call. Each row holds name, kind, x, y, width, height, caption and
// container; an empty container means the window itself. Coordinates are relative to the
// container, so Cmb_Payee at (1320, 240) inside Frame_Operateion at (120, 4440) lands at (1440,
// 4680) in the window.
const QList<ControlSpec>& ControlTable()
{
    // Each container row comes before the rows it holds, and Pict_setLoc is itself held by
    // Frame_loc, so containers nest.
    static const QList<ControlSpec> table = {
        // The cheque picture and the preview controls laid over it.
        {"Pic_Check", K::PictureBox, 120, 120, 12855, 4215, "", ""},
        {"Txt_AppendInfo", K::MultiLineTextBox, 360, 1560, 2600, 285, "", "Pic_Check"},
        {"Txt_AppendInfo1", K::MultiLineTextBox, 360, 1800, 2600, 285, "", "Pic_Check"},
        {"Txt_AppendInfo2", K::MultiLineTextBox, 360, 2040, 2600, 285, "", "Pic_Check"},
        {"Txt_Year", K::TextBox, 1200, 2520, 615, 285, "", "Pic_Check"},
        {"Txt_Month", K::TextBox, 2000, 2520, 320, 285, "", "Pic_Check"},
        {"Txt_Day", K::TextBox, 2520, 2520, 300, 285, "", "Pic_Check"},
        {"Txt_Payee", K::MultiLineTextBox, 1080, 2880, 1880, 255, "", "Pic_Check"},
        {"LblMoney", K::TextBox, 960, 3120, 2020, 285, "", "Pic_Check"},
        {"Txt_Purpose", K::TextBox, 960, 3390, 2025, 285, "", "Pic_Check"},
        {"Lbl_Counterfoil", K::Label, 240, 360, 2895, 615, "X 不打印存根", "Pic_Check"},
        {"Cmb_CheckBank", K::ComboBox, 4440, 360, 3255, 315, "", "Pic_Check"},
        {"Txt_CheckCode", K::TextBox, 10200, 360, 1815, 285, "", "Pic_Check"},
        {"Lbl_Year", K::Label, 5640, 840, 855, 255, "", "Pic_Check"},
        {"Lbl_Month", K::Label, 6820, 840, 735, 255, "", "Pic_Check"},
        {"Lbl_Day", K::Label, 7760, 840, 735, 255, "", "Pic_Check"},
        {"Lbl_BankName", K::Label, 10320, 820, 2415, 255, "", "Pic_Check"},
        {"Lbl_Payee", K::Label, 4800, 1120, 3495, 255, "", "Pic_Check"},
        {"Lbl_Remitter", K::Label, 10320, 1160, 2415, 255, "", "Pic_Check"},
        {"Lbl_Money", K::Label, 5040, 1560, 4815, 375, "", "Pic_Check"},
        {"Lbl_Purpose", K::Label, 4560, 2100, 3855, 255, "", "Pic_Check"},
        {"Txt_Psd", K::TextBox, 8880, 2200, 3615, 345, "", "Pic_Check"},

        // Entry lists and the position list under the picture.
        {"Frame_Operateion", K::Frame, 120, 4440, 6120, 2640, "", ""},
        {"Lbl_CapPayee", K::Label, 120, 285, 1140, 255, "收款人", "Frame_Operateion"},
        {"Cmb_Payee", K::ComboBox, 1320, 240, 4650, 315, "", "Frame_Operateion"},
        {"Lbl_CapPurpose", K::Label, 120, 765, 1140, 255, "用途", "Frame_Operateion"},
        {"Cmb_Purpose", K::ComboBox, 1320, 720, 4650, 315, "", "Frame_Operateion"},
        {"Lbl_CapBankName", K::Label, 120, 1245, 1140, 255, "付款行名称", "Frame_Operateion"},
        {"Cmb_BankName", K::ComboBox, 1320, 1200, 4650, 315, "", "Frame_Operateion"},
        {"Lbl_CapRemitter", K::Label, 120, 1725, 1140, 255, "出票人帐号", "Frame_Operateion"},
        {"Cmb_Remitter", K::ComboBox, 1320, 1680, 4650, 315, "", "Frame_Operateion"},
        {"Lbl_CapMoney", K::Label, 120, 2205, 1140, 255, "金额", "Frame_Operateion"},
        {"Txt_Money", K::TextBox, 1320, 2160, 2040, 315, "", "Frame_Operateion"},
        {"Cmb_Position", K::ComboBox, 3510, 2160, 2460, 315, "锁定位置调整器", "Frame_Operateion"},

        // Printer type and feed; the template panel lies exactly over it.
        {"Frame_Print", K::Frame, 6360, 4440, 3840, 2640, "打印机类型和进纸方向", ""},
        {"Com_Printer", K::ComboBox, 120, 300, 3600, 315, "针式打印机_横向靠左进纸", "Frame_Print"},
        {"Img_Format", K::Image, 690, 690, 2460, 1860, "", "Frame_Print"},

        {"Frame_NewCheck", K::Frame, 6360, 4440, 3840, 2640, "支票管理", ""},
        {"Lbl_NewCheck", K::Label, 120, 300, 1800, 255, "支票所在银行", "Frame_NewCheck"},
        {"Txt_NewCheck", K::TextBox, 120, 570, 1800, 315, "中国工商银行", "Frame_NewCheck"},
        {"Lbl_CheckType", K::Label, 2040, 300, 1680, 255, "支票类型", "Frame_NewCheck"},
        {"Cmb_NewCheck", K::ComboBox, 2040, 570, 1680, 315, "现金支票", "Frame_NewCheck"},
        {"Lbl_StartNO", K::Label, 120, 1020, 1800, 255, "支票起始号", "Frame_NewCheck"},
        {"Txt_StartNO", K::TextBox, 120, 1290, 1800, 315, "00000000", "Frame_NewCheck"},
        {"Lbl_Page", K::Label, 2040, 1020, 1680, 255, "已用张数", "Frame_NewCheck"},
        {"Txt_Page", K::TextBox, 2040, 1290, 1680, 315, "0", "Frame_NewCheck"},
        {"Cmd_NewAdd", K::CommandButton, 120, 1890, 870, 420, "增加支票", "Frame_NewCheck"},
        {"CmdSave", K::CommandButton, 1020, 1890, 870, 420, "保存支票", "Frame_NewCheck"},
        {"Cmd_Del", K::CommandButton, 1920, 1890, 870, 420, "删除支票", "Frame_NewCheck"},
        {"Cmd_NewClose", K::CommandButton, 2820, 1890, 900, 420, "关闭窗口", "Frame_NewCheck"},

        // Print switches.
        {"Frame2", K::Frame, 10320, 4440, 2655, 2640, "打印选项", ""},
        {"ChK_Counterfoil", K::CheckBox, 180, 270, 2355, 285, "打印存根", "Frame2"},
        {"ChK_CounterfoilDate", K::CheckBox, 180, 555, 2355, 285, "打印存根日期", "Frame2"},
        {"Chk_Date", K::CheckBox, 180, 840, 2355, 285, "打印出票日期", "Frame2"},
        {"Chk_BankName", K::CheckBox, 180, 1125, 2355, 285, "付款行名称", "Frame2"},
        {"Chk_Account", K::CheckBox, 180, 1410, 2355, 285, "出票人帐号", "Frame2"},
        {"Chk_CapticalMoney", K::CheckBox, 180, 1695, 2355, 285, "打印大写金额", "Frame2"},
        {"Chk_LowerMoney", K::CheckBox, 180, 1980, 2355, 285, "打印小写金额", "Frame2"},
        {"Check_FK", K::CheckBox, 180, 2265, 2355, 285, "打印封口", "Frame2"},

        // The position panel, bottom left.
        {"Frame_loc", K::Frame, 120, 7200, 4320, 1740, "位置调整器", ""},
        {"Pict_setLoc", K::PictureBox, 90, 240, 4140, 1440, "", "Frame_loc"},
        {"Lbl_up", K::Label, 60, 45, 1200, 255, "上边距", "Pict_setLoc"},
        {"Txt_up", K::TextBox, 1320, 0, 1500, 315, "0", "Pict_setLoc"},
        {"UpDown_up", K::UpDown, 2820, 0, 255, 315, "", "Pict_setLoc"},
        {"Lbl_left", K::Label, 60, 405, 1200, 255, "左边距", "Pict_setLoc"},
        {"Txt_Left", K::TextBox, 1320, 360, 1500, 315, "0", "Pict_setLoc"},
        {"UpDown_Left", K::UpDown, 2820, 360, 255, 315, "", "Pict_setLoc"},
        {"Lbl_DownMoney", K::Label, 60, 765, 1200, 255, "金额间距", "Pict_setLoc"},
        {"Txt_Between", K::TextBox, 1320, 720, 1500, 315, "0", "Pict_setLoc"},
        {"UpDown_Between", K::UpDown, 2820, 720, 255, 315, "", "Pict_setLoc"},
        {"Lbl_Zs", K::Label, 60, 1125, 1200, 255, "每行字数", "Pict_setLoc"},
        {"Txt_Zs", K::TextBox, 1320, 1080, 1500, 315, "", "Pict_setLoc"},
        {"UpDown_Zs", K::UpDown, 2820, 1080, 255, 315, "", "Pict_setLoc"},

        // The entry and command buttons.
        {"Frame_control", K::Frame, 4560, 7200, 4695, 1740, "", ""},
        {"Cmd_Payee", K::CommandButton, 150, 300, 1380, 480, "保存收款人", "Frame_control"},
        {"Cmd_Purpose", K::CommandButton, 1650, 300, 1380, 480, "保存用途", "Frame_control"},
        {"Cmd_newCheck", K::CommandButton, 3150, 300, 1380, 480, "支票管理", "Frame_control"},
        {"Img_Print", K::CommandButton, 150, 960, 2880, 600, "打印", "Frame_control"},
        {"Cmd_Quit", K::CommandButton, 3150, 960, 1380, 600, "退出", "Frame_control"},

        // The whole-offset panel.
        {"Frame_Whole", K::Frame, 9375, 7200, 3600, 1740, "", ""},
        {"Label5", K::Label, 150, 330, 1560, 255, "整体下移", "Frame_Whole"},
        {"Txt_WUp", K::TextBox, 150, 660, 1140, 315, "0", "Frame_Whole"},
        {"UpDown_WUp", K::UpDown, 1290, 660, 255, 315, "", "Frame_Whole"},
        {"Label6", K::Label, 1860, 330, 1560, 255, "整体右移", "Frame_Whole"},
        {"Txt_WLeft", K::TextBox, 1860, 660, 1140, 315, "0", "Frame_Whole"},
        {"UpDown_WLeft", K::UpDown, 3000, 660, 255, 315, "", "Frame_Whole"},
    };
    // The returned reference points at the static table, so it stays valid for the life of the
    // program.
    return table;
}

// The position list's items, in list order.
const QStringList& PositionItems()
{
    // There are 21 items: the lock item and the whole-offset item first, then the 19 field items.
    // The first item equals Cmb_Position's caption and the text set in buildWindow, so the
    // adjuster starts locked.
    static const QStringList items = {
        "锁定位置调整器", "支票整体位置调整", "附加信息第一行", "附加信息第二行", "附加信息第三行",
        "存根年", "存根月", "存根日", "存根收款人", "存根金额", "存根用途", "票面年", "票面月", "票面日",
        "票面收款人", "票面大写金额", "票面小写金额", "票面用途", "票面密码", "付款行名称", "出票人帐号",
    };
    return items;
}

} // namespace

// There are 18 names, in the order of the position list's field items, with the face amount in
// figures left out; that item is the money-input control, whose clicks come through their own
// signals. Txt_CheckCode, Cmb_CheckBank and Lbl_Counterfoil are not in the list.
QStringList FrmCheck::previewFieldControls()
{
    return {"Txt_AppendInfo", "Txt_AppendInfo1", "Txt_AppendInfo2", "Txt_Year", "Txt_Month", "Txt_Day",
            "Txt_Payee", "LblMoney", "Txt_Purpose", "Lbl_Year", "Lbl_Month", "Lbl_Day", "Lbl_Payee",
            "Lbl_Money", "Lbl_Purpose", "Txt_Psd", "Lbl_BankName", "Lbl_Remitter"};
}

// Order matters: the table must be built before any control<> lookup, and templateActions_ is
// dereferenced below, so it must exist before this runs.
void FrmCheck::buildWindow()
{
    setWindowTitle(QStringLiteral("编辑和打印支票"));
    setClientSizeTwips(kClientWidth, kClientHeight);
    buildControls(ControlTable());

    // Kept in a member for the picCheck() accessor and as the parent of the money-input control
    // below.
    picCheck_ = control<VbPictureBox>("Pic_Check");
    // The blank cheque artwork becomes the picture's background, with the preview controls from
    // the table lying over it.
    picCheck_->setPicture(QPixmap::fromImage(ChequeArtwork::BlankCheque()));

    // The amount in figures: our own control over the face's digit boxes.
    postInputMoney_ = new PostInput(picCheck_);
    // This name is not in the table, so the control is reached through postInputMoney_ rather than
    // control<>.
    postInputMoney_->setObjectName("PostInput_Money");
    // Twips relative to Pic_Check: its right edge at 9910 + 2520 = 12430 stays inside the
    // picture's 12855 width.
    postInputMoney_->setTwipsGeometry(9910, 1635, 2520, 405);
    postInputMoney_->setToolTip(kMoneyTip);
    // It is created after buildControls, so it needs its own show(), and as a child of picCheck_
    // it is deleted with the picture.
    postInputMoney_->show();

    // Preview colours: light green boxes, the counterfoil amount on the
    // window colour, transparent labels but the red counterfoil marker.
    for (const char* name : {"Txt_AppendInfo", "Txt_AppendInfo1", "Txt_AppendInfo2", "Txt_Year", "Txt_Month",
                             "Txt_Day", "Txt_Payee", "Txt_Purpose", "Txt_CheckCode", "Txt_Psd"})
        control<VbTextBox>(name)->setBackColor(kPreviewGreen);
    // The bank combo is not a text box, so it gets the green in a separate call.
    control<VbComboBox>("Cmb_CheckBank")->setBackColor(kPreviewGreen);
    // Transparent labels let the cheque artwork show behind the face captions.
    for (const char* name : {"Lbl_Year", "Lbl_Month", "Lbl_Day", "Lbl_BankName", "Lbl_Payee", "Lbl_Remitter",
                             "Lbl_Money", "Lbl_Purpose"})
        control<VbLabel>(name)->setTransparent(true);
    // The marker is opaque red, large and bold, and it starts hidden. ChK_Counterfoil_Click shows
    // it only when the counterfoil switch is not 1, which matches that switch's design value of 1
    // set at the end.
    auto* marker = control<VbLabel>("Lbl_Counterfoil");
    marker->setTransparent(false);
    marker->setBackColor(kMarkerRed);
    marker->setFontSize(24);
    marker->setFontBold(true);
    QFont markerFont = marker->font(); // the whole caption within the counterfoil's width
    // Letter spacing is 88 percent of normal, tightening the 24-point caption.
    markerFont.setLetterSpacing(QFont::PercentageSpacing, 88);
    marker->setFont(markerFont);
    marker->setAlignment(Qt::AlignCenter);
    marker->setVisible(false);
    // Only the amount in words is bold among the face labels.
    control<VbLabel>("Lbl_Money")->setFontBold(true);
    // The paying bank's size until the position adjuster changes it: the
    // value a template holds before the adjuster first writes it.
    control<VbLabel>("Lbl_BankName")->setFontSize(10);

    // Tool tips.
    for (const char* name : {"Txt_AppendInfo", "Txt_AppendInfo1", "Txt_AppendInfo2", "Txt_Year", "Txt_Month",
                             "Txt_Day", "Txt_Payee", "Txt_Purpose", "Txt_Psd", "Lbl_Payee", "Lbl_BankName",
                             "Lbl_Remitter", "Lbl_Purpose"})
        control<QWidget>(name)->setToolTip(kPreviewTip);
    // The template list gets its own tip instead of the preview tip, although it lies on the
    // picture.
    control<QWidget>("Cmb_CheckBank")->setToolTip(kTemplateListTip);
    // The adjuster-panel controls get the general tip, the whole-offset controls one tip and their
    // labels a shorter one without the "unavailable after a click" note.
    SetAdjusterPanelTips(*this, {.adjuster = kAdjusterTip, .whole = kWholeTip, .wholeLabels = kWholeLabelTip});

    // Lists with design items.
    auto* printers = control<VbComboBox>("Com_Printer");
    // The list is filled from the shared printer and feed types, then shows the same type the
    // table row gives as its caption.
    for (const QString& type : AllPrinterFeedTypes())
        printers->addItem(type);
    printers->setText(QStringLiteral("针式打印机_横向靠左进纸"));
    auto* chequeType = control<VbComboBox>("Cmb_NewCheck");
    // Two cheque kinds are offered; the shown default repeats the table row's caption.
    chequeType->addItem(QStringLiteral("现金支票"));
    chequeType->addItem(QStringLiteral("转帐支票"));
    chequeType->setText(QStringLiteral("现金支票"));
    auto* positions = control<VbComboBox>("Cmb_Position");
    for (const QString& item : PositionItems())
        positions->addItem(item);
    // Selecting the lock item leaves the adjuster locked at start-up.
    positions->setText(QStringLiteral("锁定位置调整器"));

    // Design texts of the boxes.
    control<VbTextBox>("Txt_NewCheck")->setText(QStringLiteral("中国工商银行"));
    // The text boxes take their design texts here, repeating the captions in their table rows.
    control<VbTextBox>("Txt_StartNO")->setText(QStringLiteral("00000000"));
    control<VbTextBox>("Txt_Page")->setText(QStringLiteral("0"));

    // This needs templateActions_ already constructed; it is dereferenced with no check.
    templateActions_->SetUpPanel();

    // The position adjuster's design states: its editors and spinners are
    // closed until a field or the whole offset is selected; the font-size and
    // characters-per-line rows are hidden.
    for (const char* name : {"UpDown_up", "UpDown_Left", "UpDown_Between", "UpDown_Zs"}) {
        // ±4000 steps of 1 match PlacementEditorRule's spinner range; with its scale of 10 that is
        // ±400.0 mm, the editor's limit. UpDown_Zs gets the same range, which PerLineEditorRule
        // uses at scale 1.
        auto* spinner = control<VbUpDown>(name);
        spinner->setRange(-4000, 4000);
        spinner->setIncrement(1);
    }
    // The whole-offset spinners span ±6000, the range ChequeStyleAdjusterConfig gives the whole
    // offset, that is ±600.0 mm at scale 10.
    for (const char* name : {"UpDown_WUp", "UpDown_WLeft"}) {
        auto* spinner = control<VbUpDown>(name);
        spinner->setRange(-6000, 6000);
        spinner->setIncrement(1);
    }
    // Runs after the ranges are set, to close or hide the adjuster rows as described above.
    SetAdjusterPanelStates(*this);

    // The print switches' design states.
    for (const char* name : {"ChK_Counterfoil", "ChK_CounterfoilDate", "Chk_Date", "Chk_CapticalMoney",
                             "Chk_LowerMoney"})
        control<VbCheckBox>(name)->setValue(1);
    // The paying bank, the drawer account and the seal are off by default.
    for (const char* name : {"Chk_BankName", "Chk_Account", "Check_FK"})
        control<VbCheckBox>(name)->setValue(0);
}
