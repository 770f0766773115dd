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
        if (gesperrt_) break;
        gestoppt_ = true;
        neustart_ = std::move(lauf);
        neustartVerbergen_ = verbergen;
        break;
    }
    return;
  }
  if (std::exchange(freigegeben_, false) && regel == Umschalten) return;
  while (lauf && form_.Geladen()) {
    aktiv_ = true;
    gestoppt_ = false;
    gesperrt_ = false;
    pausiert_ = false;
    verbergen_ = verbergen;
    lauf();
    aktiv_ = false;
    gestoppt_ = false;
    gesperrt_ = false;
    lauf = std::exchange(neustart_, nullptr);
    verbergen = neustartVerbergen_;
    // A restart asked for before the form was hidden does not run hidden.
    if (verbergen == EndetBeimVerbergen && !form_.isVisible()) break;
  }
  neustart_ = nullptr;
}

void Laufsteuerung::Stopp() {
  freigegeben_ = false;  // the start/stop state says stopped: the next press starts
  if (!aktiv_) return;
  gestoppt_ = true;
  neustart_ = nullptr;
}

void Laufsteuerung::NeustartsAbweisen() {
  if (aktiv_) gesperrt_ = true;
}

void Laufsteuerung::PauseKlick() {
  if (!aktiv_) {
    freigegeben_ = !freigegeben_;
    return;
  }
  if (pausiert_) {
    pausiert_ = false;  // the waiting click below returns
    return;
  }
  if (gestoppt_) return;  // the run is ending anyway
  pausiert_ = true;
  while (pausiert_ && !gestoppt_ && form_.Aktiv()) WarteAufEreignisse();
  if (pausiert_) {
    // Ended by a stop or by the form going: the run does not go on.
    pausiert_ = false;
    gestoppt_ = true;
  }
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
