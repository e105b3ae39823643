// The database tool that the build runs to lay out a fresh program folder.
// These tests open its files the program's way (its own key derivation, not
// the test programs' quick one).
#include "app/frmEnter.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "platform/forms/VbLabel.h"
#include "support/HeldDatabaseOpen.h"
#include "support/KeyIterations.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString kTool = QStringLiteral(BP_BINARY_DIR "/tools/mkdb");

int runTool(const QString& path)
{
    QProcess p;
    p.start(kTool, {QStringLiteral("--if-missing"), path});
    if (!p.waitForFinished(60000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

class DatabaseTool : public ::testing::Test {
protected:
    ProgramKeyIterations programs;
};

TEST_F(DatabaseTool, CreatesAnEncryptedDatabaseWithTheMotherChequeTemplate)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("lib/ri2006.mdb");
    ASSERT_EQ(runTool(path), 0);

    // Readable by its owner only.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.startsWith("SQLite format 3")) << "the file must be encrypted";
    EXPECT_FALSE(bytes.contains("admin"));

    auto db = DbConnection::open(path, QStringLiteral("350146.2097"));
    const auto users = db->query("select 用户名, 密码 from userMin");
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users[0][0].toString(), "admin");
    EXPECT_TRUE(users[0][1].toString().startsWith("$argon2id$"));
    const auto templates = db->query("select 开户银行和支票类型, 状态, 打印机类型 from checkformat order by rowid");
    ASSERT_FALSE(templates.isEmpty());
    EXPECT_EQ(templates[0][0].toString(), "中国建设银行*现金支票");
    EXPECT_EQ(templates[0][1].toString(), "1");
    EXPECT_EQ(templates[0][2].toString(), "针式打印机_横向靠左进纸");
    EXPECT_THROW(DbConnection::open(path, QStringLiteral("wrong key")), DbError);
}

TEST_F(DatabaseTool, LeavesAnExistingDatabaseAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("lib/ri2006.mdb");
    ASSERT_EQ(runTool(path), 0);
    {
        auto db = DbConnection::open(path, QStringLiteral("350146.2097"));
        db->execute("insert into purpose(用途) values(?)", {"留下"});
    }
    ASSERT_EQ(runTool(path), 0);
    auto db = DbConnection::open(path, QStringLiteral("350146.2097"));
    EXPECT_EQ(db->query("select count(*) from purpose where 用途=?", {"留下"})[0][0].toInt(), 1);
}

TEST_F(DatabaseTool, TakesTheKeyAndPasswordFromTheSettingsBesideTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("lib")));
    QFile ini(dir.filePath("lib/settings.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[database]\nkey=another-key\n");
    ini.close();
    const QString path = dir.filePath("lib/ri2006.mdb");
    ASSERT_EQ(runTool(path), 0);
    EXPECT_THROW(DbConnection::open(path, QStringLiteral("350146.2097")), DbError);
    EXPECT_NO_THROW(DbConnection::open(path, QStringLiteral("another-key")));
}

// The file the tool makes (as the build lays out the program folder) opens
// at the program's start, in the background, and the built-in administrator
// logs in with the prefilled texts.
TEST_F(DatabaseTool, ItsFileOpensAtTheProgramsStartAndTheAdministratorLogsIn)
{
    TempProgramDir home; // the program's settings and state, put back afterwards
    ModulePubvar::DbConnection.reset();
    ASSERT_TRUE(QFile::remove(home.databasePath()));
    ASSERT_EQ(runTool(home.databasePath()), 0);

    frmEnter::StartOpeningDatabase();
    frmEnter w;
    w.show();
    UntilDatabaseOpened();
    QSignalSpy loggedIn(&w, &frmEnter::loggedIn);
    QTest::mouseClick(w.Lbl_Login, Qt::LeftButton);
    EXPECT_EQ(loggedIn.count(), 1);
    EXPECT_TRUE(home.boxes.shown().isEmpty()) << home.boxes.texts().join('|').toStdString();
}

} // namespace
