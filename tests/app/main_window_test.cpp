/*
 * Tests the main window's shell: its status bar, every route (menu, toolbar, vertical menu, keys)
 * to each child window and to the help, the calculator launcher, the backup and restore dialogs,
 * and the main window built ahead while the login waits. OpenedWindows hooks frmMain's child form
 * observer, so each child form is recorded and then unloaded by a zero-delay timer from inside its
 * own event loop. That lets the triggering call return. MainWindowTest gives each test a fresh
 * temporary program directory, sets the operator to "Zhang" and shows a new frmMain. Members are
 * destroyed in reverse order: the window first, then the observer, the directory last.
 */
#include "app/Artwork.h"
#include "app/MainActions.h"
#include "app/MainWindowAhead.h"
#include "app/HelpViewer.h"
#include "app/VerticalMenu.h"
#include "app/frmMain.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbForm.h"
#include "platform/services/ProgramLauncher.h"
#include "platform/services/Settings.h"
#include "support/TempProgramDir.h"
#include "tools/FileDialogService.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QContextMenuEvent>
#include <QMenuBar>
#include <QScreen>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Records each window the main window opens, with its place and whether it
// was modal, and closes it again at once.
struct OpenedWindows {
    // name is the form's class name from its meta-object. position and modal are filled only when
    // the deferred timer runs, so they keep their defaults if no event loop runs after the form is
    // opened.
    struct Entry {
        QString name;
        QString title;
        QPoint position;
        bool modal = false;
    };
    QList<Entry> entries;

    OpenedWindows()
    {
        // entries.last() is the right entry only while each form's timer runs before another form
        // is recorded. Parenting the timer to the form drops it if the form is deleted first.
        frmMain::SetChildFormObserver([this](VbForm* form) {
            entries.append({QString::fromLatin1(form->metaObject()->className()), form->windowTitle(), QPoint(), false});
            QTimer::singleShot(0, form, [this, form] {
                entries.last().position = form->pos();
                // A form run with its own modal loop is the active modal widget while that loop
                // runs, which is when this zero-delay timer fires.
                entries.last().modal = QApplication::activeModalWidget() == form;
                form->Unload();
            });
        });
    }
    // Hands frmMain a null observer so the lambda, which captures this, is not called after the
    // recorder is destroyed.
    ~OpenedWindows() { frmMain::SetChildFormObserver(nullptr); }
};

struct MainWindowTest : ::testing::Test {
    TempProgramDir dir;
    OpenedWindows opened;
    std::unique_ptr<frmMain> w;

    void SetUp() override
    {
        // Set before frmMain is built, because the status bar's operator panel is expected to show
        // this name.
        ModulePubvar::CurrentUser = QStringLiteral("Zhang");
        w = std::make_unique<frmMain>();
        w->show();
    }
};

TEST_F(MainWindowTest, StatusBarShowsTheOperatorAndMoneyUnitsAreFilled)
{
    // Panel 0 is the caption, 1 the operator, 3 the date and 4 the time. The money unit table is
    // expected filled after building the window: index 5 holds 万, 9 holds 亿, and indices 1 and 10
    // are empty.
    EXPECT_EQ(w->StatusPanels.size(), 7);
    EXPECT_EQ(w->StatusPanels[0]->text(), "操作员:");
    EXPECT_EQ(w->StatusPanels[1]->text(), "Zhang");
    EXPECT_FALSE(w->StatusPanels[3]->text().isEmpty()); // date
    EXPECT_FALSE(w->StatusPanels[4]->text().isEmpty()); // time
    EXPECT_EQ(ModulePubvar::MoneyUnitChars[5], "万");
    EXPECT_EQ(ModulePubvar::MoneyUnitChars[9], "亿");
    EXPECT_TRUE(ModulePubvar::MoneyUnitChars[1].isEmpty());
    EXPECT_TRUE(ModulePubvar::MoneyUnitChars[10].isEmpty());
}

