#pragma once
// The delay procedure: n + 1 passes, each letting events run once and then
// spending a fixed time, so that a delay bar gives the same pace on every
// machine. Returns early when its form is unloaded or the program ends.
//
// The passes are paced against deadlines from the start of the wait (pass i
// ends at start + (i + 1) * duration): the time the events take is part of
// the pass, so the whole wait lasts n + 1 durations also on a loaded machine.
#include <chrono>
#include <cstdint>
#include <functional>

class Form;

namespace Warten {
using Dauer = std::chrono::nanoseconds;
using Zeitpunkt = std::chrono::steady_clock::time_point;
// Time of one pass of each variant.
inline constexpr Dauer ProDurchgang{20000};          // plain warten
inline constexpr Dauer ProDurchgangRechnend{10000};  // events once, then n + 1 passes of work
inline constexpr Dauer ProDurchgangKurz{5000};       // events and a short pass, counted from 1

// Spends the fixed time of one pass (busy, as the passes are short).
void Durchgang(Dauer d);
// Busy until the given moment (at once when it has passed).
void Bis(Zeitpunkt ende);

// Test seam: the pump that the waits call after each pass (an empty function
// restores DoEvents).
void SetzePumpe(std::function<void()> pumpe);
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
// n from the cubic delay bar: v * v * v (needs more than 16 bits).
std::int64_t VerzoegerungKubisch(std::int64_t v);
