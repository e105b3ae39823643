// The cached test database (MakeTestDatabase): the test processes of one
// build of a test program share one cache folder. A process that builds the
// file for another key must leave the file another process has found and is
// about to copy again; only files of earlier builds go.
//
// The test runs its own program twice more, in the order that once lost a
// file: one process builds the default file and copies it, then waits on its
// input; meanwhile another process builds the file for another key; then the
// first copies again.
#include "support/TempProgramDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace {

const QString kTest = QStringLiteral("TestDatabaseCache.AFileOfThisBuildStaysWhileAnotherProcessUsesIt");
const char* const kRole = "BP_CACHE_TEST_ROLE";
const char* const kFolder = "BP_CACHE_TEST_FOLDER";
const QByteArray kCopiedOnce = "copied once, waiting";

// The process that copies the default file twice.
void CopyTwice(const QString& folder)
{
    MakeTestDatabase(folder + QStringLiteral("/first.mdb")); // the cache is empty: builds the file
    std::cout << kCopiedOnce.constData() << std::endl;
    std::string line;
    std::getline(std::cin, line); // until the test lets it go on
    MakeTestDatabase(folder + QStringLiteral("/second.mdb"));
}

// The process that builds the file for another key.
void BuildAnotherKey(const QString& folder)
{
    MakeTestDatabase(folder + QStringLiteral("/other.mdb"), QStringLiteral("another key"));
}

class CacheUser : public QProcess {
public:
    CacheUser(const QString& cache, const QString& folder, const char* role)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BP_TEST_DB_CACHE"), cache);
        env.insert(QString::fromLatin1(kRole), QString::fromLatin1(role));
        env.insert(QString::fromLatin1(kFolder), folder);
        setProcessEnvironment(env);
        setProcessChannelMode(QProcess::MergedChannels);
        start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + kTest});
    }
};

TEST(TestDatabaseCache, AFileOfThisBuildStaysWhileAnotherProcessUsesIt)
{
    const QByteArray role = qgetenv(kRole);
    if (role == "copier")
        return CopyTwice(qEnvironmentVariable(kFolder));
    if (role == "builder")
        return BuildAnotherKey(qEnvironmentVariable(kFolder));

    QTemporaryDir cache;
    QTemporaryDir work;
    ASSERT_TRUE(cache.isValid() && work.isValid());
    // A file an earlier build of this program left: it goes.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString earlier = program + QStringLiteral("-1000-0123456789ab.mdb");
    {
        QFile f(cache.filePath(earlier));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an earlier build's database");
    }

    CacheUser copier(cache.path(), work.path(), "copier");
    QByteArray copierSaid;
    while (!copierSaid.contains(kCopiedOnce)) {
        ASSERT_TRUE(copier.waitForReadyRead(-1)) << copierSaid.toStdString();
        copierSaid += copier.readAll();
    }

    CacheUser builder(cache.path(), work.path(), "builder");
    ASSERT_TRUE(builder.waitForFinished(-1));
    EXPECT_EQ(builder.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(builder.exitCode(), 0) << builder.readAll().toStdString();

    copier.write("go\n");
    copier.closeWriteChannel();
    ASSERT_TRUE(copier.waitForFinished(-1));
    copierSaid += copier.readAll();
    EXPECT_EQ(copier.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(copier.exitCode(), 0) << copierSaid.toStdString();
    for (const char* name : {"first.mdb", "second.mdb", "other.mdb"})
        EXPECT_TRUE(QFile::exists(work.filePath(QString::fromLatin1(name)))) << name;

    // The files of this build for both keys stay; the earlier build's is gone.
    const QStringList cached = QDir(cache.path()).entryList(QDir::Files);
    EXPECT_EQ(cached.size(), 2) << cached.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(cached.contains(earlier));
}

} // namespace