// Every route to a window opens that window, modal, at the picture's origin
// plus 40 twips right and 480 twips down.
TEST_F(MainWindowTest, EveryRouteOpensTheSameWindowAtTheSamePlace)
{
    // menu is an action's object name, left empty where no menu item exists. toolKey is the key
    // passed to Toolbar1_ButtonClick. group and item select the vertical menu button, and window
    // is the expected form class.
    struct Route {
        QString menu;
        QString toolKey;
        int group, item;
        QString window;
    };
    const QList<Route> routes = {
        {"Menu_Check", "Check", 1, 1, "FrmCheck"},
        {"Menu_Reckoning", "Reckoning", 1, 2, "FrmReckoning"},
        {"Menu_TeleCredence", "TeleCredence", 1, 3, "FrmTeleCredence"},
        {"Menu_CheckBook", "CheckBook", 1, 4, "FrmCheckBook"},
        {"Menu_User", "User", 2, 1, "FrmUser"},
        {"Menu_Account", "Account", 2, 2, "FrmAccount"},
        {"MENU_Purpose", "Purpose", 2, 3, "FrmPurpose"},
        {"MENU_Class", "Class", 2, 4, "FrmBillClass"},
        {"MENU_Search", "Query", 3, 1, "FrmQuery"},
        {"MENU_Calender", "Calender", 4, 2, "frmCalender"},
        {"", "Contact", 5, 2, "FrmContact"},
    };
    // The offset is added in twips before converting. At 96 dots per inch a pixel is 15 twips, so
    // an origin of (0, 0) gives about (2.7, 32) pixels before TwipsToPixels turns them into whole
    // pixels.
    const QPoint expected(TwipsToPixels(w->ChildOrigin().x() + 40), TwipsToPixels(w->ChildOrigin().y() + 480));
    for (const Route& r : routes) {
        SCOPED_TRACE(r.window.toStdString());
        // Cleared for each window so the count below covers only that window's routes.
        opened.entries.clear();
        if (!r.menu.isEmpty()) {
            ASSERT_NE(w->menuAction(r.menu), nullptr);
            w->menuAction(r.menu)->trigger();
        }
        // The routes run one after another for the same window, and each form is unloaded before
        // the next route. That yields three entries, or two when there is no menu item.
        w->Toolbar1_ButtonClick(r.toolKey);
        QTest::mouseClick(w->ctList_Manage->itemButton(r.group, r.item), Qt::LeftButton);
        ASSERT_EQ(opened.entries.size(), r.menu.isEmpty() ? 2 : 3);
        for (const auto& e : opened.entries) {
            EXPECT_EQ(e.name, r.window);
            EXPECT_EQ(e.position, expected);
            EXPECT_TRUE(e.modal);
        }
    }
}

// The login window has the picture drawn ahead on a worker thread: the
// main window shows the same picture as one drawn at once, and one drawn
// ahead at another size is not taken.
TEST_F(MainWindowTest, ThePictureDrawnAheadIsTheSamePicture)
{
    // The picture drawn at once is the reference. The window built after DrawMainArtworkAhead at
    // the same size must show it. A later draw ahead at 320 by 200 must not change what
    // MainArtwork returns for the real size.
    const QSize size = frmMain::PictureSize();
    const QImage now = MainArtwork(size).toImage();
    DrawMainArtworkAhead(size);
    frmMain w;
    EXPECT_EQ(w.Pic_Main->size(), size);
    EXPECT_EQ(w.Pic_Main->pixmap().toImage(), now);
    DrawMainArtworkAhead(QSize(320, 200));
    EXPECT_EQ(MainArtwork(size).toImage(), now);
}

TEST_F(MainWindowTest, ToolbarButtonsCarryTheirKeysAndTips)
{
    // Separators carry no key and are skipped; the remaining keys must come in toolbar order.
    QStringList keys;
    for (QAction* a : w->Toolbar1->actions())
        if (!a->isSeparator())
            keys << a->data().toString();
    EXPECT_EQ(keys, (QStringList{"Check", "Reckoning", "TeleCredence", "CheckBook", "User", "Account", "Purpose",
                                 "Class", "Query", "Calculate", "Calender", "Help", "Contact"}));
    // A real click on the "Purpose" button opens the purposes window only.
    QAction* purpose = w->findChild<QAction*>("Toolbar1_Purpose");
    ASSERT_NE(purpose, nullptr);
    EXPECT_EQ(purpose->toolTip(), "用途管理");
    // widgetForAction returns the tool button, so this is a real mouse click, not a call to
    // Toolbar1_ButtonClick.
    QTest::mouseClick(w->Toolbar1->widgetForAction(purpose), Qt::LeftButton);
    ASSERT_EQ(opened.entries.size(), 1);
    EXPECT_EQ(opened.entries[0].name, "FrmPurpose");
}

