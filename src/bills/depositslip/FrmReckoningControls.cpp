// The deposit-slip window's controls: one table of (name, kind, rectangle in
// twips, caption, container), then the few design properties a table row
// cannot hold (colours, tool tips, lists, design states).
//
// The preview controls lie where the mother template's layout prints their
// fields on the slip picture (DepositSlipArtwork), so each one covers the box
// of its field.
#include "bills/depositslip/FrmReckoning.h"

#include "bills/common/AdjusterPanelDesign.h"
#include "bills/common/PostInput.h"
#include "bills/common/TemplateActions.h"
#include "bills/depositslip/DepositSlipArtwork.h"
#include "bills/depositslip/DepositSlipKind.h"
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

constexpr double kClientWidth = 12135;
constexpr double kClientHeight = 9660;

const QString kAdjusterTip =
    QStringLiteral("请双击所要定位的对象，如开户银行后的绿框，全称后面的白框，再单击后为不可用，单位为毫米");
const QString kWholeTip = QStringLiteral("请双击银行进帐单票面，如“记帐”二字周围，单击后不可用，单位为毫米");

const QColor kPreviewGreen(192, 255, 192);
const QColor kCoverCyan(192, 255, 255);

const QList<ControlSpec>& ControlTable()
{
    static const QList<ControlSpec> table = {
        // The slip picture. The cover of the left copy comes first so that
        // the left copy's two account labels lie above it.
        {"Pic_Reckoning", K::PictureBox, 120, 120, 11895, 4815, "", ""},
        {"Lal_common2", K::Label, 0, 0, 3615, 4815, "通用进帐单一", "Pic_Reckoning"},

        // The top band: the template list over the bank's name, the variant.
        {"Cmb_Reckoning", K::ComboBox, 4500, 90, 3000, 330, "", "Pic_Reckoning"},
        {"Lbl_Title", K::Label, 9540, 150, 750, 270, "通用一", "Pic_Reckoning"},
        {"Cmd_Common1", K::CommandButton, 10500, 90, 1200, 360, "", "Pic_Reckoning"},

        // The left copy.
        {"Lbl_Year", K::TextBox, 840, 1065, 510, 255, "", "Pic_Reckoning"},
        {"Lbl_Month", K::TextBox, 1455, 1065, 360, 255, "", "Pic_Reckoning"},
        {"Lbl_Day", K::TextBox, 1995, 1065, 360, 255, "", "Pic_Reckoning"},
        {"Txt_RemitterFN", K::MultiLineTextBox, 990, 1395, 2520, 270, "", "Pic_Reckoning"},
        {"Lbl_RemitterA", K::Label, 990, 1680, 2520, 255, "", "Pic_Reckoning"},
        {"Txt_RemitterB", K::MultiLineTextBox, 990, 1965, 2520, 270, "", "Pic_Reckoning"},
        {"Txt_CheckTakerFN", K::MultiLineTextBox, 990, 2820, 2520, 270, "", "Pic_Reckoning"},
        {"Lbl_CheckTakerA", K::Label, 990, 3105, 2520, 255, "", "Pic_Reckoning"},
        {"Txt_CheckTakerB", K::MultiLineTextBox, 990, 3390, 2520, 270, "", "Pic_Reckoning"},
        {"Txt_BillC", K::TextBox, 990, 3675, 780, 255, "", "Pic_Reckoning"},
        {"Tx_Sheet", K::TextBox, 2190, 3675, 600, 255, "", "Pic_Reckoning"},
        {"Txt_CheckC", K::TextBox, 990, 3960, 1800, 255, "", "Pic_Reckoning"},

        // The right copy.
        {"Txt_Year", K::TextBox, 5865, 1065, 510, 255, "", "Pic_Reckoning"},
        {"Txt_Month", K::TextBox, 6600, 1065, 360, 255, "", "Pic_Reckoning"},
        {"Txt_Day", K::TextBox, 7125, 1065, 360, 255, "", "Pic_Reckoning"},
        {"Txt_RemitterFullName", K::MultiLineTextBox, 4665, 1395, 2850, 270, "", "Pic_Reckoning"},
        {"Lbl_RemitterAccount", K::Label, 4665, 1680, 2850, 255, "", "Pic_Reckoning"},
        {"Txt_RemitterBank", K::MultiLineTextBox, 4665, 1965, 2850, 270, "", "Pic_Reckoning"},
        {"Txt_CheckTakerFullName", K::MultiLineTextBox, 8265, 1395, 3420, 270, "", "Pic_Reckoning"},
        {"Lbl_CheckTakerAccount", K::Label, 8265, 1680, 3420, 255, "", "Pic_Reckoning"},
        {"Txt_CheckTakerBank", K::MultiLineTextBox, 8265, 1965, 3420, 270, "", "Pic_Reckoning"},
        {"Lbl_Money", K::MultiLineTextBox, 4500, 2355, 3900, 465, "", "Pic_Reckoning"},
        {"Lbl_BillClass", K::Label, 4665, 2820, 1800, 255, "", "Pic_Reckoning"},
        {"Txt_Sheet", K::TextBox, 6570, 2820, 750, 255, "", "Pic_Reckoning"},
        {"Txt_CheckCode", K::TextBox, 4665, 3105, 2250, 255, "", "Pic_Reckoning"},
        {"Txt_Backup", K::TextBox, 3855, 3405, 4350, 255, "", "Pic_Reckoning"},

        // Entry lists, the amount and the position list under the picture.
        {"Frame_Operateion", K::Frame, 120, 5040, 6600, 2640, "", ""},
        {"Lbl_CapRemitterFullName", K::Label, 120, 345, 1020, 255, "出票人全称", "Frame_Operateion"},
        {"Cmb_RemitterFullName", K::ComboBox, 1140, 300, 2100, 315, "", "Frame_Operateion"},
        {"Lbl_CapCheckTakerFullName", K::Label, 3360, 345, 1020, 255, "收款人全称", "Frame_Operateion"},
        {"Cmb_CheckTakerFullName", K::ComboBox, 4380, 300, 2100, 315, "", "Frame_Operateion"},
        {"Lbl_CapRemitterAccount", K::Label, 120, 825, 1020, 255, "出票人帐号", "Frame_Operateion"},
        {"Cmb_RemitterAccount", K::ComboBox, 1140, 780, 2100, 315, "", "Frame_Operateion"},
        {"Lbl_CapCheckTakerAccount", K::Label, 3360, 825, 1020, 255, "收款人帐号", "Frame_Operateion"},
        {"Cmb_CheckTakerAccount", K::ComboBox, 4380, 780, 2100, 315, "", "Frame_Operateion"},
        {"Lbl_CapBillClass", K::Label, 120, 1305, 1020, 255, "票据种类", "Frame_Operateion"},
        {"Cmb_BillClass", K::ComboBox, 1140, 1260, 2100, 315, "", "Frame_Operateion"},
        {"Lbl_CapMoney", K::Label, 3360, 1305, 1020, 255, "金额", "Frame_Operateion"},
        {"Txt_Money", K::TextBox, 4380, 1260, 2100, 315, "", "Frame_Operateion"},
        {"Cmb_Position", K::ComboBox, 1140, 1740, 2100, 315, "锁定位置调整器", "Frame_Operateion"},

        // Printer type and feed; the template panel lies exactly over it.
        {"Frame_Print", K::Frame, 6840, 5040, 3000, 2640, "打印机类型和进纸方向", ""},
        {"Com_Printer", K::ComboBox, 120, 300, 2760, 315, "针式打印机_横向靠左进纸", "Frame_Print"},
        {"Img_Format", K::Image, 270, 690, 2460, 1860, "", "Frame_Print"},

        {"Frame_NewCheck", K::Frame, 6840, 5040, 3000, 2640, "进帐单管理", ""},
        {"Lbl_NewCheck", K::Label, 120, 300, 2760, 255, "进帐单所在银行", "Frame_NewCheck"},
        {"Txt_NewCheck", K::TextBox, 120, 570, 2760, 315, "华夏银行", "Frame_NewCheck"},
        {"Lbl_StartNO", K::Label, 120, 1020, 1560, 255, "进帐单起始号", "Frame_NewCheck"},
        {"Txt_StartNO", K::TextBox, 120, 1290, 1560, 315, "00000000", "Frame_NewCheck"},
        {"Lbl_Page", K::Label, 1800, 1020, 1080, 255, "已用张数", "Frame_NewCheck"},
        {"Txt_Page", K::TextBox, 1800, 1290, 1080, 315, "0", "Frame_NewCheck"},
        {"Cmd_NewAdd", K::CommandButton, 120, 1890, 600, 420, "增加", "Frame_NewCheck"},
        {"CmdSave", K::CommandButton, 765, 1890, 600, 420, "保存", "Frame_NewCheck"},
        {"Cmd_Del", K::CommandButton, 1410, 1890, 600, 420, "删除", "Frame_NewCheck"},
        {"Cmd_NewClose", K::CommandButton, 2055, 1890, 825, 420, "关闭窗口", "Frame_NewCheck"},

        // Print switches.
        {"Frame2", K::Frame, 9960, 5040, 2055, 2640, "打印选项", ""},
        {"ChK_LeftDate", K::CheckBox, 150, 360, 1800, 285, "打印左联日期", "Frame2"},
        {"Chk_Date", K::CheckBox, 150, 720, 1800, 285, "打印右联日期", "Frame2"},
        {"Chk_BillClass", K::CheckBox, 150, 1080, 1800, 285, "打印票据种类", "Frame2"},

        // The position panel, bottom left.
        {"Frame_loc", K::Frame, 120, 7800, 4320, 1740, "设置打印时与上与左距离", ""},
        {"Pict_setLoc", K::PictureBox, 90, 240, 4140, 1440, "", "Frame_loc"},
        {"Lbl_up", K::Label, 60, 45, 1200, 255, "上边距", "Pict_setLoc"},
        {"Txt_up", K::TextBox, 1320, 0, 1500, 315, "0", "Pict_setLoc"},
        {"UpDown_up", K::UpDown, 2820, 0, 255, 315, "", "Pict_setLoc"},
        {"Lbl_left", K::Label, 60, 405, 1200, 255, "左边距", "Pict_setLoc"},
        {"Txt_Left", K::TextBox, 1320, 360, 1500, 315, "0", "Pict_setLoc"},
        {"UpDown_Left", K::UpDown, 2820, 360, 255, 315, "", "Pict_setLoc"},
        {"Lbl_DownMoney", K::Label, 60, 765, 1200, 255, "金额间距:", "Pict_setLoc"},
        {"Txt_Between", K::TextBox, 1320, 720, 1500, 315, "0", "Pict_setLoc"},
        {"UpDown_Between", K::UpDown, 2820, 720, 255, 315, "", "Pict_setLoc"},
        {"Lbl_Zs", K::Label, 60, 1125, 1200, 255, "每行字数", "Pict_setLoc"},
        {"Txt_Zs", K::TextBox, 1320, 1080, 1500, 315, "", "Pict_setLoc"},
        {"UpDown_Zs", K::UpDown, 2820, 1080, 255, 315, "", "Pict_setLoc"},

        // Saving names, the template panel, printing and leaving.
        {"Frame_control", K::Frame, 4560, 7800, 4200, 1740, "", ""},
        {"Cmd_Payee", K::CommandButton, 150, 300, 1260, 480, "保存出票人", "Frame_control"},
        {"Cmd_Taker", K::CommandButton, 1470, 300, 1260, 480, "保存收款人", "Frame_control"},
        {"Cmd_newCheck", K::CommandButton, 2790, 300, 1260, 480, "进帐单管理", "Frame_control"},
        {"Img_Print", K::CommandButton, 150, 960, 2580, 600, "", "Frame_control"},
        {"Cmd_Quit", K::CommandButton, 2790, 960, 1260, 600, "退出", "Frame_control"},

        // The whole-offset panel.
        {"Frame_Whole", K::Frame, 8880, 7800, 3135, 1740, "", ""},
        {"Label5", K::Label, 150, 330, 1350, 255, "整体下移", "Frame_Whole"},
        {"Txt_WUp", K::TextBox, 150, 660, 1050, 315, "0", "Frame_Whole"},
        {"UpDown_WUp", K::UpDown, 1200, 660, 255, 315, "", "Frame_Whole"},
        {"Label6", K::Label, 1620, 330, 1350, 255, "整体右移", "Frame_Whole"},
        {"Txt_WLeft", K::TextBox, 1620, 660, 1050, 315, "0", "Frame_Whole"},
        {"UpDown_WLeft", K::UpDown, 2670, 660, 255, 315, "", "Frame_Whole"},
    };
    return table;
}

} // namespace

