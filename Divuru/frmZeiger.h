#pragma once
#include <cstdint>

#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Drehwinkel.h"
#include "Form.h"
#include "Schaltflaeche.h"
#include "Zeichenflaeche.h"

namespace Divuru {

// Addition of two oscillations of equal frequency: two rotating phasors and
// their sum on the left, their projections against time on the right.
class frmZeiger : public Form {
  Q_OBJECT
 public:
  frmZeiger();

  Bezeichnung* Label1;
  Bezeichnung* Label2;
  Bezeichnung* Label3;
  Zeichenflaeche* Picture1;
  Zeichenflaeche* Picture2;
  Schaltflaeche* cmdStop;
  Schaltflaeche* cmdZurueck;
  HBildlaufleiste* HScroll1;

  std::int64_t Bildbreite = 0;   // W1, twips
  std::int64_t Bildbreite2 = 0;  // W2
  std::int64_t Bildhoehe = 0;    // H of both pictures
  Drehwinkel Winkel;
  float ZeitX = 0;  // x of the time plot on Picture2, twips
  std::int16_t Verzoegerung = 500;

  // Start/Stop runs and stops the animation; while a picture click holds it,
  // the press lets it go on. A picture click while nothing runs makes the
  // next press start nothing (the two share one state). Hiding ends the run.
  void cmdStop_Click();
  void cmdZurueck_Click();
  void Picture1_Click();
  void Picture2_Click();
  void HScroll1_Change();

  void Achsen_1();
  void Achsen_2();
  void Zeiger_animieren();

 protected:
  void Form_Load() override;
};

}  // namespace Divuru
