#pragma once
#include <QFont>
#include <QString>

#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Figur.h"
#include "Form.h"
#include "Ladekette.h"
#include "Schaltflaeche.h"
#include "Zeichenflaeche.h"
#include "Zeitgeber.h"

namespace Ladekette {

// Two coupled RC relaxation oscillators: each firing lifts the other circuit,
// until both lamps flash in step.
class Form1 : public Form {
  Q_OBJECT
 public:
  Form1();

  Bezeichnung* Label1;
  Zeichenflaeche* Picture1;
  Bezeichnung* lblErklaerung;
  Figur *Shape1, *Shape2;  // lamps of A and B
  VBildlaufleiste* VScroll1;
  Bezeichnung* Label2;
  Schaltflaeche *cmdStart, *cmdWeiter, *cmdHelp, *cmdEnde;
  Zeitgeber *Timer1, *TimerA, *TimerB;

  Kreise Modell;  // t, Va, Vb, Vaa, Vba, Vbo, Vtrig

  void cmdStart_Click();
  void cmdWeiter_Click();
  void cmdHelp_Click();
  void cmdEnde_Click();
  void lblErklaerung_Click();
  void VScroll1_Change();
  void Timer1_Timer();
  void TimerA_Timer();
  void TimerB_Timer();
  void Skala();

  static QString Hilfetext();
  static QString Listing();

 protected:
  void Form_Load() override;

 private:
  void Blatt();
  void Tafel(const QString& text, const QFont& schrift);
  // Picture y of a voltage.
  static double Y(double v) { return 5.5 - v; }
};

}  // namespace Ladekette
