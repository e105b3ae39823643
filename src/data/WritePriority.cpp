/*
 * Coordinates write turns between the program and background connections through one process-wide
 * State guarded by a mutex. A Turn counts itself in when constructed and out when destroyed, then
 * wakes every waiter on the condition variable. A program turn that finds background turns running
 * raises giveWay and waits for their count to fall to zero. AwaitQuiet sleeps on the same
 * condition variable until the program has been idle for the spell it asks for.
 */
#include "data/WritePriority.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace WritePriority {

namespace {

using Clock = std::chrono::steady_clock;

struct State {
    std::mutex mutex;
    std::condition_variable changed; // a turn ended, or Wake()
    int programTurns = 0;
    int backgroundTurns = 0;
    Clock::time_point lastProgramTurn{}; // when the last turn of the program ended
    std::atomic<bool> giveWay{false};
    std::atomic<int> programWaiting{0};
};

// Never destroyed: a worker may still end its turn while the program's
// static objects go.
State& Shared()
{
    static State* state = new State;
    return *state;
}

} // namespace

Turn::Turn(Of party) : party_(party)
{
    State& s = Shared();
    std::unique_lock<std::mutex> lock(s.mutex);
    if (party_ == Of::Background) {
        granted_ = s.programTurns == 0;
        if (granted_)
            ++s.backgroundTurns;
        return;
    }
    ++s.programTurns;
    if (s.backgroundTurns > 0) {
        s.giveWay.store(true);
        ++s.programWaiting;
        // The wait's result is not checked: after kLongestWait the program turn goes ahead even if
        // a background turn still runs.
        s.changed.wait_for(lock, kLongestWait, [&] { return s.backgroundTurns == 0; });
        --s.programWaiting;
    }
}

Turn::~Turn()
{
    if (!granted_)
        return;
    State& s = Shared();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (party_ == Of::Program) {
            --s.programTurns;
            s.lastProgramTurn = Clock::now();
        } else if (--s.backgroundTurns == 0) {
            // Only the last background turn to end clears giveWay.
            s.giveWay.store(false);
        }
    }
    s.changed.notify_all();
}

bool GiveWayAsked() { return Shared().giveWay.load(); }

bool ProgramWaits() { return Shared().programWaiting.load() > 0; }

bool AwaitQuiet(const std::function<std::chrono::milliseconds()>& spell, const std::function<bool()>& cancelled)
{
    State& s = Shared();
    std::unique_lock<std::mutex> lock(s.mutex);
    while (!cancelled()) {
        if (s.programTurns > 0) {
            s.changed.wait(lock);
            continue;
        }
        const Clock::time_point quietFrom = s.lastProgramTurn + spell();
        if (Clock::now() >= quietFrom)
            return true;
        s.changed.wait_until(lock, quietFrom);
    }
    return false;
}

void Wake()
{
    State& s = Shared();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
    }
    s.changed.notify_all();
}

} // namespace WritePriority
