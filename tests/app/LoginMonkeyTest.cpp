// Random, repeatable operator actions on the login window, with a sound, a
// missing, a garbage and a foreign database: nothing typed or clicked ends
// the program, and failures come as boxes.
#include "app/frmEnter.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"
#include "support/HeldDatabaseOpen.h"
#include "support/Monkey.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class LoginMonkeyTest : public ::testing::Test {
protected:
    QWidget* open()
    {
        window = std::make_unique<frmEnter>();
        window->show();
        UntilDatabaseOpened();
        return window.get();
    }

    void runMonkey(unsigned seed, int steps)
    {
        Monkey monkey(seed, dir.boxes);
        monkey.setClosers({QStringLiteral("Lbl_Cancel"), QStringLiteral("Lbl_Close")});
        monkey.setReopen([this] { return open(); });
        QWidget* last = monkey.run(window.get(), steps);
        ASSERT_NE(last, nullptr) << monkey.trail().toStdString();
        EXPECT_TRUE(last->isVisible()) << monkey.trail().toStdString();
    }

    void clickLogin() { QTest::mouseClick(window->Lbl_Login, Qt::LeftButton); }

    TempProgramDir dir;
    std::unique_ptr<frmEnter> window;
};

TEST_F(LoginMonkeyTest, HostileNamesAndPasswordsNeverEndTheWindow)
{
    open();
    runMonkey(4101, 200);
    EXPECT_EQ(DatabaseProblem(dir.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey)), QString());
}

TEST_F(LoginMonkeyTest, WithoutADatabaseEveryLoginIsABox)
{
    ModulePubvar::DbConnection.reset();
    ASSERT_TRUE(QFile::remove(dir.databasePath()));
    dir.boxes.clear();
    open();
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("初始化数据失败！")});
    dir.boxes.clear();
    clickLogin();
    ASSERT_EQ(dir.boxes.texts().size(), 2);
    EXPECT_TRUE(dir.boxes.texts().at(0).startsWith(QStringLiteral("查询错误：")));
    EXPECT_TRUE(window->isVisible());
    runMonkey(4202, 100);
    EXPECT_FALSE(QFile::exists(dir.databasePath()));
}

TEST_F(LoginMonkeyTest, ADatabaseFileOverwrittenWithGarbageRefusesTheLoginWithABox)
{
    open();
    {
        QFile file(dir.databasePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(QByteArray(int(file.size()), '\x01')), file.size());
    }
    dir.boxes.clear();
    clickLogin(); // the right name and password, prefilled
    ASSERT_FALSE(dir.boxes.texts().isEmpty());
    EXPECT_TRUE(dir.boxes.texts().at(0).startsWith(QStringLiteral("查询错误："))) << dir.boxes.texts().join('\n').toStdString();
    EXPECT_TRUE(window->isVisible());
    runMonkey(4303, 100);
}

// A database of the program's kind whose users table lacks the password
// column (an older or foreign file with the same key): the login is refused
// with a box instead of an exception out of the click.
TEST_F(LoginMonkeyTest, AUsersTableWithoutItsPasswordColumnRefusesTheLoginWithABox)
{
    dir.db().execute(QStringLiteral("DROP TABLE userMin"));
    dir.db().execute(QStringLiteral("CREATE TABLE userMin (编号 INTEGER PRIMARY KEY, 用户名 TEXT, 口令 TEXT)"));
    dir.db().execute(QStringLiteral("INSERT INTO userMin (用户名, 口令) VALUES ('admin', '6179')"));
    open();
    dir.boxes.clear();
    clickLogin();
    const QStringList texts = dir.boxes.texts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.at(0).startsWith(QStringLiteral("查询错误："))) << texts.join('\n').toStdString();
    EXPECT_TRUE(window->isVisible());
}

} // namespace
