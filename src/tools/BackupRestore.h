#pragma once
// Backup and restore of the database file, from the main window's menu.
class QWidget;

// Copies the database file to a file the operator chooses ("备份成功！").
void BackupDatabase(QWidget* parent);
// Replaces the database file by a backup the operator chooses, once it is
// known to be a database of this system, and reopens the connection
// ("恢复成功！"). On any failure the database in use stays as it was.
void RestoreDatabase(QWidget* parent);
