// The login as the operator waits for it: from the click on the login area
// until the main window, shown maximized as the program shows it, has been
// drawn the first time. Against the one cost no login avoids: a raw Argon2id
// verification (libsodium, the same parameters: the administrator's stored
// hash) of the same password, alternating in the same run. Run it on a
// display (xvfb-run); without one it runs offscreen.
//   login_bench          the program's own new file; the click once the
//                        database has opened (the operator takes seconds)
//   login_bench stale    1,000,000 printed cheques whose planner statistics
//                        were taken at 500,000 (older than a doubling: the
//                        program takes them anew); the click as soon as the
//                        login window is drawn, the password filled in
//   login_bench fresh    the same file with its statistics up to date
// The statistics are taken as the program takes them, on their own thread
// once the main window is drawn; between two logins they are waited for.
#include "BenchFigures.h"
#include "MillionCheques.h"

#include "app/frmEnter.h"
#include "app/MainWindowAhead.h"
#include "app/WhenDrawn.h"
#include "app/frmMain.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/PlannerStatistics.h"
#include "data/Recordset.h"
#include "platform/forms/VbLabel.h"
#include "platform/services/Settings.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWindow>

#include <sodium.h>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

constexpr int kRuns = 25;

// Notes the first paint a window receives.
class PaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

// Handles events until `watch` has seen a paint and the paint has been
// flushed to the window (the batch of events that held it is done).
void UntilDrawn(const PaintSeen& watch)
{
    while (!watch.seen)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

// One login: the login window is up and drawn and the main window built
// ahead; the database open too when `awaitOpen` (the operator takes seconds
// to reach the button), else still opening; then the timed click.
double LoginToMainWindowDrawn(bool awaitOpen, bool* ok)
{
    auto login = std::make_unique<frmEnter>();
    // As the program does: the main window is built once the login window is drawn.
    MainWindowAhead ahead(login.get());
    PaintSeen loginDrawn;
    login->installEventFilter(&loginDrawn);
    login->show();
    UntilDrawn(loginDrawn);
    if (awaitOpen)
        *ok = bool(ModulePubvar::DbConnection) && *ok;

    std::unique_ptr<frmMain> main;
    PaintSeen mainDrawn;
    QObject::connect(login.get(), &frmEnter::loggedIn, [&] {
        main = ahead.take();
        main->installEventFilter(&mainDrawn);
        main->showMaximized();
        // As the program does: the planner statistics once the main window is drawn.
        new WhenDrawn(main.get(), [] { RefreshStatisticsInBackground(); });
    });
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(login->Lbl_Login, Qt::LeftButton);
    if (!main) {
        *ok = false;
        return 0;
    }
    UntilDrawn(mainDrawn);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    main.reset();
    login.reset();
    QCoreApplication::processEvents();
    return ms;
}

// Makes the statistics of the large file's cheques look taken at half its
// rows: older than a doubling, so the program takes them anew.
void MakeStatisticsStale()
{
    const auto db = DbConnection::open(MillionCheques::FilePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
    db->execute(QStringLiteral("UPDATE sqlite_stat1 SET stat = ? || substr(stat, instr(stat, ' ')) WHERE tbl = 'checkinfo'"),
                {QString::number(MillionCheques::kRows / 2)});
}

std::optional<qint64> StatisticsRows()
{
    const auto db = DbConnection::open(MillionCheques::FilePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
    return PlannerStatistics::TableRows(*db, QStringLiteral("checkinfo"));
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrintMachineLoad();
    const QString mode = app.arguments().value(1);
    const bool large = mode == QStringLiteral("stale") || mode == QStringLiteral("fresh");
    const bool stale = mode == QStringLiteral("stale");
    TempProgramDir program; // the program's own settings and a fresh database
    if (sodium_init() < 0)
        return 1;
    if (large) {
        MillionCheques::MakeFile();
        Settings::SetProgramDir(MillionCheques::ProgramFolder());
        ModulePubvar::DbConnection = OpenDatabaseConnection();
        RefreshStatisticsInBackground(); // fresh to begin with
        ModulePubvar::Statistics.wait();
    }

    auto admin = RunSql(QStringLiteral("select 密码 from userMin where 用户名 = ?"), {QStringLiteral("admin")});
    const QByteArray hash = admin && !admin->eof() ? admin->text(QStringLiteral("密码")).toLatin1() : QByteArray();
    admin.reset();
    const QByteArray password(TempProgramDir::kAdminPassword);
    if (crypto_pwhash_str_verify(hash.constData(), password.constData(), quint64(password.size())) != 0) {
        std::printf("the administrator's stored hash does not verify\n");
        return 1;
    }

    bool ok = true;
    int retaken = 0; // stale statistics taken anew after a login
    const BenchPair pair = MeasureTimedPair(
        kRuns,
        [&] {
            // Each login opens the file anew, as at a start.
            ModulePubvar::Statistics.wait();
            ModulePubvar::DbConnection.reset();
            if (stale)
                MakeStatisticsStale();
            const double ms = LoginToMainWindowDrawn(!large, &ok);
            if (stale) {
                ModulePubvar::Statistics.wait();
                retaken += StatisticsRows() == MillionCheques::kRows ? 1 : 0;
            }
            return ms;
        },
        [&] {
            QElapsedTimer t;
            t.start();
            const int verified = crypto_pwhash_str_verify(hash.constData(), password.constData(), quint64(password.size()));
            const double ms = double(t.nsecsElapsed()) / 1e6;
            ok = ok && verified == 0;
            return ms;
        });
    if (!ok || !program.boxes.shown().isEmpty())
        std::printf("(a login failed: %s)\n", program.boxes.texts().join(QLatin1Char('|')).toLocal8Bit().constData());
    std::printf("medians of %d runs, %s\n", kRuns, QGuiApplication::platformName().toLocal8Bit().constData());
    if (stale)
        std::printf("%d cheques, statistics taken at %d before each login; taken anew after the main window was drawn: "
                    "%d of %d logins\n",
                    MillionCheques::kRows, MillionCheques::kRows / 2, retaken, kRuns + 3);
    const QString what = !large ? QStringLiteral("login click to the main window drawn")
        : stale ? QStringLiteral("login at once, 1M rows, stale statistics")
                : QStringLiteral("login at once, 1M rows, fresh statistics");
    PrintPair(what, QStringLiteral("raw Argon2id verify, same hash"), pair);
    PrintMachineLoad();
    return 0;
}
