#pragma once
// The main window's icons, drawn in code: one per toolbar key.
#include <QIcon>
#include <QString>

// Icon of a toolbar key ("Check", "Reckoning", ... "Contact"); a blank icon
// for an unknown key.
QIcon ToolIcon(const QString& key, int size = 32);
// Icon of a vertical-menu item, by its caption.
QIcon MenuItemIcon(const QString& caption);
