#include "Warten.h"

#include <QTimer>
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
Zeitpunkt Jetzt() { return std::chrono::steady_clock::now(); }

constexpr Dauer Millisekunde = std::chrono::milliseconds(1);
// The event loop's wake-up comes some tenths of a millisecond late: it sleeps
// there only while the deadline is further than a tick and this margin.
constexpr Dauer Spielraum = std::chrono::microseconds(500);
// A sleep overshoots by some tens of microseconds: the last stretch before
// the deadline is spent busy.
constexpr Dauer Vorlauf = std::chrono::microseconds(75);

// Sleeps until 'ende' without letting events run, busy for its last microseconds.
void BisGenau(Zeitpunkt ende) {
  if (Jetzt() < ende - Vorlauf) std::this_thread::sleep_until(ende - Vorlauf);
  while (Jetzt() < ende) {
  }
}

// The end of k passes of d from 'start'; saturates for counts far beyond any
// real wait (some thousand years).
Zeitpunkt Frist(Zeitpunkt start, Dauer d, std::int64_t k) {
  const auto grenze = std::numeric_limits<Dauer::rep>::max() / 4 / d.count();
  return start + (k < grenze ? d * k : d * grenze);
}

// Lets events run from 'start' until 'ende' (see Warten.h); false as soon as
// 'bleibt' says the wait must end.
bool Verstreichen(Zeitpunkt start, Zeitpunkt ende, const std::function<bool()>& bleibt) {
  if (Ereignisse::PumpeErsetzt()) {
    for (Zeitpunkt t = start; t < ende; t += Millisekunde) {
      if (Jetzt() < t) std::this_thread::sleep_until(t);
      Ereignisse::Pumpe();
      if (!bleibt()) return false;
    }
  } else {
    Ereignisse::Pumpe();
    if (!bleibt()) return false;
    if (ende - Jetzt() > Millisekunde + Spielraum) {
      // The alarm wakes the event loop a millisecond on when no event does. It
      // rings once per sleep: a pause nested in the events sleeps undisturbed.
      QTimer wecker;
      wecker.setTimerType(Qt::PreciseTimer);
      wecker.setSingleShot(true);
      do {
        wecker.start(1);
        WarteAufEreignisse();
        if (!bleibt()) return false;
      } while (ende - Jetzt() > Millisekunde + Spielraum);
    }
  }
  BisGenau(ende);
  return true;
}
}  // namespace

void Durchgang(Dauer d) {
  const Zeitpunkt ende = Jetzt() + d;
  while (Jetzt() < ende) {
  }
}

void SetzePumpe(std::function<void()> pumpe) { Ereignisse::SetzePumpe(std::move(pumpe)); }
}  // namespace Warten

namespace {
// 'anzahl' passes of 'd'; inside a run they also end when the run is stopped.
void Durchgaenge(const Form& form, std::int64_t anzahl, Warten::Dauer d, bool imLauf = false) {
  if (anzahl <= 0) return;
  const Warten::Zeitpunkt start = Warten::Jetzt();
  Warten::Verstreichen(start, Warten::Frist(start, d, anzahl),
                       [&form, imLauf] { return imLauf ? form.Laeufe.DarfWeiter() : form.Laeufe.FormBleibt(); });
}
}  // namespace

// n = 0 still makes one pass. The largest n is used as it is because n + 1 would overflow.
bool warten(const Form& form, std::int64_t n) {
  if (n >= 0)
    Durchgaenge(form, n == std::numeric_limits<std::int64_t>::max() ? n : n + 1, Warten::ProDurchgang);
  return form.Laeufe.DarfWeiter();
}

bool wartenEinmalPumpen(const Form& form, std::int64_t n) {
  const Warten::Zeitpunkt start = Warten::Jetzt();
  Ereignisse::Pumpe();
  if (!form.Laeufe.FormBleibt()) return false;
  // The passes only spend time: the process sleeps through them.
  if (n >= 0)
    Warten::BisGenau(Warten::Frist(start, Warten::ProDurchgangRechnend,
                                   n == std::numeric_limits<std::int64_t>::max() ? n : n + 1));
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
  while (!flag && form.Aktiv() && form.Laeufe.DarfWeiter()) {
    // Sleeps until events come; the test's pump, where set, runs once instead.
    if (Ereignisse::PumpeErsetzt())
      Ereignisse::Pumpe();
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
