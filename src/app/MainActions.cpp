/*
 * Holds the three tables behind the main window's routes to actions: menu bar items, toolbar
 * buttons and vertical-menu groups. Each table is built once as a function-local static and
 * returned by reference. Two lookups turn a toolbar key or a vertical-menu position back into an
 * action, giving None for anything outside the tables. That lets frmMain send every route through
 * one switch.
 */
#include "app/MainActions.h"

namespace {
// Qt::Key values for letters equal their uppercase character codes, so ctrl('C') gives Ctrl+C;
// every caller here passes an uppercase letter.
QKeySequence ctrl(char c) { return QKeySequence(Qt::CTRL | Qt::Key(c)); }
} // namespace

const QList<MenuItemSpec>& MainMenuItems()
{
    // Rows sharing a menuName land in one top-level menu, in table order. A row with an empty
    // caption and action None becomes a separator, named by its name field (space1, space2,
    // space4).
    static const QList<MenuItemSpec> items = {
        {"票据操作", "Menu_BillOperation", "支票", "Menu_Check", ctrl('C'), MainAction::OpenCheck},
        {"票据操作", "Menu_BillOperation", "进帐单", "Menu_Reckoning", ctrl('R'), MainAction::OpenReckoning},
        {"票据操作", "Menu_BillOperation", "信汇\\电汇凭证", "Menu_TeleCredence", ctrl('T'), MainAction::OpenTeleCredence},
        {"票据操作", "Menu_BillOperation", "支票背书", "Menu_CheckBook", ctrl('B'), MainAction::OpenCheckBook},
        {"票据操作", "Menu_BillOperation", "", "space1", {}, MainAction::None},
        {"票据操作", "Menu_BillOperation", "退出系统", "MENU_Quit", ctrl('Q'), MainAction::Quit},
        {"信息设置", "Menu_InfoSet", "登录用户管理", "Menu_User", ctrl('U'), MainAction::OpenUser},
        {"信息设置", "Menu_InfoSet", "帐号管理", "Menu_Account", ctrl('A'), MainAction::OpenAccount},
        {"信息设置", "Menu_InfoSet", "用途管理", "MENU_Purpose", ctrl('V'), MainAction::OpenPurpose},
        {"信息设置", "Menu_InfoSet", "票据种类管理", "MENU_Class", ctrl('D'), MainAction::OpenBillClass},
        {"查询统计", "Menu_QuerySta", "统计查询", "MENU_Search", ctrl('W'), MainAction::OpenQuery},
        {"常用工具", "Menu_Tools", "计算器", "MENU_Cal", ctrl('E'), MainAction::Calculator},
        {"常用工具", "Menu_Tools", "", "space2", {}, MainAction::None},
        {"常用工具", "Menu_Tools", "公历农历转换器", "MENU_Calender", ctrl('F'), MainAction::OpenCalender},
        {"常用工具", "Menu_Tools", "", "space4", {}, MainAction::None},
        {"常用工具", "Menu_Tools", "备份数据库", "MENU_Backdata", ctrl('J'), MainAction::Backup},
        {"常用工具", "Menu_Tools", "恢复数据库", "MENU_Redata", ctrl('Y'), MainAction::Restore},
        {"帮助信息", "MENU_Help", "帮助信息", "MENU_HelpT", ctrl('H'), MainAction::Help},
    };
    return items;
}

const QList<ToolButtonSpec>& MainToolButtons()
{
    // Empty rows become toolbar separators. An empty key could only match these rows, and their
    // action is None anyway.
    static const QList<ToolButtonSpec> buttons = {
        {"支票", "Check", "编辑打印支票", MainAction::OpenCheck},
        {"进帐单", "Reckoning", "编辑打印进帐单", MainAction::OpenReckoning},
        {"信电凭证", "TeleCredence", "编辑打印信/电汇凭证", MainAction::OpenTeleCredence},
        {"支票背书", "CheckBook", "编辑打印支票背书", MainAction::OpenCheckBook},
        {"", "", "", MainAction::None},
        {"用户管理", "User", "登录用户管理", MainAction::OpenUser},
        {"帐号管理", "Account", "帐号管理", MainAction::OpenAccount},
        {"用途管理", "Purpose", "用途管理", MainAction::OpenPurpose},
        {"种类管理", "Class", "种类管理", MainAction::OpenBillClass},
        {"", "", "", MainAction::None},
        {"统计查询", "Query", "统计查询", MainAction::OpenQuery},
        {"", "", "", MainAction::None},
        {"计算器", "Calculate", "计算器", MainAction::Calculator},
        {"农历公历", "Calender", "农历公历转换", MainAction::OpenCalender},
        {"", "", "", MainAction::None},
        {"帮助信息", "Help", "帮助信息", MainAction::Help},
        {"", "", "", MainAction::None},
        {"联系我们", "Contact", "联系我们", MainAction::OpenContact},
    };
    return buttons;
}

const QList<VerticalGroupSpec>& MainVerticalGroups()
{
    // The order of groups and items here fixes the numbers VerticalMenu reports on a click.
    // Reordering a row therefore changes which action a given group and item pair reaches.
    static const QList<VerticalGroupSpec> groups = {
        {"票据操作", {{"支票", MainAction::OpenCheck}, {"进帐单", MainAction::OpenReckoning},
                      {"信汇\\电汇凭证", MainAction::OpenTeleCredence}, {"支票背书", MainAction::OpenCheckBook}}},
        {"信息设置", {{"登录用户管理", MainAction::OpenUser}, {"帐号管理", MainAction::OpenAccount},
                      {"用途管理", MainAction::OpenPurpose}, {"票据种类管理", MainAction::OpenBillClass}}},
        {"查询统计", {{"票据统计查询", MainAction::OpenQuery}}},
        {"常用工具", {{"计算器", MainAction::Calculator}, {"公历农历转换器", MainAction::OpenCalender}}},
        {"帮助信息", {{"帮助信息", MainAction::Help}, {"联系我们", MainAction::OpenContact}}},
    };
    return groups;
}

MainAction ActionForToolKey(const QString& key)
{
    if (key.isEmpty())
        return MainAction::None;
    // The search is linear, and the first button whose key equals the given one wins.
    for (const auto& b : MainToolButtons())
        if (b.key == key)
            return b.action;
    return MainAction::None;
}

MainAction ActionForVerticalItem(int group, int item)
{
    const auto& groups = MainVerticalGroups();
    // Numbers count from 1, as VerticalMenu reports them. For example, group 5, item 2 reads
    // groups[4].items[1], which is OpenContact; group 0 or 6 gives None.
    if (group < 1 || group > groups.size())
        return MainAction::None;
    const auto& items = groups[group - 1].items;
    // An item number past the end of its group gives None rather than reading out of range.
    if (item < 1 || item > items.size())
        return MainAction::None;
    return items[item - 1].second;
}
