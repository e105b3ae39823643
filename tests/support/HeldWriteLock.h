#pragma once
// Holds a thread at the moment it has taken the write lock of a database
// file kept with a write-ahead log, until `release` returns true (or
// letGo()): a test can act while that thread is known to hold the lock and
// its statement has done nothing yet. Only the first lock taken by a thread
// other than the one that made the hold is held.
//
// It works through a layer of files of the engine's own kind (a VFS) made
// the default for the files opened from then on; the layer passes every
// call through to the engine's own and only looks at the locks. One at a
// time; the connections opened through it must be closed before it goes.
#include <atomic>
#include <functional>
#include <thread>

class HeldWriteLock {
public:
    explicit HeldWriteLock(std::function<bool()> release);
    ~HeldWriteLock();
    HeldWriteLock(const HeldWriteLock&) = delete;
    HeldWriteLock& operator=(const HeldWriteLock&) = delete;

    // True while a thread is held.
    bool holding() const { return holding_.load(); }
    // Releases a thread held now or later, whatever `release` says.
    void letGo() { letGo_.store(true); }

private:
    friend struct HeldWriteLockLayer;
    // Called on the thread that has just taken the lock.
    void taken();

    std::function<bool()> release_;
    std::thread::id maker_;
    std::atomic<bool> held_{false};
    std::atomic<bool> holding_{false};
    std::atomic<bool> letGo_{false};
};
