/*
 * Makes a form wait while its events still run. The counted waits measure deadlines from one start
 * through Takt, so time spent on events is not added on top; the other two sleep until a flag is
 * set or a timer ticks. After events have run, the form's Laeufe decides whether to go on, and the
 * returned DarfWeiter tells the caller whether to leave its own loop.
 */
#include "Warten.h"

#include <cmath>
#include <limits>
#include <thread>
#include <utility>

#include "Ereignisse.h"
#include "Form.h"
#include "Zahlen.h"
#include "Zeitgeber.h"

namespace Warten {
namespace {
void Pumpe() { Ereignisse::Pumpe(); }

Zeitpunkt Jetzt() { return std::chrono::steady_clock::now(); }
}  // namespace

void Bis(Zeitpunkt ende) {
  if (Jetzt() < ende) std::this_thread::sleep_until(ende);
}

void Durchgang(Dauer d) {
  const Zeitpunkt ende = Jetzt() + d;
  while (Jetzt() < ende) {
  }
}

Takt::Takt(Dauer proDurchgang) : start_(Jetzt()), d_(proDurchgang) {}

Dauer Takt::Frist(std::int64_t k) const {
  // Saturates for counts far beyond any real wait (some thousand years).
  const auto grenze = std::numeric_limits<Dauer::rep>::max() / 4 / d_.count();
  // Comparing before multiplying avoids overflow: at 20000 ns a pass the cap is 115292150460684
  // passes. The quarter of the range leaves room for adding start_.
  return k < grenze ? d_ * k : d_ * grenze;
}

void Takt::NachDurchgang(std::int64_t k) const {
  // At 20000 ns a pass, passes 1 to 49 round down to 0 ms and do not sleep; pass 50 is the first
  // to wait for 1 ms.
  Bis(start_ + std::chrono::floor<std::chrono::milliseconds>(Frist(k)));
}

void Takt::Ende(std::int64_t k) const {
  // A sleep overshoots by some tens of microseconds: the last stretch is spent busy.
  constexpr Dauer vorlauf = std::chrono::microseconds(100);
  const Zeitpunkt ende = start_ + Frist(k);
  // Returns at once when less than the lead is left, so a single pass of 20 microseconds is spent
  // wholly in the loop below.
  Bis(ende - vorlauf);
  while (Jetzt() < ende) {
  }
}

void SetzePumpe(std::function<void()> pumpe) { Ereignisse::SetzePumpe(std::move(pumpe)); }
}  // namespace Warten

namespace {
// 'anzahl' passes of 'd', each letting events run once; inside a run they
// also end when the run is stopped.
void Durchgaenge(const Form& form, std::int64_t anzahl, Warten::Dauer d, bool imLauf = false) {
  if (anzahl <= 0) return;
  const Warten::Takt takt(d);
  for (std::int64_t k = 1; k <= anzahl; ++k) {
    Warten::Pumpe();
    // Asked straight after the events, since they may have unloaded the form; leaving here also
    // skips the remaining time.
    if (!(imLauf ? form.Laeufe.DarfWeiter() : form.Laeufe.FormBleibt())) return;
    if (k < anzahl) takt.NachDurchgang(k);
  }
  takt.Ende(anzahl);
}
}  // namespace

// n = 0 still makes one pass. The largest n is used as it is because n + 1 would overflow.
bool warten(const Form& form, std::int64_t n) {
  if (n >= 0)
    Durchgaenge(form, n == std::numeric_limits<std::int64_t>::max() ? n : n + 1, Warten::ProDurchgang);
  return form.Laeufe.DarfWeiter();
}

bool wartenEinmalPumpen(const Form& form, std::int64_t n) {
  // Started before the events run, so their time counts towards the wait. A negative n still runs
  // them once.
  const Warten::Takt takt(Warten::ProDurchgangRechnend);
  Warten::Pumpe();
  if (!form.Laeufe.FormBleibt()) return false;
  // The passes only spend time: the process sleeps through them.
  if (n >= 0) takt.Ende(n == std::numeric_limits<std::int64_t>::max() ? n : n + 1);
  return form.Laeufe.DarfWeiter();
}

bool wartenAbEins(const Form& form, std::int64_t n) {
  Durchgaenge(form, n, Warten::ProDurchgangKurz);
  return form.Laeufe.DarfWeiter();
}

bool wartenAbEinsImLauf(const Form& form, std::int64_t n) {
  Durchgaenge(form, n, Warten::ProDurchgangKurz, true);
  return form.Laeufe.DarfWeiter();
}

bool wartenBis(const Form& form, const bool& flag) {
  // flag is a reference read anew on each turn; a handler run by the event calls sets it, so it
  // must outlive the wait.
  while (!flag && form.Aktiv() && form.Laeufe.DarfWeiter()) {
    // Sleeps until events come; the test's pump, where set, runs once instead.
    if (Ereignisse::PumpeErsetzt())
      Warten::Pumpe();
    else
      WarteAufEreignisse();
  }
  return form.Laeufe.DarfWeiter();
}

bool wartenAufTakt(const Form& form, Zeitgeber& timer) {
  if (timer.Interval() <= 0) return form.Laeufe.DarfWeiter();
  bool getickt = false;
  // The lambda holds a reference to a local variable, so the connection has to be cut before
  // returning.
  const QMetaObject::Connection c = QObject::connect(&timer, &Zeitgeber::Timer, [&getickt] { getickt = true; });
  timer.setEnabled(true);
  while (!getickt && form.Laeufe.DarfWeiter()) WarteAufEreignisse();
  QObject::disconnect(c);
  timer.setEnabled(false);
  return form.Laeufe.DarfWeiter();
}

// For v = 100 and c = 100: 100 + 2.718 gives 103; for v = 1000 it is 1000 + 22026.47, so 23026. c
// must not be 0.
std::int64_t VerzoegerungAus(double v, double c, double abzug) { return Zahl::Ganzzahl(v + std::exp(v / c) - abzug); }

std::int64_t VerzoegerungKubisch(std::int64_t v) { return v * v * v; }

// The leading :: is needed because an unqualified name would find the member itself.
bool Form::warten(std::int64_t n) const { return ::warten(*this, n); }
bool Form::wartenEinmalPumpen(std::int64_t n) const { return ::wartenEinmalPumpen(*this, n); }
bool Form::wartenAbEins(std::int64_t n) const { return ::wartenAbEins(*this, n); }
bool Form::wartenAbEinsImLauf(std::int64_t n) const { return ::wartenAbEinsImLauf(*this, n); }
bool Form::wartenBis(const bool& flag) const { return ::wartenBis(*this, flag); }
bool Form::wartenAufTakt(Zeitgeber& timer) const { return ::wartenAufTakt(*this, timer); }
