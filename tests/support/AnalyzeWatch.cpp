#include "support/AnalyzeWatch.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace {
std::atomic<AnalyzeWatch*> g_watch{nullptr};
} // namespace

struct AnalyzeWatchHook {
    // Only the statistics of a database file count: the program also
    // analyzes a schema of its own in memory, to know the tables the engine
    // adds.
    static int authorize(void* connection, int action, const char* table, const char*, const char*, const char*)
    {
        const char* file = sqlite3_db_filename(static_cast<sqlite3*>(connection), "main");
        const bool taking = action == SQLITE_ANALYZE
            || (action == SQLITE_INSERT && table && sqlite3_stricmp(table, "sqlite_stat1") == 0);
        if (taking && file && *file) {
            if (AnalyzeWatch* watch = g_watch.load())
                watch->seen();
        }
        return SQLITE_OK;
    }
    // The engine runs this for every connection it opens.
    static int install(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        sqlite3_set_authorizer(db, authorize, db);
        return SQLITE_OK;
    }
};

AnalyzeWatch::AnalyzeWatch()
{
    if (g_watch.exchange(this) != nullptr)
        std::abort(); // one watch at a time
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&AnalyzeWatchHook::install));
}

AnalyzeWatch::~AnalyzeWatch()
{
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&AnalyzeWatchHook::install));
    g_watch.store(nullptr);
}

void AnalyzeWatch::seen()
{
    std::function<void()> action;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        threads_.push_back(std::this_thread::get_id());
        action = action_;
    }
    if (action)
        action();
}

std::vector<std::thread::id> AnalyzeWatch::threads() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return threads_;
}

bool AnalyzeWatch::onThisThread() const
{
    const auto all = threads();
    return std::find(all.begin(), all.end(), std::this_thread::get_id()) != all.end();
}

void AnalyzeWatch::setAction(std::function<void()> action)
{
    std::lock_guard<std::mutex> lock(mutex_);
    action_ = std::move(action);
}
