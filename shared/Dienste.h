#pragma once
// Clock, random source and beep, each behind a seam that tests can set.
#include <QDateTime>
#include <cstdint>
#include <functional>

namespace Uhr {
QDateTime Jetzt();                // local date and time
double SekundenSeitMitternacht();  // with fractions
double Monoton();                  // seconds of a monotonic clock
// Test seam: a fixed or scripted local time (empty function restores the system clock).
void SetzeUhr(std::function<QDateTime()> jetzt);
}  // namespace Uhr

namespace Zufallsgenerator {
// Uniform in [0, 1), a Single as the platform generator gives it.
float Rnd();
// Seeds from the clock.
void Randomize();
// Seeds with a given value (tests).
void Saat(std::uint32_t wert);
}  // namespace Zufallsgenerator

namespace Piep {
void Piep();
// Tests count beeps and keep the machine silent.
long Anzahl();
void SetzeStumm(bool stumm);
}  // namespace Piep
