#pragma once
// The key derivation of the test programs' database files. Deriving the
// key the program's way costs tens of milliseconds per open; the test
// programs make and open their files with a few iterations instead (set once
// in their main()). The tests of the program's own files hold a
// ProgramKeyIterations while they run.
#include "data/DbConnection.h"

inline constexpr int kQuickKeyIterations = 4;

// While it lives, files are made and opened with the program's own key
// derivation, as the program and its database tool make and open them.
class ProgramKeyIterations {
public:
    ProgramKeyIterations() : previous_(DbConnection::TestKeyIterations()) { DbConnection::SetTestKeyIterations(0); }
    ~ProgramKeyIterations() { DbConnection::SetTestKeyIterations(previous_); }
    ProgramKeyIterations(const ProgramKeyIterations&) = delete;
    ProgramKeyIterations& operator=(const ProgramKeyIterations&) = delete;

private:
    int previous_;
};
