// The query window's controls: one table of (name, kind, rectangle in twips,
// caption, container), then what a table row cannot hold (lists, colours,
// the focus order).
#include "query/FrmQuery.h"

#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbDatePicker.h"
#include "platform/forms/VbFlexGrid.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"
#include "query/RecordKind.h"

namespace {

using K = ControlKind;

// The window's client area in twips, set before the controls are built.
constexpr double kClientWidth = 12090;
constexpr double kClientHeight = 8610;

// Each row gives name, kind, left, top, width and height in twips, caption and container name; an
// empty container places the control on the window itself. The names here are the ones that
// buildWindow, inputs() and the handlers look up, so renaming a row means renaming those look-ups
// too.
const QList<ControlSpec>& ControlTable()
{
    static const QList<ControlSpec> table = {
        {"Frame_Operation", K::Frame, 120, 120, 11775, 2175, "统计查询操作", ""},
        {"Lbl_BillName", K::Label, 120, 360, 855, 255, "票据名称", "Frame_Operation"},
        {"Cmb_BillName", K::ComboBox, 960, 360, 2535, 315, "支票", "Frame_Operation"},
        {"Chk_Bank", K::CheckBox, 3720, 360, 1095, 255, "开户银行", "Frame_Operation"},
        {"Cmb_Bank", K::ComboBox, 4800, 360, 2175, 315, "", "Frame_Operation"},
        {"Chk_Date", K::CheckBox, 7200, 360, 975, 255, "日期", "Frame_Operation"},
        {"DTPicker1", K::DatePicker, 8280, 360, 1455, 375, "", "Frame_Operation"},
        {"Lbl_DateTo", K::Label, 9840, 360, 375, 255, "到", "Frame_Operation"},
        {"DTPicker2", K::DatePicker, 10200, 360, 1455, 375, "", "Frame_Operation"},
        {"Chk_Money", K::CheckBox, 120, 960, 735, 255, "金额", "Frame_Operation"},
        {"Txt_Money1", K::TextBox, 960, 960, 1095, 375, "", "Frame_Operation"},
        {"Lbl_MoneyTo", K::Label, 2160, 960, 375, 255, "到", "Frame_Operation"},
        {"Txt_Money2", K::TextBox, 2400, 960, 1095, 375, "", "Frame_Operation"},
        {"Chk_Operator", K::CheckBox, 3720, 960, 855, 255, "操作员", "Frame_Operation"},
        {"Cmb_Operator", K::ComboBox, 4800, 960, 2175, 315, "", "Frame_Operation"},
        {"Chk_Code", K::CheckBox, 7200, 960, 1095, 255, "票据号码", "Frame_Operation"},
        {"Txt_Code1", K::TextBox, 8280, 960, 1455, 375, "", "Frame_Operation"},
        {"Lbl_CodeTo", K::Label, 9960, 960, 375, 255, "到", "Frame_Operation"},
        {"Txt_Code2", K::TextBox, 10200, 960, 1455, 375, "", "Frame_Operation"},
        {"Lbl_Records", K::Label, 120, 1800, 855, 255, "记录数：", "Frame_Operation"},
        {"Txt_Records", K::TextBox, 960, 1800, 1095, 320, "", "Frame_Operation"},
        {"Lbl_Sum", K::Label, 2160, 1800, 855, 255, "金额数：", "Frame_Operation"},
        {"Txt_Sum", K::TextBox, 2880, 1800, 2295, 306, "", "Frame_Operation"},
        {"CmdQuery", K::CommandButton, 5520, 1680, 1335, 375, "开始查询", "Frame_Operation"},
        {"Cmd_DeleteSingle", K::CommandButton, 6960, 1680, 1335, 375, "删除单个记录", "Frame_Operation"},
        {"Cmd_Excel", K::CommandButton, 8400, 1680, 1575, 375, "导出到Excel", "Frame_Operation"},
        {"CmdQuit", K::CommandButton, 10080, 1680, 1215, 375, "退出", "Frame_Operation"},
        {"MSFlexGrid_Result", K::FlexGrid, 120, 2520, 11775, 6015, "", ""},
    };
    return table;
}

// The order the focus moves through the controls.
const char* const kFocusOrder[] = {
    "Cmb_BillName", "Chk_Bank",  "Cmb_Bank",    "Chk_Date",    "DTPicker1", "DTPicker2",         "Chk_Money",
    "Txt_Money1",   "Txt_Money2", "Chk_Operator", "Cmb_Operator", "Chk_Code", "Txt_Code1",        "Txt_Code2",
    "Txt_Records",  "Txt_Sum",   "CmdQuery",    "Cmd_Excel",   "CmdQuit",   "MSFlexGrid_Result", "Cmd_DeleteSingle",
};

} // namespace

void FrmQuery::buildWindow()
{
    // The two caption labels next to the count and total boxes are set apart in bold red, since a
    // table row carries no colour or font.
    setObjectName(QStringLiteral("FrmQuery"));
    setWindowTitle(QStringLiteral("查询统计"));
    setClientSizeTwips(kClientWidth, kClientHeight);
    // The controls must exist before the look-ups below, which find them by the names in the
    // table.
    buildControls(ControlTable());

    // Cached once here so the handlers use these pointers instead of searching by name.
    Cmb_BillName = control<VbComboBox>(QStringLiteral("Cmb_BillName"));
    Cmb_Bank = control<VbComboBox>(QStringLiteral("Cmb_Bank"));
    Cmb_Operator = control<VbComboBox>(QStringLiteral("Cmb_Operator"));
    DTPicker1 = control<VbDatePicker>(QStringLiteral("DTPicker1"));
    DTPicker2 = control<VbDatePicker>(QStringLiteral("DTPicker2"));
    Txt_Money1 = control<VbTextBox>(QStringLiteral("Txt_Money1"));
    Txt_Money2 = control<VbTextBox>(QStringLiteral("Txt_Money2"));
    Txt_Code1 = control<VbTextBox>(QStringLiteral("Txt_Code1"));
    Txt_Code2 = control<VbTextBox>(QStringLiteral("Txt_Code2"));
    Txt_Records = control<VbTextBox>(QStringLiteral("Txt_Records"));
    Txt_Sum = control<VbTextBox>(QStringLiteral("Txt_Sum"));
    MSFlexGrid_Result = control<VbFlexGrid>(QStringLiteral("MSFlexGrid_Result"));

    // Only the record kinds are listed; the export-only kinds are reached by typing their names.
    for (const RecordKind& kind : RecordKinds())
        Cmb_BillName->addItem(kind.name);
    for (const char* name : {"Lbl_Records", "Lbl_Sum"}) {
        auto* label = control<VbLabel>(QString::fromLatin1(name));
        label->setForeColor(Qt::red);
        label->setFontBold(true);
    }
    // The design grid: two rows, two columns, the first of them fixed.
    MSFlexGrid_Result->setRows(2);
    // MSFlexGrid_Result_Click takes two columns to mean that no query has laid out the grid, so
    // this design width must differ from the width of every kind's header.
    MSFlexGrid_Result->setCols(2);
    MSFlexGrid_Result->setFixedCols(1);

    // Each control is linked after the one before it in kFocusOrder; a name with no control gives
    // a null that skips the links on both of its sides.
    QWidget* previous = nullptr;
    for (const char* name : kFocusOrder) {
        QWidget* next = control<QWidget>(QString::fromLatin1(name));
        if (previous && next)
            setTabOrder(previous, next);
        previous = next;
    }
    // Focus starts in the kind box, the first entry of the order above.
    Cmb_BillName->setFocus();
}
