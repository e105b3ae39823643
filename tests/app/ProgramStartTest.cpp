// The program itself, started from another folder: it finds its own folder
// (settings, database) before its application object exists, and its login
// window is drawn while the database opens. The print server's library is
// not among what it loads to get there.
#include "support/KeyIterations.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ProgramStart, FindsItsOwnFolderBeforeItsWindowsStart)
{
    ProgramKeyIterations programs;
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(folder.isValid() && elsewhere.isValid());
    const QString program = folder.filePath(QStringLiteral("billprint"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BP_BINARY_DIR "/billprint"), program));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("lib")));
    MakeTestDatabase(folder.filePath(QStringLiteral("lib/ri2006.mdb")));
    // A copy an interrupted restore left (the database's bytes, its owner's
    // alone): the start removes it, before the database opens.
    const QString leftover = folder.filePath(QStringLiteral("lib/ri2006.mdb.restore-aBcDeF"));
    {
        QFile database(folder.filePath(QStringLiteral("lib/ri2006.mdb")));
        ASSERT_TRUE(database.open(QIODevice::ReadOnly));
        const QByteArray bytes = database.readAll();
        QFile f(leftover);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
        ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BILLPRINT_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(elsewhere.path());
    p.start(program, {});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardOutput(), QByteArray("drawn\n"));
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("lib/ri2006.mdb"))));
}

// libcups (and the TLS, Kerberos and service-discovery libraries it brings)
// is opened when a page first goes to a queue: the dynamic loader, asked to
// tell every library it loads, names none of it from the start to the login
// window's first paint.
TEST(ProgramStart, LoadsNoPrintServerLibraryOnTheWayToTheLoginWindow)
{
    ProgramKeyIterations programs;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("billprint"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BP_BINARY_DIR "/billprint"), program));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("lib")));
    MakeTestDatabase(folder.filePath(QStringLiteral("lib/ri2006.mdb")));

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BILLPRINT_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    p.setProcessEnvironment(env);
    p.start(program, {});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardOutput(), QByteArray("drawn\n"));
    const QByteArray loads = p.readAllStandardError();
    ASSERT_TRUE(loads.contains("calling init:")) << "the loader told nothing";
    EXPECT_TRUE(loads.contains("libQt6Widgets.so")); // what it tells is what was loaded
    EXPECT_FALSE(loads.contains("libcups.so"));
}

} // namespace
