#pragma once
// What the main window's menus, toolbar and vertical menu can do, and which
// route leads to which action. The three routes are tables over one list of
// actions, so that every route to a window opens the same window.
#include <QKeySequence>
#include <QList>
#include <QString>

enum class MainAction {
    None,
    OpenCheck,
    OpenReckoning,
    OpenTeleCredence,
    OpenCheckBook,
    OpenUser,
    OpenAccount,
    OpenPurpose,
    OpenBillClass,
    OpenQuery,
    OpenCalender,
    OpenContact,
    Calculator,
    Help,
    Backup,
    Restore,
    Quit,
};

struct MenuItemSpec {
    QString menuCaption;   // top-level menu
    QString menuName;
    QString caption;       // empty: separator
    QString name;
    QKeySequence shortcut;
    MainAction action;
};

struct ToolButtonSpec {
    QString caption;       // empty: separator
    QString key;
    QString toolTip;
    MainAction action;
};

struct VerticalGroupSpec {
    QString caption;
    QList<QPair<QString, MainAction>> items;
};

const QList<MenuItemSpec>& MainMenuItems();
const QList<ToolButtonSpec>& MainToolButtons();
const QList<VerticalGroupSpec>& MainVerticalGroups();

// The action of a toolbar key (exact, letter case counts); None for any other.
MainAction ActionForToolKey(const QString& key);
// The action of a vertical-menu item (group and item counted from 1).
MainAction ActionForVerticalItem(int group, int item);
