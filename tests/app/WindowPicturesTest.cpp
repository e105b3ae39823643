// The pictures of the shell's windows in the project's documentation
// (docs/*.png), each with realistic values. Made on a real display:
//   scripts/screenshots.sh
#include "app/FrmContact.h"
#include "app/HelpViewer.h"
#include "app/frmEnter.h"
#include "app/frmMain.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/PasswordHash.h"
#include "masterdata/FrmAccount.h"
#include "masterdata/FrmAddUser.h"
#include "masterdata/FrmBillClass.h"
#include "masterdata/FrmPurpose.h"
#include "masterdata/FrmUser.h"
#include "platform/services/Clock.h"
#include "support/TempProgramDir.h"
#include "tools/frmCalender.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Fixture that prepares a temporary program directory with a pinned clock, "admin" as the
// operator, the image and help assets, four payees and one extra user, so each window is pictured
// with the same contents on every run.
class WindowPictures : public ::testing::Test {
protected:
    WindowPictures()
    {
        // Pinning the clock makes every date and time shown in the pictures the same on each run;
        // the destructor passes a default QDateTime back to Clock::SetFixed.
        Clock::SetFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        ModulePubvar::CurrentUser = QStringLiteral("admin");
        ModulePubvar::FillMoneyUnitChars();
        // Copies the source tree's images and help assets into the temporary program directory,
        // where HelpViewer's open("index.html") below looks for the help page.
        CopyFolder(QStringLiteral("images"));
        CopyFolder(QStringLiteral("help"));
        DbConnection& db = dir.db();
        // Each row is account number, bank, full name and short name, in the order of the INSERT's
        // first four columns; the identity number, address and remark columns get empty strings.
        const char* payees[][4] = {
            {"1100 1020 3040 5060", "中国建设银行北京海淀支行", "北京华联建筑工程有限公司", "华联建筑"},
            {"0200 0045 0900 1234 567", "中国工商银行上海分行营业部", "上海东方机电设备有限公司", "东方机电"},
            {"6227 0012 3456 7890", "中国农业银行广州天河支行", "广州市明达贸易有限公司", "明达贸易"},
            {"3100 8899 0011 2233", "交通银行杭州西湖支行", "杭州西湖印刷厂", "西湖印刷"},
        };
        for (const auto& p : payees)
            db.execute(QStringLiteral("INSERT INTO payee (收款人帐号, 收款人开户银行, 收款人全称, 收款人简称, 身份证, 地址, 备注) "
                                      "VALUES (?, ?, ?, ?, '', '', '')"),
                       {QString::fromUtf8(p[0]), QString::fromUtf8(p[1]), QString::fromUtf8(p[2]), QString::fromUtf8(p[3])});
        // The password goes through HashPassword so the users window lists a second user whose row
        // holds a hashed password rather than clear text.
        db.execute(QStringLiteral("INSERT INTO userMin (用户名, 密码) VALUES (?, ?)"),
                   {QStringLiteral("zhangkj"), HashPassword(QStringLiteral("2468"))});
    }
    ~WindowPictures() override { Clock::SetFixed(QDateTime()); }

    // Shows the widget, runs pending events and waits 200 ms so layout and painting settle, then
    // grabs it into docs/<name>.png under the source directory, making the docs folder if needed.
    // A failed ASSERT_TRUE returns only from Save, so the test goes on to the next window.
    static void Save(QWidget& w, const char* name)
    {
        w.show();
        QApplication::processEvents();
        QTest::qWait(200);
        const QString path = QDir(QStringLiteral(BP_SOURCE_DIR)).filePath(QStringLiteral("docs/%1.png").arg(name));
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(w.grab().save(path)) << path.toStdString();
    }

    TempProgramDir dir;

private:
    // Copies only the plain files directly inside assets/<name>, since QDir::Files leaves
    // subfolders out; the result of each QFile::copy is not checked.
    void CopyFolder(const QString& name)
    {
        const QDir from(QStringLiteral(BP_SOURCE_DIR "/assets/") + name);
        QDir(dir.path()).mkpath(name);
        for (const QString& file : from.entryList(QDir::Files))
            QFile::copy(from.filePath(file), QDir(dir.path()).filePath(name + QLatin1Char('/') + file));
    }
};

// The DISABLED_ prefix keeps gtest from running this by default; it runs only with
// --gtest_also_run_disabled_tests. Each window lives in its own block, so it is destroyed before
// the next one is built.
TEST_F(WindowPictures, DISABLED_SaveShellWindowPictures)
{
    {
        frmEnter login;
        Save(login, "login-window");
    }
    {
        frmMain main;
        // Maximized first so the main window is pictured at screen size; the show() in Save keeps
        // that window state.
        main.showMaximized();
        Save(main, "main-window");
    }
    {
        FrmAccount accounts;
        Save(accounts, "accounts-window");
    }
    {
        FrmPurpose purposes;
        Save(purposes, "purposes-window");
    }
    {
        FrmBillClass kinds;
        Save(kinds, "bill-kinds-window");
    }
    {
        FrmUser password;
        Save(password, "password-window");
    }
    {
        FrmAddUser users;
        Save(users, "users-window");
    }
    {
        frmCalender calendar;
        Save(calendar, "calendar-window");
    }
    {
        FrmContact contact;
        Save(contact, "contact-window");
    }
    {
        HelpViewer help;
        // Loads the copied help index page; the resize gives the picture a fixed size of 900 by
        // 640 pixels.
        help.open(QStringLiteral("index.html"));
        help.resize(900, 640);
        Save(help, "help-viewer");
    }
}

} // namespace
