#pragma once
#include <QString>
#include <cstdint>

#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Form.h"
#include "Schaltflaeche.h"
#include "Stabpendel.h"
#include "Zeichenflaeche.h"

namespace Zuradazerur {

// A rod pendulum pushed eight times from its lower rest position, each time
// harder: the swinging or rotating rod on the right, its state in phase space
// on the left, and at the end the list of the eight periods.
class frmStabpendel : public Form {
  Q_OBJECT
 public:
  frmStabpendel();

  Bezeichnung* Label1;
  Bezeichnung* Label2;         // description, until the first start
  Zeichenflaeche* Picture1;    // phase space
  Bezeichnung* Label3;         // "Geschwindigkeit"
  Bezeichnung* Label4;         // "Winkel"
  Bezeichnung* Label5;         // "Phasenraum"
  Zeichenflaeche* Picture2;    // position space with the rod
  Bezeichnung* Label6;         // "Ortsraum"
  Bezeichnung* Label7;         // period list
  Schaltflaeche* cmdStart;
  Schaltflaeche* cmdZurueck;
  HBildlaufleiste* HScrollVerzoegerung;
  Bezeichnung* lblVerzoegerung;

  std::int16_t Verzoegerung = 200;
  float Bildbreite = 0, Bildhoehe = 0;     // W1, H1
  float Bildbreite2 = 0, Bildhoehe2 = 0;   // W2, H2
  float Stablaenge = 0;                    // L
  QString Periodenliste;

  void cmdStart_Click();
  void cmdZurueck_Click();
  void HScrollVerzoegerung_Change();

 protected:
  void Form_Load() override;

 private:
  void Achsen();
  void Schwingung();
  void Perioden();

  // The rod from the pivot at angle phi, pen width 4 in Picture2.
  void Stab(float phi, int Farbe);
};

}  // namespace Zuradazerur
