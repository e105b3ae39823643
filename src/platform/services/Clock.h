#pragma once
// The current date and time as a service, so tests can fix "today".
#include <QDateTime>

namespace Clock {
QDateTime Now();
QDate Today();
// Fixes the clock at a moment (tests); an invalid value restores the real clock.
void SetFixed(const QDateTime& moment);
} // namespace Clock