// A right-click on the toolbar or the menu bar opens no menu of Qt's own
// (it listed the toolbar under an English name and could hide it for good).
TEST_F(MainWindowTest, ToolbarAndMenuBarOfferNoMenuThatHidesTheToolbar)
{
    QWidget* places[] = {w->Toolbar1, w->menuBar()};
    for (QWidget* place : places) {
        QWidget* popup = nullptr;
        // Were a menu opened, it would wait for the operator: note it and close it.
        QTimer::singleShot(0, [&popup] {
            popup = QApplication::activePopupWidget();
            if (popup)
                popup->close();
        });
        const QPoint at = place->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, place->mapToGlobal(at));
        QApplication::sendEvent(place, &click);
        QApplication::processEvents();
        EXPECT_EQ(popup, nullptr) << place->metaObject()->className();
    }
    // QMainWindow shows no context menu of its own when createPopupMenu returns null.
    EXPECT_EQ(w->createPopupMenu(), nullptr);
    EXPECT_TRUE(w->Toolbar1->isVisible());
}

TEST_F(MainWindowTest, UnknownKeysAndItemsDoNothing)
{
    // Keys match only in their exact case, so "purpose" and "CHECK" open nothing. Items (3, 2),
    // (6, 1) and (0, 1) are in none of the routes above.
    w->Toolbar1_ButtonClick("purpose");
    w->Toolbar1_ButtonClick("CHECK");
    w->Toolbar1_ButtonClick("");
    w->ctList_Manage_ItemClick(3, 2);
    w->ctList_Manage_ItemClick(6, 1);
    w->ctList_Manage_ItemClick(0, 1);
    EXPECT_TRUE(opened.entries.isEmpty());
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
}

TEST_F(MainWindowTest, MenuShortcutsAreThoseOfTheTable)
{
    // Pairs of action object name and expected key sequence; the names keep frmMain's mix of Menu_
    // and MENU_ prefixes.
    const QList<QPair<QString, QString>> expected = {
        {"Menu_Check", "Ctrl+C"}, {"Menu_Reckoning", "Ctrl+R"}, {"Menu_TeleCredence", "Ctrl+T"},
        {"Menu_CheckBook", "Ctrl+B"}, {"MENU_Quit", "Ctrl+Q"}, {"Menu_User", "Ctrl+U"},
        {"Menu_Account", "Ctrl+A"}, {"MENU_Purpose", "Ctrl+V"}, {"MENU_Class", "Ctrl+D"},
        {"MENU_Search", "Ctrl+W"}, {"MENU_Cal", "Ctrl+E"}, {"MENU_Calender", "Ctrl+F"},
        {"MENU_Backdata", "Ctrl+J"}, {"MENU_Redata", "Ctrl+Y"}, {"MENU_HelpT", "Ctrl+H"},
    };
    for (const auto& [name, keys] : expected) {
        ASSERT_NE(w->menuAction(name), nullptr) << name.toStdString();
        EXPECT_EQ(w->menuAction(name)->shortcut(), QKeySequence(keys)) << name.toStdString();
    }
}

TEST_F(MainWindowTest, QuitShortcutClosesTheWindowWithoutAQuestion)
{
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QSignalSpy closed(w.get(), &frmMain::closed);
    // Ctrl+Q is MENU_Quit's shortcut; no message box may be recorded, since the window closes
    // without asking.
    QTest::keyClick(w.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
}

TEST_F(MainWindowTest, CalculatorTriesEachConfiguredProgramInTurn)
{
    // ScriptedLauncher records each program tried and starts only those in available. With
    // galculator available, trying stops at the second name.
    ScriptedLauncher launcher;
    launcher.available = {"galculator"};
    w->Toolbar1_ButtonClick("Calculate");
    EXPECT_EQ(launcher.tried, (QStringList{"gnome-calculator", "galculator"}));
    EXPECT_TRUE(dir.boxes.shown().isEmpty());

    launcher.tried.clear();
    launcher.available.clear();
    // Vertical menu item (4, 1) is the calculator. With nothing available, all four configured
    // names are tried, then a single box reports the failure.
    w->ctList_Manage_ItemClick(4, 1);
    EXPECT_EQ(launcher.tried.size(), 4);
    ASSERT_EQ(dir.boxes.shown().size(), 1);
    EXPECT_EQ(dir.boxes.shown()[0].text, "无法启动计算器");
    EXPECT_EQ(dir.boxes.shown()[0].title, "澄川票据打印");
}

TEST_F(MainWindowTest, HelpOpensTheProgramsOwnPages)
{
    // The help viewer reads pages from the program directory, so the index page is copied there
    // from the source tree's assets.
    const QString helpDir = Settings::ProgramDir() + "/help";
    ASSERT_TRUE(QDir().mkpath(helpDir));
    ASSERT_TRUE(QFile::copy(BP_SOURCE_DIR "/assets/help/index.html", helpDir + "/index.html"));
    w->menuAction("MENU_HelpT")->trigger();
    // findChild finds the viewer only because it is created as a child of the main window.
    auto* viewer = w->findChild<HelpViewer*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->browser()->toPlainText().contains("澄川票据打印软件 帮助"));
    viewer->close();
}

