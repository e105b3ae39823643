#pragma once
// A program killed at the moment it would rename a file: a child process
// runs the work and the kernel kills it (SIGSYS) as it asks for its first
// rename. What it made until then stays as the kill left it: a backup's or
// a restore's copy under its temporary name, for instance.
#include <functional>

// True when the child was killed at a rename; false when the work ended
// without one or the child could not be set up.
bool RunKilledAtFirstRename(const std::function<void()>& work);
