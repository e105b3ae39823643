#pragma once
// The planner statistics of the database file (PlannerStatistics::Refresh),
// taken where nobody waits for them: on a thread of their own, through a
// connection of their own opened with the same key. Taking them reads a
// large table through (most of a second for a million cheques); the login,
// the main window, backup and restore never wait for that. A refresh that
// fails or is stopped leaves the statistics as they were, and the queries
// take the engine's defaults meanwhile.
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
    // and what it wrote is rolled back. Before the file's connection closes
    // or the file is replaced, and at the program's end.
    void stop();
    // Waits until a refresh still running has ended by itself.
    void wait();
    // True from stop() until the refresh it stops has ended.
    bool stopping() const { return stopping_.load(); }

private:
    void run(const QString& path, const QString& key); // on the worker

    std::thread worker_;
    std::atomic<bool> stopping_{false};
};
