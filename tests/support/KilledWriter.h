#pragma once
// A writer of a database file killed in the middle of its work: a child
// process opens the file with the key, runs the statements and is killed
// (SIGKILL) right after the last one. What it began and did not end stays
// on the disk as the kill left it (a hot journal, a log beside the file).
#include <QString>
#include <QStringList>

// True when the child ran every statement and was then killed.
bool RunAndKillWriter(const QString& path, const QString& key, const QStringList& statements);
