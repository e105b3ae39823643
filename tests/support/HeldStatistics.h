#pragma once
// A refresh of the planner statistics started as the program starts it
// (BackgroundStatistics: a thread and a connection of its own), held at the
// moment its ANALYZE has taken the file's write lock, until a write of the
// program waits for it to give way; it then runs on. Once it has given way
// it waits for the program to be quiet for a day, until quiet(): then it
// takes the statistics at once. The file's statistics must be stale enough
// for the program to take them anew.
#include "data/BackgroundStatistics.h"
#include "data/WritePriority.h"
#include "support/HeldWriteLock.h"

#include <QString>

#include <chrono>
#include <thread>

class HeldStatistics {
public:
    HeldStatistics(const QString& path, const QString& key)
    {
        statistics.setQuietSpell(std::chrono::hours(24));
        statistics.start(path, key);
        while (!hold_.holding() && statistics.running())
            std::this_thread::yield();
    }
    ~HeldStatistics()
    {
        hold_.letGo();
        statistics.stop();
    }
    HeldStatistics(const HeldStatistics&) = delete;
    HeldStatistics& operator=(const HeldStatistics&) = delete;

    // True once the refresh has given way and waits for a quiet spell;
    // false when it has ended instead.
    bool awaitGaveWay() const
    {
        while (!statistics.waitingForQuiet() && statistics.running())
            std::this_thread::yield();
        return statistics.waitingForQuiet();
    }
    // The program writes no more: the refresh tries again at once.
    void quiet() { statistics.setQuietSpell(std::chrono::milliseconds(0)); }

private:
    // Goes after the refresh's connection has closed.
    HeldWriteLock hold_{[] { return WritePriority::ProgramWaits(); }};

public:
    BackgroundStatistics statistics;
};
