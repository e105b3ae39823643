#pragma once
// Readable test failure output for Qt values (GoogleTest finds these by name).
#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& list, std::ostream* out);
void PrintTo(const QVariant& value, std::ostream* out);
