#include "Warten.h"

#include <cmath>

#include "Ereignisse.h"
#include "Form.h"
#include "Zahlen.h"

namespace Warten {
void Durchgang(Dauer d) {
  const auto ende = std::chrono::steady_clock::now() + d;
  while (std::chrono::steady_clock::now() < ende) {
  }
}
}  // namespace Warten

void warten(const Form& form, std::int64_t n) {
  for (std::int64_t i = 0; i <= n; ++i) {
    DoEvents();
    if (!form.Geladen()) return;
    Warten::Durchgang(Warten::ProDurchgang);
  }
}

void wartenEinmalPumpen(const Form& form, std::int64_t n) {
  DoEvents();
  if (!form.Geladen()) return;
  for (std::int64_t i = 0; i <= n; ++i) Warten::Durchgang(Warten::ProDurchgangRechnend);
}

void wartenAbEins(const Form& form, std::int64_t n) {
  for (std::int64_t i = 1; i <= n; ++i) {
    DoEvents();
    if (!form.Geladen()) return;
    Warten::Durchgang(Warten::ProDurchgangKurz);
  }
}

void wartenBis(const Form& form, const bool& flag) {
  while (!flag && form.Aktiv()) WarteAufEreignisse();
}

std::int64_t Verzoegerung(double v, double c, double abzug) { return Zahl::Ganzzahl(v + std::exp(v / c) - abzug); }
