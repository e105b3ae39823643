#pragma once
// The main window: menus, toolbar, vertical menu, picture and status bar. It
// opens every other window modally at one place beside its picture.
#include "app/MainActions.h"

#include <QMainWindow>
#include <QPointF>

#include <functional>

class QLabel;
class QToolBar;
class QAction;
class QMenu;
class VerticalMenu;
class VbForm;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

    // Makes the window's surface on the screen before the window is shown,
    // as large as the screen, and draws its background into it once: the
    // first paint of the window shown maximized then draws into memory that
    // is already there. The window stays hidden.
    void PrepareSurface();

    // The size of the picture area on the primary screen, in pixels.
    static QSize PictureSize();

    // Where opened windows are placed from: the picture's left and top, in twips.
    QPointF ChildOrigin() const { return childOrigin_; }

    QToolBar* Toolbar1 = nullptr;
    VerticalMenu* ctList_Manage = nullptr;
    QLabel* Pic_Main = nullptr;
    QList<QLabel*> StatusPanels; // panels 1 to 7 at indices 0 to 6

    QAction* menuAction(const QString& name) const;

    // Runs an action as its menu item, toolbar button or vertical-menu item does.
    void run(MainAction action);
    void Toolbar1_ButtonClick(const QString& key);
    void ctList_Manage_ItemClick(int group, int item);

    // Called with each window just before it is shown modal (tests watch it).
    static void SetChildFormObserver(std::function<void(VbForm*)> observer);

    // No menu of Qt's own on the toolbar and the menu bar: it would list the
    // toolbar and let a right-click hide it with no way back.
    QMenu* createPopupMenu() override { return nullptr; }

signals:
    // The window was closed (by "退出系统" or its close box): the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The operator's name is shown afresh: the window may have been built
    // before the login.
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void buildMenus();
    void buildToolbar();
    void buildVerticalMenu();
    void buildStatusBar();
    void layoutPicture();
    void OpenChildForm(VbForm* form);
    void startCalculator();
    void showHelp();
    void updateClock();

    QPointF childOrigin_;
    QHash<QString, QAction*> menuActions_;
};
