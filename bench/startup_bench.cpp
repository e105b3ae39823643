// Start-up costs the operator sees: the login window appearing (database
// opened), and a login until the main window is up.
#include "app/frmEnter.h"
#include "app/frmMain.h"
#include "data/ModulePubvar.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <benchmark/benchmark.h>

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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
