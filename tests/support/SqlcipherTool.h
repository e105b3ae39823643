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

// The tool kept running on `path` (opened with `key`), given one statement
// at a time: a test can act while the tool holds what its statements began
// (a read transaction, a lock). Destroying it closes the tool's input, which
// ends the tool (a transaction still open is rolled back).
class SqlcipherSession {
public:
    SqlcipherSession(const QString& path, const QString& key);
    ~SqlcipherSession();
    SqlcipherSession(const SqlcipherSession&) = delete;
    SqlcipherSession& operator=(const SqlcipherSession&) = delete;

    // Runs `statement` and returns once the tool has run it: what it printed,
    // and ok = false when it failed (the tool then ends: it stops at the
    // first failure).
    SqlcipherRun run(const QString& statement);

private:
    QProcess tool_;
    int runs_ = 0;
};
