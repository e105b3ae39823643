// The login-users window and the own-password window: passwords are stored as
// hashes and never shown; the administrator is guarded in the users window.
#include "data/ModulePubvar.h"
#include "data/PasswordHash.h"
#include "data/Recordset.h"
#include "masterdata/FrmAddUser.h"
#include "masterdata/FrmUser.h"
#include "platform/forms/VbLabel.h"
#include "support/QtPrinters.h"
#include "support/TempProgramDir.h"
#include "WindowDriver.h"

#include <QLineEdit>
#include <QTimer>

namespace {

const QString kAdminPassword = QString::fromLatin1(TempProgramDir::kAdminPassword);

class UserWindowsTest : public ::testing::Test {
protected:
    void addUser(const QString& name, const QString& password)
    {
        // Writes straight to the table, not through a window. An empty password binds a Null
        // QString instead of a hash, and Rows turns that Null into an empty text, so
        // storedPassword reads it as empty.
        program.db().execute(QStringLiteral("insert into userMin (用户名, 密码) values (?, ?)"),
                             {name, password.isEmpty() ? QString() : HashPassword(password)});
    }
    QStringList names()
    {
        // The order by 编号 keeps rows in insertion order, so the admin row from the fixture's
        // database comes first and later users follow in the order they were added.
        return Column(program.db(), QStringLiteral("select 用户名 from userMin order by 编号"));
    }
    QString storedPassword(const QString& name)
    {
        // value(0) yields an empty text when no row matches. A missing user therefore reads the
        // same as a user with an empty or Null password.
        return Column(program.db(), QStringLiteral("select 密码 from userMin where 用户名 = ?"), {name}).value(0);
    }
    // Nothing stored, listed, shown in clear in a box or a label, or told in a
    // message holds one of the given passwords.
    void expectNoClearText(const QStringList& passwords, const VbForm& window)
    {
        // Collects every text the table, the window or a message box could show. Any of them
        // holding a password in clear fails the test.
        QStringList seen;
        // select * takes every column of userMin, so a clear password in a column the tests never
        // name is still caught.
        for (const QStringList& row : Rows(program.db(), QStringLiteral("select * from userMin")))
            seen << row;
        // findChild returns null when the window has no grid, so the own-password window is
        // checked without one. Row 0, the header, is included.
        if (auto* grid = window.findChild<VbFlexGrid*>()) {
            for (int r = 0; r < grid->rows(); ++r)
                for (int c = 0; c < grid->cols(); ++c)
                    seen << grid->textMatrix(r, c);
        }
        // Label captions are checked because the own-password window shows the user in a label.
        for (auto* label : window.findChildren<VbLabel*>())
            seen << label->caption();
        for (auto* line : window.findChildren<QLineEdit*>()) {
            // Only boxes with Normal echo are read. Masked password boxes are expected to hold
            // what was typed and are skipped.
            if (line->echoMode() == QLineEdit::Normal)
                seen << line->text();
        }
        // Only boxes shown since the last program.boxes.clear() are in this list, so earlier
        // messages are not checked.
        seen << program.boxes.texts();
        // The check is by substring, so a password embedded in a longer message or stored text
        // also fails.
        for (const QString& p : passwords) {
            for (const QString& s : seen)
                EXPECT_FALSE(s.contains(p)) << "clear text " << p.toStdString() << " in " << s.toStdString();
        }
    }

    TempProgramDir program;
};

// ---------------------------------------------------------------------------
// FrmAddUser

class AddUserWindowTest : public UserWindowsTest {
protected:
    // Boxes shown while the window loads are cleared, so each test sees only the boxes its own
    // clicks raise.
    void open()
    {
        window = std::make_unique<FrmAddUser>();
        ShowWindow(*window);
        program.boxes.clear();
    }
    // TypeText selects all, deletes and then commits through the input method. Each call replaces
    // what the box held, and an empty text leaves the box empty.
    void type(const QString& name, const QString& password)
    {
        TypeText(*window, QStringLiteral("username"), name);
        TypeText(*window, QStringLiteral("psw"), password);
    }
    std::unique_ptr<FrmAddUser> window;
};

TEST_F(AddUserWindowTest, GridShowsNamesAndOnlyWhetherThereIsAPassword)
{
    // Users added before open() are in the grid when it loads. Admin is already in the fixture's
    // database, so the grid lists three names.
    addUser(QStringLiteral("张三"), QStringLiteral("zs-secret"));
    addUser(QStringLiteral("nopass"), QString());
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("用户信息管理"));
    EXPECT_EQ(window->grid()->textMatrix(0, 0), QStringLiteral("用户名"));
    EXPECT_EQ(window->grid()->textMatrix(0, 1), QStringLiteral("用户密码"));
    EXPECT_EQ(GridColumn(window->grid(), 0), (QStringList{QStringLiteral("admin"), QStringLiteral("张三"), QStringLiteral("nopass")}));
    // Any stored hash shows as six asterisks. The Null password of "nopass" shows as an empty
    // cell, so the grid tells only whether a password exists.
    EXPECT_EQ(GridColumn(window->grid(), 1), (QStringList{QStringLiteral("******"), QStringLiteral("******"), QString()}));
    expectNoClearText({kAdminPassword, QStringLiteral("zs-secret")}, *window);
}

