#include "Warten.h"

#include <cmath>
#include <limits>
#include <thread>
#include <utility>

#include "Ereignisse.h"
#include "Form.h"
#include "Zahlen.h"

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
  return k < grenze ? d_ * k : d_ * grenze;
}

void Takt::NachDurchgang(std::int64_t k) const {
  Bis(start_ + std::chrono::floor<std::chrono::milliseconds>(Frist(k)));
}

void Takt::Ende(std::int64_t k) const {
  // A sleep overshoots by some tens of microseconds: the last stretch is spent busy.
  constexpr Dauer vorlauf = std::chrono::microseconds(100);
  const Zeitpunkt ende = start_ + Frist(k);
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
    if (!(imLauf ? form.Laeufe.DarfWeiter() : form.Laeufe.FormBleibt())) return;
    if (k < anzahl) takt.NachDurchgang(k);
  }
  takt.Ende(anzahl);
}
}  // namespace

void warten(const Form& form, std::int64_t n) {
  if (n < 0) return;
  Durchgaenge(form, n == std::numeric_limits<std::int64_t>::max() ? n : n + 1, Warten::ProDurchgang);
}

void wartenEinmalPumpen(const Form& form, std::int64_t n) {
  const Warten::Takt takt(Warten::ProDurchgangRechnend);
  Warten::Pumpe();
  if (!form.Laeufe.FormBleibt()) return;
  // The passes only spend time: the process sleeps through them.
  if (n >= 0) takt.Ende(n == std::numeric_limits<std::int64_t>::max() ? n : n + 1);
}

void wartenAbEins(const Form& form, std::int64_t n) { Durchgaenge(form, n, Warten::ProDurchgangKurz); }

void wartenAbEinsImLauf(const Form& form, std::int64_t n) {
  Durchgaenge(form, n, Warten::ProDurchgangKurz, true);
}

void wartenBis(const Form& form, const bool& flag) {
  while (!flag && form.Aktiv()) WarteAufEreignisse();
}

std::int64_t Verzoegerung(double v, double c, double abzug) { return Zahl::Ganzzahl(v + std::exp(v / c) - abzug); }

std::int64_t VerzoegerungKubisch(std::int64_t v) { return v * v * v; }

void Form::warten(std::int64_t n) const { ::warten(*this, n); }
void Form::wartenEinmalPumpen(std::int64_t n) const { ::wartenEinmalPumpen(*this, n); }
void Form::wartenAbEins(std::int64_t n) const { ::wartenAbEins(*this, n); }
void Form::wartenBis(const bool& flag) const { ::wartenBis(*this, flag); }
