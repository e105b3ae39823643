#pragma once
// A temporary program folder for one test: lib/ri2006.mdb made fresh from the
// schema and the master seed (default key, admin password "6179"), Settings
// pointed at the folder, ModulePubvar::DbConnection open on the file, and a
// scripted message box that records every box the test causes. Everything is
// put back when the object is destroyed.
//
// Use it as a fixture member or a local; when the folder or the database
// cannot be made the constructor throws, which fails the test.
#include "platform/services/MsgBox.h"
#include "support/QtPrinters.h"

#include <QString>
#include <QTemporaryDir>

#include <array>
#include <memory>

class DbConnection;

class TempProgramDir {
public:
    static constexpr const char* kDefaultKey = "350146.2097";
    static constexpr const char* kAdminPassword = "6179";

    TempProgramDir();
    ~TempProgramDir();
    TempProgramDir(const TempProgramDir&) = delete;
    TempProgramDir& operator=(const TempProgramDir&) = delete;

    QString path() const;         // the program folder
    QString databasePath() const; // <path>/lib/ri2006.mdb
    DbConnection& db() const;     // the program's connection (ModulePubvar::DbConnection)

    // Writes one key of <path>/lib/settings.ini.
    void setSetting(const QString& key, const QString& value);

    ScriptedMsgBox boxes;

private:
    QTemporaryDir dir_;
    QString previousProgramDir_;
    std::shared_ptr<DbConnection> previousConnection_;
    QString previousUser_;
    std::array<QString, 21> previousUnits_;
};

// Makes a new database file at `path` the way the database tool does (schema
// and master seed); throws on failure. The first call builds the file, later
// calls with the same key and password copy it; the file is kept in the
// build folder for every test process of the same build of the test program.
void MakeTestDatabase(const QString& path, const QString& key = QString::fromLatin1(TempProgramDir::kDefaultKey),
                      const QString& adminPassword = QString::fromLatin1(TempProgramDir::kAdminPassword));
