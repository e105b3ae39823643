/*
 * The main window holds a menu bar, toolbar, vertical menu and picture, all built from the
 * MainActions tables. Every route ends in run, which opens a child window, starts the calculator,
 * shows help, backs up, restores or quits. Child windows are placed relative to the picture's
 * designed origin in twips and shown modally, and an observer, when set, sees each one first.
 * PrepareSurface creates and paints the hidden window's native surface ahead of its first show.
 * The status bar carries the operator's name and a clock updated every second.
 */
#include "app/frmMain.h"

#include "app/Artwork.h"
#include "app/FrmContact.h"
#include "app/HelpViewer.h"
#include "app/ToolbarIcons.h"
#include "app/VerticalMenu.h"
#include "bills/cheque/FrmCheck.h"
#include "bills/depositslip/FrmReckoning.h"
#include "bills/endorsement/FrmCheckBook.h"
#include "bills/transfervoucher/FrmTeleCredence.h"
#include "data/ModulePubvar.h"
#include "masterdata/FrmAccount.h"
#include "masterdata/FrmBillClass.h"
#include "masterdata/FrmPurpose.h"
#include "masterdata/FrmUser.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbForm.h"
#include "platform/services/Clock.h"
#include "platform/services/MsgBox.h"
#include "platform/services/ProgramLauncher.h"
#include "platform/services/Settings.h"
#include "query/FrmQuery.h"
#include "tools/BackupRestore.h"
#include "tools/frmCalender.h"

#include <QAction>
#include <QBackingStore>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {
// One observer is shared by every frmMain. SetChildFormObserver sets it, and OpenChildForm calls
// it just before showModal when it is set.
std::function<void(VbForm*)> g_childObserver;

// Twips of the picture area as designed.
constexpr double kPicLeft = 2280;
constexpr double kPicTop = 840;
constexpr double kPicHeight = 9015;
// The vertical menu's designed width, in twips. PictureSize also subtracts it from the screen
// width.
constexpr double kMenuWidth = 2040;
} // namespace

void frmMain::SetChildFormObserver(std::function<void(VbForm*)> observer) { g_childObserver = std::move(observer); }

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("澄川票据打印软件"));
    buildMenus();
    buildToolbar();
    buildStatusBar();

    auto* central = new QWidget(this);
    setCentralWidget(central);
    ctList_Manage = new VerticalMenu(central);
    buildVerticalMenu();
    Pic_Main = new QLabel(central);
    Pic_Main->setObjectName(QStringLiteral("Pic_Main"));
    Pic_Main->setFrameShape(QFrame::Panel);
    Pic_Main->setFrameShadow(QFrame::Sunken);

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { run(MainAction::Help); });

    // Form_Load comes last because it lays out the vertical menu and the picture. These must exist
    // by then, and it reads the toolbar's height.
    Form_Load();
}

void frmMain::buildMenus()
{
    QHash<QString, QMenu*> menus;
    for (const MenuItemSpec& spec : MainMenuItems()) {
        // Taking a reference into the hash lets the first row of each menuName create its menu,
        // and later rows reuse it.
        QMenu*& menu = menus[spec.menuName];
        if (!menu) {
            menu = menuBar()->addMenu(spec.menuCaption);
            menu->setObjectName(spec.menuName);
        }
        if (spec.caption.isEmpty()) {
            menu->addSeparator()->setObjectName(spec.name);
            continue;
        }
        QAction* a = menu->addAction(spec.caption);
        a->setObjectName(spec.name);
        a->setShortcut(spec.shortcut);
        // With WindowShortcut, the key fires while focus is anywhere in this window, not only in
        // the menu.
        a->setShortcutContext(Qt::WindowShortcut);
        const MainAction action = spec.action;
        connect(a, &QAction::triggered, this, [this, action] { run(action); });
        // Actions are stored by item name, which is what menuAction looks up. Separators are not
        // stored.
        menuActions_.insert(spec.name, a);
    }
}

QAction* frmMain::menuAction(const QString& name) const { return menuActions_.value(name); }

