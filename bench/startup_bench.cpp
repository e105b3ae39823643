// Start-up as the operator waits for it: a whole process, from its start until
// its first window is drawn (the process reports its first paint on standard
// output, then ends at once), against a bare one-dialog Qt program started and
// ended the same way, alternating, in the same run: on the display when there
// is one (run under xvfb-run; scripts/bench-startup.sh runs it with a window
// manager, as on an operator's desktop), and offscreen.
#include "BenchFigures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>

namespace {

constexpr int kRuns = 30;

// Milliseconds from starting `program` until it reports its window drawn;
// a negative value when it did not.
double RunToFirstPaint(const QString& program, const QString& platform)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BILLPRINT_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer t;
    t.start();
    p.start(program, {});
    QByteArray out;
    while (!out.contains("drawn\n") && p.waitForReadyRead(60000))
        out += p.readAllStandardOutput();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    p.waitForFinished(60000);
    return out.contains("drawn\n") ? ms : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString here = QCoreApplication::applicationDirPath();
    const QString program = QDir(here).filePath(QStringLiteral("../billprint"));
    const QString bare = QDir(here).filePath(QStringLiteral("bare_dialog"));
    if (!QFileInfo::exists(program) || !QFileInfo::exists(bare)) {
        std::printf("the program or the bare dialog is not built beside the benchmark\n");
        return 1;
    }
    QStringList platforms;
    if (qEnvironmentVariableIsSet("DISPLAY"))
        platforms << QStringLiteral("xcb");
    platforms << QStringLiteral("offscreen");
    PrintMachineLoad();
    std::printf("whole process, start to the first window's first paint, medians of %d starts\n", kRuns);
    for (const QString& platform : platforms) {
        bool ok = true;
        const BenchPair pair = MeasureTimedPair(
            kRuns,
            [&] {
                const double ms = RunToFirstPaint(program, platform);
                ok = ok && ms >= 0;
                return ms;
            },
            [&] {
                const double ms = RunToFirstPaint(bare, platform);
                ok = ok && ms >= 0;
                return ms;
            });
        if (!ok)
            std::printf("(%s: a start did not report its first paint)\n", platform.toLocal8Bit().constData());
        PrintPair(QStringLiteral("billprint login window drawn, %1").arg(platform),
                  QStringLiteral("bare one-dialog program drawn"), pair);
    }
    PrintMachineLoad();
    return 0;
}
