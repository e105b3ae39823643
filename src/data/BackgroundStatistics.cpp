#include "data/BackgroundStatistics.h"

#include "data/DbConnection.h"
#include "data/PlannerStatistics.h"

#include <sqlcipher/sqlite3.h>

#include <system_error>

namespace {

// How many steps of the engine a statement runs between two looks at a stop.
constexpr int kStepsBetweenLooks = 1000;

// The longest the figures' write waits for another writer's lock, as a
// statement of the program waits, and how long it sleeps between two tries.
constexpr int kLongestWaitMs = 2000;
constexpr int kPauseMs = 1;

int StopAsked(void* stopping) { return static_cast<const std::atomic<bool>*>(stopping)->load() ? 1 : 0; }

// Called by the engine while another connection holds a lock the refresh
// needs: it tries again after a pause, unless stopped or waiting too long.
int WaitUnlessStopped(void* stopping, int tries)
{
    if (StopAsked(stopping) || tries >= kLongestWaitMs / kPauseMs)
        return 0;
    sqlite3_sleep(kPauseMs);
    return 1;
}

} // namespace

BackgroundStatistics::~BackgroundStatistics() { stop(); }

void BackgroundStatistics::start(const QString& path, const QString& key)
{
    stop();
    running_.store(true);
    try {
        worker_ = std::thread([this, path, key] {
            run(path, key);
            running_.store(false);
        });
    } catch (const std::system_error&) {
        // No thread to be had: the statistics stay as they are.
        running_.store(false);
    }
}

void BackgroundStatistics::stop()
{
    if (!worker_.joinable())
        return;
    stopping_.store(true);
    worker_.join();
    stopping_.store(false);
}

void BackgroundStatistics::wait()
{
    if (worker_.joinable())
        worker_.join();
}

void BackgroundStatistics::run(const QString& path, const QString& key)
{
    // Nothing that goes wrong here may end the program: statistics only
    // speed queries up.
    try {
        const auto db = DbConnection::open(path, key);
        // Every statement of the refresh ends as soon as a stop is asked.
        sqlite3_progress_handler(db->handle(), kStepsBetweenLooks, StopAsked, &stopping_);
        sqlite3_busy_handler(db->handle(), WaitUnlessStopped, &stopping_);
        if (!stopping_.load())
            PlannerStatistics::Refresh(*db);
    } catch (...) {
    }
}
