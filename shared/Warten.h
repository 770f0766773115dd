#pragma once
// The delay procedure: n + 1 passes, each letting events run once and then
// spending a fixed time, so that a delay bar gives the same pace on every
// machine. Returns early when its form is unloaded or the program ends.
#include <chrono>
#include <cstdint>

class Form;

namespace Warten {
using Dauer = std::chrono::nanoseconds;
// Time of one pass of each variant.
inline constexpr Dauer ProDurchgang{20000};          // plain warten
inline constexpr Dauer ProDurchgangRechnend{10000};  // events once, then n + 1 passes of work
inline constexpr Dauer ProDurchgangKurz{1000};       // events and a short pass, counted from 1

// Spends the fixed time of one pass (busy, as the passes are short).
void Durchgang(Dauer d);
}  // namespace Warten

// Plain: for i = 0 to n: let events run, then one pass. n < 0 returns at once.
void warten(const Form& form, std::int64_t n);
// Events run once, then n + 1 passes of work.
void wartenEinmalPumpen(const Form& form, std::int64_t n);
// For i = 1 to n: let events run, then a short pass.
void wartenAbEins(const Form& form, std::int64_t n);
// Lets events run until 'flag' is set, or the form is hidden or unloaded.
void wartenBis(const Form& form, const bool& flag);

// n from a delay bar: the nearest integer (halves to even) to v + e^(v/c) - abzug.
std::int64_t Verzoegerung(double v, double c, double abzug = 0);
