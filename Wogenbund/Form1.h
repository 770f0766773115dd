#pragma once
#include <cstdint>

#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Form.h"
#include "Linie.h"
#include "Schaltflaeche.h"
#include "Zeichenflaeche.h"

namespace Wogenbund {

// N superposed harmonic waves form a packet; its half width is measured with
// two markers dragged symmetrically about the centre.
class Form1 : public ::Form {
  Q_OBJECT
 public:
  Form1();

  Bezeichnung *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
  Zeichenflaeche *Picture1, *Picture2;
  Linie *Line1, *Line2, *Line3, *Line4, *Line5, *Line6, *Line7;
  HBildlaufleiste *HScrollP, *HScrolln;
  Schaltflaeche *cmdStart, *cmdEnde;

  std::int16_t N = 1;
  float P = 0;
  std::int16_t Stelle = 0;
  float Summe = 0;
  float Intensitaet = 0;
  std::int32_t Breite = 200;  // marker distance; beyond 1000 with a captured drag

  void cmdStart_Click();
  void cmdEnde_Click();
  void HScrolln_Change();
  void HScrollp_Change();
  void Picture2_MouseMove(int Button, int Shift, float X, float Y);

 protected:
  void Form_Load() override;

 private:
  void Marker(Linie* l, double x);
};

}  // namespace Wogenbund
