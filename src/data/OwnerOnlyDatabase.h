#pragma once
// The database holds the records in clear for anyone with the built-in key:
// its file, and the engine's files beside it, are for their owner alone.
#include <QString>

// Narrows the database file `path` and the engine's files beside it (its
// rollback journal, write-ahead log and the log's index) to read and write
// for their owner at most, nothing for anyone else; the engine gives the
// files it makes beside the database the database's mode. Only files of
// this process's user are changed, and a mode is only ever narrowed. A file
// that cannot be changed (a read-only file system) is left as it is: the
// open goes on as before.
void NarrowDatabaseToOwner(const QString& path);
