/*
 * Shows the logged-in user's name and changes that user's password, working on a record set of the
 * userMin rows named by ModulePubvar::CurrentUser. The set is opened at load and closed before the
 * login-users window opens, on the exit button and on close. The change button opens it again
 * whenever it finds it closed. A password change needs the old password to match the stored one
 * and the two new entries to agree; only then is the stored form written.
 */
#include "masterdata/FrmUser.h"

#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/Recordset.h"
#include "masterdata/FrmAddUser.h"
#include "masterdata/MasterDataArt.h"
#include "masterdata/MasterListWindow.h"
#include "masterdata/UserPasswords.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/MsgBox.h"

#include <exception>

namespace {

QList<ControlSpec> userControls()
{
    const QString none;
    return {
        {QStringLiteral("Picture1"), ControlKind::PictureBox, 240, 240, 1200, 1200, none, none},
        {QStringLiteral("Label1"), ControlKind::Label, 1680, 300, 1260, 255, QStringLiteral("用  户  名："), none},
        {QStringLiteral("Lbl_User"), ControlKind::Label, 3000, 300, 2400, 255, none, none},
        {QStringLiteral("Frame1"), ControlKind::Frame, 1560, 720, 4440, 2280, QStringLiteral("修改当前用户密码："), none},
        {QStringLiteral("Label2"), ControlKind::Label, 180, 420, 1260, 255, QStringLiteral("旧  密  码："), QStringLiteral("Frame1")},
        {QStringLiteral("Txt_Oldcode"), ControlKind::TextBox, 1500, 360, 2160, 315, none, QStringLiteral("Frame1")},
        {QStringLiteral("Label3"), ControlKind::Label, 180, 840, 1260, 255, QStringLiteral("新  密  码："), QStringLiteral("Frame1")},
        {QStringLiteral("Txt_Newcode"), ControlKind::TextBox, 1500, 780, 2160, 315, none, QStringLiteral("Frame1")},
        {QStringLiteral("Label4"), ControlKind::Label, 180, 1260, 1260, 255, QStringLiteral("确定新密码："), QStringLiteral("Frame1")},
        {QStringLiteral("TxtNewcode"), ControlKind::TextBox, 1500, 1200, 2160, 315, none, QStringLiteral("Frame1")},
        {QStringLiteral("Btn_Change"), ControlKind::CommandButton, 1500, 1680, 1095, 375, QStringLiteral("修改"), QStringLiteral("Frame1")},
        {QStringLiteral("Frame2"), ControlKind::Frame, 1560, 3120, 4440, 840, QStringLiteral("添加用户"), none},
        {QStringLiteral("Btn_Adduser"), ControlKind::CommandButton, 1500, 300, 1095, 375, QStringLiteral("增加用户"), QStringLiteral("Frame2")},
        {QStringLiteral("Command2"), ControlKind::CommandButton, 4905, 4140, 1095, 375, QStringLiteral("退出"), none},
    };
}

// FrmUser is not a MasterListWindow and cannot call that class's protected notice, so this gives
// the same OK-only box with the shared title.
void notice(const QString& text) { MsgBox(text, MsgButtons::OkOnly, MsgIcon::None, MasterListWindow::BoxTitle()); }

} // namespace

FrmUser::FrmUser(QWidget* parent) : VbForm(parent)
{
    setWindowTitle(QStringLiteral("登录用户管理"));
    setClientSizeTwips(6240, 4740);
    buildControls(userControls());
    // All three password boxes echo asterisks.
    for (const char* name : {"Txt_Oldcode", "Txt_Newcode", "TxtNewcode"})
        control<VbTextBox>(QString::fromLatin1(name))->setPasswordChar(QLatin1Char('*'));
    auto* picture = control<VbPictureBox>(QStringLiteral("Picture1"));
    picture->setPicture(LedgerPicture(picture->size()));
    connect(control<VbCommandButton>(QStringLiteral("Btn_Change")), &VbCommandButton::Click, this,
            &FrmUser::Btn_Change_Click);
    connect(control<VbCommandButton>(QStringLiteral("Btn_Adduser")), &VbCommandButton::Click, this,
            &FrmUser::Btn_Adduser_Click);
    connect(control<VbCommandButton>(QStringLiteral("Command2")), &VbCommandButton::Click, this,
            &FrmUser::Command2_Click);
    // Runs last, after every control it touches has been built.
    Form_Load();
}

