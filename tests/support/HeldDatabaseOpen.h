#pragma once
// An open of the program's database (ModulePubvar::DbConnection) that runs
// on its worker thread but waits there until the test releases it, so a test
// can drive the windows while the open is known to be still running.
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"

#include <QCoreApplication>

#include <atomic>
#include <latch>
#include <thread>

class HeldDatabaseOpen {
public:
    explicit HeldDatabaseOpen(ProgramConnection::Opener open)
    {
        ModulePubvar::DbConnection.openInBackground([this, open = std::move(open)] {
            gate_.wait();
            struct Ended {
                std::atomic<bool>& flag;
                ~Ended() { flag.store(true); }
            } ended{ended_};
            return open();
        });
    }
    // Releases the open and waits for it: no thread outlives the test.
    ~HeldDatabaseOpen()
    {
        release();
        ModulePubvar::DbConnection.get();
    }
    HeldDatabaseOpen(const HeldDatabaseOpen&) = delete;
    HeldDatabaseOpen& operator=(const HeldDatabaseOpen&) = delete;

    void release()
    {
        if (!released_.exchange(true))
            gate_.count_down();
    }
    // True once the open itself has run to its end (success or failure).
    bool ended() const { return ended_.load(); }

    // Runs `use` here and releases the open from another thread as soon as a
    // use of the connection waits for it; when nothing waits, only after
    // `use` has returned. releasedToAWaitingUse() tells which happened.
    template <typename Use>
    void releaseWhenWaitedFor(Use use)
    {
        std::atomic<bool> done{false};
        std::thread releaser([&] {
            while (!ModulePubvar::DbConnection.waitedFor() && !done.load())
                std::this_thread::yield();
            releasedToWaitingUse_ = !done.load();
            release();
        });
        use();
        done.store(true);
        releaser.join();
    }
    bool releasedToAWaitingUse() const { return releasedToWaitingUse_; }

private:
    std::latch gate_{1};
    std::atomic<bool> released_{false};
    std::atomic<bool> ended_{false};
    bool releasedToWaitingUse_ = false;
};

// Waits for the open of the database to end and lets the windows handle what
// its end told them (the login window's box for a failed open).
inline void UntilDatabaseOpened()
{
    ModulePubvar::DbConnection.get();
    QCoreApplication::processEvents();
}