TEST_F(AddUserWindowTest, RowClickTakesTheNameAndEmptiesThePassword)
{
    addUser(QStringLiteral("张三"), QStringLiteral("zs-secret"));
    open();
    TypeText(*window, QStringLiteral("psw"), QStringLiteral("typed"));
    // Row 0 is the header and row 1 is admin, so row 2 is 张三. The typed password is emptied rather
    // than filled from the stored hash.
    ClickGridRow(window->grid(), 2);
    EXPECT_EQ(BoxText(*window, QStringLiteral("username")), QStringLiteral("张三"));
    EXPECT_EQ(BoxText(*window, QStringLiteral("psw")), QString());
    // Clicking the header row copies its caption 用户名 into the name box and raises no box.
    ClickGridRow(window->grid(), 0);
    EXPECT_EQ(BoxText(*window, QStringLiteral("username")), QStringLiteral("用户名"));
    EXPECT_EQ(BoxText(*window, QStringLiteral("psw")), QString());
    EXPECT_TRUE(program.boxes.texts().isEmpty());
    // Row 1 is admin. After selecting it, neither the admin password nor 张三's may appear anywhere.
    ClickGridRow(window->grid(), 1);
    expectNoClearText({kAdminPassword, QStringLiteral("zs-secret")}, *window);
    ClickButton(*window, QStringLiteral("Btn_Add"));
    EXPECT_EQ(BoxText(*window, QStringLiteral("username")), QString());
}

TEST_F(AddUserWindowTest, PasswordBoxMasksWhatIsTyped)
{
    open();
    // The cast gives null if the box edits through something other than a QLineEdit, and the
    // assertion stops the test there.
    auto* editor = qobject_cast<QLineEdit*>(window->control<VbTextBox>(QStringLiteral("psw"))->editWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_NE(editor->echoMode(), QLineEdit::Normal);
}

TEST_F(AddUserWindowTest, NewUserIsStoredTrimmedWithAHashOfTheTrimmedPassword)
{
    open();
    type(QStringLiteral(" 李四 "), QStringLiteral("  ls pass  "));
    ClickButton(*window, QStringLiteral("Command1"));
    // The boxes answer OK, so a question is followed by the success box. The question quotes the
    // name as typed, blanks included: "是否增加" + " 李四 " + "用户？".
    ASSERT_EQ(program.boxes.texts(), (QStringList{QStringLiteral("是否增加 李四 用户？"), QStringLiteral("数据保存成功！")}));
    EXPECT_EQ(program.boxes.shown().constFirst().icon, MsgIcon::Question);
    EXPECT_EQ(program.boxes.shown().constFirst().title, QStringLiteral("澄川票据打印"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("admin"), QStringLiteral("李四")}));
    const QString hash = storedPassword(QStringLiteral("李四"));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("ls pass"), hash));
    // The hash is of the trimmed password "ls pass", so the untrimmed text must not verify.
    EXPECT_FALSE(VerifyPassword(QStringLiteral("  ls pass  "), hash));
    EXPECT_EQ(GridColumn(window->grid(), 1).last(), QStringLiteral("******"));
    EXPECT_EQ(window->KeyValueList().last(), QStringLiteral("李四"));
    // The stored name and key list are trimmed, but the name box keeps the blanks that were typed.
    EXPECT_EQ(BoxText(*window, QStringLiteral("username")), QStringLiteral(" 李四 "));
    expectNoClearText({QStringLiteral("ls pass")}, *window);
}

