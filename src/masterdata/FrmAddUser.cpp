/*
 * Adapts the shared master-list window to the login users of table userMin. The grid shows each
 * name, with a fixed mask in place of any password. A save either changes the password of a listed
 * user or adds a new user with a password, and a delete removes users by name. Name matching in
 * the existence test and in the change and delete walks goes through UserPasswords::SameUserName.
 * The name that matches admin is refused both for saving and for deleting.
 */
#include "masterdata/FrmAddUser.h"

#include "data/Recordset.h"
#include "masterdata/UserPasswords.h"
#include "platform/forms/VbFlexGrid.h"
#include "platform/forms/VbTextBox.h"

namespace {

// Shown in the password column whenever a stored password is not empty, so the grid reveals
// neither the password nor its length.
const QString kPasswordShown = QStringLiteral("******");

QList<ControlSpec> addUserControls()
{
    return {
        {QStringLiteral("Picture1"), ControlKind::PictureBox, 240, 240, 1200, 1200, QString(), QString()},
        {QStringLiteral("Label1"), ControlKind::Label, 1680, 300, 900, 255, QStringLiteral("用户名："), QString()},
        {QStringLiteral("username"), ControlKind::TextBox, 2640, 240, 2400, 315, QString(), QString()},
        {QStringLiteral("Label2"), ControlKind::Label, 1680, 720, 900, 255, QStringLiteral("密码："), QString()},
        {QStringLiteral("psw"), ControlKind::TextBox, 2640, 660, 2400, 315, QString(), QString()},
        {QStringLiteral("MSFlexGrid_User"), ControlKind::FlexGrid, 1680, 1140, 3360, 3420, QString(), QString()},
        {QStringLiteral("Btn_Add"), ControlKind::CommandButton, 5280, 1140, 1095, 375, QStringLiteral("增加记录"), QString()},
        {QStringLiteral("Command1"), ControlKind::CommandButton, 5280, 1680, 1095, 375, QStringLiteral("保存记录"), QString()},
        {QStringLiteral("Btn_Delete"), ControlKind::CommandButton, 5280, 2220, 1095, 375, QStringLiteral("删除记录"), QString()},
        {QStringLiteral("Btn_exit"), ControlKind::CommandButton, 5280, 4185, 1095, 375, QStringLiteral("退出"), QString()},
    };
}

} // namespace

// The base class walks the rows of this query and collects the 用户名 column into its key list.
FrmAddUser::FrmAddUser(QWidget* parent)
    : MasterListWindow(parent, QStringLiteral("select * from userMin order by 编号"), QStringLiteral("用户名"))
{
    setWindowTitle(QStringLiteral("用户信息管理"));
    setClientSizeTwips(6600, 4800);
    setLeftTwips(2400);
    setTopTwips(1800);
    buildControls(addUserControls());
    psw_ = control<VbTextBox>(QStringLiteral("psw"));
    psw_->setPasswordChar(QLatin1Char('*'));
    // Two columns with the first one fixed, and only the header row. The grid must be shaped
    // before startPattern, because its Form_Load fills rows 1 and up.
    auto* grid = control<VbFlexGrid>(QStringLiteral("MSFlexGrid_User"));
    grid->setCols(2);
    grid->setFixedCols(1);
    grid->setRows(1);
    startPattern(QStringLiteral("MSFlexGrid_User"), QStringLiteral("username"));
}

void FrmAddUser::showTopic()
{
    grid()->setTextMatrix(0, 0, QStringLiteral("用户名"));
    grid()->setTextMatrix(0, 1, QStringLiteral("用户密码"));
    // Both header columns are centred and 1500 twips wide, 3000 in all inside the 3360-twip grid.
    for (int c = 0; c < 2; ++c) {
        grid()->setColAlignment(c, Qt::AlignCenter);
        grid()->setColWidthTwips(c, 1500);
    }
}

bool FrmAddUser::isAdministrator(const QString& typed)
{
    // Uses the same comparison as sameKey, so any name that sameKey would match with admin counts
    // as the administrator.
    return UserPasswords::SameUserName(typed, QStringLiteral("admin"));
}

// Grid: the name, and only whether the user has a password.
QStringList FrmAddUser::gridCells(const Recordset& rs) const
{
    const bool hasPassword = !rs.text(QStringLiteral("密码")).isEmpty();
    return {rs.text(QStringLiteral("用户名")), hasPassword ? kPasswordShown : QString()};
}

void FrmAddUser::Grid_Click()
{
    // The header row is not refused: its caption goes into the name box. The
    // password box is emptied, ready for a new password.
    const int r = grid()->row();
    // Unlike the base handler, this one neither checks the row nor catches exceptions. A save
    // right after the click writes whatever the password box then holds for the name shown.
    keyBox()->setText(grid()->textMatrix(r, 0));
    psw_->setText(QString());
}

// Btn_Add empties both the name box and the password box.
QList<VbTextBox*> FrmAddUser::editBoxes() const { return {keyBox(), psw_}; }

bool FrmAddUser::refuseSave(const QString& typed)
{
    // The administrator check runs first. Command1_Click tests for an empty name only after this
    // returns false.
    if (isAdministrator(typed)) {
        notice(QStringLiteral("超级管理员已经存在，请重输！"));
        return true;
    }
    // Names are stored without their outer blanks: blanks alone are no name.
    if (!typed.isEmpty() && TrimBlanks(typed).isEmpty()) {
        // For example, three blanks are not empty but trim to nothing, so the empty-name message
        // shows and nothing is stored.
        notice(emptyKeyMessage());
        return true;
    }
    return false;
}

QString FrmAddUser::emptyKeyMessage() const { return QStringLiteral("用户名不能为空！"); }

QString FrmAddUser::changeQuestion(const QString& typed) const
{
    return QStringLiteral("是否修改") + typed + QStringLiteral("密码？");
}

QString FrmAddUser::addQuestion(const QString& typed) const
{
    return QStringLiteral("是否增加") + typed + QStringLiteral("用户？");
}

void FrmAddUser::writeChange(Recordset& rs)
{
    // The key column is left alone. The password box text goes through TrimBlanks before it is
    // turned into its stored form.
    rs.setField(QStringLiteral("密码"), UserPasswords::StoredPassword(TrimBlanks(psw_->text())));
}

void FrmAddUser::writeNew(Recordset& rs, const QString& storedKey)
{
    // addRow has already trimmed storedKey. writeChange then sets the password, so new and changed
    // users get their password stored the same way.
    rs.setField(QStringLiteral("用户名"), storedKey);
    writeChange(rs);
}

// User names are compared as the login compares them (letter case and outer
// blanks aside), so a name is new only when the login would not take it for
// a user already stored.
bool FrmAddUser::sameKey(const QString& stored, const QString& typed) const
{
    return UserPasswords::SameUserName(stored, typed);
}

void FrmAddUser::Btn_Delete_Click()
{
    // This override has no empty-table check, unlike the base handler. A missing record set ends
    // it silently.
    if (!ListRecordset())
        return;
    const QString typed = keyBox()->text();
    if (!ask(QStringLiteral("是否删除 ") + typed + QStringLiteral(" 记录？")))
        return;
    // The administrator is refused only after the operator has confirmed the question.
    if (isAdministrator(typed)) {
        notice(QStringLiteral("超级管理员，不能删！"));
        return;
    }
    // Only a count of zero gets this notice; -1 means deleteRows has already reported the failure.
    if (deleteRows(typed) == 0)
        notice(QStringLiteral("数据库中没有相应的记录！"));
}
