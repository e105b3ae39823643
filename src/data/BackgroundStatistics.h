#pragma once
// The planner statistics of the database file (PlannerStatistics::Refresh),
// taken where nobody waits for them: on a thread of their own, through a
// connection of their own opened with the same key. Taking them reads a
// large table through (seconds for millions of cheques); the login, the main
// window, backup and restore never wait for that. The pass reads in a
// moment of the file of its own while every writer, of this program or
// another, carries on; only the figures' short write takes the file's write
// lock, waiting for another writer as any write does. A refresh that fails
// or is stopped leaves the statistics as they were, and the queries take
// the engine's defaults meanwhile.
#include <QString>

#include <atomic>
#include <thread>

class BackgroundStatistics {
public:
    BackgroundStatistics() = default;
    ~BackgroundStatistics(); // stops a refresh still running
    BackgroundStatistics(const BackgroundStatistics&) = delete;
    BackgroundStatistics& operator=(const BackgroundStatistics&) = delete;

    // Starts a refresh of the file at `path`, opened with `key`; one still
    // running is stopped first. Throws nothing.
    void start(const QString& path, const QString& key);
    // Stops a refresh still running and returns once its thread has ended:
    // the statement it runs ends within a few thousand steps of the engine
    // (a wait for another writer's lock at once) and what it wrote is rolled
    // back. Before the file's connection closes or the file is replaced, and
    // at the program's end.
    void stop();
    // Waits until a refresh still running has ended by itself.
    void wait();
    // True from stop() until the refresh it stops has ended.
    bool stopping() const { return stopping_.load(); }
    // True from start() until its refresh has ended (tests watch it).
    bool running() const { return running_.load(); }

private:
    void run(const QString& path, const QString& key); // on the worker

    std::thread worker_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> running_{false};
};