TEST_F(AddUserWindowTest, AnEmptyPasswordIsStoredEmptyAndShownEmpty)
{
    open();
    // A password of blanks trims to empty, so nothing is hashed and the grid cell stays empty.
    type(QStringLiteral("wang"), QStringLiteral("   "));
    ClickButton(*window, QStringLiteral("Command1"));
    EXPECT_EQ(storedPassword(QStringLiteral("wang")), QString());
    EXPECT_EQ(GridColumn(window->grid(), 1).last(), QString());
}

TEST_F(AddUserWindowTest, ChangeSetsTheHashOfTheNewPasswordIgnoringLetterCaseOfTheName)
{
    addUser(QStringLiteral("Bob"), QStringLiteral("old"));
    open();
    // "bob" finds the stored "Bob" regardless of case, so this is a change, not an add. The stored
    // name keeps its spelling "Bob", and " new " is trimmed to "new" before hashing.
    type(QStringLiteral("bob"), QStringLiteral(" new "));
    ClickButton(*window, QStringLiteral("Command1"));
    ASSERT_EQ(program.boxes.texts(), (QStringList{QStringLiteral("是否修改bob密码？"), QStringLiteral("数据保存成功！")}));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("admin"), QStringLiteral("Bob")}));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("new"), storedPassword(QStringLiteral("Bob"))));

    // An empty password box takes the password away.
    program.boxes.clear();
    type(QStringLiteral("Bob"), QString());
    ClickButton(*window, QStringLiteral("Command1"));
    EXPECT_EQ(storedPassword(QStringLiteral("Bob")), QString());
    EXPECT_EQ(GridColumn(window->grid(), 1).last(), QString());
}

TEST_F(AddUserWindowTest, TheAdministratorCanBeNeitherAddedChangedNorDeleted)
{
    // The admin hash is read before any attempt so the end can prove that no spelling altered it.
    const QString adminHash = storedPassword(QStringLiteral("admin"));
    open();
    for (const char* typed : {"admin", "Admin", " admin", "ADMIN ", " aDmIn "}) {
        program.boxes.clear();
        type(QString::fromUtf8(typed), QStringLiteral("hijack"));
        ClickButton(*window, QStringLiteral("Command1"));
        EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("超级管理员已经存在，请重输！")}) << typed;

        program.boxes.clear();
        // Only the next box is answered Cancel. The delete then stops at its question, and the
        // refusal box must not appear.
        program.boxes.setNextAnswer(MsgResult::Cancel);
        // The delete uses the name still left in the box by type(). The question quotes it raw,
        // e.g. "是否删除 " + " aDmIn " + " 记录？".
        ClickButton(*window, QStringLiteral("Btn_Delete"));
        EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("是否删除 ") + QString::fromUtf8(typed) + QStringLiteral(" 记录？")});

        program.boxes.clear();
        ClickButton(*window, QStringLiteral("Btn_Delete"));
        EXPECT_EQ(program.boxes.texts(), (QStringList{QStringLiteral("是否删除 ") + QString::fromUtf8(typed) + QStringLiteral(" 记录？"),
                                                      QStringLiteral("超级管理员，不能删！")})) << typed;
    }
    EXPECT_EQ(names(), QStringList{QStringLiteral("admin")});
    EXPECT_EQ(storedPassword(QStringLiteral("admin")), adminHash);
}

TEST_F(AddUserWindowTest, EmptyNameIsRefused)
{
    open();
    for (const char* typed : {"", "   "}) {
        program.boxes.clear();
        type(QString::fromLatin1(typed), QStringLiteral("x"));
        ClickButton(*window, QStringLiteral("Command1"));
        EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("用户名不能为空！")}) << '"' << typed << '"';
    }
    EXPECT_EQ(names(), QStringList{QStringLiteral("admin")});
}