void frmMain::buildToolbar()
{
    Toolbar1 = addToolBar(QStringLiteral("工具栏"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(QSize(32, 32));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const ToolButtonSpec& spec : MainToolButtons()) {
        if (spec.caption.isEmpty()) {
            Toolbar1->addSeparator();
            continue;
        }
        QAction* a = Toolbar1->addAction(ToolIcon(spec.key), spec.caption);
        // Object names follow the key, as in Toolbar1_Check. The lambda passes the key to
        // Toolbar1_ButtonClick, which maps it back to an action.
        a->setObjectName(QStringLiteral("Toolbar1_") + spec.key);
        a->setToolTip(spec.toolTip);
        a->setData(spec.key);
        const QString key = spec.key;
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
}

void frmMain::buildVerticalMenu()
{
    for (const VerticalGroupSpec& g : MainVerticalGroups()) {
        QStringList items;
        for (const auto& item : g.items)
            items << item.first;
        // Groups are added in table order, so the numbers they get match the count
        // ActionForVerticalItem uses.
        ctList_Manage->addGroup(g.caption, items);
    }
    connect(ctList_Manage, &VerticalMenu::ItemClick, this, &frmMain::ctList_Manage_ItemClick);
}

void frmMain::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar_r7"));
    // There are seven panels. Panels 0, 2, 5 and 6 show fixed text. Panel 1 holds the operator,
    // panel 3 the date and panel 4 the time. updateClock, Form_Load and showEvent write to them by
    // these indexes.
    const QStringList texts = {QStringLiteral("操作员:"), QString(), QStringLiteral("日期:"), QString(),
                               QString(), QStringLiteral("澄川票据打印软件"), QStringLiteral("欢迎使用")};
    for (int i = 0; i < texts.size(); ++i) {
        auto* panel = new QLabel(texts[i], bar);
        panel->setObjectName(QStringLiteral("StatusBar_r7_panel%1").arg(i + 1));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMinimumWidth(i == 1 || i == 5 ? 140 : 80);
        // Only the last panel stretches, taking the bar's remaining width.
        bar->addWidget(panel, i == 6 ? 1 : 0);
        StatusPanels << panel;
    }
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &frmMain::updateClock);
    timer->start(1000);
    // One call right away fills the date and time before the first timer tick, a second later.
    updateClock();
}

void frmMain::updateClock()
{
    const QDateTime now = Clock::Now();
    StatusPanels[3]->setText(now.date().toString(QStringLiteral("yyyy-MM-dd")));
    StatusPanels[4]->setText(now.time().toString(QStringLiteral("HH:mm:ss")));
}

void frmMain::Form_Load()
{
    // The window spans the screen (it is also shown maximized where a window
    // manager offers that).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size());
    layoutPicture();
    // The picture's designed top-left in twips; OpenChildForm offsets each child window from here.
    childOrigin_ = QPointF(kPicLeft, kPicTop);
    ModulePubvar::FillMoneyUnitChars();
    // The window may be built before anyone logs in, through MainWindowAhead, so showEvent writes
    // the name again.
    StatusPanels[1]->setText(ModulePubvar::CurrentUser);
}

QSize frmMain::PictureSize()
{
    // The picture spans the screen's width less the vertical menu and a margin.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The function is static and runs before any window exists, when frmEnter draws the artwork
    // ahead. It falls back to 1024 pixels when there is no primary screen.
    const double screenTwips = PixelsToTwips(screen ? screen->geometry().width() : 1024);
    // The width is the screen less the menu and a 400-twip margin, but at least 1 twip. A screen
    // 21600 twips wide, for example, gives 19160.
    const double picWidth = std::max(1.0, screenTwips - kMenuWidth - 400);
    return {TwipsToPixels(picWidth), TwipsToPixels(kPicHeight)};
}

