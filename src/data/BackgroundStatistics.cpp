#include "data/BackgroundStatistics.h"

#include "data/DbConnection.h"
#include "data/PlannerStatistics.h"
#include "data/WritePriority.h"

#include <sqlcipher/sqlite3.h>

#include <system_error>

namespace {

// How many steps of the engine a statement runs between two looks at a stop
// or a write of the program waiting.
constexpr int kStepsBetweenLooks = 1000;

// A statement of the refresh ends at a stop, and when a write of the
// program waits for it.
int EndAsked(void* stopping)
{
    return static_cast<const std::atomic<bool>*>(stopping)->load() || WritePriority::GiveWayAsked() ? 1 : 0;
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
    WritePriority::Wake();
    worker_.join();
    stopping_.store(false);
}

void BackgroundStatistics::setQuietSpell(std::chrono::milliseconds spell)
{
    quietSpell_.store(spell.count());
    WritePriority::Wake();
}

bool BackgroundStatistics::awaitQuiet()
{
    waitingForQuiet_.store(true);
    const bool quiet = WritePriority::AwaitQuiet([this] { return std::chrono::milliseconds(quietSpell_.load()); },
                                                 [this] { return stopping_.load(); });
    waitingForQuiet_.store(false);
    return quiet;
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
        db->giveWayToProgramWrites();
        sqlite3_progress_handler(db->handle(), kStepsBetweenLooks, EndAsked, &stopping_);
        // Statistics that gave way are tried again once the program is
        // quiet; what is left after the last try, the next start takes.
        for (int attempt = 1; !stopping_.load(); ++attempt) {
            if (PlannerStatistics::Refresh(*db) || attempt == kMostAttempts || !awaitQuiet())
                break;
        }
    } catch (...) {
    }
}
