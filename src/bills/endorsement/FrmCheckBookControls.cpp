// The endorsement window's controls: one table of (name, kind, rectangle in
// twips, caption, container), then the few design properties a table row
// cannot hold (colours, fonts, tool tips, lists, design states).
#include "bills/endorsement/FrmCheckBook.h"

#include "bills/common/AdjusterPanelDesign.h"
#include "bills/common/TemplateActions.h"
#include "bills/common/TemplateKind.h"
#include "bills/endorsement/EndorsementArtwork.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"

#include <QPixmap>

namespace {

using K = ControlKind;

// The form's client area in twips, handed to setClientSizeTwips in buildWindow.
constexpr double kClientWidth = 13095;
constexpr double kClientHeight = 9180;

// Shown on every preview control over the cheque picture.
const QString kPreviewTip = QStringLiteral("双击打开左下角位置调整器，单击关闭左下角位置调整器");
// The adjuster and whole-offset tips, handed to SetAdjusterPanelTips in buildWindow.
const QString kAdjusterTip =
    QStringLiteral("请双击所要定位的对象，如被背书人后的绿框，证件名称后面的白框，单击后不可用，单位为毫米");
const QString kWholeTip = QStringLiteral("请双击背书票面，如“背书人签章”二字周围，单击后不可用，单位为毫米");

// Light green for the preview text boxes; Txt_IDName is left out and keeps its built colour.
const QColor kPreviewGreen(192, 255, 192);

// Built once. Each row gives name, kind, left, top, width, height, caption and container name, and
// an empty container means the form itself. Every container row here comes before the rows placed
// in it. The left and right blocks use matching tops, for example both year boxes at 3120, and
// Frame_NewCheck has Frame_Print's rectangle (6360, 5040, 3840, 4020).
const QList<ControlSpec>& ControlTable()
{
    static const QList<ControlSpec> table = {
        // The back of the cheque and the preview controls laid over it.
        {"Pic_CheckBook", K::PictureBox, 120, 120, 12855, 4815, "", ""},
        {"Txt_Book1", K::TextBox, 2280, 540, 3615, 315, "", "Pic_CheckBook"},
        {"Txt_ID1", K::TextBox, 1680, 1080, 4095, 315, "", "Pic_CheckBook"},
        {"Txt_Backup11", K::TextBox, 1680, 1560, 4095, 315, "", "Pic_CheckBook"},
        {"Txt_Backup12", K::TextBox, 1680, 1920, 4095, 315, "", "Pic_CheckBook"},
        {"Txt_Backup13", K::TextBox, 1680, 2280, 4095, 315, "", "Pic_CheckBook"},
        {"Txt_Year1", K::TextBox, 3240, 3120, 735, 315, "", "Pic_CheckBook"},
        {"Txt_Month1", K::TextBox, 4320, 3120, 495, 315, "", "Pic_CheckBook"},
        {"Txt_Day1", K::TextBox, 5020, 3120, 495, 315, "", "Pic_CheckBook"},
        {"Txt_Book2", K::TextBox, 7200, 540, 3735, 315, "", "Pic_CheckBook"},
        {"Txt_ID2", K::TextBox, 6720, 1080, 4095, 315, "", "Pic_CheckBook"},
        {"Txt_Backup21", K::TextBox, 6720, 1560, 4095, 315, "", "Pic_CheckBook"},
        {"Txt_Backup22", K::TextBox, 6720, 1920, 4095, 315, "", "Pic_CheckBook"},
        {"Txt_Backup23", K::TextBox, 6720, 2280, 4095, 315, "", "Pic_CheckBook"},
        {"Txt_Year2", K::TextBox, 8280, 3120, 735, 315, "", "Pic_CheckBook"},
        {"Txt_Month2", K::TextBox, 9360, 3120, 495, 315, "", "Pic_CheckBook"},
        {"Txt_Day2", K::TextBox, 10080, 3120, 495, 315, "", "Pic_CheckBook"},
        {"Txt_IDName", K::TextBox, 6840, 3680, 1215, 315, "", "Pic_CheckBook"},
        {"Txt_Auth", K::MultiLineTextBox, 9000, 3550, 2055, 435, "", "Pic_CheckBook"},
        {"Lbl_ID", K::Label, 6128, 4080, 4935, 375, "", "Pic_CheckBook"},

        // The template list and the entry lists under the picture.
        {"Frame_Entry", K::Frame, 120, 5040, 6120, 1860, "", ""},
        {"Lbl_CapCheckBook", K::Label, 120, 285, 1080, 255, "背书格式", "Frame_Entry"},
        {"Cmb_CheckBook", K::ComboBox, 1260, 240, 4680, 315, "", "Frame_Entry"},
        {"Lbl_CapBook", K::Label, 120, 675, 1080, 255, "被背书人", "Frame_Entry"},
        {"Cmb_RemitterFullName", K::ComboBox, 1260, 630, 4680, 315, "", "Frame_Entry"},
        {"Lbl_CapIDName", K::Label, 120, 1065, 1080, 255, "证件名称", "Frame_Entry"},
        {"CmbIDName", K::ComboBox, 1260, 1020, 4680, 315, "", "Frame_Entry"},
        {"Lbl_CapID", K::Label, 120, 1455, 1080, 255, "证件号码", "Frame_Entry"},
        {"Cmb_ID", K::ComboBox, 1260, 1410, 4680, 315, "", "Frame_Entry"},

        // The position panel, the position list and the date switches.
        {"Frame_Operateion", K::Frame, 120, 7020, 6120, 2040, "", ""},
        {"Frame_loc", K::Frame, 60, 120, 2160, 1860, "位置调整器", "Frame_Operateion"},
        {"Pict_setLoc", K::PictureBox, 60, 240, 2040, 1560, "", "Frame_loc"},
        {"Lbl_up", K::Label, 0, 45, 960, 255, "上边距", "Pict_setLoc"},
        {"Txt_up", K::TextBox, 960, 0, 780, 315, "0", "Pict_setLoc"},
        {"UpDown_up", K::UpDown, 1740, 0, 255, 315, "", "Pict_setLoc"},
        {"Lbl_left", K::Label, 0, 435, 960, 255, "左边距", "Pict_setLoc"},
        {"Txt_Left", K::TextBox, 960, 390, 780, 315, "0", "Pict_setLoc"},
        {"UpDown_Left", K::UpDown, 1740, 390, 255, 315, "", "Pict_setLoc"},
        {"Lbl_DownMoney", K::Label, 0, 825, 960, 255, "间距", "Pict_setLoc"},
        {"Txt_Between", K::TextBox, 960, 780, 780, 315, "0", "Pict_setLoc"},
        {"UpDown_Between", K::UpDown, 1740, 780, 255, 315, "", "Pict_setLoc"},
        {"Lbl_Zs", K::Label, 0, 1215, 960, 255, "每行字数", "Pict_setLoc"},
        {"Txt_Zs", K::TextBox, 960, 1170, 780, 315, "", "Pict_setLoc"},
        {"UpDown_Zs", K::UpDown, 1740, 1170, 255, 315, "", "Pict_setLoc"},
        {"ChK_LeftDate", K::CheckBox, 2280, 300, 2400, 285, "打印左边日期", "Frame_Operateion"},
        {"Chk_Date", K::CheckBox, 2280, 660, 2400, 285, "打印右边日期", "Frame_Operateion"},
        {"Cmb_Position", K::ComboBox, 2280, 1200, 2400, 315, "锁定位置调整器", "Frame_Operateion"},

        // Printer type and feed; the template panel lies exactly over it.
        {"Frame_Print", K::Frame, 6360, 5040, 3840, 4020, "打印机类型和进纸方向", ""},
        {"Com_Printer", K::ComboBox, 120, 300, 3600, 315, "针式打印机_横向靠左进纸", "Frame_Print"},
        {"Img_Format", K::Image, 690, 840, 2460, 1860, "", "Frame_Print"},

        {"Frame_NewCheck", K::Frame, 6360, 5040, 3840, 4020, "支票背书管理", ""},
        {"Lbl_NewCheck", K::Label, 120, 300, 3600, 255, "支票背书所在银行", "Frame_NewCheck"},
        {"Txt_NewCheck", K::TextBox, 120, 570, 3600, 315, "中国工商银行", "Frame_NewCheck"},
        {"Lbl_CheckType", K::Label, 120, 1020, 3600, 255, "支票类型", "Frame_NewCheck"},
        {"Cmb_NewCheck", K::ComboBox, 120, 1290, 3600, 315, "现金支票", "Frame_NewCheck"},
        {"Cmd_NewAdd", K::CommandButton, 120, 2040, 1740, 420, "增加", "Frame_NewCheck"},
        {"CmdSave", K::CommandButton, 1980, 2040, 1740, 420, "保存", "Frame_NewCheck"},
        {"Cmd_Del", K::CommandButton, 120, 2580, 1740, 420, "删除", "Frame_NewCheck"},
        {"Cmd_NewClose", K::CommandButton, 1980, 2580, 1740, 420, "关闭窗口", "Frame_NewCheck"},

        // The buttons.
        {"Frame_control", K::Frame, 10320, 5040, 2655, 2160, "", ""},
        {"Cmd_Payee", K::CommandButton, 150, 300, 2355, 420, "保存被背书人", "Frame_control"},
        {"Cmd_newCheck", K::CommandButton, 150, 780, 2355, 420, "支票背书管理", "Frame_control"},
        {"Img_Print", K::CommandButton, 150, 1260, 1140, 720, "打印", "Frame_control"},
        {"Cmd_Quit", K::CommandButton, 1365, 1260, 1140, 720, "退出", "Frame_control"},

        // The whole-offset panel, bottom right.
        {"Frame_Whole", K::Frame, 10320, 7620, 2655, 1440, "", ""},
        {"Label10", K::Label, 120, 300, 1140, 255, "整体下移", "Frame_Whole"},
        {"Txt_WUp", K::TextBox, 120, 600, 900, 315, "0", "Frame_Whole"},
        {"UpDown_WUp", K::UpDown, 1020, 600, 255, 315, "", "Frame_Whole"},
        {"Label6", K::Label, 1380, 300, 1200, 255, "整体右移", "Frame_Whole"},
        {"Txt_WLeft", K::TextBox, 1380, 600, 900, 315, "0", "Frame_Whole"},
        {"UpDown_WLeft", K::UpDown, 2280, 600, 255, 315, "", "Frame_Whole"},
    };
    // The same list object on every call, since it is static.
    return table;
}

} // namespace

