#pragma once
// Another connection to a database file that asks for the file's write lock
// without waiting: what another program finds when it starts a write at that
// moment. The connection is open, holding nothing, from construction to
// destruction.
#include "support/TempProgramDir.h"

#include <QString>

#include <memory>

class DbConnection;

class WriteLockProbe {
public:
    // Opens `path` with `key`; throws DbError as DbConnection::open does.
    explicit WriteLockProbe(const QString& path, const QString& key = QString::fromLatin1(TempProgramDir::kDefaultKey));
    ~WriteLockProbe();
    WriteLockProbe(const WriteLockProbe&) = delete;
    WriteLockProbe& operator=(const WriteLockProbe&) = delete;

    // True when BEGIN IMMEDIATE took the write lock at once (it is let go
    // again at once); false when another connection holds it. Throws
    // DbError for any other failure.
    bool free();

private:
    std::shared_ptr<DbConnection> db_;
};
