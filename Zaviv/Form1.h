#pragma once
#include <QString>

#include "Bezeichnung.h"
#include "Form.h"
#include "Linie.h"
#include "Linse.h"
#include "Schaltflaeche.h"
#include "Zeichenflaeche.h"

namespace Zaviv {

// Imaging by a thin converging or diverging lens: the object arrow dragged
// along the axis, image and principal rays solved at every move; records of
// (g/f, b/f) plotted against 1/u + 1/v = 1.
class Form1 : public ::Form {
  Q_OBJECT
 public:
  Form1();

  Bezeichnung* Label1;
  Zeichenflaeche* Picture1;
  Bezeichnung *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
  Zeichenflaeche* Picture2;
  Bezeichnung *Label9, *Label10, *Label11, *Label12;
  Linie *Objekt, *Bild, *Strahl_M, *Horizontale_O, *Strahl_B, *Strahl_O, *Horizontale_B;
  Schaltflaeche *cmdSammellinse, *cmdZerstreuungslinse, *cmdGrafik, *cmdEnde;

  float f = 0, g = 0, b = 0, Vergroesserung = 0;
  QString Linsenart;
  bool Mausaktiv = false;
  Aufnahmen Werte;  // the records, kept until the program ends
  int Knopfschrift = 8, Labelschrift = 10;

  void cmdSammellinse_Click();
  void cmdZerstreuungslinse_Click();
  void cmdGrafik_Click();
  void cmdEnde_Click();
  void Picture1_MouseMove(int button, int shift, float x, float y);
  void Picture1_DblClick();

  void Sammellinse();
  void Zerstreuungslinse();
  void Skala();
  void GrafikAchsen();
  void Kurven();

 protected:
  void Form_Load() override;

 private:
  void Linse(bool sammellinse);  // the scene of one lens set up afresh
  void Zeige(const Szene& s);    // the lines as the scene has them
  void Bogen(double x, double r, double start, double ende);
  Szene szene_;
};

}  // namespace Zaviv
