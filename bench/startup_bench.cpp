// Start-up costs the operator sees.
// 1. A whole process, from its start to the login window shown and idle
//    (database opened), against a bare one-dialog Qt program started the same
//    way: offscreen, and on the display when there is one.
// 2. In process (Google Benchmark): the login window appearing, and a login
//    until the main window is up.
#include "BenchFigures.h"

#include "app/frmEnter.h"
#include "app/frmMain.h"
#include "data/ModulePubvar.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRuns = 20;

// Starts a program that ends once its first window is shown; false when it
// did not start or end cleanly.
bool RunToFirstWindow(const QString& program, const QString& platform)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BILLPRINT_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    p.setProcessEnvironment(env);
    p.start(program, {});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void MeasureProcesses()
{
    const QString here = QCoreApplication::applicationDirPath();
    const QString program = QDir(here).filePath(QStringLiteral("../billprint"));
    const QString bare = QDir(here).filePath(QStringLiteral("bare_dialog"));
    if (!QFileInfo::exists(program) || !QFileInfo::exists(bare)) {
        std::printf("the program or the bare dialog is not built beside the benchmark\n");
        return;
    }
    QStringList platforms{QStringLiteral("offscreen")};
    if (qEnvironmentVariableIsSet("DISPLAY"))
        platforms << QStringLiteral("xcb");
    std::printf("whole process to the login window shown, medians of %d starts\n", kRuns);
    for (const QString& platform : platforms) {
        bool ok = true;
        const BenchPair pair = MeasurePair(
            kRuns, [&] { ok = RunToFirstWindow(program, platform) && ok; },
            [&] { ok = RunToFirstWindow(bare, platform) && ok; });
        if (!ok)
            std::printf("(%s: a start failed)\n", platform.toLocal8Bit().constData());
        PrintPair(QStringLiteral("billprint, %1").arg(platform), QStringLiteral("bare one-dialog program"), pair);
    }
}

} // namespace

static void BM_LoginWindowShown(benchmark::State& state)
{
    TempProgramDir dir;
    for (auto _ : state) {
        ModulePubvar::DbConnection.reset();
        frmEnter w;
        w.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(ModulePubvar::DbConnection.get());
    }
}
BENCHMARK(BM_LoginWindowShown)->Unit(benchmark::kMillisecond);

static void BM_LoginToMainWindow(benchmark::State& state)
{
    TempProgramDir dir;
    frmEnter w;
    w.show();
    for (auto _ : state) {
        std::unique_ptr<frmMain> main;
        QObject::connect(&w, &frmEnter::loggedIn, [&] { main = std::make_unique<frmMain>(); main->show(); });
        w.Lbl_Login_Click();
        QApplication::processEvents();
        benchmark::DoNotOptimize(main.get());
        QObject::disconnect(&w, &frmEnter::loggedIn, nullptr, nullptr);
    }
}
BENCHMARK(BM_LoginToMainWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MeasureProcesses();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