// A name that differs from a stored one only in letter case or outer blanks
// is that user (the login would take it for them), never a second row.
TEST_F(AddUserWindowTest, ANameInAnotherSpellingIsTheUserAlreadyStored)
{
    addUser(QStringLiteral("Bob"), QStringLiteral("old"));
    open();
    // " carol" is stored trimmed as "carol" and is later matched by "Carol  ".
    type(QStringLiteral(" carol"), QStringLiteral("c1"));
    ClickButton(*window, QStringLiteral("Command1"));
    ASSERT_EQ(names(), (QStringList{QStringLiteral("admin"), QStringLiteral("Bob"), QStringLiteral("carol")}));

    // Each spelling must bring the change question rather than the add question. The names list at
    // the end proves no second row was made.
    for (const char* typed : {" bob", "BOB ", "Carol  "}) {
        program.boxes.clear();
        type(QString::fromLatin1(typed), QStringLiteral("new"));
        ClickButton(*window, QStringLiteral("Command1"));
        EXPECT_EQ(program.boxes.texts().value(0), QStringLiteral("是否修改") + QString::fromLatin1(typed) + QStringLiteral("密码？"));
    }
    EXPECT_EQ(names(), (QStringList{QStringLiteral("admin"), QStringLiteral("Bob"), QStringLiteral("carol")}));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("new"), storedPassword(QStringLiteral("Bob"))));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("new"), storedPassword(QStringLiteral("carol"))));

    // The delete finds the user the same way.
    program.boxes.clear();
    // The delete trims and ignores case just as the save does, so " BOB" removes "Bob".
    type(QStringLiteral(" BOB"), QString());
    ClickButton(*window, QStringLiteral("Btn_Delete"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("admin"), QStringLiteral("carol")}));
}

TEST_F(AddUserWindowTest, DeleteRemovesTheUserAndAnEmptyTableStillAsks)
{
    addUser(QStringLiteral("甲"), QStringLiteral("1"));
    // Admin is removed first so that deleting 甲 leaves the table empty.
    program.db().execute(QStringLiteral("delete from userMin where 用户名 = 'admin'"));
    open();
    type(QStringLiteral("甲"), QString());
    ClickButton(*window, QStringLiteral("Btn_Delete"));
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("是否删除 甲 记录？")});
    EXPECT_TRUE(names().isEmpty());
    // Only the header row remains in the grid, and the key list is empty.
    EXPECT_EQ(window->grid()->rows(), 1);
    EXPECT_TRUE(window->KeyValueList().isEmpty());

    program.boxes.clear();
    // The name box still holds 甲, so the question is asked again before the window finds there is
    // no such row.
    ClickButton(*window, QStringLiteral("Btn_Delete"));
    EXPECT_EQ(program.boxes.texts(), (QStringList{QStringLiteral("是否删除 甲 记录？"),
                                                  QStringLiteral("数据库中没有相应的记录！")}));
}

TEST_F(AddUserWindowTest, APartOfANameIsANewUser)
{
    addUser(QStringLiteral("zhangsan"), QStringLiteral("1"));
    open();
    // Matching is on the whole name. "zhang" is not taken for "zhangsan", so a third user is
    // added.
    type(QStringLiteral("zhang"), QStringLiteral("2"));
    ClickButton(*window, QStringLiteral("Command1"));
    EXPECT_EQ(program.boxes.texts().value(0), QStringLiteral("是否增加zhang用户？"));
    EXPECT_EQ(names().size(), 3);
}

// ---------------------------------------------------------------------------
// FrmUser

class OwnPasswordWindowTest : public UserWindowsTest {
protected:
    void open(const QString& user)
    {
        // CurrentUser is set before the window is made, so the window sees that user.
        ModulePubvar::CurrentUser = user;
        window = std::make_unique<FrmUser>();
        ShowWindow(*window);
    }
    void type(const QString& oldCode, const QString& newCode, const QString& confirm)
    {
        TypeText(*window, QStringLiteral("Txt_Oldcode"), oldCode);
        TypeText(*window, QStringLiteral("Txt_Newcode"), newCode);
        TypeText(*window, QStringLiteral("TxtNewcode"), confirm);
    }
    QString shownUser() const { return window->control<VbLabel>(QStringLiteral("Lbl_User"))->caption(); }
    std::unique_ptr<FrmUser> window;
};

TEST_F(OwnPasswordWindowTest, ShowsTheUserAsStored)
{
    // "ADMIN" finds the stored "admin" regardless of case, and the label shows the name as stored.
    open(QStringLiteral("ADMIN"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("登录用户管理"));
    EXPECT_EQ(shownUser(), QStringLiteral("admin"));
    EXPECT_TRUE(program.boxes.texts().isEmpty());
    for (const char* name : {"Txt_Oldcode", "Txt_Newcode", "TxtNewcode"}) {
        auto* editor = qobject_cast<QLineEdit*>(window->control<VbTextBox>(QString::fromLatin1(name))->editWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_NE(editor->echoMode(), QLineEdit::Normal) << name;
    }
}

TEST_F(OwnPasswordWindowTest, AnUnknownUserIsToldAndCannotChangeAPassword)
{
    // A name holding quotes is looked up as one whole value and matches no row. The window reports
    // the missing user and leaves the label empty.
    open(QStringLiteral("nobody' or '1'='1"));
    ASSERT_EQ(program.boxes.texts(), QStringList{QStringLiteral("没有这个用户")});
    EXPECT_EQ(program.boxes.shown().constFirst().title, QStringLiteral("澄川票据打印"));
    EXPECT_EQ(shownUser(), QString());
    program.boxes.clear();
    type(kAdminPassword, QStringLiteral("x"), QStringLiteral("x"));
    ClickButton(*window, QStringLiteral("Btn_Change"));
    // The change is refused with the same message, and the admin hash still verifies the old
    // password.
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("没有这个用户")});
    EXPECT_TRUE(VerifyPassword(kAdminPassword, storedPassword(QStringLiteral("admin"))));
}

