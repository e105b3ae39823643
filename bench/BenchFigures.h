#pragma once
// Medians of repeated runs, measured side by side with a bare baseline in the
// same process, printed as a small table with their ratio.
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

struct BenchPair {
    double measured = 0; // median, milliseconds
    double baseline = 0;
    double measuredLongest = 0; // the longest run, milliseconds
    double baselineLongest = 0;
};

inline double MedianMs(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

// Runs both a few times to warm up, then `runs` times each, alternating, and
// returns the medians and the longest runs. Each run returns its own
// milliseconds.
inline BenchPair MeasureTimedPair(int runs, const std::function<double()>& measured,
                                  const std::function<double()>& baseline)
{
    for (int i = 0; i < 3; ++i) {
        measured();
        baseline();
    }
    std::vector<double> a;
    std::vector<double> b;
    for (int i = 0; i < runs; ++i) {
        a.push_back(measured());
        b.push_back(baseline());
    }
    return {MedianMs(a), MedianMs(b), *std::max_element(a.begin(), a.end()), *std::max_element(b.begin(), b.end())};
}

// The same for runs timed whole.
inline BenchPair MeasurePair(int runs, const std::function<void()>& measured, const std::function<void()>& baseline)
{
    const auto timed = [](const std::function<void()>& run) {
        return [&run] {
            QElapsedTimer t;
            t.start();
            run();
            return double(t.nsecsElapsed()) / 1e6;
        };
    };
    return MeasureTimedPair(runs, timed(measured), timed(baseline));
}

inline void PrintPair(const QString& what, const QString& baselineName, const BenchPair& p)
{
    std::printf("%-44s %9.2f ms   %-38s %9.2f ms   ratio %.2f\n", what.toLocal8Bit().constData(), p.measured,
                baselineName.toLocal8Bit().constData(), p.baseline, p.baseline > 0 ? p.measured / p.baseline : 0.0);
    std::fflush(stdout);
}

// The same with the longest runs beside the medians.
inline void PrintPairWithLongest(const QString& what, const QString& baselineName, const BenchPair& p)
{
    std::printf("%-44s median %8.2f ms  longest %8.2f ms   %-30s median %8.2f ms  longest %8.2f ms   "
                "ratio %.2f / %.2f\n",
                what.toLocal8Bit().constData(), p.measured, p.measuredLongest, baselineName.toLocal8Bit().constData(),
                p.baseline, p.baselineLongest, p.baseline > 0 ? p.measured / p.baseline : 0.0,
                p.baselineLongest > 0 ? p.measuredLongest / p.baselineLongest : 0.0);
    std::fflush(stdout);
}

// The machine's load averages (1, 5 and 15 minutes) and its cores: a figure
// taken on a busy machine says less.
inline void PrintMachineLoad()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    const QByteArray averages = load.open(QIODevice::ReadOnly) ? load.readLine().split(' ').mid(0, 3).join(' ') : "?";
    std::printf("load average %s on %d cores\n", averages.constData(), QThread::idealThreadCount());
    std::fflush(stdout);
}
