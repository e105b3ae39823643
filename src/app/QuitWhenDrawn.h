#pragma once
// For measuring start-up from outside (BILLPRINT_QUIT_WHEN_SHOWN): once the
// window has been drawn for the first time, the process writes "drawn" on its
// standard output and ends at once. The end skips every clean-up, so work
// still running on another thread (the database being opened) neither delays
// it nor shows in what the measurement sees. Header only: the bare one-dialog
// program of the benchmarks ends the same way.
#include "app/WhenDrawn.h"

#include <cstdio>
#include <cstdlib>

inline void QuitWhenDrawn(QWidget* window)
{
    new WhenDrawn(window, [] {
        std::fputs("drawn\n", stdout);
        std::fflush(stdout);
        std::_Exit(0);
    });
}
