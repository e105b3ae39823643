#pragma once
// Watches every taking of a table's planner statistics in a database file
// that a connection opened from now on prepares, in this whole process, and
// notes the thread that prepared it: an ANALYZE of the table, or the write
// of its counted figures into sqlite_stat1 (one statement for each table).
// Each new connection gets an authorizer, which the engine asks before it
// runs any statement. A test can also act on the preparing thread, before
// the statement runs. One watch at a time.
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class AnalyzeWatch {
public:
    AnalyzeWatch();
    ~AnalyzeWatch();
    AnalyzeWatch(const AnalyzeWatch&) = delete;
    AnalyzeWatch& operator=(const AnalyzeWatch&) = delete;

    // The threads that prepared a taking so far, in order.
    std::vector<std::thread::id> threads() const;
    // True when this thread prepared one.
    bool onThisThread() const;
    // Called on the preparing thread for each taking, before it runs.
    void setAction(std::function<void()> action);

private:
    friend struct AnalyzeWatchHook;
    void seen();

    mutable std::mutex mutex_;
    std::vector<std::thread::id> threads_;
    std::function<void()> action_;
};