QStringList FrmReckoning::previewFieldControls()
{
    return {"Lbl_Year", "Lbl_Month", "Lbl_Day", "Txt_RemitterFN", "Lbl_RemitterA", "Txt_RemitterB",
            "Txt_CheckTakerFN", "Lbl_CheckTakerA", "Txt_CheckTakerB", "Txt_BillC", "Tx_Sheet", "Txt_CheckC",
            "Txt_Year", "Txt_Month", "Txt_Day", "Txt_RemitterFullName", "Lbl_RemitterAccount", "Txt_RemitterBank",
            "Txt_CheckTakerFullName", "Lbl_CheckTakerAccount", "Txt_CheckTakerBank", "Lbl_Money", "Lbl_BillClass",
            "Txt_Sheet", "Txt_CheckCode", "Txt_Backup"};
}

QStringList FrmReckoning::switchedLeftCopyControls()
{
    return {"PostInput_M", "Tx_Sheet", "Txt_BillC", "Txt_CheckC", "Lbl_Day", "Lbl_Month", "Lbl_Year",
            "Txt_RemitterFN", "Txt_RemitterB", "Txt_CheckTakerFN", "Txt_CheckTakerB"};
}

void FrmReckoning::buildWindow()
{
    setWindowTitle(DepositSlipKind().windowTitle);
    setClientSizeTwips(kClientWidth, kClientHeight);
    buildControls(ControlTable());

    picReckoning_ = control<VbPictureBox>("Pic_Reckoning");
    picReckoning_->setPicture(QPixmap::fromImage(DepositSlipArtwork::BlankSlip()));

    // The amounts in figures: our own control over each copy's digit boxes.
    auto makeAmount = [this](const char* name, double left, double top, double width, double height) {
        auto* input = new PostInput(picReckoning_);
        input->setObjectName(QString::fromLatin1(name));
        input->setTwipsGeometry(left, top, width, height);
        input->show();
        return input;
    };
    postInputM_ = makeAmount("PostInput_M", 765, 2220, 2010, 555);
    postInputMoney_ = makeAmount("PostInput_Money", 8400, 2220, 2310, 555);
    // The left copy's account labels stay above the cover.
    control<QWidget>("Lbl_RemitterA")->raise();
    control<QWidget>("Lbl_CheckTakerA")->raise();

    // Preview colours: green boxes for the dates, banks, counts and numbers,
    // transparent labels, the cyan cover of the left copy.
    for (const char* name : {"Txt_BillC", "Tx_Sheet", "Txt_CheckC", "Txt_Year", "Txt_Month", "Txt_Day",
                             "Txt_RemitterBank", "Txt_CheckTakerBank", "Txt_Sheet", "Txt_CheckCode", "Txt_Backup",
                             "Txt_Money"})
        control<VbTextBox>(name)->setBackColor(kPreviewGreen);
    for (const char* name : {"Lbl_RemitterA", "Lbl_CheckTakerA", "Lbl_RemitterAccount", "Lbl_CheckTakerAccount",
                             "Lbl_BillClass", "Lbl_Title"})
        control<VbLabel>(name)->setTransparent(true);
    control<VbLabel>("Lbl_Title")->setFontBold(true);
    for (const char* name : {"Lbl_Year", "Lbl_Month", "Lbl_Day", "Txt_Year", "Txt_Month", "Txt_Day"})
        control<VbTextBox>(name)->setFontSize(8);
    control<VbTextBox>("Lbl_Money")->setFontBold(true);
    auto* cover = control<VbLabel>("Lal_common2");
    cover->setTransparent(false);
    cover->setBackColor(kCoverCyan);
    QFont coverFont = cover->font();
    coverFont.setPointSizeF(24);
    coverFont.setBold(true);
    coverFont.setItalic(true);
    cover->setFont(coverFont);
    cover->setAlignment(Qt::AlignCenter);
    cover->setWordWrap(true);

    // The print button shows a picture and no caption.
    auto* print = control<VbCommandButton>("Img_Print");
    print->setIcon(QIcon(QPixmap::fromImage(DepositSlipArtwork::PrintButtonPicture())));
    print->setIconSize(DepositSlipArtwork::PrintButtonPicture().size());
    print->setToolTip(QStringLiteral("打印"));

    // The feed picture before a template is shown.
    control<VbImage>("Img_Format")->setPicture(QPixmap::fromImage(DepositSlipArtwork::NoFeedPicture()));

    // Tool tips.
    SetAdjusterPanelTips(*this, {.adjuster = kAdjusterTip, .whole = kWholeTip});

    // Lists with design items.
    auto* printers = control<VbComboBox>("Com_Printer");
    for (const QString& type : DepositSlipKind().printerTypes)
        printers->addItem(type);
    printers->setText(QStringLiteral("针式打印机_横向靠左进纸"));

    // Design texts of the boxes.
    control<VbTextBox>("Txt_NewCheck")->setText(QStringLiteral("华夏银行"));
    control<VbTextBox>("Txt_StartNO")->setText(QStringLiteral("00000000"));
    control<VbTextBox>("Txt_Page")->setText(QStringLiteral("0"));

    templateActions_->SetUpPanel();

    // The left copy is hidden in 通用一, the slip the window opens with; its
    // two account labels stay shown.
    for (const QString& name : switchedLeftCopyControls())
        control<QWidget>(name)->setVisible(false);

    // The position adjuster's design states: its editors and spinners are
    // closed until a field or the whole offset is selected; the font-size and
    // characters-per-line rows are hidden.
    SetAdjusterPanelStates(*this);

    // The print switches are ticked.
    for (const char* name : {"ChK_LeftDate", "Chk_Date", "Chk_BillClass"})
        control<VbCheckBox>(name)->setValue(1);
}
