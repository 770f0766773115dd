/*
 * Runs the driven oscillation window by window and draws each one. Berechnen starts from rest,
 * Weiter takes the last state as the start of the next window, and a click on Text1 goes back to
 * the start of the current one; all three then call Berechnung for the plot, the drive and the
 * maximum. The flag berechnet ties the handlers together: Berechnung sets it, a changed k, D or w
 * and the explanation clear it, and while it is false Weiter draws nothing and the table button
 * shows no periods.
 */
#include "frmErzwSchw.h"

#include <QApplication>
#include <QPalette>
#include <QTextEdit>

#include "Erklaerungstext.h"
#include "Farben.h"
#include "Schrift.h"
#include "Zahlanzeige.h"

namespace Divuru {

namespace Schwingung = Zuradazerur::Schwingung;

frmErzwSchw::frmErzwSchw() {
  const QString sans = QStringLiteral("MS Sans Serif");
  Label1->setCaption(QStringLiteral("Erzwungene Schwingung\r\n(Einschwingen und Phasenlage)"));
  Label2->setCaption(QStringLiteral(
      "m · d²x/dt² =  -  k · x  -  D · v  +  A · cos( w · t )    (hier m = 1, A = 2)"));
  Formel_fest(9800, 735);
  Text1->setRahmen(false);
  Text2 = new Textfeld(Picture1, false, 1215, 255);
  Text2->setText(QStringLiteral("2·cos(w·t)"));
  Text2->setForeColor(QColor(0, 128, 0));
  Text3 = new Textfeld(Picture1, false, 375, 255);
  Text3->setText(QStringLiteral("x(t)"));
  Text3->setForeColor(QColor(255, 0, 0));
  for (Textfeld* t : {Text2, Text3}) {
    t->setRahmen(false);
    t->setBackColor(Qt::white);
    t->setSchrift(Schrift(sans, 9.75, true));
  }
  // Qt stacks later siblings higher, so the box is lifted above the two legends created after it.
  Text1->raise();
  Text4 = new Textfeld(this, true, 1455, 495);
  Text4->setRahmen(false);
  Text4->setAlignment(Textfeld::Mitte);
  Text4->setBackColor(QApplication::palette().color(QPalette::Button));
  Text4->setText(QStringLiteral("Amplituden- \r\nMaximum\r\n"));
  // a box of two lines without scroll bars: the empty third line stays out of sight
  if (auto* e = qobject_cast<QTextEdit*>(Text4->Editor())) e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cmdBerechnen->setToolTipText(QStringLiteral("Berechnung beginnt mit t=0, x=0, v=0"));
  cmdWeiter = new Schaltflaeche(this, QStringLiteral(" &Weiter"), 1455, 495);
  cmdWeiter->setToolTipText(QStringLiteral("t, x und v laufen weiter"));
  cmdErklaerung = new Schaltflaeche(this, QStringLiteral("&Erklärung"), 1455, 495);
  // The bars hold hundredths, which the Change handlers divide by 100: k, w and the scale run from
  // 0 to 2, D from 0 to 3.
  VScrollk = new VBildlaufleiste(this, 0, 200, 100, 1, 10);
  VScrollD = new VBildlaufleiste(this, 0, 300, 0, 1, 10);
  VScrollw = new VBildlaufleiste(this, 0, 200, 100, 1, 10);
  VScrollFakt = new VBildlaufleiste(this, 0, 200, 100, 1, 10);
  for (VBildlaufleiste* b : {VScrollk, VScrollD, VScrollw, VScrollFakt}) b->Move(0, 0, 255, 1215);
  lblk = new Bezeichnung(this, QStringLiteral("k:        1"), 495, 735);
  lblD = new Bezeichnung(this, QStringLiteral("D:         0"), 615, 735);
  lblw = new Bezeichnung(this, QStringLiteral("w:         1"), 615, 735);
  for (Bezeichnung* l : {lblk, lblD, lblw}) l->setWordWrap(true);
  lblFakt = new Bezeichnung(this);
  lblFakt->setAutoSize(true);

  // The handlers write to the labels and move the focus to the buttons, so the connections follow
  // once all of these exist.
  verbinde(cmdBerechnen, &Schaltflaeche::Click, &frmErzwSchw::cmdBerechnen_Click);
  verbinde(cmdWeiter, &Schaltflaeche::Click, &frmErzwSchw::cmdWeiter_Click);
  verbinde(Text1, &Textfeld::Click, &frmErzwSchw::Text1_Click);
  verbinde(cmdTabelle, &Schaltflaeche::Click, &frmErzwSchw::cmdTabelle_Click);
  verbinde(cmdErklaerung, &Schaltflaeche::Click, &frmErzwSchw::cmdErklaerung_Click);
  verbinde(VScrollk, &Bildlaufleiste::Change, &frmErzwSchw::VScrollk_Change);
  verbinde(VScrollD, &Bildlaufleiste::Change, &frmErzwSchw::VScrollD_Change);
  verbinde(VScrollw, &Bildlaufleiste::Change, &frmErzwSchw::VScrollw_Change);
  verbinde(VScrollFakt, &Bildlaufleiste::Change, &frmErzwSchw::VScrollFakt_Change);
}

void frmErzwSchw::Form_Load() {
  Bildschirmlayout();
  lblFakt->setCaption(Zahlanzeige::NameUndWert(QStringLiteral("Skalierung:"), 1));
  Plotlayout(GrosserBildschirm(12000, Ueber), 0.01, 0.145);
  Platziere(cmdBerechnen, 0.05 * SW, 0.732 * SH);
  Platziere(cmdWeiter, 0.05 * SW, 0.81 * SH);
  RechtsBuendig(cmdTabelle, 0.95 * SW, 0.732 * SH);
  RechtsBuendig(cmdZurueck, 0.95 * SW, 0.81 * SH);
  RechtsBuendig(cmdErklaerung, 0.82 * SW, 0.81 * SH);
  RechtsBuendig(Text4, 0.82 * SW, 0.736 * SH);
  Platziere(VScrollk, 0.25 * SW, 0.732 * SH);
  Platziere(lblk, 0.28 * SW, 0.74 * SH);
  Platziere(VScrollD, 0.35 * SW, 0.732 * SH);
  Platziere(lblD, 0.38 * SW, 0.74 * SH);
  Platziere(VScrollw, 0.45 * SW, 0.732 * SH);
  Platziere(lblw, 0.48 * SW, 0.74 * SH);
  Platziere(VScrollFakt, 0.55 * SW, 0.732 * SH);
  Platziere(lblFakt, 0.58 * SW, 0.74 * SH);
  Text1->Move(0.02 * SW, 0.024 * SH, 0.4 * SW, 0.1 * SH);
  Platziere(Text2, 0.02 * SW, 0.45 * SH);
  Platziere(Text3, 0.12 * SW, 0.45 * SH);
  // The same values as the bars' start positions, 100, 0 and 100 in hundredths, and as the
  // captions of the labels. Nothing here moves the bars, so a new default has to be changed in all
  // these places.
  Oszillator.k = 1;
  Oszillator.w = 1;
  Oszillator.D = 0;
  berechnet = false;
  Fakt = 1;
}

// The picture's y runs down and the axis lies at H/2, so a positive displacement is subtracted.
// One unit takes 4 % of the height: with H = 10000, y = 5 and Fakt = 0.5 the result is 5000 -
// 10000 * 0.2 * 0.5 = 4000. At Fakt = 1 the curve reaches the upper edge at y = 12.5.
double frmErzwSchw::Kurvenhoehe(float y) const {
  const double H = double(Bildhoehe);
  return H / 2 - H * (y * 0.04) * Fakt;
}

void frmErzwSchw::cmdBerechnen_Click() {
  Oszillator.Start();  // from rest, the first point at t = 0
  Picture1->setFontSize(8);
  Picture1->setFontBold(false);
  // The explanation hides both legends, and this is the handler that brings them back.
  Text2->setVisible(true);
  Text3->setVisible(true);
  Berechnung();
  cmdWeiter->setFocus();
}

void frmErzwSchw::cmdWeiter_Click() {
  Picture1->setFontSize(8);
  Picture1->setFontBold(false);
  // Keeps the old state from being carried on under a k, D or w that has just been changed, or
  // after the explanation has taken the place of the plot.
  if (!berechnet) return;
  Oszillator.Fenster_beginnen();  // t, x and v run on from the last point
  Berechnung();
}

// Berechnung hides Text1, so the click closes the box and draws the window again. Only t, x and v
// go back to the window's start; k, D and w keep their present values, so a bar moved in the
// meantime takes effect here.
void frmErzwSchw::Text1_Click() {
  Oszillator.Fenster_wiederholen();
  Berechnung();
}

void frmErzwSchw::cmdTabelle_Click() {
  if (berechnet) Perioden_zeigen();
}

void frmErzwSchw::cmdErklaerung_Click() {
  for (Textfeld* t : {Text1, Text2, Text3}) t->setVisible(false);
  // The text is written into Picture1, where the plot stood, so the next drawing has to come from
  // Berechnen.
  berechnet = false;
  Erklaerungstext(*Picture1, QStringLiteral("MS Sans Serif"), 12,
                  {QString(),
                   QStringLiteral("  Jeder Start beginnt mit x = 0 und v = 0. Für die voreingestellten Werte m = 1 und k = 1"),
                   QStringLiteral("  liegt die Resonanzfrequenz w (Omega!) bei 1. Wenn keine Dämpfung vorhanden ist,"),
                   QStringLiteral("  wächst die Schwingungsamplitude unbegrenzt weiter. Für die zeitliche Fortsetzung"),
                   QStringLiteral("  den Weiter-Button verwenden! Mit dem Skalierungsfaktor kann man die Darstellung"),
                   QStringLiteral("  stauchen."),
                   QString(),
                   QStringLiteral("  Mit Dämpfung braucht das System eine Einschwingzeit. Es ist eingeschwungen, wenn"),
                   QStringLiteral("  die maximalen Amplituden im dargestellten Zeitintervall konstant bleiben."),
                   QStringLiteral("  Verändert man w schrittweise und notiert jeweils das Amplituden-Maximum nach dem"),
                   QStringLiteral("  Einschwingen, so erhält man die Resonanzkurve; dabei sieht man auch die"),
                   QStringLiteral("  Phasenverschiebung zwischen Erreger und Schwingung.")},
                  true);
  cmdBerechnen->setFocus();
}

void frmErzwSchw::VScrollk_Change() { Parameter_uebernehmen(Oszillator.k, VScrollk, lblk, QStringLiteral("k:")); }
void frmErzwSchw::VScrollD_Change() { Parameter_uebernehmen(Oszillator.D, VScrollD, lblD, QStringLiteral("D:")); }
void frmErzwSchw::VScrollw_Change() { Parameter_uebernehmen(Oszillator.w, VScrollw, lblw, QStringLiteral("w:")); }

void frmErzwSchw::Parameter_uebernehmen(float& Variable, VBildlaufleiste* bar, Bezeichnung* lbl,
                                        const QString& Name) {
  // Cleared first, so that neither Weiter nor the table can use a window computed with the former
  // value. A bar value of 137 then gives 1.37.
  berechnet = false;
  Variable = float(bar->Value() / 100.0);
  Parameter_anzeigen(lbl, Name, Variable);
  Plot_verwerfen();  // a shown period box stays, empty
  cmdBerechnen->setFocus();
}

// The scale enters Kurvenhoehe but not the motion, so berechnet stays as it is: the new scale
// shows with the next drawing, and Weiter can still run on from the last point.
void frmErzwSchw::VScrollFakt_Change() {
  Fakt = float(VScrollFakt->Value() / 100.0);
  Parameter_anzeigen(lblFakt, QStringLiteral("Skalierung:"), Fakt);
  cmdBerechnen->setFocus();
}

// Expects the oscillator at the start of a window. A second call without setting it back would
// find t already at the window's end, and Durchlauf would take no steps.
void frmErzwSchw::Berechnung() {
  Text1->setVisible(false);
  Picture1->Cls();
  Zeitachse();
  Periodenliste_beginnen(QStringLiteral("Perioden in s : "));
  Kurvenanfang();
  Kurve();
  Antriebskurve();
  berechnet = true;
  tics();
  // xMax is complete only after the run across the window, so it is read last. It is the unscaled
  // displacement, whatever Fakt is.
  Text4->setText(QStringLiteral("Maximum = \r\n") +
                 Zahlanzeige::Text(Zahlanzeige::AbgeschnittenAlsSingle(Oszillator.xMax, 2)));
}

// Uses the same plot positions as the run, so drive and displacement at one px belong to the same
// time. The time comes from the step number and not from a running sum: in the second window i =
// 100 gives (5000 + 100) * 0.01 = 51 s. With the amplitude 2 the curve stays within 0.08 H of the
// axis.
void frmErzwSchw::Antriebskurve() {
  const double H = double(Bildhoehe);
  const std::int64_t erster = Oszillator.Erster_Schritt();
  const float w = Oszillator.w;
  // LineTo draws from the current position, so the pen is first set to the drive's value at the
  // window's first point.
  Picture1->setCurrentX(0);
  Picture1->setCurrentY(H / 2 - H * (Erzwungen::Antrieb(erster * 0.01, w) * 0.04));
  Schwingung::Fensterweg(Bildbreite, [&](float px, long i) {
    const float Antrieb = Erzwungen::Antrieb((erster + i) * 0.01, w);
    Picture1->LineTo(px, H / 2 - H * (Antrieb * 0.04), Palettenfarbe(2));
  });
}

void frmErzwSchw::tics() {
  // The marks count from the window's first step and not from t, which already stands at the end
  // of the window.
  Zeitskala(Schwingung::Zeitmarken_Schritte(Bildbreite, Oszillator.Erster_Schritt()), -140, 0.54);
}

}  // namespace Divuru
