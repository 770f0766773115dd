#pragma once
#include <QStringList>
#include <cstdint>

#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Form.h"
#include "Poincare.h"
#include "Schaltflaeche.h"
#include "Zeichenflaeche.h"

namespace Zuradazerur {

// Poincaré points in six steps: the harmonic orbit in the x-p plane, its helix
// along a time axis, five planes one period apart pierced in one point, then
// the orbit with a half-frequency term, whose helix pierces them alternately
// in two points. One step per click, drawn point by point.
class frmPoincare : public Form {
  Q_OBJECT
 public:
  frmPoincare();

  Bezeichnung* Label1;
  Bezeichnung* Label6;         // introduction, until the first step
  Zeichenflaeche* Picture1;    // phase plane, helix, planes
  Zeichenflaeche* Picture2;    // time function, inside Picture1
  Bezeichnung* Label2;         // announcement of the step
  Bezeichnung* Label3;         // "x"
  Bezeichnung* Label4;         // "p"
  Bezeichnung* Label5;         // "t"
  Bezeichnung* Label7;         // "Zeitfunktion"
  Schaltflaeche* cmdStart;
  Schaltflaeche* cmdWdh;
  Schaltflaeche* cmdZurueck;
  HBildlaufleiste* HScrollVerzoegerung;
  Bezeichnung* lblVerzoegerung;

  std::int16_t Stufe = 0;
  std::int16_t Punktzaehler = 0;
  std::int16_t Verzoegerung = 200;
  float Bildbreite = 0, Bildhoehe = 0;     // W1, H1
  float Bildbreite2 = 0, Bildhoehe2 = 0;   // W2, H2
  float Radius = 0, Phase = 0, Xwert = 0, Pwert = 0;
  float ZeitachseX = 0, ZeitachseY = 0;
  std::uint8_t Markenfarbe = 0;
  QStringList Ansagen;

  void cmdStart_Click();
  void cmdWdh_Click();
  void cmdZurueck_Click();
  void HScrollVerzoegerung_Change();

 protected:
  void Form_Load() override;

 private:
  void Init();
  void Ausfuehren();
  void Achsen_1();
  void Achsen_2();
  void Ellipse();
  void DoppelEllipse();
  void Schraube();
  void DoppelSchraube();
  void Ebenen();
  void Rechteck(float r, std::int16_t n, std::uint8_t farbe);
  void Marke();
  void Ansage(std::int16_t n);

  // The orbit in the x-p plane and its time function (Ellipse, DoppelEllipse).
  void Bahn(bool halbeFrequenz, float Startfaktor, float Zeitfaktor);
  // The helix along the time axis (Schraube, DoppelSchraube).
  void Spirale(bool halbeFrequenz);
  Poincare::Geometrie Geometrie() const;
  void LinieZu(Poincare::Versatz v);   // continued line in Picture1 to O + v, colour 3
};

}  // namespace Zuradazerur
