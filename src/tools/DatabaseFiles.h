#pragma once
// File steps of backup and restore: comparing files, copying through a
// temporary file, and checking that a file is a database of this system.
#include <QString>
#include <QStringList>

class DbConnection;
class QFile;

namespace DatabaseFiles {

// True when both names reach the same file (links included).
bool SameFile(const QString& a, const QString& b);

// Copies `source` to `target` through a temporary file beside `target` that
// replaces it by a rename; on failure `target` is as it was. A read-only
// existing target is refused.
bool CopyReplacing(const QString& source, const QString& target, QString* error = nullptr);

// Copies `source` into an open, empty file and flushes it to the disk.
bool CopyInto(const QString& source, QFile& destination, QString* error = nullptr);

// Replaces `target` by `source` with one rename (both in one folder).
bool RenameReplacing(const QString& source, const QString& target, QString* error = nullptr);

// True when `path` opens with `key`, passes SQLite's quick check and holds
// the tables and columns this program uses (SchemaProblem: the tables the
// upgrade adds may be missing).
bool IsSystemDatabase(const QString& path, const QString& key, QString* error = nullptr);

} // namespace DatabaseFiles
