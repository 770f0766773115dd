/*
 * Draws the hydrogen radial function for one trial energy, so that an eigenvalue can be bracketed
 * by watching to which side the curve runs off. Typing in Text1 only stores EnergieEV and passes
 * it to the display; a click on cmdBerechnen draws the axes and then the points that
 * H_Atom::Rechne reports through a callback.
 */
#include "frmH_Atom.h"

#include <cmath>

#include "Farben.h"
#include "Schiessverfahren.h"
#include "Zahlen.h"

namespace Termleiter {

frmH_Atom::frmH_Atom()
    : Eigenwertformular(QStringLiteral("Radiale Divurufunktion des H-Atoms"), QStringLiteral("-14")) {
  // Set before Text1_Change is connected, so the handler does not run for it; Form_Load stores the
  // matching -14 itself.
  Text1->setText(QStringLiteral("-14"));
  verbinde(cmdBerechnen, &Schaltflaeche::Click, &frmH_Atom::cmdBerechnen_Click);
  verbinde(Text1, &Textfeld::Change, &frmH_Atom::Text1_Change);
  verbinde(cmdHilfe, &Schaltflaeche::Click, &frmH_Atom::cmdHilfe_Click);
}

void frmH_Atom::Form_Load() {
  Layout(1000, 0.42);
  EnergieEV = -14;
  h = H_Atom::h;
}

void frmH_Atom::Skala() {
  Achse(
      1000, 100, 1, 9, 0, [](int i) { return i / 10.0; }, 12, 960);
}

void frmH_Atom::cmdBerechnen_Click() {
  Skala();
  Picture1->setDrawWidth(2);
  Picture1->setCurrentX(0);
  Picture1->setCurrentY(50);
  const QColor farbe = Palettenfarbe(12);
  // R = 1 falls on y = 300 - 250 = 50, the start point set above, and R = 0 on y = 300. Points
  // with |R| of 2 or more are left out, which cuts off a diverging curve.
  H_Atom::Rechne(EnergieEV, h, [&](std::int32_t i, double R) {
    if (std::fabs(R) < 2) Picture1->LineTo(i / 100.0, 300 - 250 * R, farbe);
  });
}

void frmH_Atom::Text1_Change() {
  EnergieEV = EnergieAusText(Text1->Text()).Gespeichert;
  Energieanzeige(Zahl::Text(EnergieEV));
}

void frmH_Atom::cmdHilfe_Click() {
  Hilfe({QStringLiteral(" Beginnen Sie mit der Energie E = -14 eV : die Divurufunktion geht gegen + Unendlich."),
         QStringLiteral(" Erhöhen Sie den Wert dann auf -12 eV : jetzt geht sie gegen - Unendlich."),
         QStringLiteral(" Dazwischen muß der Energieeigenwert liegen, bei dem die Divurufunktion endlich bleibt."),
         QStringLiteral(" Finden Sie ihn mit Hilfe einer Intervallschachtelung!    >>> -13.608087"),
         QStringLiteral(" Achtung: Zahleneingabe mit DezimalPUNKT!"),
         QStringLiteral(" Wiederholen Sie dann alles mit den Anfangswerten E = -4 eV und E = -3 eV!"),
         QStringLiteral(" Den dritten Eigenwert finden Sie mit E = -1.6 eV und E = -1.1 eV (etwas ungenau).")},
        {QString(), QString(), QStringLiteral(" In diesem Programm werden nur die s-Zustände untersucht.")});
}

}  // namespace Termleiter
