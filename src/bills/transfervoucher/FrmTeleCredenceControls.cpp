// The transfer-voucher window's controls: one table of (name, kind, rectangle
// in twips, caption, container), then the few design properties a table row
// cannot hold (colours, tool tips, lists, design states).
#include "bills/transfervoucher/FrmTeleCredence.h"

#include "bills/common/AdjusterPanelDesign.h"
#include "bills/common/PostInput.h"
#include "bills/common/TemplateActions.h"
#include "bills/common/TemplateKind.h"
#include "bills/transfervoucher/TeleCredenceAdjuster.h"
#include "bills/transfervoucher/TeleCredenceArtwork.h"
#include "bills/transfervoucher/TeleCredenceKind.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbImage.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/forms/VbUpDown.h"

#include <QPixmap>

namespace {

using K = ControlKind;

// Window client area; the voucher picture lies at its top, the entry and the
// adjuster under it.
constexpr double kClientWidth = 12135;
constexpr double kClientHeight = 10260;

// The tip that SetAdjusterPanelTips gives the position adjuster (`.adjuster`). It asks the
// operator to double-click the object to be placed and gives the unit as millimetres.
const QString kAdjusterTip = QStringLiteral(
    "请双击所要定位的对象，如“汇出行名称”后的绿框，“全称”后面的白框，再单击后为不可用，单位为毫米");
// The tip for the whole-offset panel (`.whole`), which works on the voucher as a whole rather than
// on one field.
const QString kWholeTip = QStringLiteral("请双击凭证票面，如“记帐”二字周围，单击后不可用，单位为毫米");

// The background buildWindow gives the seven preview text boxes the operator fills in on the
// voucher picture itself.
const QColor kPreviewGreen(192, 255, 192);

// Each row reads name, kind, left, top, width, height (twips), caption, container. Every
// container's row comes before the rows that name it, for example Frame_loc, then Pict_setLoc,
// then Lbl_up.
const QList<ControlSpec>& ControlTable()
{
    // Built once on the first call, so the returned reference stays valid. Frame_Print and
    // Frame_NewCheck share one rectangle (8880, 5400, 3135, 2880), so the template panel covers
    // the printer frame exactly.
    static const QList<ControlSpec> table = {
        // The voucher picture and the preview controls laid over it.
        {"Pic_TelCredence", K::PictureBox, 120, 120, 11895, 5175, "", ""},
        {"Lbl_General", K::Label, 840, 600, 615, 255, "普通", "Pic_TelCredence"},
        {"Lbl_Urgency", K::Label, 2040, 600, 615, 255, "加急", "Pic_TelCredence"},
        {"Lbl_Year", K::Label, 5130, 620, 810, 255, "", "Pic_TelCredence"},
        {"Lbl_Month", K::Label, 6240, 620, 615, 255, "", "Pic_TelCredence"},
        {"Lbl_Day", K::Label, 7280, 620, 615, 255, "", "Pic_TelCredence"},
        {"Txt_RemitterFullName", K::MultiLineTextBox, 2160, 990, 3495, 300, "", "Pic_TelCredence"},
        {"Lbl_RemitterAccount", K::Label, 2160, 1395, 3495, 375, "", "Pic_TelCredence"},
        {"Txt_Province", K::TextBox, 2160, 1800, 975, 285, "", "Pic_TelCredence"},
        {"Txt_City", K::MultiLineTextBox, 3600, 1800, 1335, 285, "", "Pic_TelCredence"},
        {"Txt_RemitterBank", K::MultiLineTextBox, 2160, 2160, 3495, 285, "", "Pic_TelCredence"},
        {"Txt_PayeeFullName", K::MultiLineTextBox, 7320, 990, 3615, 300, "", "Pic_TelCredence"},
        {"Lbl_PayeeAccount", K::Label, 7320, 1395, 3495, 375, "", "Pic_TelCredence"},
        {"Txt_ProvinceIn", K::TextBox, 7320, 1800, 1095, 285, "", "Pic_TelCredence"},
        {"Txt_CityIn", K::MultiLineTextBox, 8640, 1800, 1575, 285, "", "Pic_TelCredence"},
        {"Txt_CheckTakerBank", K::MultiLineTextBox, 7320, 2160, 3615, 285, "", "Pic_TelCredence"},
        {"Lbl_Money", K::MultiLineTextBox, 1920, 2640, 6255, 495, "", "Pic_TelCredence"},
        {"Txt_Psd", K::TextBox, 7080, 3270, 3855, 255, "", "Pic_TelCredence"},
        {"Lbl_Purpose", K::Label, 6120, 4080, 4455, 255, "", "Pic_TelCredence"},

        // Entry lists, the amount, the position list and two buttons.
        {"Frame_Operateion", K::Frame, 120, 5400, 5880, 2880, "", ""},
        {"Lbl_CapRemitterFullName", K::Label, 120, 285, 1080, 255, "汇款人全称", "Frame_Operateion"},
        {"Cmb_RemitterFullName", K::ComboBox, 1260, 240, 4500, 315, "", "Frame_Operateion"},
        {"Lbl_CapRemitterAccount", K::Label, 120, 645, 1080, 255, "汇款人帐号", "Frame_Operateion"},
        {"Cmb_RemitterAccount", K::ComboBox, 1260, 600, 4500, 315, "", "Frame_Operateion"},
        {"Lbl_CapCheckTakerFullName", K::Label, 120, 1005, 1080, 255, "收款人全称", "Frame_Operateion"},
        {"Cmb_CheckTakerFullName", K::ComboBox, 1260, 960, 4500, 315, "", "Frame_Operateion"},
        {"Lbl_CapCheckTakerAccount", K::Label, 120, 1365, 1080, 255, "收款人帐号", "Frame_Operateion"},
        {"Cmb_CheckTakerAccount", K::ComboBox, 1260, 1320, 4500, 315, "", "Frame_Operateion"},
        {"Lbl_CapPurpose", K::Label, 120, 1725, 1080, 255, "用途", "Frame_Operateion"},
        {"Cmb_Purpose", K::ComboBox, 1260, 1680, 4500, 315, "", "Frame_Operateion"},
        {"Lbl_CapMoney", K::Label, 120, 2085, 1080, 255, "金额", "Frame_Operateion"},
        {"Txt_Money", K::TextBox, 1260, 2040, 1800, 315, "", "Frame_Operateion"},
        {"Cmb_Position", K::ComboBox, 3180, 2040, 2580, 315, "锁定位置调整器", "Frame_Operateion"},
        {"Cmd_JS", K::CommandButton, 1260, 2415, 1500, 375, "建设银行", "Frame_Operateion"},
        {"Cmd_Quit", K::CommandButton, 4260, 2415, 1500, 375, "退出", "Frame_Operateion"},

        // The template in use, the date and the print switches.
        {"Frame2", K::Frame, 6120, 5400, 2640, 2880, "凭证和日期", ""},
        {"Lbl_CapTemplate", K::Label, 120, 270, 2400, 255, "开户银行", "Frame2"},
        {"Cmb_TelCredence", K::ComboBox, 120, 510, 2400, 315, "", "Frame2"},
        {"Lbl_CapCheckCode", K::Label, 120, 900, 2400, 255, "凭证号码", "Frame2"},
        {"Txt_CheckCode", K::TextBox, 120, 1140, 2400, 315, "", "Frame2"},
        {"Lbl_CapDate", K::Label, 120, 1560, 480, 255, "日期", "Frame2"},
        {"DTPicker1", K::DatePicker, 600, 1515, 1920, 315, "", "Frame2"},
        {"ChK_Lower", K::CheckBox, 120, 1920, 1200, 285, "日期小写", "Frame2"},
        {"Chk_Date", K::CheckBox, 1320, 1920, 1200, 285, "打印日期", "Frame2"},
        {"Chk_General", K::CheckBox, 120, 2280, 1200, 285, "普通", "Frame2"},
        {"Chk_Urgency", K::CheckBox, 1320, 2280, 1200, 285, "加急", "Frame2"},

        // Printer type and feed; the template panel lies exactly over it.
        {"Frame_Print", K::Frame, 8880, 5400, 3135, 2880, "打印机类型和进纸方向", ""},
        {"Com_Printer", K::ComboBox, 120, 300, 2895, 315, "", "Frame_Print"},
        {"Img_Format", K::Image, 337, 780, 2460, 1860, "", "Frame_Print"},

        {"Frame_NewCheck", K::Frame, 8880, 5400, 3135, 2880, "电汇/信汇凭证管理", ""},
        {"Label7", K::Label, 120, 300, 2895, 255, "电汇/信汇凭证所在银行", "Frame_NewCheck"},
        {"Txt_NewCheck", K::TextBox, 120, 570, 2895, 315, "", "Frame_NewCheck"},
        {"Label11", K::Label, 120, 990, 1380, 255, "进帐单起始号", "Frame_NewCheck"},
        {"Txt_StartNO", K::TextBox, 120, 1260, 1380, 315, "", "Frame_NewCheck"},
        {"Label10", K::Label, 1620, 990, 1395, 255, "已用张数", "Frame_NewCheck"},
        {"Txt_Page", K::TextBox, 1620, 1260, 1395, 315, "", "Frame_NewCheck"},
        {"Cmd_NewAdd", K::CommandButton, 120, 1860, 600, 420, "增加", "Frame_NewCheck"},
        {"CmdSave", K::CommandButton, 765, 1860, 600, 420, "保存", "Frame_NewCheck"},
        {"Cmd_Del", K::CommandButton, 1410, 1860, 600, 420, "删除", "Frame_NewCheck"},
        {"Cmd_NewClose", K::CommandButton, 2055, 1860, 960, 420, "关闭窗口", "Frame_NewCheck"},

        // The position panel, bottom left.
        {"Frame_loc", K::Frame, 120, 8400, 4320, 1740, "设置打印时与上与左距离", ""},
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

        // Template management, saving typed names and the print button.
        {"Frame_control", K::Frame, 4560, 8400, 4695, 1740, "", ""},
        {"Cmd_newCheck", K::CommandButton, 150, 180, 1500, 345, "凭证管理", "Frame_control"},
        {"Cmd_Payee", K::CommandButton, 150, 555, 1500, 345, "保存汇款人", "Frame_control"},
        {"Cmd_Taker", K::CommandButton, 150, 930, 1500, 345, "保存收款人", "Frame_control"},
        {"Cmd_Purpose", K::CommandButton, 150, 1305, 1500, 345, "保存用途", "Frame_control"},
        {"Img_Print", K::CommandButton, 1800, 300, 2745, 1230, "打印", "Frame_control"},

        // The whole-offset panel.
        {"Frame_Whole", K::Frame, 9375, 8400, 2640, 1740, "", ""},
        {"Label5", K::Label, 150, 330, 1100, 255, "整体下移", "Frame_Whole"},
        {"Txt_WUp", K::TextBox, 150, 660, 900, 315, "0", "Frame_Whole"},
        {"UpDown_WUp", K::UpDown, 1050, 660, 255, 315, "", "Frame_Whole"},
        {"Label6", K::Label, 1380, 330, 1150, 255, "整体右移", "Frame_Whole"},
        {"Txt_WLeft", K::TextBox, 1380, 660, 900, 315, "0", "Frame_Whole"},
        {"UpDown_WLeft", K::UpDown, 2280, 660, 255, 315, "", "Frame_Whole"},
    };
    // A reference to the static table; buildControls reads it without a copy being made here.
    return table;
}

} // namespace

