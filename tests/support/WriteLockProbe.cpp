/*
 * Opens a connection of its own with a busy timeout of zero, so free() learns at once whether
 * BEGIN IMMEDIATE can take the write lock, then lets the lock go again.
 */
#include "support/WriteLockProbe.h"

#include "data/DbConnection.h"

#include <sqlcipher/sqlite3.h>

WriteLockProbe::WriteLockProbe(const QString& path, const QString& key) : db_(DbConnection::open(path, key))
{
    sqlite3_busy_timeout(db_->handle(), 0);
}

WriteLockProbe::~WriteLockProbe() = default;

bool WriteLockProbe::free()
{
    try {
        db_->execute(QStringLiteral("BEGIN IMMEDIATE"));
    } catch (const DbError& error) {
        if (error.lockedElsewhere())
            return false;
        throw;
    }
    db_->execute(QStringLiteral("ROLLBACK"));
    return true;
}
