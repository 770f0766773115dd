/*
 * Draws the oscillator's wave function for a trial energy and lets the user scale it vertically.
 * Typing stores the doubled energy in EnergieDoppelt without drawing; both cmdBerechnen and the
 * scroll bar lead to RK4, which draws the axes and then the curve from EnergieDoppelt and Zoom.
 */
#include "frmOszillator.h"

#include <cmath>

#include "Farben.h"
#include "Schiessverfahren.h"
#include "Schrift.h"
#include "Zahlen.h"

namespace Termleiter {

frmOszillator::frmOszillator()
    : Eigenwertformular(QStringLiteral("Der 1-dimensionale Harmonische Oszillator"), QStringLiteral("0.4")) {
  Label2->setCaption(QStringLiteral("1-dimensionaler Harmonischer Oszillator"));
  Label4 = new Bezeichnung(Picture1, QStringLiteral("E(n) = (n+1/2) * E(0)  mit  E(0) = 0,5 eV"));
  Label4->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), 12, true));
  Label4->setForeColor(RGBFarbe(255, 0, 0));
  Label4->setBackColor(Qt::white);
  Label4->setAutoSize(true);
  VScroll1 = new VBildlaufleiste(this, 0, 100, 90, 1, 10);
  VScroll1->Move(0, 0, 255, 5415);
  Text1->setText(QStringLiteral("0.4"));
  verbinde(cmdBerechnen, &Schaltflaeche::Click, &frmOszillator::cmdBerechnen_Click);
  verbinde(VScroll1, &Bildlaufleiste::Change, &frmOszillator::VScroll1_Change);
  verbinde(Text1, &Textfeld::Change, &frmOszillator::Text1_Change);
  verbinde(cmdHilfe, &Schaltflaeche::Click, &frmOszillator::cmdHilfe_Click);
}

void frmOszillator::Form_Load() {
  Layout(600, 0.41);
  Label2->setCaption(QStringLiteral("Der 1-dimensionale Harmonische Oszillator"));
  Label4->Move(10, 550);
  Platziere(VScroll1, 0.96 * SW, 0.22 * SH);
  // Twice the 0.4 that the constructor put into Text1 before its handler was connected; the two
  // must agree for the first curve to fit the text shown.
  EnergieDoppelt = 0.8f;
  Zoom = 1;
}

void frmOszillator::Skala() {
  Label4->setVisible(true);
  Achse(
      600, 50, 1, 11, 6, [](int i) { return 0.1 * i - 0.6; }, 8, 580);
  // The line x = 0 in the middle of the picture: mark i = 6 stands at 6 * 50 = 300 and reads 0.1 *
  // 6 - 0.6 = 0.
  Picture1->Line(300, 0, 300, 600);
}

void frmOszillator::RK4() {
  Skala();
  Picture1->setDrawWidth(2);
  Picture1->setCurrentX(0);
  Picture1->setCurrentY(300);
  const QColor farbe = Palettenfarbe(12);
  const double zoom = Zoom;
  // Psi = 0 lies on y = 300, and at zoom 1 a value of 20 is drawn 100 units above it. The limit of
  // 505 tests the unscaled Psi, so the same points are drawn at every zoom.
  Oszillator::Rechne(EnergieDoppelt, [&](std::int32_t i, double Psi) {
    if (std::fabs(Psi) < 505) Picture1->LineTo(i, 300 - zoom * 5 * Psi, farbe);
  });
}

void frmOszillator::VScroll1_Change() {
  // Bar value 90 gives zoom 1, as Form_Load sets it; 0 gives 10, and 100 gives 0, which flattens
  // the curve onto y = 300.
  Zoom = float((100 - VScroll1->Value()) / 10.0);
  RK4();
}

void frmOszillator::Text1_Change() {
  // Gespeichert is the doubled energy for the calculation, Eingabe the number as typed, so the
  // display does not show the factor 2.
  const Energie e = EnergieAusText(Text1->Text(), 2);
  EnergieDoppelt = e.Gespeichert;
  Energieanzeige(Zahl::Text(e.Eingabe));
}

void frmOszillator::cmdHilfe_Click() {
  // The formula would stand in the help text; Skala shows it again at the next drawing.
  Label4->setVisible(false);
  Hilfe({QStringLiteral(" Beginnen Sie mit der Energie E = 0.4 eV : die Divurufunktion geht gegen + Unendlich."),
         QStringLiteral(" Erhöhen Sie den Wert dann auf 0.6 eV : jetzt geht sie gegen - Unendlich."),
         QStringLiteral(" Dazwischen muß der Energieeigenwert liegen, bei dem die Divurufunktion endlich bleibt."),
         QStringLiteral(" Finden Sie ihn mit Hilfe einer Intervallschachtelung!"),
         QStringLiteral(" Achtung: Zahleneingabe mit DezimalPUNKT!"),
         QStringLiteral(" Wiederholen Sie dann alles mit den Anfangswerten E = 1.4 eV und E = 1.6 eV!"),
         QStringLiteral(" Den dritten Eigenwert finden Sie mit E = 2.4 eV und E = 2.6 eV"),
         QStringLiteral(" Dieses Programm ist so normiert, daß der Grundzustand die Energie 0.5 eV besitzt."),
         QStringLiteral(" Rechter Schieber: Skalierung")});
}

}  // namespace Termleiter
