#pragma once
#include <cstdint>

#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Flohstatistik.h"
#include "Form.h"
#include "Linie.h"
#include "Schaltflaeche.h"
#include "Steuerfeld.h"
#include "Zeichenflaeche.h"
#include "Zeitgeber.h"

namespace Sprungtopf {

// Ten fleas jump at random between two dogs: the time series of the counts,
// their means and histograms, and after 375 jumps the Gauss curves.
class Form1 : public Form {
  Q_OBJECT
 public:
  Form1();

  Steuerfeld<Bezeichnung> Label1;  // the fleas, 0 to 9
  Bezeichnung *Label2, *Label3, *Label4, *Label5, *Label6;
  Linie *Line3, *Line4;
  VBildlaufleiste* VScroll1;
  Bezeichnung *Label16, *Label17, *Label18, *Label25;
  Zeichenflaeche *Picture1, *Picture2, *Picture3;
  Linie *Line1, *Line2, *Line5, *Line6, *Line7, *Line8, *Line9, *Line10;
  Bezeichnung *Label7, *Label8, *Label9, *Label10, *Label11, *Label12, *Label13, *Label14;
  Bezeichnung *Label19, *Label20, *Label21, *Label22, *Label23, *Label24, *Label26, *Label27;
  Schaltflaeche *Command3, *Command1, *cmdDauer, *Command2;
  Zeitgeber* Timer1;

  // The fleas' dogs, counts, sums and histograms. Each flea's dog is held
  // here: a label's position read back is rounded to whole pixels.
  Flohstatistik Floehe;
  std::int64_t PosA = 0, PosB = 0;

  void Command1_Click();
  void Timer1_Timer();
  void cmdDauer_Click();
  void Command3_Click();
  void VScroll1_Change();
  void Command2_Click();

 protected:
  void Form_Load() override;

 private:
  void Init();
  void Anfangswerte();
  void Schritt();
  void Springen(int Floh);
  void Mittelwerte();
  void Diagramm();
  void Histogramme();
  // The flea labels where the model puts them.
  void FloehePlatzieren();
  void BilderLoeschen();
};

}  // namespace Sprungtopf
