#pragma once
// The delay procedure: n + 1 passes, each letting events run once and then
// spending a fixed time, so that a delay bar gives the same pace on every
// machine. Returns early when its form is unloaded or the program ends.
//
// The passes are paced against deadlines from the start of the wait (pass i
// ends at start + (i + 1) * duration): the time the events take is part of
// the pass, so the whole wait lasts n + 1 durations also on a loaded machine.
// The process sleeps between passes: the passes due within the same
// millisecond run back to back, then the wait sleeps until the millisecond in
// which the next pass falls due, and after the last pass until its deadline.
// The pace holds to a millisecond without a busy core.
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
// Sleeps until the given moment (at once when it has passed).
void Bis(Zeitpunkt ende);

// The deadlines of a wait's passes, from its start.
class Takt {
 public:
  explicit Takt(Dauer proDurchgang);
  // After pass k (counted from 1): sleeps until the millisecond in which
  // pass k ends has begun, so that the passes due within it run back to back.
  void NachDurchgang(std::int64_t k) const;
  // After the last of k passes: sleeps until its deadline.
  void Ende(std::int64_t k) const;

 private:
  Dauer Frist(std::int64_t k) const;  // end of pass k from the start
  Zeitpunkt start_;
  Dauer d_;
};

// Test seam: the pump that the waits call after each pass (an empty function
// restores DoEvents).
void SetzePumpe(std::function<void()> pumpe);
}  // namespace Warten

// Each wait returns whether the form's run may go on afterwards
// (Laufsteuerung::DarfWeiter): a loop writes `if (!warten(n)) return;`.
// Plain: for i = 0 to n: let events run, then one pass. n < 0 returns at once.
bool warten(const Form& form, std::int64_t n);
// Events run once, then n + 1 passes of work.
bool wartenEinmalPumpen(const Form& form, std::int64_t n);
// For i = 1 to n: let events run, then a short pass.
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
