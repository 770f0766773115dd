#pragma once
#include <cstdint>

#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Form.h"
#include "Schaltflaeche.h"
#include "Textfeld.h"
#include "Zeichenflaeche.h"
#include "Zeitgeber.h"
#include "Zyklus.h"

namespace Feldkino {

// The oscillation of an LC circuit as a film of 24 frames: the energy passes
// between the coil's magnetic field and the capacitor's electric field.
class Form1 : public Form {
  Q_OBJECT
 public:
  Form1();

  Bezeichnung* Label1;
  Zeichenflaeche* Picture1;
  Bezeichnung *Label3, *Label4;  // "B" and "E" inside the picture
  Schaltflaeche* cmdStart;
  Textfeld* Text1;
  Schaltflaeche* cmdFilm;
  HBildlaufleiste* HScroll1;
  Bezeichnung* Label2;
  Schaltflaeche* cmdEnde;
  Zeitgeber* Timer1;

  std::int16_t Phase = -1;      // frame drawn last
  std::int16_t Bildtakt = 200;  // frame period in ms

  void cmdFilm_Click();
  void Timer1_Timer();
  void cmdStart_Click();
  void Zyklusbild();
  void HScroll1_Change();
  void Picture1_Click();
  void cmdEnde_Click();

  // The drawing pieces.
  void Leitungen();
  void Spule();
  void B(int n);  // loop pair n, 1 to 6
  void E(int k);  // field lines and energy bars of level k, 0 to 6
  void Labels();
  void i_Pfeile_rechts();
  void i_Pfeile_links();
  void B_Pfeile_rauf();
  void B_Pfeile_runter();
  void E_Pfeile_rauf();
  void E_Pfeile_runter();

 protected:
  void Form_Load() override;

 private:
  void Drucke(double x, double y, const QString& text);
  void Strompfeile(const QString& oben, const QString& unten);
  void Pfeilpaar(double x1, double x2, bool rauf, int farbe);
  void Ladungen(const QString& oben, const QString& unten);
  void Weiter();
  void LabelsZeigen();
};

}  // namespace Feldkino
