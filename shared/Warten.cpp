#include "Warten.h"

#include <cmath>
#include <utility>

#include "Ereignisse.h"
#include "Form.h"
#include "Zahlen.h"

namespace Warten {
namespace {
std::function<void()>& Ersatzpumpe() {
  static std::function<void()> p;
  return p;
}

void Pumpe() {
  if (Ersatzpumpe())
    Ersatzpumpe()();
  else
    DoEvents();
}

Zeitpunkt Jetzt() { return std::chrono::steady_clock::now(); }
}  // namespace

void Bis(Zeitpunkt ende) {
  while (Jetzt() < ende) {
  }
}

void Durchgang(Dauer d) { Bis(Jetzt() + d); }

void SetzePumpe(std::function<void()> pumpe) { Ersatzpumpe() = std::move(pumpe); }
}  // namespace Warten

void warten(const Form& form, std::int64_t n) {
  auto frist = Warten::Jetzt();
  for (std::int64_t i = 0; i <= n; ++i) {
    Warten::Pumpe();
    if (!form.Geladen()) return;
    frist += Warten::ProDurchgang;
    Warten::Bis(frist);
  }
}

void wartenEinmalPumpen(const Form& form, std::int64_t n) {
  auto frist = Warten::Jetzt();
  Warten::Pumpe();
  if (!form.Geladen()) return;
  for (std::int64_t i = 0; i <= n; ++i) {
    frist += Warten::ProDurchgangRechnend;
    Warten::Bis(frist);
  }
}

void wartenAbEins(const Form& form, std::int64_t n) {
  auto frist = Warten::Jetzt();
  for (std::int64_t i = 1; i <= n; ++i) {
    Warten::Pumpe();
    if (!form.Geladen()) return;
    frist += Warten::ProDurchgangKurz;
    Warten::Bis(frist);
  }
}

void wartenBis(const Form& form, const bool& flag) {
  while (!flag && form.Aktiv()) WarteAufEreignisse();
}

std::int64_t Verzoegerung(double v, double c, double abzug) { return Zahl::Ganzzahl(v + std::exp(v / c) - abzug); }

std::int64_t VerzoegerungKubisch(std::int64_t v) { return v * v * v; }
