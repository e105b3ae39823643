// The database holds the records for anyone with the built-in key: whatever
// mode the program finds its file in (one an earlier version made, one
// copied in by hand), the file is its owner's alone once the program has
// opened it, and so are the log and its index the engine makes beside it.
#include "app/frmEnter.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "platform/forms/VbLabel.h"
#include "support/KilledWriter.h"
#include "support/TempProgramDir.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kKey = QString::fromLatin1(TempProgramDir::kDefaultKey);

struct stat statOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        st.st_mode = 01000; // no such file: no mode a test expects
    return st;
}

unsigned modeOf(const QString& path) { return statOf(path).st_mode & 07777; }

// The program starts on the file as it lies: the login window opens it and
// the administrator logs in.
void startAndLogIn(TempProgramDir& dir)
{
    frmEnter w;
    w.show();
    QSignalSpy spy(&w, &frmEnter::loggedIn);
    QTest::mouseClick(w.Lbl_Login, Qt::LeftButton);
    ASSERT_EQ(spy.count(), 1) << dir.boxes.texts().join('|').toStdString();
    ASSERT_TRUE(ModulePubvar::DbConnection && ModulePubvar::DbConnection->isOpen());
}

QStringList purposes()
{
    QStringList out;
    for (const QVariantList& row : ModulePubvar::DbConnection->query(QStringLiteral("select 用途 from purpose")))
        out << row.value(0).toString();
    return out;
}

struct FoundDatabase {
    const char* name;
    mode_t mode;
    bool logOfAKilledWriter; // a writer killed after its commit left its log and the log's index beside the file
};

class OwnerOnlyDatabaseTest : public ::testing::TestWithParam<FoundDatabase> {
protected:
    TempProgramDir dir;
};

TEST_P(OwnerOnlyDatabaseTest, IsTheOwnersAloneOnceTheProgramHasOpenedIt)
{
    const QString path = dir.databasePath();
    ModulePubvar::DbConnection.reset(); // the program is not running
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), GetParam().mode), 0);
    if (GetParam().logOfAKilledWriter) {
        ASSERT_TRUE(RunAndKillWriter(path, kKey, {QStringLiteral("insert into purpose (用途) values ('只在日志里')")}));
        // The engine gave them the database's mode.
        for (const char* suffix : {"-wal", "-shm"})
            ASSERT_EQ(modeOf(path + QLatin1String(suffix)), unsigned(GetParam().mode)) << suffix;
    }

    startAndLogIn(dir);
    ModulePubvar::DbConnection->execute(QStringLiteral("insert into purpose (用途) values ('打开之后')"));
    for (const char* suffix : {"", "-wal", "-shm"})
        EXPECT_EQ(modeOf(path + QLatin1String(suffix)), 0600u) << suffix;
    EXPECT_TRUE(purposes().contains(QStringLiteral("打开之后")));
    EXPECT_EQ(purposes().contains(QStringLiteral("只在日志里")), GetParam().logOfAKilledWriter);
}

INSTANTIATE_TEST_SUITE_P(Modes, OwnerOnlyDatabaseTest,
                         ::testing::Values(FoundDatabase{"ReadableByEveryone", 0644, false},
                                           FoundDatabase{"ReadableByItsGroup", 0640, false},
                                           FoundDatabase{"WritableByEveryone", 0666, false},
                                           FoundDatabase{"OwnersAlready", 0600, false},
                                           FoundDatabase{"WithTheLogOfAKilledWriter", 0644, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file of another user is not the program's to change: it opens as it
// always did, its mode as it was.
TEST(OwnerOnlyDatabase, AFileOfAnotherOwnerOpensAsItIs)
{
    TempProgramDir dir;
    const QString path = dir.databasePath();
    ModulePubvar::DbConnection.reset();
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chmod(name.constData(), 0644), 0);
    constexpr uid_t kNobody = 65534;
    if (::chown(name.constData(), kNobody, kNobody) != 0)
        GTEST_SKIP() << "only the superuser gives a file to another user";

    startAndLogIn(dir);
    EXPECT_EQ(modeOf(path), 0644u);
    EXPECT_EQ(statOf(path).st_uid, kNobody);
}

} // namespace
