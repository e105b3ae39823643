/*
 * Builds the payee account window: labels, seven text boxes, four buttons and a grid laid out from
 * a fixed table. kFields ties each text box to a record column and a grid header. Its order is the
 * grid's column order, the order of boxes_ and the numbering of the Field enum, so index c names
 * the same field in all of them. gridCells turns a record into a grid row and showRow copies a
 * grid row into the boxes. writeChange and writeNew copy the boxes into a record.
 */
#include "masterdata/FrmAccount.h"

#include "data/Recordset.h"
#include "platform/forms/VbFlexGrid.h"
#include "platform/forms/VbTextBox.h"

namespace {

// The text boxes in grid-column order, with the column each one edits.
struct AccountField {
    const char* box;
    const char* column;
    const char* header;
};

const AccountField kFields[] = {
    {"Txt_PayeeAccount", "收款人帐号", "收/付款人帐号"},
    {"Txt_PayeeBank", "收款人开户银行", "收款人开户银行"},
    {"Txt_PayeeFullName", "收款人全称", "收款人全称"},
    {"Txt_SimpleName", "收款人简称", "收款人简称"},
    {"Txt_ID", "身份证", "身份证"},
    {"Txt_PayeeAddress", "地址", "地址"},
    {"Txt_Backup", "备注", "备注"},
};
// The enum follows the order of kFields, so boxText(Bank) reads Txt_PayeeBank; adding or moving an
// entry in one needs the same change in the other.
enum Field { Account, Bank, FullName, SimpleName, Id, Address, Remark };
// kFields has seven entries, so the grid gets seven columns.
constexpr int kFieldCount = int(std::size(kFields));

QList<ControlSpec> accountControls()
{
    const auto s = [](const char* text) { return QString::fromUtf8(text); };
    // Each entry gives a control's name, its kind, four layout numbers and its caption; the
    // constructor looks the controls up by these names.
    QList<ControlSpec> table = {
        {s("Picture1"), ControlKind::PictureBox, 240, 240, 1200, 1200, QString(), QString()},
        {s("Label1"), ControlKind::Label, 1680, 300, 1680, 255, s("收款人帐号："), QString()},
        {s("Txt_PayeeAccount"), ControlKind::TextBox, 3420, 240, 3000, 315, QString(), QString()},
        {s("Label2"), ControlKind::Label, 1680, 720, 1680, 255, s("收款人开户银行："), QString()},
        {s("Txt_PayeeBank"), ControlKind::TextBox, 3420, 660, 3000, 315, QString(), QString()},
        {s("Label3"), ControlKind::Label, 1680, 1140, 1680, 255, s("收款人全称："), QString()},
        {s("Txt_PayeeFullName"), ControlKind::TextBox, 3420, 1080, 3000, 315, QString(), QString()},
        {s("Label4"), ControlKind::Label, 1680, 1560, 1680, 255, s("收款人简称："), QString()},
        {s("Txt_SimpleName"), ControlKind::TextBox, 3420, 1500, 3000, 315, QString(), QString()},
        {s("Label5"), ControlKind::Label, 6780, 300, 1680, 255, s("身份证："), QString()},
        {s("Txt_ID"), ControlKind::TextBox, 8520, 240, 3000, 315, QString(), QString()},
        {s("Label6"), ControlKind::Label, 6780, 720, 1680, 255, s("地址："), QString()},
        {s("Txt_PayeeAddress"), ControlKind::TextBox, 8520, 660, 3000, 315, QString(), QString()},
        {s("Label7"), ControlKind::Label, 6780, 1140, 1680, 255, s("备注："), QString()},
        {s("Txt_Backup"), ControlKind::TextBox, 8520, 1080, 3000, 315, QString(), QString()},
        {s("Btn_Add"), ControlKind::CommandButton, 1680, 1980, 1095, 375, s("增加记录"), QString()},
        {s("Command1"), ControlKind::CommandButton, 3000, 1980, 1095, 375, s("保存记录"), QString()},
        {s("Btn_Delete"), ControlKind::CommandButton, 4320, 1980, 1095, 375, s("删除记录"), QString()},
        {s("Btn_exit"), ControlKind::CommandButton, 10425, 1980, 1095, 375, s("退出"), QString()},
        {s("MSFlexGrid_Account"), ControlKind::FlexGrid, 240, 2520, 12840, 5040, QString(), QString()},
    };
    return table;
}

} // namespace

