#pragma once
#include <QStringList>
#include <cstdint>

#include "Bezeichnung.h"
#include "Form.h"
#include "Schaltflaeche.h"
#include "Textfeld.h"
#include "Zeichenflaeche.h"

namespace Zuradazerur {

// The Duffing double-well potential built in four stages, one per click.
class frmDuffing : public Form {
  Q_OBJECT
 public:
  frmDuffing();

  Bezeichnung* Label1;
  Bezeichnung* Label2;
  Bezeichnung* Label3;
  Zeichenflaeche* Picture1;
  Bezeichnung* lblV;
  Bezeichnung* lblX;
  Textfeld* txtFormel;
  Schaltflaeche* cmdStart;
  Schaltflaeche* cmdZurueck;

  std::uint8_t Stufe = 0;
  QStringList Formeln;
  std::int64_t Bildbreite = 0, Bildhoehe = 0;

  void cmdStart_Click();
  void cmdZurueck_Click();

 protected:
  void Form_Load() override;

 private:
  void Ausfuehren();
  void Achsen();
  void Parabel(float p, int Farbe);
  void Duffing(float p, int Farbe);
  // The curve V(i) for i = -100 .. 100 as continued lines.
  void Kurve(double Vo, double vorzeichen, float p, int Farbe);
};

}  // namespace Zuradazerur