TEST_F(OwnPasswordWindowTest, ChangeChecksTheTrimmedOldPasswordAndStoresTheNewHash)
{
    open(QStringLiteral("admin"));
    // The old password is accepted with outer blanks. The new password and its confirmation are
    // compared as typed, but the stored hash verifies the trimmed "Pw-2026".
    type(QStringLiteral(" ") + kAdminPassword + QStringLiteral(" "), QStringLiteral(" Pw-2026 "), QStringLiteral(" Pw-2026 "));
    ClickButton(*window, QStringLiteral("Btn_Change"));
    ASSERT_EQ(program.boxes.texts(), QStringList{QStringLiteral("密码修改成功")});
    // The title is compared with AppTitle() here, while other tests compare it with the literal
    // title text.
    EXPECT_EQ(program.boxes.shown().constFirst().title, AppTitle());
    EXPECT_TRUE(VerifyPassword(QStringLiteral("Pw-2026"), storedPassword(QStringLiteral("admin"))));
    EXPECT_EQ(BoxText(*window, QStringLiteral("Txt_Newcode")), QStringLiteral(" Pw-2026 "));
    expectNoClearText({QStringLiteral("Pw-2026"), kAdminPassword}, *window);
}

TEST_F(OwnPasswordWindowTest, RefusalsLeaveThePasswordAndTheBoxes)
{
    // Each case gives the three texts, the expected refusal, and whether focus must move back to
    // the old-password box.
    const struct {
        const char* oldCode;
        const char* newCode;
        const char* confirm;
        const char* message;
        bool focusOnOld;
    } cases[] = {
        {"wrong", "a", "a", "旧密码错误，请重输！", true},
        {"6180", "a", "a", "旧密码错误，请重输！", true},
        {"", "a", "a", "旧密码错误，请重输！", true},
        {"6179", "abc", "abc ", "两次输入的新密码不一致！", false}, // new ones are not trimmed
        {"6179", "abc", "ABC", "两次输入的新密码不一致！", false},
    };
    open(QStringLiteral("admin"));
    const QString before = storedPassword(QStringLiteral("admin"));
    for (const auto& c : cases) {
        program.boxes.clear();
        type(QString::fromUtf8(c.oldCode), QString::fromUtf8(c.newCode), QString::fromUtf8(c.confirm));
        // Focus is put on the confirm box first, so that focus found on the old box afterwards
        // proves the window moved it there.
        window->control<VbTextBox>(QStringLiteral("TxtNewcode"))->setFocusToBox();
        ClickButton(*window, QStringLiteral("Btn_Change"));
        EXPECT_EQ(program.boxes.texts(), QStringList{QString::fromUtf8(c.message)}) << c.oldCode << "/" << c.confirm;
        EXPECT_EQ(storedPassword(QStringLiteral("admin")), before);
        // After a refusal the boxes keep what was typed.
        EXPECT_EQ(BoxText(*window, QStringLiteral("Txt_Oldcode")), QString::fromUtf8(c.oldCode));
        EXPECT_EQ(BoxText(*window, QStringLiteral("TxtNewcode")), QString::fromUtf8(c.confirm));
        // Focus is checked only for a wrong old password. A mismatch of the new passwords leaves
        // focus unchecked.
        if (c.focusOnOld) {
            EXPECT_TRUE(window->control<VbTextBox>(QStringLiteral("Txt_Oldcode"))->hasFocusInBox()) << c.oldCode;
        }
    }
}

