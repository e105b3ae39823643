#include "support/TempProgramDir.h"

#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/Schema.h"
#include "platform/services/Clock.h"
#include "platform/services/Settings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QSettings>

#include <cstdio>
#include <stdexcept>

namespace {

void MakeFresh(const QString& path, const QString& key, const QString& adminPassword)
{
    auto db = DbConnection::create(path, key);
    CreateSchema(*db);
    SeedMasterData(*db, adminPassword);

    // ---- Template seeding: the first rows of the bill-template tables ----
    // (wired in by the template engine, as in the database tool)

    db->close();
}

} // namespace

namespace {

// What tells one kind of test file from another: key, password and the key
// derivation's iteration count (test programs make quick files; the tests of
// the program's own files make them as the program does).
QString FileKind(const QString& key, const QString& adminPassword)
{
    return key + QLatin1Char('\n') + adminPassword + QLatin1Char('\n') + QString::number(DbConnection::TestKeyIterations());
}

// The file every test of this test program copies: ctest runs each test in a
// process of its own, so the file is kept in the build folder, once per build
// of the test program (its modification time is in the name), key and
// password. Parallel first runs may each build it; each renames a complete
// file into place. BP_TEST_DB_CACHE names another folder for the cache (the
// cache's own test).
QString CachedDatabase(const QString& key, const QString& adminPassword)
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString prefix = program.fileName() + QLatin1Char('-');
    const qint64 build = program.lastModified().toMSecsSinceEpoch();
    const QByteArray id = QCryptographicHash::hash(FileKind(key, adminPassword).toUtf8(),
                                                   QCryptographicHash::Sha1)
                              .toHex()
                              .left(12);
    const QString name = prefix + QString::number(build) + QLatin1Char('-') + QString::fromLatin1(id)
        + QStringLiteral(".mdb");
    const QDir cache(qEnvironmentVariable("BP_TEST_DB_CACHE", QStringLiteral(BP_BINARY_DIR "/tests/db-cache")));
    if (!QDir().mkpath(cache.path()))
        throw std::runtime_error("cannot make the test database cache folder");
    const QString master = cache.filePath(name);
    if (QFileInfo::exists(master))
        return master;

    // Files of earlier builds of this program go. Files of this build stay,
    // whatever their key: another test process of this build may have found
    // one and be about to copy it again.
    for (const QString& old : cache.entryList({prefix + QStringLiteral("*.mdb")}, QDir::Files)) {
        bool stamped = false;
        const qint64 oldBuild = old.mid(prefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&stamped);
        if (stamped && oldBuild < build)
            QFile::remove(cache.filePath(old));
    }
    const QString partial = master + QStringLiteral(".%1.partial").arg(QCoreApplication::applicationPid());
    QFile::remove(partial);
    MakeFresh(partial, key, adminPassword);
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(master).constData()) != 0) {
        QFile::remove(partial);
        throw std::runtime_error("cannot put the test database in place: " + master.toStdString());
    }
    return master;
}

} // namespace

void MakeTestDatabase(const QString& path, const QString& key, const QString& adminPassword)
{
    // Hashing the password and deriving the key are slow on purpose: each
    // kind of file is built once and every test gets its own copy.
    static QHash<QString, QString> built;
    const QString id = FileKind(key, adminPassword);
    QString master = built.value(id);
    if (master.isEmpty()) {
        master = CachedDatabase(key, adminPassword);
        built.insert(id, master);
    }
    if (QFile::exists(path))
        throw std::runtime_error("test database exists already: " + path.toStdString());
    if (!QFile::copy(master, path))
        throw std::runtime_error("cannot copy the test database to " + path.toStdString());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

TempProgramDir::TempProgramDir()
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary program folder");
    if (!QDir(dir_.path()).mkpath(QStringLiteral("lib")))
        throw std::runtime_error("cannot make the lib folder");
    MakeTestDatabase(databasePath());
    // Opened before any program-wide state changes, so a failure leaves none changed.
    auto connection = DbConnection::open(databasePath(), QString::fromLatin1(kDefaultKey));

    previousProgramDir_ = Settings::ProgramDir();
    previousConnection_ = ModulePubvar::DbConnection;
    previousUser_ = ModulePubvar::CurrentUser;
    previousUnits_ = ModulePubvar::MoneyUnitChars;

    Settings::SetProgramDir(dir_.path());
    ModulePubvar::DbConnection = std::move(connection);
}

TempProgramDir::~TempProgramDir()
{
    // A refresh of the statistics that a reopen started ends with the folder.
    ModulePubvar::Statistics.stop();
    if (ModulePubvar::DbConnection)
        ModulePubvar::DbConnection->close();
    ModulePubvar::DbConnection = previousConnection_;
    ModulePubvar::CurrentUser = previousUser_;
    ModulePubvar::MoneyUnitChars = previousUnits_;
    Settings::SetProgramDir(previousProgramDir_);
    Clock::SetFixed(QDateTime());
}

QString TempProgramDir::path() const { return dir_.path(); }

QString TempProgramDir::databasePath() const { return dir_.filePath(QStringLiteral("lib/ri2006.mdb")); }

DbConnection& TempProgramDir::db() const
{
    if (!ModulePubvar::DbConnection)
        throw std::runtime_error("the program's database connection is not open");
    return *ModulePubvar::DbConnection;
}

void TempProgramDir::setSetting(const QString& key, const QString& value)
{
    QSettings ini(dir_.filePath(QStringLiteral("lib/settings.ini")), QSettings::IniFormat);
    ini.setValue(key, value);
    ini.sync();
    if (ini.status() != QSettings::NoError)
        throw std::runtime_error("cannot write settings.ini");
}

void TempProgramDir::copyProgramImages()
{
    const QDir from(QStringLiteral(BP_SOURCE_DIR "/assets/images"));
    if (!QDir(dir_.path()).mkpath(QStringLiteral("images")))
        throw std::runtime_error("cannot make the images folder");
    for (const QString& name : from.entryList(QDir::Files))
        QFile::copy(from.filePath(name), dir_.filePath(QStringLiteral("images/") + name));
}
