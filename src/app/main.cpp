// The program starts with the login window; a successful login opens the main
// window, and closing the login window otherwise ends the program.
#include "app/frmEnter.h"
#include "app/frmMain.h"
#include "app/MainWindowAhead.h"
#include "app/QuitWhenDrawn.h"
#include "app/WhenDrawn.h"
#include "bills/FormKinds.h"
#include "data/ModulePubvar.h"
#include "platform/services/QtTranslation.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    // The database's key derivation takes most of a start and nothing on the
    // login window needs the database: it opens on a worker thread, started
    // before the application object, while the window comes up. The first
    // use of the connection (the login) waits for it.
    InstallTemplateSeeder();
    frmEnter::StartOpeningDatabase();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("billprint"));
    QApplication::setQuitOnLastWindowClosed(false);
    // The standard printer, page and file dialogs speak Chinese like the rest.
    InstallQtTranslation();

    std::unique_ptr<frmMain> mainWindow;
    frmEnter login;
    // The main window is built while the operator types the password.
    MainWindowAhead ahead(&login);
    QObject::connect(&login, &frmEnter::loggedIn, [&] {
        mainWindow = ahead.take();
        QObject::connect(mainWindow.get(), &frmMain::closed, &app, &QApplication::quit);
        mainWindow->showMaximized();
        // The planner statistics are taken where nobody waits for them.
        new WhenDrawn(mainWindow.get(), [] { RefreshStatisticsInBackground(); });
    });
    QObject::connect(&login, &QDialog::finished, [&] {
        if (!mainWindow)
            QApplication::quit();
    });
    // Installed after the main window's: its action runs first, before the
    // main window is built.
    if (qEnvironmentVariableIsSet("BILLPRINT_QUIT_WHEN_SHOWN"))
        QuitWhenDrawn(&login);
    login.show();
    const int status = app.exec();
    // A refresh of the statistics still running ends with the program.
    ModulePubvar::Statistics.stop();
    return status;
}
