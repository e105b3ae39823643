#pragma once
// The locks this process holds on a file, as the kernel lists them
// (/proc/locks). Asked without opening the file: closing any descriptor of
// a file drops every lock (fcntl) the process holds on it.
#include <QString>

// True when this process holds a lock (fcntl, by process) on the file
// `path` (a link followed); false when it holds none or the file is missing.
bool HoldsLockOn(const QString& path);