// 19 names: the left block's eight boxes, the right block's eight, then the document name, the
// authority and Lbl_ID. This is the same order as the descriptor's printed fields. Lbl_ID is a
// label, while the rest are table text boxes.
QStringList FrmCheckBook::previewFieldControls()
{
    // Within each block the order is endorsee, identity number, three remarks, year, month, day,
    // the same as the print source names.
    return {"Txt_Book1", "Txt_ID1", "Txt_Backup11", "Txt_Backup12", "Txt_Backup13", "Txt_Year1", "Txt_Month1",
            "Txt_Day1", "Txt_Book2", "Txt_ID2", "Txt_Backup21", "Txt_Backup22", "Txt_Backup23", "Txt_Year2",
            "Txt_Month2", "Txt_Day2", "Txt_IDName", "Txt_Auth", "Lbl_ID"};
}

// Runs after templateActions_ exists and before previewLines_ is made, so it may use the template
// actions but not the preview lines.
void FrmCheckBook::buildWindow()
{
    // The same title as the descriptor's windowTitle.
    setWindowTitle(QStringLiteral("编辑打印支票背书"));
    setClientSizeTwips(kClientWidth, kClientHeight);
    // Must run before any control<> lookup below, since these look up controls the table creates.
    buildControls(ControlTable());

    // Cached so connectHandlers and picCheckBook() can reach the picture without a lookup.
    picCheckBook_ = control<VbPictureBox>("Pic_CheckBook");
    // The back-of-cheque artwork drawn under the preview controls.
    picCheckBook_->setPicture(QPixmap::fromImage(EndorsementArtwork::BackOfCheque()));

    // Preview colours and tips: light green boxes but the white document
    // name; the document number in 12 points, one character in each of the
    // picture's boxes.
    for (const QString& name : previewFieldControls()) {
        // Looked up as QWidget so the label Lbl_ID and the text boxes go through the same loop.
        QWidget* preview = control<QWidget>(name);
        preview->setToolTip(kPreviewTip);
        // Only controls that cast to VbTextBox are coloured, and Txt_IDName is skipped by name, so
        // it keeps its built background.
        if (auto* box = qobject_cast<VbTextBox*>(preview); box && name != QLatin1String("Txt_IDName"))
            box->setBackColor(kPreviewGreen);
    }
    auto* number = control<VbLabel>("Lbl_ID");
    // Transparent so the picture's number boxes show through the label.
    number->setTransparent(true);
    number->setFontSize(12);
    number->setCharacterBoxes(EndorsementArtwork::kNumberBoxes);

    // Label10 and Label6 are the whole-offset panel's "整体下移" and "整体右移" labels.
    SetAdjusterPanelTips(*this,
                         {.adjuster = kAdjusterTip, .whole = kWholeTip, .wholeLabelNames = {"Label10", "Label6"}});

    // Lists with design items.
    auto* printers = control<VbComboBox>("Com_Printer");
    // The same type list the descriptor uses, so the list's texts match the types the print paths
    // look up.
    printers->addItems(AllPrinterFeedTypes());
    // Set after the items are added, so the default type shows in the list.
    printers->setText(kDefaultPrinterFeedType);
    auto* chequeType = control<VbComboBox>("Cmb_NewCheck");
    // The two cheque types the template panel offers.
    chequeType->addItems({QStringLiteral("现金支票"), QStringLiteral("转帐支票")});
    chequeType->setText(QStringLiteral("现金支票"));
    // "身份证" is the document-name list's only design item; Form_Load fills the endorsee and number
    // lists but not this one.
    control<VbComboBox>("CmbIDName")->addItem(QStringLiteral("身份证"));
    // The same text as the table caption of Cmb_Position.
    control<VbComboBox>("Cmb_Position")->setText(QStringLiteral("锁定位置调整器"));

    // Design texts of the boxes.
    control<VbTextBox>("Txt_NewCheck")->setText(QStringLiteral("中国工商银行"));

    // Uses templateActions_, which the constructor creates before calling buildWindow.
    templateActions_->SetUpPanel();

    // The position adjuster's design states: the top and side editors open,
    // the whole-offset editors closed until the whole offset is selected, the
    // font-size / spacing and characters-per-line rows hidden.
    SetAdjusterPanelStates(*this, /*fieldEditorsOpen=*/true);
}
