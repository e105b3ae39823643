#pragma once
// The program's writes come first. Work that nobody waits for and that has
// a connection of its own to the file (the planner statistics) writes only
// in turns the program leaves it: a background turn starts only while no
// turn of the program runs, and a turn of the program that finds one under
// way asks it to give way and waits the few steps of the engine it takes to
// end and roll back. DbConnection takes the turns, of the party its
// connection belongs to: one for each statement that writes, and one for
// each transaction from its start to its end (a transaction that has read
// cannot wait for a lock: the engine fails it at once).
#include <chrono>
#include <functional>

namespace WritePriority {

// The longest a turn of the program waits for a background one to give way:
// as long as a statement waits for a lock another connection holds.
inline constexpr std::chrono::milliseconds kLongestWait{2000};

class Turn {
public:
    enum class Of { Program, Background };

    // A turn of the program runs at once, or once a background turn under
    // way has given way (kLongestWait at most). A background turn is granted
    // only while no turn of the program runs.
    explicit Turn(Of party);
    ~Turn();
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    bool granted() const { return granted_; }

private:
    Of party_;
    bool granted_ = true;
};

// True while a background turn under way is asked to give way: the progress
// handler of its connection ends its statement then.
bool GiveWayAsked();
// True while a turn of the program waits for a background one to give way
// (tests watch it).
bool ProgramWaits();

// Waits until no turn of the program has run for `spell()` and none runs
// (true), or until `cancelled()` (false). Both are asked again whenever a
// turn of the program ends and after Wake().
bool AwaitQuiet(const std::function<std::chrono::milliseconds()>& spell, const std::function<bool()>& cancelled);
// Makes every AwaitQuiet look at its spell and its cancellation again.
void Wake();

} // namespace WritePriority
