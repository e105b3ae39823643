#pragma once
// Text rules of the old runtime that every window shares.
#include <QString>

// Trim: blanks (the space character only) off both ends; tabs and line
// breaks stay.
QString TrimBlanks(const QString& text);
