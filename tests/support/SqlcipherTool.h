#pragma once
// The sqlcipher tool (the engine's own shell, installed with it) run on a
// database file: another program opening the file, running statements and
// closing it again, with descriptors and locks of its own.
#include <QProcess>
#include <QString>
#include <QStringList>

struct SqlcipherRun {
    bool ok = false;     // every statement ran and the tool ended by itself
    QStringList lines;   // what the statements printed, one line a row
    QString errors;      // what the tool said went wrong
};

// Opens `path` with `key` (and the key derivation the test programs use),
// runs `statements` in turn, stopping at the first that fails, and closes.
SqlcipherRun RunSqlcipherTool(const QString& path, const QString& key, const QStringList& statements);

// The tool holding the write lock of `path` (BEGIN IMMEDIATE) from its
// construction, once it has the lock, to its destruction, which rolls back
// and ends the tool. held() is false when the tool could not take it.
class SqlcipherWriteLock {
public:
    SqlcipherWriteLock(const QString& path, const QString& key);
    ~SqlcipherWriteLock();
    SqlcipherWriteLock(const SqlcipherWriteLock&) = delete;
    SqlcipherWriteLock& operator=(const SqlcipherWriteLock&) = delete;

    bool held() const { return held_; }
    QString errors() const { return errors_; }

private:
    QProcess tool_;
    bool held_ = false;
    QString errors_;
};
