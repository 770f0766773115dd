#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Form.h"
#include "Schaltflaeche.h"

namespace Zuradazerur {

// Period of a mathematical pendulum of adjustable length for initial angles
// from 90 down to 5 degrees, set beside the small-angle period.
class frmPeriode : public Form {
  Q_OBJECT
 public:
  frmPeriode();

  Bezeichnung* Label1;
  Bezeichnung* Label2;
  Bezeichnung* lblTabelle;
  HBildlaufleiste* HScroll1;
  Bezeichnung* lblLaenge;
  Bezeichnung* lblPeriode;
  Schaltflaeche* cmdZurueck;

  std::int16_t Laenge = 100;                 // cm
  std::array<float, 21> Periodenwerte{};     // by angle / 5
  QString Tabellentext;

  void HScroll1_Change();
  void cmdZurueck_Click();

  float BerPeriode(float Winkel);
  void TabelleBerechnen();

 protected:
  void Form_Load() override;
};

}  // namespace Zuradazerur
