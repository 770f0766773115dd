#pragma once
// The clock, behind seams that tests can set.
#include <QDateTime>
#include <functional>

namespace Uhr {
QDateTime Jetzt();                // local date and time
double SekundenSeitMitternacht();  // with fractions
double Monoton();                  // seconds of a monotonic clock
// Test seams: a fixed or scripted local time, a scripted monotonic clock
// (an empty function restores the system's).
void SetzeUhr(std::function<QDateTime()> jetzt);
void SetzeMonoton(std::function<double()> sekunden);
}  // namespace Uhr