// The 18 names are exactly the rows whose container is Pic_TelCredence, in table order.
// PostInput_Money is not among them because buildWindow creates it outside the table. A new
// preview control needs both a table row and an entry here.
QStringList FrmTeleCredence::previewFieldControls()
{
    // A fresh list on each call; the constructor uses it for PreviewLines and again in
    // connectHandlers for the click forwarding.
    return {"Lbl_General",       "Lbl_Urgency",         "Lbl_Year",          "Lbl_Month",
            "Lbl_Day",           "Txt_RemitterFullName", "Lbl_RemitterAccount", "Txt_Province",
            "Txt_City",          "Txt_RemitterBank",    "Txt_PayeeFullName", "Lbl_PayeeAccount",
            "Txt_ProvinceIn",    "Txt_CityIn",          "Txt_CheckTakerBank", "Lbl_Money",
            "Txt_Psd",           "Lbl_Purpose"};
}

// Runs from the constructor after templateActions_ exists (SetUpPanel is called below) and before
// previewLines_, connectHandlers and Form_Load. Those later steps look up controls by name, so
// buildWindow must have built them first.
void FrmTeleCredence::buildWindow()
{
    setWindowTitle(TeleCredenceKind().windowTitle);
    // 12135 × 10260 twips. The widest row, Frame_Print, ends at 8880 + 3135 = 12015, and the
    // lowest panels end at 8400 + 1740 = 10140. Both leave a 120-twip margin like the one at the
    // left and top.
    setClientSizeTwips(kClientWidth, kClientHeight);
    // Every `control<…>(name)` lookup after this line relies on the controls this call creates.
    buildControls(ControlTable());

    // Kept in picture_ for picTelCredence() and for the Click and DblClick connections in
    // connectHandlers.
    picture_ = control<VbPictureBox>("Pic_TelCredence");
    // The blank voucher forms the picture's background, and the preview controls sit over it.
    picture_->setPicture(QPixmap::fromImage(TeleCredenceArtwork::BlankVoucher()));

    // The amount in figures: our own control over the voucher's digit boxes.
    postInputMoney_ = new PostInput(picture_);
    // The amount-in-figures control is a child of the voucher picture; its object name is set so
    // it can be identified like the table's controls.
    postInputMoney_->setObjectName("PostInput_Money");
    // Left 8235 lies 60 twips past Lbl_Money's right edge (1920 + 6255 = 8175). The control spans
    // 2835 to 3255 vertically, inside the band from Lbl_Money's top (2640) to Txt_Psd's top
    // (3270).
    postInputMoney_->setTwipsGeometry(8235, 2835, 2715, 420);
    postInputMoney_->show();

    // Preview colours: light green boxes for what the operator types on the
    // voucher itself, transparent labels.
    for (const char* name : {"Txt_Province", "Txt_ProvinceIn", "Txt_City", "Txt_CityIn", "Txt_RemitterBank",
                             "Txt_CheckTakerBank", "Txt_Psd"})
        control<VbTextBox>(name)->setBackColor(kPreviewGreen);
    // Transparent so the printed voucher lines show behind the captions that preview the date,
    // accounts and purpose.
    for (const char* name : {"Lbl_General", "Lbl_Urgency", "Lbl_Year", "Lbl_Month", "Lbl_Day",
                             "Lbl_RemitterAccount", "Lbl_PayeeAccount", "Lbl_Purpose"})
        control<VbLabel>(name)->setTransparent(true);
    // The accounts stand in the middle of their row, clear of a name's second
    // line above them.
    for (const char* name : {"Lbl_RemitterAccount", "Lbl_PayeeAccount"})
        control<VbLabel>(name)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Tool tips.
    SetAdjusterPanelTips(*this, {.adjuster = kAdjusterTip, .whole = kWholeTip});

    // Lists with design items and design texts.
    auto* printers = control<VbComboBox>("Com_Printer");
    // The printer list gets the kind's types in their order. The text set next is a fixed design
    // text and does not depend on these items.
    for (const QString& type : TeleCredenceKind().printerTypes)
        printers->addItem(type);
    printers->setText(QStringLiteral("针式打印机_纵向靠左进纸"));
    // A design text. Because the constructor passes clearListAtOpen = false, the template list
    // keeps this text for as long as no template is in use.
    control<VbComboBox>("Cmb_TelCredence")->setText(QStringLiteral("Combo1"));
    auto* positions = control<VbComboBox>("Cmb_Position");
    // The adjuster's position choices come from its config, ahead of the design text set just
    // after.
    for (const QString& item : TeleCredenceAdjusterConfig().positionItems())
        positions->addItem(item);
    // The same text as the table's caption for Cmb_Position, set again as the combo box's shown
    // text.
    positions->setText(QStringLiteral("锁定位置调整器"));
    // The design bank name in the template panel. CmdSave_Click compares this box with the
    // template list's text: when they are equal, the template in use is renumbered; otherwise a
    // new template is created.
    control<VbTextBox>("Txt_NewCheck")->setText(QStringLiteral("华夏银行"));
    // The panel's start-number and used-count boxes take the kind's defaults, so a new template
    // begins from those values.
    control<VbTextBox>("Txt_StartNO")->setText(TeleCredenceKind().defaultStartNumber);
    control<VbTextBox>("Txt_Page")->setText(TeleCredenceKind().defaultUsedCount);

    // Requires the panel's boxes to be built and filled (above) and templateActions_ to be created
    // (in the constructor) before this call.
    templateActions_->SetUpPanel();

    // The position adjuster's design states: its editors and spinners are
    // closed until a field or the whole offset is selected; the font-size and
    // characters-per-line rows are hidden.
    SetAdjusterPanelStates(*this);

    // The check boxes' design states: dates in figures and printed, no tick.
    control<VbCheckBox>("ChK_Lower")->setValue(1);
    // ChK_Lower is already ticked when Form_Load later calls writeDateCaptions, so the date
    // captions start out in figures. This line makes dates printed by default.
    control<VbCheckBox>("Chk_Date")->setValue(1);
    // Neither remittance mode starts ticked; printOptions reads both boxes as they stand at print
    // time.
    control<VbCheckBox>("Chk_General")->setValue(0);
    control<VbCheckBox>("Chk_Urgency")->setValue(0);
}