// Menu item, toolbar button, vertical-menu item and F1 all show the help.
TEST_F(MainWindowTest, EveryHelpRouteShowsTheHelp)
{
    const QString helpDir = Settings::ProgramDir() + "/help";
    ASSERT_TRUE(QDir().mkpath(helpDir));
    ASSERT_TRUE(QFile::copy(BP_SOURCE_DIR "/assets/help/index.html", helpDir + "/index.html"));
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const QList<QPair<const char*, std::function<void()>>> routes = {
        {"menu", [&] { w->menuAction("MENU_HelpT")->trigger(); }},
        {"toolbar", [&] { w->Toolbar1_ButtonClick("Help"); }},
        {"vertical menu", [&] { QTest::mouseClick(w->ctList_Manage->itemButton(5, 1), Qt::LeftButton); }},
        {"F1", [&] { QTest::keyClick(w.get(), Qt::Key_F1); }},
    };
    for (const auto& [name, route] : routes) {
        SCOPED_TRACE(name);
        route();
        auto* viewer = w->findChild<HelpViewer*>();
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_TRUE(viewer->browser()->toPlainText().contains("澄川票据打印软件 帮助"));
        viewer->close(); // deletes itself
        // Running the deferred deletes now removes the closed viewer, so the next route's
        // findChild cannot return it. Reactivating the main window gives the F1 key click a window
        // to go to.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::setActiveWindow(w.get());
    }
    EXPECT_TRUE(opened.entries.isEmpty());
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
}

// "备份数据库" shows the save dialog and "恢复数据库" the open dialog; cancelling
// either leaves the connection open and shows nothing.
TEST_F(MainWindowTest, BackupAndRestoreItemsShowTheirDialogs)
{
    // ScriptedFileDialog records each dialog asked for; no file is chosen, so neither backup nor
    // restore goes further.
    ScriptedFileDialog dialogs;
    w->menuAction("MENU_Backdata")->trigger();
    w->menuAction("MENU_Redata")->trigger();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].mode, FileDialogMode::Save);
    EXPECT_EQ(dialogs.shown()[1].mode, FileDialogMode::Open);
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
    ASSERT_TRUE(ModulePubvar::DbConnection);
    EXPECT_TRUE(ModulePubvar::DbConnection->isOpen());
}

// The program builds its main window while the login window waits: once the
// login window has been drawn, a hidden main window is made with its surface
// ready; the login takes that one and shows the operator who logged in.
TEST(MainWindowAheadTest, IsBuiltOnceTheLoginWindowIsDrawnAndShowsWhoLoggedIn)
{
    TempProgramDir dir;
    // Looks among top-level widgets because the main window built ahead is hidden and held by no
    // one in the test.
    auto builtMainWindows = [] {
        QList<frmMain*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<frmMain*>(w))
                found << main;
        return found;
    };
    ModulePubvar::CurrentUser.clear();
    QWidget login;
    // Events are run before the login is shown, to prove that merely creating MainWindowAhead
    // builds nothing.
    MainWindowAhead ahead(&login);
    QCoreApplication::processEvents();
    EXPECT_TRUE(builtMainWindows().isEmpty()) << "nothing is built before the login window is drawn";

    login.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
    // repaint paints the login window at once, which is what MainWindowAhead waits for; the next
    // processEvents lets it build.
    login.repaint();
    QCoreApplication::processEvents();
    const QList<frmMain*> built = builtMainWindows();
    ASSERT_EQ(built.size(), 1);
    EXPECT_FALSE(built.first()->isVisible());
    ASSERT_NE(built.first()->backingStore(), nullptr);
    // The hidden window's surface is already the size of its screen, the size it needs when shown
    // maximized.
    EXPECT_EQ(built.first()->backingStore()->size(), built.first()->screen()->geometry().size());

    // The operator is set only after the window was built, so "Li" in the panel shows the name is
    // taken up when the window is taken or shown.
    ModulePubvar::CurrentUser = QStringLiteral("Li");
    std::unique_ptr<frmMain> main = ahead.take();
    EXPECT_EQ(main.get(), built.first());
    main->showMaximized();
    EXPECT_EQ(main->StatusPanels[1]->text(), "Li");
    // A second login (the first main window is gone) gets a window of its own.
    main.reset();
    // Once the first window is destroyed, take builds a new one; a count of one shows no extra
    // window lingers.
    std::unique_ptr<frmMain> again = ahead.take();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(builtMainWindows().size(), 1);
}

} // namespace
