#pragma once
#include <cstdint>

#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Drehwinkel.h"
#include "Form.h"
#include "Schaltflaeche.h"
#include "Zeichenflaeche.h"
#include "Zirkularwelle.h"

namespace Divuru {

// Linear polarisation as the sum of a right- and a left-circular wave: the
// two field vectors turn in opposite senses, their sum swings horizontally.
class frmZirkularwelle : public Form {
  Q_OBJECT
 public:
  frmZirkularwelle();

  Bezeichnung* Label1;
  Bezeichnung* Label2;
  Bezeichnung* Label3;
  Bezeichnung* Label4;
  Bezeichnung* lblVerzoegerung;
  Zeichenflaeche* Picture1;
  Schaltflaeche* cmdStop;
  Schaltflaeche* cmdZurueck;
  HBildlaufleiste* HScroll1;

  std::int64_t Bildbreite = 0, Bildhoehe = 0;  // W, H in twips
  Drehwinkel Winkel;
  std::int16_t Verzoegerung = 500;

  // A press while the animation runs stops it; hiding the form ends it.
  void cmdStop_Click();
  void cmdZurueck_Click();
  void HScroll1_Change();

  void Zirkular_animieren();

 protected:
  void Form_Load() override;

 private:
  // The frame of the vector v in its colours, or in white to erase it.
  void Zeichne(Zirkularwelle::Vektor v, bool farbig);
};

}  // namespace Divuru
