#include "Warten.h"

#include <cmath>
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
  while (Jetzt() < ende) {
  }
}

void Durchgang(Dauer d) { Bis(Jetzt() + d); }

void SetzePumpe(std::function<void()> pumpe) { Ereignisse::SetzePumpe(std::move(pumpe)); }
}  // namespace Warten

void warten(const Form& form, std::int64_t n) {
  auto frist = Warten::Jetzt();
  for (std::int64_t i = 0; i <= n; ++i) {
    Warten::Pumpe();
    if (!form.Laeufe.FormBleibt()) return;
    frist += Warten::ProDurchgang;
    Warten::Bis(frist);
  }
}

void wartenEinmalPumpen(const Form& form, std::int64_t n) {
  auto frist = Warten::Jetzt();
  Warten::Pumpe();
  if (!form.Laeufe.FormBleibt()) return;
  for (std::int64_t i = 0; i <= n; ++i) {
    frist += Warten::ProDurchgangRechnend;
    Warten::Bis(frist);
  }
}

void wartenAbEins(const Form& form, std::int64_t n) {
  auto frist = Warten::Jetzt();
  for (std::int64_t i = 1; i <= n; ++i) {
    Warten::Pumpe();
    if (!form.Laeufe.FormBleibt()) return;
    frist += Warten::ProDurchgangKurz;
    Warten::Bis(frist);
  }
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
