#pragma once
// A refresh of the planner statistics started as the program starts it
// (BackgroundStatistics: a thread and a connection of its own), held at a
// moment of its work until `release` returns true or letGo():
// - Counting: in the middle of its pass over the printed cheques, as it
//   first reads their index by bank;
// - Writing: right after it has taken the file's write lock to write what
//   it counted.
// The file's statistics must be stale enough for the program to take them
// anew. The file is checkpointed first, so that the pass reads its pages
// from the file itself.
#include "data/BackgroundStatistics.h"
#include "data/DbConnection.h"
#include "support/HeldFileAccess.h"

#include <QString>

#include <functional>
#include <thread>

class HeldStatistics {
public:
    enum class At { Counting, Writing };

    // `release` is asked while the refresh is held (with the hold's counts
    // of refused write locks); a stop of the refresh releases it too.
    HeldStatistics(const QString& path, const QString& key, At at = At::Counting,
                   std::function<bool(const HeldFileAccess&)> release = {})
        : hold_(Moment(path, key, at),
                [this, release = std::move(release)] { return statistics.stopping() || (release && release(hold_)); })
    {
        statistics.start(path, key);
        while (!hold_.holding() && statistics.running())
            std::this_thread::yield();
    }
    ~HeldStatistics()
    {
        hold_.letGo();
        statistics.stop();
    }
    HeldStatistics(const HeldStatistics&) = delete;
    HeldStatistics& operator=(const HeldStatistics&) = delete;

    // True while the refresh is held (false when it ended without coming
    // to its moment, or once let go).
    bool holding() const { return hold_.holding(); }
    // The refresh runs on (statistics.wait() waits for its end).
    void letGo() { hold_.letGo(); }
    const HeldFileAccess& access() const { return hold_; }

private:
    static HeldFileAccess::Moment Moment(const QString& path, const QString& key, At at)
    {
        if (at == At::Writing)
            return HeldFileAccess::WriteLockTaken();
        const auto db = DbConnection::open(path, key);
        db->query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const auto root = db->query(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'checkinfo_bank_date'"));
        const int pageSize = db->query(QStringLiteral("PRAGMA page_size")).value(0).value(0).toInt();
        return HeldFileAccess::PageRead(root.value(0).value(0).toLongLong(), pageSize);
    }

    // Goes after the refresh's connection has closed.
    HeldFileAccess hold_;

public:
    BackgroundStatistics statistics;
};
