// The login as the operator waits for it: from the click on the login area
// until the main window, shown maximized as the program shows it, has been
// drawn the first time. Against the one cost no login avoids: a raw Argon2id
// verification (libsodium, the same parameters: the administrator's stored
// hash) of the same password, alternating in the same run. Run it on a
// display (xvfb-run); without one it runs offscreen.
#include "BenchFigures.h"

#include "app/frmEnter.h"
#include "app/MainWindowAhead.h"
#include "app/frmMain.h"
#include "data/ModulePubvar.h"
#include "data/Recordset.h"
#include "platform/forms/VbLabel.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWindow>

#include <sodium.h>

#include <cstdio>
#include <memory>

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

// One login: the login window is up and drawn, its database open and the main
// window built ahead (the operator takes seconds to reach the button); then
// the timed click.
double LoginToMainWindowDrawn(bool* ok)
{
    auto login = std::make_unique<frmEnter>();
    // As the program does: the main window is built once the login window is drawn.
    MainWindowAhead ahead(login.get());
    PaintSeen loginDrawn;
    login->installEventFilter(&loginDrawn);
    login->show();
    UntilDrawn(loginDrawn);
    *ok = bool(ModulePubvar::DbConnection) && *ok;

    std::unique_ptr<frmMain> main;
    PaintSeen mainDrawn;
    QObject::connect(login.get(), &frmEnter::loggedIn, [&] {
        main = ahead.take();
        main->installEventFilter(&mainDrawn);
        main->showMaximized();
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

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TempProgramDir program; // the program's own settings and a fresh database
    if (sodium_init() < 0)
        return 1;

    auto admin = RunSql(QStringLiteral("select 密码 from userMin where 用户名 = ?"), {QStringLiteral("admin")});
    const QByteArray hash = admin && !admin->eof() ? admin->text(QStringLiteral("密码")).toLatin1() : QByteArray();
    const QByteArray password(TempProgramDir::kAdminPassword);
    if (crypto_pwhash_str_verify(hash.constData(), password.constData(), quint64(password.size())) != 0) {
        std::printf("the administrator's stored hash does not verify\n");
        return 1;
    }

    bool ok = true;
    const BenchPair pair = MeasureTimedPair(
        kRuns, [&] { return LoginToMainWindowDrawn(&ok); },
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
    PrintPair(QStringLiteral("login click to the main window drawn"), QStringLiteral("raw Argon2id verify, same hash"),
              pair);
    return 0;
}