void frmMain::layoutPicture()
{
    // The designed top counts from below the menu bar, toolbar included.
    const int top = TwipsToPixels(kPicTop) - (Toolbar1 ? Toolbar1->sizeHint().height() : 0);
    // The vertical menu's height is the picture's height plus the picture's top offset, so both
    // end on the same line.
    ctList_Manage->setGeometry(0, 0, TwipsToPixels(kMenuWidth), TwipsToPixels(kPicHeight) + std::max(0, top));
    Pic_Main->setGeometry(QRect(QPoint(TwipsToPixels(kPicLeft), std::max(0, top)), PictureSize()));
    Pic_Main->setPixmap(MainArtwork(Pic_Main->size()));
}

void frmMain::PrepareSurface()
{
    // winId creates the native window without showing it, which gives backingStore something to
    // return.
    winId(); // the native window, not shown
    QBackingStore* store = backingStore();
    if (!store)
        return;
    // The whole screen's size is painted, so the prepared surface already covers a window that
    // spans the screen when shown.
    const QRect area(QPoint(), screen()->geometry().size());
    store->resize(area.size());
    store->beginPaint(area);
    if (QPaintDevice* device = store->paintDevice()) {
        QPainter painter(device);
        painter.fillRect(area, palette().window());
    }
    store->endPaint();
}

void frmMain::showEvent(QShowEvent* event)
{
    StatusPanels[1]->setText(ModulePubvar::CurrentUser);
    QMainWindow::showEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // closed is emitted after the base handler has handled the close event.
    emit closed();
}

void frmMain::Toolbar1_ButtonClick(const QString& key) { run(ActionForToolKey(key)); }

void frmMain::ctList_Manage_ItemClick(int group, int item) { run(ActionForVerticalItem(group, item)); }

void frmMain::OpenChildForm(VbForm* form)
{
    // A fresh window object every time; it is gone when it closes.
    std::unique_ptr<VbForm> owner(form);
    // Each child goes 40 twips right of and 480 twips below the picture origin, so it lands at
    // left 2320 and top 1320.
    form->setLeftTwips(childOrigin_.x() + 40);
    form->setTopTwips(childOrigin_.y() + 480);
    if (g_childObserver)
        g_childObserver(form);
    form->showModal();
}

void frmMain::run(MainAction action)
{
    // Every action has a case that returns. None does nothing, so unknown toolbar keys and menu
    // positions have no effect.
    switch (action) {
    case MainAction::None: return;
    case MainAction::OpenCheck: return OpenChildForm(new FrmCheck(this));
    case MainAction::OpenReckoning: return OpenChildForm(new FrmReckoning(this));
    case MainAction::OpenTeleCredence: return OpenChildForm(new FrmTeleCredence(this));
    case MainAction::OpenCheckBook: return OpenChildForm(new FrmCheckBook(this));
    case MainAction::OpenUser: return OpenChildForm(new FrmUser(this));
    case MainAction::OpenAccount: return OpenChildForm(new FrmAccount(this));
    case MainAction::OpenPurpose: return OpenChildForm(new FrmPurpose(this));
    case MainAction::OpenBillClass: return OpenChildForm(new FrmBillClass(this));
    case MainAction::OpenQuery: return OpenChildForm(new FrmQuery(this));
    case MainAction::OpenCalender: return OpenChildForm(new frmCalender(this));
    case MainAction::OpenContact: return OpenChildForm(new FrmContact(this));
    case MainAction::Calculator: return startCalculator();
    case MainAction::Help: return showHelp();
    case MainAction::Backup: BackupDatabase(this); return;
    case MainAction::Restore: RestoreDatabase(this); return;
    case MainAction::Quit: close(); return;
    }
}

void frmMain::startCalculator()
{
    // Each configured command is tried in turn, trimmed, and the first that starts ends the
    // search. The message shows only when all fail or the list is empty.
    for (const QString& command : Settings::CalculatorCommands())
        if (ProgramLauncher::instance().startDetached(command.trimmed(), {}))
            return;
    MsgBox(QStringLiteral("无法启动计算器"), MsgButtons::OkOnly, MsgIcon::None, QStringLiteral("澄川票据打印"));
}

void frmMain::showHelp()
{
    // Every route to help opens index.html in the one shared viewer, so repeated presses reuse one
    // window.
    HelpViewer::showTopic(this, QStringLiteral("index.html"));
}