TEST_F(OwnPasswordWindowTest, AnEmptyNewPasswordIsAcceptedAndThenTheOldOneIsEmpty)
{
    open(QStringLiteral("admin"));
    // Both new texts are empty and equal, so the change goes through and stores an empty password
    // rather than a hash.
    type(kAdminPassword, QString(), QString());
    ClickButton(*window, QStringLiteral("Btn_Change"));
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("密码修改成功")});
    EXPECT_EQ(storedPassword(QStringLiteral("admin")), QString());

    program.boxes.clear();
    // Two blanks trim to empty, which matches the now empty stored password, so the change
    // succeeds.
    type(QStringLiteral("  "), QStringLiteral("back"), QStringLiteral("back"));
    ClickButton(*window, QStringLiteral("Btn_Change"));
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("密码修改成功")});
    EXPECT_TRUE(VerifyPassword(QStringLiteral("back"), storedPassword(QStringLiteral("admin"))));
}

// Drives the users window that the own-password window opens modally.
void WithUsersWindow(const std::function<void(FrmAddUser&)>& act)
{
    // ClickButton on Btn_Adduser blocks while the modal users window runs its own loop. The
    // zero-delay timer fires inside that loop, once the window is open.
    QTimer::singleShot(0, [act] {
        auto* users = qobject_cast<FrmAddUser*>(QApplication::activeModalWidget());
        if (!users) {
            ADD_FAILURE() << "the users window is not open";
            // If some other modal dialog is open instead, rejecting it ends the loop so the
            // blocked click returns.
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                other->reject();
            return;
        }
        act(*users);
        // Closing with Btn_exit ends the modal loop, which lets the test go on after its click.
        ClickButton(*users, QStringLiteral("Btn_exit"));
    });
}

TEST_F(OwnPasswordWindowTest, AChangeMadeInTheUsersWindowIsTheOldPasswordNext)
{
    addUser(QStringLiteral("op"), QStringLiteral("first"));
    open(QStringLiteral("op"));
    WithUsersWindow([](FrmAddUser& users) {
        EXPECT_EQ(users.windowTitle(), QStringLiteral("用户信息管理"));
        // setText fills the boxes directly instead of typing through the input method.
        users.control<VbTextBox>(QStringLiteral("username"))->setText(QStringLiteral("op"));
        users.control<VbTextBox>(QStringLiteral("psw"))->setText(QStringLiteral("second"));
        ClickButton(users, QStringLiteral("Command1"));
    });
    ClickButton(*window, QStringLiteral("Btn_Adduser"));
    // After the users window closes, the own-password window holds no recordset. The next change
    // reads the password anew, so "first" is refused and "second" is accepted.
    EXPECT_EQ(window->UserRecordset(), nullptr);
    EXPECT_TRUE(window->isVisible());

    program.boxes.clear();
    type(QStringLiteral("first"), QStringLiteral("third"), QStringLiteral("third"));
    ClickButton(*window, QStringLiteral("Btn_Change"));
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("旧密码错误，请重输！")});

    program.boxes.clear();
    type(QStringLiteral("second"), QStringLiteral("third"), QStringLiteral("third"));
    ClickButton(*window, QStringLiteral("Btn_Change"));
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("密码修改成功")});
    EXPECT_TRUE(VerifyPassword(QStringLiteral("third"), storedPassword(QStringLiteral("op"))));
}

TEST_F(OwnPasswordWindowTest, AUserDeletedInTheUsersWindowCannotChangeThePassword)
{
    addUser(QStringLiteral("op"), QStringLiteral("first"));
    open(QStringLiteral("op"));
    WithUsersWindow([](FrmAddUser& users) {
        users.control<VbTextBox>(QStringLiteral("username"))->setText(QStringLiteral("op"));
        // The delete question is answered OK, so "op" is removed while its own window stays open.
        // A later change finds no such user.
        ClickButton(users, QStringLiteral("Btn_Delete"));
    });
    ClickButton(*window, QStringLiteral("Btn_Adduser"));
    program.boxes.clear();
    type(QStringLiteral("first"), QStringLiteral("x"), QStringLiteral("x"));
    ClickButton(*window, QStringLiteral("Btn_Change"));
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("没有这个用户")});
    EXPECT_FALSE(names().contains(QStringLiteral("op")));
}

TEST_F(OwnPasswordWindowTest, ExitClosesTheWindowAndItsRecordset)
{
    open(QStringLiteral("admin"));
    ASSERT_NE(window->UserRecordset(), nullptr);
    // Command2 closes the window, and its recordset is released along with it.
    ClickButton(*window, QStringLiteral("Command2"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->UserRecordset(), nullptr);
}

} // namespace
