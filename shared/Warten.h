#pragma once
// The delay procedure: n + 1 passes of a fixed time each, so that a delay bar
// gives the same pace on every machine. Returns early when its form is
// unloaded or the program ends.
//
// A wait ends on its deadline, start + (n + 1) * pass time, also when the
// events take time. Meanwhile the process sleeps in the event loop: an event
// runs as soon as it arrives, and the loop wakes at least once a millisecond.
// The last stretch (under a millisecond and a half) is slept through to the
// deadline; its last microseconds are spent busy, so the pace holds closely
// without a busy core. Under the test's pump seam the wait pumps at its start
// and at each whole millisecond after it that comes before the deadline.
#include <chrono>
#include <cstdint>
#include <functional>

class Form;
class Zeitgeber;

namespace Warten {
using Dauer = std::chrono::nanoseconds;
using Zeitpunkt = std::chrono::steady_clock::time_point;
// Time of one pass of each variant.
inline constexpr Dauer ProDurchgang{20000};          // plain warten
inline constexpr Dauer ProDurchgangRechnend{10000};  // events once, then n + 1 passes of work
inline constexpr Dauer ProDurchgangKurz{5000};       // events and a short pass, counted from 1

// Spends the fixed time of one pass, busy (the bench's comparison).
void Durchgang(Dauer d);

// Test seam: the pump that the waits call (an empty function restores DoEvents).
void SetzePumpe(std::function<void()> pumpe);
}  // namespace Warten

// Each wait returns whether the form's run may go on afterwards
// (Laufsteuerung::DarfWeiter): a loop writes `if (!warten(n)) return;`.
// Plain: n + 1 passes (i = 0 to n), events running as they come; warten(0)
// lets pending events run once. n < 0 returns at once.
bool warten(const Form& form, std::int64_t n);
// Events run once, then the process sleeps through n + 1 passes of work.
bool wartenEinmalPumpen(const Form& form, std::int64_t n);
// n short passes (i = 1 to n), events running as they come; none for n < 1.
bool wartenAbEins(const Form& form, std::int64_t n);
// The same inside a run: it also ends when the form's run is stopped, so a
// halt or a restart need not wait out a long delay.
bool wartenAbEinsImLauf(const Form& form, std::int64_t n);
// Sleeps, letting events run as they come, until 'flag' is set, the form is
// hidden or unloaded, or (inside a run) the run is stopped or a restart is
// asked for: a series waiting for its next press ends when another starts.
bool wartenBis(const Form& form, const bool& flag);
// Enables the timer and sleeps until it has ticked once, or the run may not
// go on; the timer is disabled again. A timer of interval 0 never ticks: at once.
bool wartenAufTakt(const Form& form, Zeitgeber& timer);

// n from a delay bar: the nearest integer (halves to even) to v + e^(v/c) - abzug.
std::int64_t VerzoegerungAus(double v, double c, double abzug = 0);
// n from the cubic delay bar: v * v * v (needs more than 16 bits).
std::int64_t VerzoegerungKubisch(std::int64_t v);
