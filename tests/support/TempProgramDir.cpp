#include "support/TempProgramDir.h"

#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/Schema.h"
#include "platform/services/Clock.h"
#include "platform/services/Settings.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSettings>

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

void MakeTestDatabase(const QString& path, const QString& key, const QString& adminPassword)
{
    // Hashing the password is slow on purpose; build each kind of file once per
    // run and hand every test its own copy.
    static QTemporaryDir cache;
    static QHash<QString, QString> built;
    if (!cache.isValid())
        throw std::runtime_error("cannot make a temporary folder for the test databases");
    const QString id = key + QLatin1Char('\n') + adminPassword;
    QString master = built.value(id);
    if (master.isEmpty()) {
        master = cache.filePath(QStringLiteral("master%1.mdb").arg(built.size()));
        MakeFresh(master, key, adminPassword);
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
