#pragma once
// The planner statistics of the database file (PlannerStatistics::Refresh),
// taken where nobody waits for them: on a thread of their own, through a
// connection of their own opened with the same key. Taking them reads a
// large table through (seconds for millions of cheques); the login, the main
// window, backup and restore never wait for that, and no write of the
// program does either: the connection gives way to the program's writes
// (DbConnection::giveWayToProgramWrites). Their ANALYZE holds the file's
// write lock while it reads; a write of the program that comes meanwhile
// ends it within a few thousand steps of the engine, and what it had written
// is rolled back. Statistics that gave way are taken again once the program
// has written nothing for a quiet spell, a few times at most; what is still
// left then, the next start takes. A refresh that fails or is stopped leaves
// the statistics as they were, and the queries take the engine's defaults
// meanwhile.
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

class BackgroundStatistics {
public:
    // How long the program must have written nothing before statistics that
    // gave way are tried again.
    static constexpr std::chrono::milliseconds kQuietSpell{5000};
    // How many times one start tries to take them.
    static constexpr int kMostAttempts = 10;

    BackgroundStatistics() = default;
    ~BackgroundStatistics(); // stops a refresh still running
    BackgroundStatistics(const BackgroundStatistics&) = delete;
    BackgroundStatistics& operator=(const BackgroundStatistics&) = delete;

    // Starts a refresh of the file at `path`, opened with `key`; one still
    // running is stopped first. Throws nothing.
    void start(const QString& path, const QString& key);
    // Stops a refresh still running (also one waiting for a quiet spell) and
    // returns once its thread has ended: the statement it runs ends within a
    // few thousand steps of the engine and what it wrote is rolled back.
    // Before the file's connection closes or the file is replaced, and at
    // the program's end.
    void stop();
    // Waits until a refresh still running has ended by itself (after every
    // quiet spell it waits for).
    void wait();
    // True from stop() until the refresh it stops has ended.
    bool stopping() const { return stopping_.load(); }
    // True from start() until its refresh has ended, and while a refresh
    // that gave way waits for a quiet spell to try again (tests watch them).
    bool running() const { return running_.load(); }
    bool waitingForQuiet() const { return waitingForQuiet_.load(); }
    // Sets the quiet spell (kQuietSpell until then); a refresh waiting for
    // one measures it anew.
    void setQuietSpell(std::chrono::milliseconds spell);

private:
    void run(const QString& path, const QString& key); // on the worker
    // Waits for a quiet spell; false when stopped first.
    bool awaitQuiet();

    std::thread worker_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> running_{false};
    std::atomic<bool> waitingForQuiet_{false};
    std::atomic<std::chrono::milliseconds::rep> quietSpell_{kQuietSpell.count()};
};
