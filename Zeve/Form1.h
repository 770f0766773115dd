#pragma once
#include <QFont>
#include <QStringList>
#include <cstdint>

#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Figur.h"
#include "Form.h"
#include "Linie.h"
#include "Schaltflaeche.h"
#include "Wurf.h"
#include "Zeichenflaeche.h"

namespace Zeve {

// A ball thrown in a field 40 m wide and 20 m high, with and without air
// drag, drawn point by point; numeric and analytic results, help and listing.
class Form1 : public ::Form {
  Q_OBJECT
 public:
  Form1();

  Bezeichnung* Label1;
  Zeichenflaeche* Picture1;
  Bezeichnung* Label6;   // help panel
  Bezeichnung* Label7;   // numeric results
  Bezeichnung* Label10;  // analytic results
  Figur* Shape1;         // the ball
  Linie* Line1;          // the velocity arrow
  HBildlaufleiste* HScroll1;
  HBildlaufleiste* HScroll2;
  VBildlaufleiste* VScroll1;
  VBildlaufleiste* VScroll2;
  VBildlaufleiste* VScroll3;
  Bezeichnung* Label2;
  Bezeichnung* Label3;
  Bezeichnung* Label4;
  Bezeichnung* Label5;
  Bezeichnung* Label8;
  Bezeichnung* Label9;
  Schaltflaeche* cmdAnalytisch;
  Schaltflaeche* cmdAnfang;
  Schaltflaeche* cmdStart;
  Schaltflaeche* cmdHelp;

  float Xo = 0, Yo = 0, Vxo = 0, Vyo = 0;
  float k = 0;
  bool gestartet = false;

  void cmdAnfang_Click();
  void cmdStart_Click();
  void cmdAnalytisch_Click();
  void cmdHelp_Click();
  void Label6_Click();
  void Picture1_Click();
  void HScroll1_Change();
  void HScroll2_Change();
  void VScroll1_Change();
  void VScroll2_Change();
  void VScroll3_Change();

  void Achsen();
  void Hilfetext();
  void Position(float x, float y);
  void Geschwindigkeitsvektor(float x, float y, float vx, float vy);

 protected:
  void Form_Load() override;

 private:
  void Tafel(const QStringList& zeilen, const QFont& schrift);
  void Leisten(bool an);  // the five bars enabled or not
  bool Gross() const { return SW > 12000; }
  Startwerte Start() const { return {Xo, Yo, Vxo, Vyo}; }
};

}  // namespace Zeve
