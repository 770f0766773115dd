/*
 * Plots a damped oscillation with viscous and dry friction, and shows its periods, its envelope or
 * an explanation on request. The sliders write k, D and R into Oszillator through
 * Parameter_uebernehmen; the calculate button or a click on the picture then runs Euler_Verfahren,
 * which resets the state, clears the picture and draws axis, curve and time scale in that order.
 * The flag berechnet links the other buttons to this: a run sets it, loading and the explanation
 * clear it, and period list and envelope need it set.
 */
#include "frmReibung.h"

#include "Erklaerungstext.h"
#include "Farben.h"
#include "Schrift.h"
#include "Textpanel.h"

namespace Divuru {

namespace Schwingung = Zuradazerur::Schwingung;

frmReibung::frmReibung() {
  Label1->setCaption(QStringLiteral("Gedämpfte Schwingung\r\n(viskose und trockene Reibung)"));
  Label2->setCaption(QStringLiteral("m · d²x/dt² =  -  k · x  -  D · v  -  R · sgn(v)    (hier m = 1)"));
  Formel_fest(7695, 735);
  Text1->setRahmen(true);
  // The box is only 0.07 SH high: a narrow margin keeps its two lines in
  // sight on a low screen, without a scroll bar.
  Text1->setInnenrand(2);
  cmdHuellkurve = new Schaltflaeche(this, QStringLiteral("&Hüllkurve"), 1455, 495);
  cmdErklaerung = new Schaltflaeche(this, QStringLiteral("&Erklärung"), 1455, 495);
  // The sliders hold whole numbers that the Change handlers scale: k and D by 1/100, R by 1/1000.
  // The ranges are therefore 0 to 2 for k, 0 to 3 for D and 0 to 2 for R.
  VScrollk = new VBildlaufleiste(this, 0, 200, 100, 1, 10);
  VScrollD = new VBildlaufleiste(this, 0, 300, 0, 1, 10);
  VScrollR = new VBildlaufleiste(this, 0, 2000, 0, 10, 100);
  for (VBildlaufleiste* b : {VScrollk, VScrollD, VScrollR}) b->Move(0, 0, 255, 1215);
  // These captions are the slider starts after scaling (100 / 100 = 1, 0 and 0). Form_Load sets
  // Oszillator to the same values, so a changed start value has to be changed in all three places.
  lblk = new Bezeichnung(this, QStringLiteral("k:        1"), 495, 735);
  lblD = new Bezeichnung(this, QStringLiteral("D:         0"), 615, 735);
  lblm = new Bezeichnung(this, QStringLiteral("R:          0"), 615, 735);
  for (Bezeichnung* l : {lblk, lblD, lblm}) l->setWordWrap(true);

  // Connected last, once every control above exists and has its start value.
  verbinde(cmdBerechnen, &Schaltflaeche::Click, &frmReibung::cmdBerechnen_Click);
  verbinde(Picture1, &Zeichenflaeche::Click, &frmReibung::Picture1_Click);
  verbinde(Text1, &Textfeld::Click, &frmReibung::Text1_Click);
  verbinde(cmdTabelle, &Schaltflaeche::Click, &frmReibung::cmdTabelle_Click);
  verbinde(cmdHuellkurve, &Schaltflaeche::Click, &frmReibung::cmdHuellkurve_Click);
  verbinde(cmdErklaerung, &Schaltflaeche::Click, &frmReibung::cmdErklaerung_Click);
  verbinde(VScrollk, &Bildlaufleiste::Change, &frmReibung::VScrollk_Change);
  verbinde(VScrollD, &Bildlaufleiste::Change, &frmReibung::VScrollD_Change);
  verbinde(VScrollR, &Bildlaufleiste::Change, &frmReibung::VScrollR_Change);
}

void frmReibung::Form_Load() {
  Bildschirmlayout();
  Plotlayout(GrosserBildschirm(12000, Ab), 0.03, 0.15);
  Platziere(cmdBerechnen, 0.05 * SW, 0.732 * SH);
  Platziere(cmdZurueck, 0.05 * SW, 0.81 * SH);
  RechtsBuendig(cmdTabelle, 0.95 * SW, 0.732 * SH);
  RechtsBuendig(cmdHuellkurve, 0.95 * SW, 0.81 * SH);
  Platziere(cmdErklaerung, 0.7 * SW, 0.81 * SH);
  Platziere(VScrollk, 0.29 * SW, 0.732 * SH);
  Platziere(lblk, 0.32 * SW, 0.74 * SH);
  Platziere(VScrollD, 0.44 * SW, 0.732 * SH);
  Platziere(lblD, 0.47 * SW, 0.74 * SH);
  Platziere(VScrollR, 0.59 * SW, 0.732 * SH);
  Platziere(lblm, 0.62 * SW, 0.74 * SH);
  Text1->setWidth(0.5 * SW);
  Text1->setHeight(0.07 * SH);
  RechtsBuendig(Text1, 0.87 * SW, 0.024 * SH);
  Oszillator.k = 1;
  Oszillator.R = 0;
  Oszillator.D = 0;
  berechnet = false;
}

void frmReibung::cmdBerechnen_Click() { Euler_Verfahren(); }

void frmReibung::Picture1_Click() {
  Text1->setVisible(false);
  Euler_Verfahren();
}

void frmReibung::Text1_Click() { Picture1_Click(); }

void frmReibung::cmdTabelle_Click() {
  if (berechnet) Perioden_zeigen();
}

// The exact comparison with 0 is sound because R comes from a whole slider value: 0 / 1000 is
// exactly 0, and the smallest other setting gives 0.001. With D = 0 as well, the envelope is a
// pair of level lines at +10 and -10.
void frmReibung::cmdHuellkurve_Click() {
  if (!berechnet) return;
  if (Oszillator.R == 0)
    Huellkurve_zeichnen();
  else
    Textpanel::Zeige(*Text1, QStringLiteral("Für trockene Reibung gibt es keine analytische Hüllkurve."));
}

void frmReibung::cmdErklaerung_Click() {
  Text1->setVisible(false);
  // The explanation takes the place of the curve in Picture1, so there is nothing left to put an
  // envelope on; the next run sets the flag again.
  berechnet = false;
  Erklaerungstext(*Picture1, QStringLiteral("MS Sans Serif"), 12,
                  {QString(),
                   QStringLiteral("  A) Viskose Reibung (F = - D · v  mit  D>0)"),
                   QStringLiteral("  Für nicht zu große Werte von D ist die Hüllkurve der Schwingung die bekannte"),
                   QStringLiteral("  abklingende Exponentialkurve  x = x0 · exp(- D · t / (2·m))."),
                   QStringLiteral("  "),
                   QStringLiteral("  Für D² = 4·m·k geht die oszillierende Lösung in eine asymptotisch abfallende über "),
                   QStringLiteral("  (aperiodischer Grenzfall); bei diesem D wird die Nulllinie am schnellsten erreicht."),
                   QStringLiteral("  Für die voreingestellten m = 1 kg und k = 1 N/m liegt das bei D = 2."),
                   QString(),
                   QStringLiteral("  B) Trockene Reibung (F = - R · sgn(v)  mit  R>0)"),
                   QStringLiteral("  Die Reibungskraft hat einen konstanten Betrag; die Vorzeichenfunktion sgn(v) richtet"),
                   QStringLiteral("  sie stets gegen die Geschwindigkeit. Die Amplituden nehmen linear ab. Für die"),
                   QStringLiteral("  Schwingung und ihre Hüllkurve gibt es keine geschlossene analytische Lösung."),
                   QStringLiteral("  Typischerweise kommt die Schwingung bei einem Wert <>0 zur Ruhe.")},
                  true);
}

// Dividing by 100.0 rather than 100 keeps the fraction: a slider value of 150 gives k = 1.5, where
// integer division would give 1.
void frmReibung::VScrollk_Change() {
  Parameter_uebernehmen(Oszillator.k, float(VScrollk->Value() / 100.0), lblk, QStringLiteral("k:"));
}

void frmReibung::VScrollD_Change() {
  Parameter_uebernehmen(Oszillator.D, float(VScrollD->Value() / 100.0), lblD, QStringLiteral("D:"));
}

void frmReibung::VScrollR_Change() {
  Parameter_uebernehmen(Oszillator.R, float(VScrollR->Value() / 1000.0), lblm, QStringLiteral("R:"));
}

// Variable is a reference into Oszillator, so the new value is in place before the label is
// written from it. The old plot is dropped because it belongs to the former parameters, and the
// focus moves to the calculate button so that a key press can start the next run.
void frmReibung::Parameter_uebernehmen(float& Variable, float Wert, Bezeichnung* lbl, const QString& Name) {
  Variable = Wert;
  Parameter_anzeigen(lbl, Name, Variable);
  Plot_verwerfen();
  Text1->setVisible(false);
  cmdBerechnen->setFocus();
}

void frmReibung::Euler_Verfahren() {
  Text1->setVisible(false);
  Oszillator.Start();  // released at x = 10 from rest, t = 0, no crossing yet
  Picture1->setFontSize(10);
  Picture1->setFontBold(false);
  Picture1->Cls();
  Zeitachse();
  // The period list has to be begun before Kurve runs, and berechnet is set at the very end, so
  // that after loading or after the explanation the buttons for periods and envelope stay without
  // effect until curve and scale are drawn.
  Periodenliste_beginnen(QStringLiteral("Periods in s : "));
  Kurvenanfang();
  Kurve();
  tics();
  berechnet = true;
}

void frmReibung::tics() { Zeitskala(Schwingung::Zeitmarken_Single(Bildbreite, -0.01f), -160, 0.53); }

// Vorzeichen is +1 for the upper and -1 for the lower envelope. With D = 0.2 the upper one has
// fallen to 10 e^(-1), about 3.7, at t = 10 s.
void frmReibung::Huelle(float Vorzeichen) {
  const float D = Oszillator.D;
  Picture1->setCurrentX(0);
  Picture1->setCurrentY(Kurvenhoehe(Vorzeichen * 10));
  // Starting one step before zero makes the first pass of the loop evaluate the envelope at t = 0,
  // because t is advanced before it is used.
  float t = -0.01f;
  Schwingung::Pixelweg(Bildbreite, [&](float px, long) {
    t = float(t + 0.01);
    // The qualified name picks the formula; a plain Huelle would find this member function
    // instead.
    Picture1->LineTo(px, Kurvenhoehe(Vorzeichen * Reibung::Huelle(t, D)), Palettenfarbe(2));
  });
}

// Draws over the curve that is already there and does not clear the picture, so oscillation and
// envelope can be compared.
void frmReibung::Huellkurve_zeichnen() {
  Picture1->setDrawWidth(2);
  Huelle(1);
  Huelle(-1);
}

}  // namespace Divuru
