#pragma once
// Holds a thread at a moment of its work on a database file kept with a
// write-ahead log, until `release` returns true (or letGo()): a test can act
// while that thread is known to be there. The moments: right after it has
// taken the file's write lock (its statement has done nothing yet), or as it
// first reads one page from the file itself (a page the log does not hold:
// a test checkpoints the file first). Only the first such moment of a thread
// other than the one that made the hold is held. It also counts the threads'
// tries for the write lock that another connection's lock refused.
//
// It works through a layer of files of the engine's own kind (a VFS) made
// the default for the files opened from then on; the layer passes every
// call through to the engine's own and only looks. One at a time; the
// connections opened through it must be closed before it goes.
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <thread>

class HeldFileAccess {
public:
    struct Moment {
        enum class Kind { WriteLockTaken, PageRead };
        Kind kind = Kind::WriteLockTaken;
        qint64 offset = 0; // of the page read, in the database file
    };
    static Moment WriteLockTaken() { return {Moment::Kind::WriteLockTaken, 0}; }
    // Page `page` (counted from 1) of a file of `pageSize` bytes a page.
    static Moment PageRead(qint64 page, int pageSize) { return {Moment::Kind::PageRead, (page - 1) * pageSize}; }

    HeldFileAccess(Moment at, std::function<bool()> release);
    ~HeldFileAccess();
    HeldFileAccess(const HeldFileAccess&) = delete;
    HeldFileAccess& operator=(const HeldFileAccess&) = delete;

    // True while a thread is held.
    bool holding() const { return holding_.load(); }
    // Releases a thread held now or later, whatever `release` says.
    void letGo() { letGo_.store(true); }
    // Tries for the write lock that found it taken: by the thread that made
    // the hold, and by the others.
    int refusedToMaker() const { return refusedToMaker_.load(); }
    int refusedToOthers() const { return refusedToOthers_.load(); }

private:
    friend struct HeldFileAccessLayer;
    // Called on the thread that has come to the moment.
    void reached();
    void writeLockTried(bool taken);

    Moment at_;
    std::function<bool()> release_;
    std::thread::id maker_;
    std::atomic<bool> held_{false};
    std::atomic<bool> holding_{false};
    std::atomic<bool> letGo_{false};
    std::atomic<int> refusedToMaker_{0};
    std::atomic<int> refusedToOthers_{0};
};