FrmUser::~FrmUser() = default;

void FrmUser::openUserRecordset()
{
    // The name is passed as a parameter. A null result means the query failed, and each caller
    // returns at once on it.
    user_ = RunSql(QStringLiteral("select * from userMin where 用户名 = ?"), {ModulePubvar::CurrentUser});
}

void FrmUser::closeUserRecordset()
{
    // Tolerates a null or already closed set and always leaves user_ null, so several close paths
    // can run one after another.
    if (user_ && user_->isOpen())
        user_->close();
    user_.reset();
}

void FrmUser::Form_Load()
{
    openUserRecordset();
    if (!user_)
        return; // RunSql has shown why
    try {
        // No row for the logged-in name: the name label stays empty.
        if (user_->eof()) {
            notice(QStringLiteral("没有这个用户"));
            return;
        }
        control<VbLabel>(QStringLiteral("Lbl_User"))->setCaption(user_->text(QStringLiteral("用户名")));
    } catch (const std::exception& e) {
        notice(QStringLiteral("数据读取失败：") + QString::fromUtf8(e.what()));
    }
}

void FrmUser::Btn_Change_Click()
{
    // After the login-users window this set has been closed and reset, so it is opened again here.
    if (!user_ || !user_->isOpen())
        openUserRecordset();
    if (!user_)
        return; // RunSql has shown why
    auto* oldBox = control<VbTextBox>(QStringLiteral("Txt_Oldcode"));
    // Both new entries are compared as typed, so "abc " and "abc" count as different. The stored
    // password is built from the TrimBlanks form.
    const QString newCode = control<VbTextBox>(QStringLiteral("Txt_Newcode"))->text();
    const QString confirm = control<VbTextBox>(QStringLiteral("TxtNewcode"))->text();
    try {
        // The user's row may have been deleted in the login-users window.
        user_->moveFirst();
        if (user_->eof()) {
            notice(QStringLiteral("没有这个用户"));
            return;
        }
        // The old password is checked before the two new entries are compared. On a mismatch,
        // focus goes back to the old-password box.
        if (!UserPasswords::PasswordMatches(TrimBlanks(oldBox->text()), user_->text(QStringLiteral("密码")))) {
            notice(QStringLiteral("旧密码错误，请重输！"));
            oldBox->setFocusToBox();
            return;
        }
        if (newCode != confirm) {
            notice(QStringLiteral("两次输入的新密码不一致！"));
            return;
        }
        user_->setField(QStringLiteral("密码"), UserPasswords::StoredPassword(TrimBlanks(newCode)));
        user_->update();
    } catch (const std::exception& e) {
        // Drops the pending field change, so the set is not left in the middle of an edit.
        user_->cancelUpdate();
        notice(QStringLiteral("数据保存失败：") + QString::fromUtf8(e.what()));
        return;
    }
    // Success uses AppTitle, not the master-data box title.
    MsgBox(QStringLiteral("密码修改成功"), MsgButtons::OkOnly, MsgIcon::None, AppTitle());
}

void FrmUser::Btn_Adduser_Click()
{
    // This set is closed before the modal window opens on the same table. showModal returns only
    // when that window closes, and the set stays closed until the next change.
    closeUserRecordset();
    FrmAddUser users(this);
    users.showModal();
}

void FrmUser::Command2_Click()
{
    closeUserRecordset();
    // Unload leads to closeEvent, which calls closeUserRecordset again and finds nothing left to
    // close.
    Unload();
}

void FrmUser::Form_Unload() { closeUserRecordset(); }

// The close box and Unload() both end here.
void FrmUser::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    VbForm::closeEvent(event);
}