FrmAccount::FrmAccount(QWidget* parent)
    : MasterListWindow(parent, QStringLiteral("select * from payee order by 编号"), QStringLiteral("收款人帐号"))
{
    setWindowTitle(QStringLiteral("帐号管理"));
    setClientSizeTwips(13320, 7800);
    buildControls(accountControls());
    auto* grid = control<VbFlexGrid>(QStringLiteral("MSFlexGrid_Account"));
    grid->setCols(kFieldCount);
    // Column 0 is the fixed one, and the grid starts with just the header row.
    grid->setFixedCols(1);
    grid->setRows(1);
    // boxes_ is filled in kFields order, so boxes_.at(c) is the box for grid column c.
    for (const AccountField& f : kFields)
        boxes_ << control<VbTextBox>(QString::fromUtf8(f.box));
    startPattern(QStringLiteral("MSFlexGrid_Account"), QStringLiteral("Txt_PayeeAccount"));
}

void FrmAccount::showTopic()
{
    for (int c = 0; c < kFieldCount; ++c)
        grid()->setTextMatrix(0, c, QString::fromUtf8(kFields[c].header));
    for (int c = 0; c <= 5; ++c)
        grid()->setColAlignment(c, Qt::AlignCenter);
    grid()->setColWidthTwips(0, 1500);
    for (int c = 1; c <= 5; ++c)
        grid()->setColWidthTwips(c, 2000);
}

QStringList FrmAccount::gridCells(const Recordset& rs) const
{
    QStringList cells;
    // Cells come out in kFields order, which matches the grid's columns.
    for (const AccountField& f : kFields)
        cells << rs.text(QString::fromUtf8(f.column));
    return cells;
}

void FrmAccount::showRow(int r)
{
    // The boxes take the row's texts as the grid shows them, not a fresh read of the record.
    for (int c = 0; c < kFieldCount; ++c)
        boxes_.at(c)->setText(grid()->textMatrix(r, c));
}

QList<VbTextBox*> FrmAccount::editBoxes() const { return boxes_; }

QString FrmAccount::emptyKeyMessage() const { return QStringLiteral("帐号不能为空！"); }

QString FrmAccount::changeQuestion(const QString& typed) const
{
    // For a typed account 123 the prompt is 是否修改123这条记录？.
    return QStringLiteral("是否修改") + typed + QStringLiteral("这条记录？");
}

QString FrmAccount::addQuestion(const QString& typed) const
{
    return QStringLiteral("是否增加") + typed + QStringLiteral("记录？");
}

QString FrmAccount::boxText(int field) const { return boxes_.at(field)->text(); }

void FrmAccount::writeChange(Recordset& rs)
{
    // The account itself is never rewritten; the bank loses its blanks, the
    // other texts are stored as typed.
    rs.setField(QStringLiteral("收款人开户银行"), TrimBlanks(boxText(Bank)));
    rs.setField(QStringLiteral("收款人全称"), boxText(FullName));
    rs.setField(QStringLiteral("收款人简称"), boxText(SimpleName));
    rs.setField(QStringLiteral("地址"), boxText(Address));
    rs.setField(QStringLiteral("身份证"), boxText(Id));
    rs.setField(QStringLiteral("备注"), boxText(Remark));
}

void FrmAccount::writeNew(Recordset& rs, const QString& storedKey)
{
    // A new record takes its account from storedKey rather than from the box, then gets the same
    // six fields a change writes.
    rs.setField(QStringLiteral("收款人帐号"), storedKey);
    writeChange(rs);
}
