#include "Laufsteuerung.h"

#include <cmath>
#include <utility>

#include "Ereignisse.h"
#include "Form.h"
#include "Uhr.h"

void Laufsteuerung::Starte(Regel regel, std::function<void()> lauf, Verbergen verbergen) {
  if (aktiv_) {
    switch (regel) {
      case Umschalten:
        Stopp();
        break;
      case Ignorieren:
        break;
      case Neustart:
        gestoppt_ = true;
        neustart_ = std::move(lauf);
        neustartVerbergen_ = verbergen;
        break;
    }
    return;
  }
  while (lauf && form_.Geladen()) {
    aktiv_ = true;
    gestoppt_ = false;
    verbergen_ = verbergen;
    lauf();
    aktiv_ = false;
    gestoppt_ = false;
    lauf = std::exchange(neustart_, nullptr);
    verbergen = neustartVerbergen_;
    // A restart asked for before the form was hidden does not run hidden.
    if (verbergen == EndetBeimVerbergen && !form_.isVisible()) break;
  }
  neustart_ = nullptr;
}

void Laufsteuerung::Stopp() {
  if (!aktiv_) return;
  gestoppt_ = true;
  neustart_ = nullptr;
}

bool Laufsteuerung::Weiter() {
  Ereignisse::Pumpe();
  return DarfWeiter();
}

bool Laufsteuerung::WeiterSchlafend(int millisekunden) {
  Ereignisse::SchlafPumpe(millisekunden);
  return DarfWeiter();
}

bool Laufsteuerung::WeiterImTakt(int millisekunden) {
  const double ende = Uhr::Monoton() + millisekunden / 1000.0;
  for (;;) {
    const int rest = int(std::ceil((ende - Uhr::Monoton()) * 1000));
    Ereignisse::SchlafPumpe(rest);
    if (!DarfWeiter()) return false;
    if (Ereignisse::PumpeErsetzt() || rest <= 0 || Uhr::Monoton() >= ende) return true;
  }
}

bool Laufsteuerung::DarfWeiter() const { return FormBleibt() && !(aktiv_ && gestoppt_); }

bool Laufsteuerung::FormBleibt() const {
  if (!form_.Geladen()) return false;
  return !aktiv_ || verbergen_ == LaeuftVerborgenWeiter || form_.isVisible();
}
