/*
 * Plots the motion of a mass under a linear and a cubic force with damping, and draws the force
 * law in an inset. The sliders write k, p and D into Oszillator and discard the old plot; k and p
 * also redraw the inset through Kraftkurve. A click on cmdBerechnen, on either picture or on the
 * period box starts a new run in Euler_Verfahren, which uses the drawing steps of the base class.
 * Inset and period box both lie inside Picture1, so a run hides them first.
 */
#include "frmNL_Schwing.h"

#include "Farben.h"
#include "Schrift.h"
#include "Bildgroesse.h"

namespace Zuradazerur {

frmNL_Schwing::frmNL_Schwing() : Schwingungsformular(QStringLiteral("&Zurück ")) {
  const QString sans = QStringLiteral("MS Sans Serif");
  Label1->setCaption(QStringLiteral("Schwingungen mit linearer und kubischer Kraft"));
  Picture2 = new Zeichenflaeche(Picture1);
  Picture2->setBackColor(Qt::white);
  Picture2->setVisible(false);
  Label3 = new Bezeichnung(Picture2, QStringLiteral("F"));
  Label4 = new Bezeichnung(Picture2, QStringLiteral("x"));
  for (Bezeichnung* l : {Label3, Label4}) {
    l->setBackColor(Qt::white);
    l->setSchrift(Schrift(sans, 12, true));
    l->setAutoSize(true);
  }
  Label5 = new Bezeichnung(Picture2, QStringLiteral("blau:    nur lineares Glied"));
  Label5->setForeColor(Qt::blue);
  Label5->setBackColor(Qt::white);
  Label5->setSchrift(Schrift(sans, 9.75, true));
  Label5->setAutoSize(true);
  // Picture2 was created after Text1 and would otherwise be stacked above it.
  Text1->raise();
  cmdKraft = new Schaltflaeche(this, QStringLiteral("&Kraft"), 1455, 495);
  // Slider positions are whole numbers that the Change handlers divide down: k runs from 0 to 2, p
  // from 0 to 0.2 and D from 0 to 3. VScrollm and lblm belong to p.
  VScrollk = new VBildlaufleiste(this, 0, 200, 100, 1, 10);
  VScrollm = new VBildlaufleiste(this, 0, 200, 0, 1, 10);
  VScrollD = new VBildlaufleiste(this, 0, 300, 0, 1, 10);
  for (VBildlaufleiste* b : {VScrollk, VScrollm, VScrollD}) b->Move(0, 0, 255, 1215);
  lblk = new Bezeichnung(this, QStringLiteral("k:        1"), 495, 735);
  lblm = new Bezeichnung(this, QStringLiteral("p:          0"), 615, 735);
  lblD = new Bezeichnung(this, QStringLiteral("D:         0"), 615, 735);
  for (Bezeichnung* l : {lblk, lblm, lblD}) l->setWordWrap(true);

  verbinde(cmdBerechnen, &Schaltflaeche::Click, &frmNL_Schwing::cmdBerechnen_Click);
  verbinde(Picture1, &Zeichenflaeche::Click, &frmNL_Schwing::Picture1_Click);
  verbinde(Picture2, &Zeichenflaeche::Click, &frmNL_Schwing::Picture2_Click);
  verbinde(Text1, &Textfeld::Click, &frmNL_Schwing::Text1_Click);
  verbinde(cmdKraft, &Schaltflaeche::Click, &frmNL_Schwing::cmdKraft_Click);
  verbinde(cmdTabelle, &Schaltflaeche::Click, &frmNL_Schwing::cmdTabelle_Click);
  verbinde(VScrollk, &Bildlaufleiste::Change, &frmNL_Schwing::VScrollk_Change);
  verbinde(VScrollm, &Bildlaufleiste::Change, &frmNL_Schwing::VScrollm_Change);
  verbinde(VScrollD, &Bildlaufleiste::Change, &frmNL_Schwing::VScrollD_Change);
}

void frmNL_Schwing::Form_Load() {
  Bildschirmlayout();
  const bool gross = GrosserBildschirm(12000, Ab);
  // Set before Plotlayout, which centres this self-sizing label and so needs its text.
  Label2->setCaption(
      QStringLiteral("m · d²x/dt² = - k · x - p · x³ - D · dx/dt    (hier m = 1)"));
  Plotlayout(gross, 0.04, 0.13);
  Picture2->Move(0.032 * SW, 0.024 * SH, 0.35 * SW, 0.45 * SH);
  Platziere(Label3, 0.18 * SW, 0.01 * SH);
  Platziere(Label4, 0.317 * SW, 0.23 * SH);
  Platziere(Label5, 0.022 * SW, 0.37 * SH);
  Text1->setHeight(gross ? 0.16 * SH : 0.25 * SH);
  Text1->setWidth(0.4 * SW);
  RechtsBuendig(Text1, 0.87 * SW, 0.024 * SH);
  Platziere(cmdBerechnen, 0.05 * SW, 0.732 * SH);
  RechtsBuendig(cmdTabelle, 0.95 * SW, 0.732 * SH);
  RechtsBuendig(cmdKraft, 0.95 * SW, 0.81 * SH);
  Platziere(cmdZurueck, 0.05 * SW, 0.81 * SH);
  Platziere(VScrollk, 0.21 * SW, 0.72 * SH);
  Platziere(VScrollm, 0.36 * SW, 0.72 * SH);
  Platziere(VScrollD, 0.51 * SW, 0.72 * SH);
  Platziere(lblk, 0.24 * SW, 0.74 * SH);
  Platziere(lblm, 0.39 * SW, 0.74 * SH);
  Platziere(lblD, 0.54 * SW, 0.74 * SH);
  // Must agree with the sliders' start positions 100, 0 and 0 and with the captions set in the
  // constructor, as no Change handler is called here to bring them into line.
  Oszillator.k = 1;
  Oszillator.p = 0;
  Oszillator.D = 0;
}

void frmNL_Schwing::cmdBerechnen_Click() { Euler_Verfahren(); }
void frmNL_Schwing::Picture1_Click() { Euler_Verfahren(); }
void frmNL_Schwing::Picture2_Click() { Euler_Verfahren(); }
void frmNL_Schwing::Text1_Click() { Euler_Verfahren(); }
void frmNL_Schwing::cmdKraft_Click() { Kraftkurve(); }
void frmNL_Schwing::cmdTabelle_Click() { Perioden_zeigen(); }

void frmNL_Schwing::VScrollk_Change() {
  Parameter_uebernehmen(Oszillator.k, float(VScrollk->Value() / 100.0), lblk, QStringLiteral("k:"), true);
}

// Divided by 1000, not 100, because the cubic term grows fast: position 25 gives p = 0.025, and at
// x = 10 that is a force of 25 against 10 from k = 1.
void frmNL_Schwing::VScrollm_Change() {
  Parameter_uebernehmen(Oszillator.p, float(VScrollm->Value() / 1000.0), lblm, QStringLiteral("p:"), true);
}

void frmNL_Schwing::VScrollD_Change() {
  Parameter_uebernehmen(Oszillator.D, float(VScrollD->Value() / 100.0), lblD, QStringLiteral("D:"), false);
}

// Variable refers to a member of Oszillator, so the next run uses the new value. MitKraft is false
// for D, since the inset shows just the k and p terms. The focus moves from the slider to
// cmdBerechnen, so the run can be started from the keyboard.
void frmNL_Schwing::Parameter_uebernehmen(float& Variable, float Wert, Bezeichnung* lbl, const QString& Name,
                                          bool MitKraft) {
  Variable = Wert;
  Parameter_anzeigen(lbl, Name, Variable);
  Plot_verwerfen();
  if (MitKraft) Kraftkurve();
  cmdBerechnen->setFocus();
}

// The order matters: Start sets the x that Kurvenanfang reads, Cls comes before anything is drawn,
// and Kurvenanfang follows Tics because printing the labels moves the cursor.
void frmNL_Schwing::Euler_Verfahren() {
  Text1->setVisible(false);
  Picture2->setVisible(false);
  Oszillator.Start();  // released at x = 10 from rest, t = 0, no crossing yet
  Picture1->Cls();
  Tics();
  Zeitachse();
  Periodenliste_beginnen(QStringLiteral("Perioden in s : "));
  Kurvenanfang();
  Kurve();
}

// The width stands for 50 s, so a second is W/50, and the ticks at both edges are left out. The
// label for 10 s is printed at 0.2 W - W/80 = 0.1875 W, a little left of its tick.
void frmNL_Schwing::Tics() {
  const double W = double(Bildbreite), H = double(Bildhoehe);
  Picture1->setDrawWidth(1);
  for (int i = 1; i <= 49; ++i) Picture1->Line(W * i / 50, 0.49 * H, W * i / 50, 0.51 * H, Palettenfarbe(0));
  Picture1->setDrawWidth(2);
  // Draws over the one-second ticks already there, longer and with the wider pen.
  for (int i = 10; i <= 40; i += 10) {
    Picture1->Line(W * i / 50, 0.48 * H, W * i / 50, 0.52 * H, Palettenfarbe(0));
    Picture1->setCurrentX(i * W / 50 - W / 80);
    Picture1->setCurrentY(0.53 * H);
    Picture1->Print(i);
  }
}

void frmNL_Schwing::Kraftlinie(float kk, float pp, int Farbe) {
  const double W2 = double(Bildbreite2), H2 = double(Bildhoehe2);
  // This is the loop's first point worked out by hand: at xk = -10 the force is 10 kk + 1000 pp,
  // and the scales are 180 per unit of x and 100 per unit of force. A change of scale or range in
  // the loop has to be made here too.
  Picture2->setCurrentX(W2 / 2 - 1800);
  Picture2->setCurrentY(H2 / 2 - 1000.0 * kk - 100000.0 * pp);
  for (float xk = -10; xk <= 10; xk = float(xk + 0.2)) {
    const float F = -kk * xk - pp * xk * xk * xk;
    Picture2->LineTo(180.0 * xk + W2 / 2, H2 / 2 - 100.0 * F, Palettenfarbe(Farbe));
  }
}

void frmNL_Schwing::Kraftkurve() {
  // Form_Load reads the size of Picture1 alone, so the inset's size is fetched here before it is
  // used.
  BildgroesseLesen(*Picture2, Bildbreite2, Bildhoehe2);
  const double W2 = double(Bildbreite2), H2 = double(Bildhoehe2);
  Picture2->setVisible(true);
  Picture2->Cls();
  Picture2->setDrawWidth(1);
  Picture2->Line(0, H2 / 2, W2, H2 / 2, Palettenfarbe(0));
  Picture2->Line(W2 / 2, 0, W2 / 2, H2, Palettenfarbe(0));
  Picture2->setDrawWidth(2);
  Kraftlinie(Oszillator.k, Oszillator.p, 12);  // the cubic force
  // Drawn last, so it stays visible on top when p = 0 and both curves coincide.
  Kraftlinie(Oszillator.k, 0, 9);              // its linear part
}

}  // namespace Zuradazerur
