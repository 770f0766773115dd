/*
 * Plays a random series of flea jumps and shows it as moving labels, running means, a time chart
 * and two histograms. Form_Load places the controls and sets the pictures' scales. The step button
 * and the timer then both go through Schritt, which lets the model Floehe make the jump and, if a
 * flea moved, has Springen bring the display up to date. The pictures are drawn on jump by jump
 * without being erased, so every reset of the statistics has to go together with BilderLoeschen.
 */
#include "Form1.h"

#include "Farben.h"
#include "Schrift.h"
#include "Schriftanpassung.h"
#include "Zahlanzeige.h"

namespace Sprungtopf {

namespace {
const QColor Rot = RGBFarbe(255, 0, 0);
const QColor Blau = RGBFarbe(0, 0, 255);

// The picture is the label's parent, so Form_Load can place the label in the picture's own units;
// the white ground matches the one the pictures get.
Bezeichnung* Bildbeschriftung(Zeichenflaeche* bild, const QString& text) {
  auto* l = new Bezeichnung(bild, text);
  l->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), 8.25, true));
  l->setBackColor(Qt::white);
  l->setAutoSize(true);
  return l;
}

Bezeichnung* Anzeige(QWidget* form, const QString& text, double punkte, const QColor& farbe) {
  auto* l = new Bezeichnung(form, text);
  l->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), punkte, true));
  l->setForeColor(farbe);
  l->setAutoSize(true);
  return l;
}
}  // namespace

// Only creates and connects the controls; apart from a few fixed sizes, their geometry waits for
// Form_Load, where SW and SH are used.
Form1::Form1() {
  setCaption(QStringLiteral("Grundlagen der Statistik"));
  for (int i = 0; i < Flohstatistik::Floehe; ++i) Label1.Setze(i, Anzeige(this, QStringLiteral("X"), 18, Qt::black));
  Label2 = Anzeige(this, QStringLiteral("A"), 18, Rot);
  Label3 = Anzeige(this, QStringLiteral("B"), 18, Rot);
  Label4 = new Bezeichnung(this, QStringLiteral("Sprungtopf"));
  Label4->setSchrift(Schrift(QStringLiteral("Arial"), 27.75, true));
  Label4->setForeColor(Rot);
  Label4->setAlignment(Bezeichnung::Mitte);
  Label5 = new Bezeichnung(this);
  Label5->setForeColor(Blau);
  Label5->setAlignment(Bezeichnung::Mitte);
  Label6 = Anzeige(this, QStringLiteral("N(A)"), 18, Blau);
  Line3 = new Linie(this);
  Line4 = new Linie(this);
  VScroll1 = new VBildlaufleiste(this, 0, 10, 10, 1, 1);
  VScroll1->setWidth(255);
  Label16 = Anzeige(this, QStringLiteral("Mittelwerte:"), 13.5, Rot);
  Label17 = Anzeige(this, QStringLiteral("A: "), 13.5, Rot);
  Label18 = Anzeige(this, QStringLiteral("B: "), 13.5, Rot);
  Label25 = Anzeige(this, QStringLiteral("n: "), 13.5, Blau);

  Picture1 = new Zeichenflaeche(this);
  Picture2 = new Zeichenflaeche(this);
  Picture3 = new Zeichenflaeche(this);
  for (Zeichenflaeche* p : {Picture1, Picture2, Picture3}) p->setBackColor(Qt::white);
  Line1 = new Linie(Picture1);
  Line2 = new Linie(Picture1);
  Line5 = new Linie(Picture1);
  Line6 = new Linie(Picture1);
  Line7 = new Linie(Picture1);
  Line8 = new Linie(Picture1);
  Line9 = new Linie(Picture2);
  Line10 = new Linie(Picture3);
  Label7 = Bildbeschriftung(Picture1, QStringLiteral("A"));
  Label8 = Bildbeschriftung(Picture1, QStringLiteral("B"));
  Label11 = Bildbeschriftung(Picture1, QStringLiteral("10"));
  Label10 = Bildbeschriftung(Picture1, QStringLiteral("5"));
  Label9 = Bildbeschriftung(Picture1, QStringLiteral("0"));
  Label12 = Bildbeschriftung(Picture1, QStringLiteral("10"));
  Label13 = Bildbeschriftung(Picture1, QStringLiteral("5"));
  Label14 = Bildbeschriftung(Picture1, QStringLiteral("0"));
  Label21 = Bildbeschriftung(Picture2, QStringLiteral("0"));
  Label22 = Bildbeschriftung(Picture2, QStringLiteral("10"));
  Label26 = Bildbeschriftung(Picture2, QStringLiteral("Gauss-Verteilung"));
  Label19 = Bildbeschriftung(Picture2, QStringLiteral("A"));
  Label23 = Bildbeschriftung(Picture3, QStringLiteral("0"));
  Label24 = Bildbeschriftung(Picture3, QStringLiteral("10"));
  Label27 = Bildbeschriftung(Picture3, QStringLiteral("Gauss-Verteilung"));
  Label20 = Bildbeschriftung(Picture3, QStringLiteral("B"));
  for (Bezeichnung* l : {Label7, Label8, Label19, Label20}) l->setForeColor(Rot);

  const QFont knopf = Schrift(QStringLiteral("MS Sans Serif"), 9.75, true);
  Command3 = new Schaltflaeche(this, QStringLiteral("&Neu"), 1935, 495);
  Command1 = new Schaltflaeche(this, QStringLiteral("&Einzelsprung"), 1935, 495);
  cmdDauer = new Schaltflaeche(this, QStringLiteral("&Dauerbetrieb"), 1935, 495);
  Command2 = new Schaltflaeche(this, QStringLiteral("&Ende"), 1935, 495);
  for (Schaltflaeche* k : {Command3, Command1, cmdDauer, Command2}) k->setSchrift(knopf);
  Timer1 = new Zeitgeber(this, 50, false);

  verbinde(Command1, &Schaltflaeche::Click, &Form1::Command1_Click);
  verbinde(Timer1, &Zeitgeber::Timer, &Form1::Timer1_Timer);
  verbinde(cmdDauer, &Schaltflaeche::Click, &Form1::cmdDauer_Click);
  verbinde(Command3, &Schaltflaeche::Click, &Form1::Command3_Click);
  verbinde(VScroll1, &Bildlaufleiste::Change, &Form1::VScroll1_Change);
  verbinde(Command2, &Schaltflaeche::Click, &Form1::Command2_Click);
}

// Init runs twice. The first call comes before PosA, PosB and the picture scales are set, so its
// positions are provisional; the call at the end repeats the work with the final values.
void Form1::Form_Load() {
  Init();
  Bildschirmlayout();
  // Left edges of the two flea columns. They must be set before FloehePlatzieren below, which
  // would otherwise put every flea at 0.
  PosA = Zahl::Ganzzahl(0.14 * SW);
  PosB = Zahl::Ganzzahl(0.2 * SW);
  Picture1->Move(0.26 * SW, 0.512 * SH, 0.7 * SW, 0.3 * SH);
  // A jump's x is half its counter, so the last one, 390, lands at 195 and its bar ends at 195.5,
  // inside the width of 200.
  Picture1->Scale(0, 0, 200, 280);
  Picture2->Move(0.45 * SW, 0.2 * SH, 0.25 * SW, 0.3 * SH);
  Picture2->Scale(0, 0, 140, 140);
  Picture3->Move(0.71 * SW, 0.2 * SH, 0.25 * SW, 0.3 * SH);
  Picture3->Scale(0, 0, 140, 140);
  VScroll1->Move(0.056 * SW, 0.24 * SH, VScroll1->Width(), 0.55 * SH);
  // The upright line at 0.18 SW separates column A (0.14) from B (0.2); the crossbar at 0.27 SH
  // runs between the headings at 0.22 and the first flea at 0.28.
  Line3->setEndpunkte(0.18 * SW, 0.22 * SH, 0.18 * SW, 0.78 * SH);
  Line4->setEndpunkte(0.12 * SW, 0.27 * SH, 0.25 * SW, 0.27 * SH);
  FloehePlatzieren();
  Platziere(Label2, 0.14 * SW, 0.22 * SH);
  Platziere(Label3, 0.2 * SW, 0.22 * SH);
  Label4->Move(0, 0.01 * SH, SW, 0.05 * SW);
  Label5->Move(0, 0.08 * SH, SW, 0.12 * SH);
  Label5->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), SW > 12500 ? 12 : 10, true));
  Label5->setCaption(
      QStringLiteral("Auf den beiden Hunden A und B sitzen insgesamt 10 Flöhe. Ihre Anfangsverteilung\r\n"
                     "kann gewählt werden. Sobald die Taste 'Einzelsprung' geklickt wird, wird einer der 10 Flöhe\r\n"
                     "von einem Zufallsgenerator aufgerufen, seinen Wirt zu wechseln. Die zeitliche Verteilung\r\n"
                     "der Flöhe und ihr Mittelwert sind das Thema dieses Programmes."));
  Schriftanpassung::Anpassen(*Label5, Label5->font());
  // Label4's height depends on the screen's width, its top on the height. With SW = 16/9 SH it
  // would end at 0.01 + 0.089 = 0.099 SH, below the top of Label5 at 0.08 SH, so it is fitted
  // against that edge.
  Schriftanpassung::Darueber(*Label4, Label5->Top(), Label4->font());
  Platziere(Label6, 0.044 * SW, 0.18 * SH);
  Platziere(Label16, 0.26 * SW, 0.32 * SH);
  Platziere(Label17, 0.26 * SW, 0.36 * SH);
  Platziere(Label18, 0.26 * SW, 0.4 * SH);
  Platziere(Label25, 0.26 * SW, 0.44 * SH);
  Platziere(Command3, 0.05 * SW, 0.84 * SH);
  Platziere(Command1, 0.26 * SW, 0.84 * SH);
  Platziere(cmdDauer, 0.5 * SW, 0.84 * SH);
  RechtsBuendig(Command2, 0.96 * SW, 0.84 * SH);

  // Guide lines and labels in the pictures' units.
  struct Leitlinie {
    Linie* linie;
    double y;
  };
  // Three lines per dog, for 10, 5 and 0 fleas: 20, 70, 120 for A and 150, 200, 250 for B, which
  // is 10 units per flea as in Diagramm.
  for (const Leitlinie& l : {Leitlinie{Line1, 20}, {Line2, 70}, {Line5, 120}, {Line6, 150}, {Line7, 200}, {Line8, 250}})
    l.linie->setEndpunkte(8, l.y, 194, l.y);
  struct Ort {
    Bezeichnung* label;
    double links, oben;
  };
  for (const Ort& o : {Ort{Label7, 2, 58},
                       {Label8, 2, 188},
                       {Label11, 194, 10},
                       {Label10, 196, 60},
                       {Label9, 196, 110},
                       {Label12, 194, 140},
                       {Label13, 196, 190},
                       {Label14, 196, 240},
                       {Label21, 16, 124},
                       {Label22, 116, 124},
                       {Label26, 50, 8},
                       {Label19, 0, 0},
                       {Label23, 16, 124},
                       {Label24, 116, 124},
                       {Label27, 50, 8},
                       {Label20, 0, 0}})
    o.label->Move(o.links, o.oben);
  Line10->setEndpunkte(20, 120, 120, 120);
  Label26->setVisible(false);
  Label27->setVisible(false);
  // Needed again after Scale: Line9 is given in Picture2's units, and the fleas now find their
  // real columns.
  Init();
}

// Puts all ten fleas on A and stops the timer. The scroll bar is not touched, so a caller that may
// find it elsewhere has to set it too, as Command3_Click does.
void Form1::Init() {
  BilderLoeschen();
  Floehe.Verteilung(Flohstatistik::Floehe);
  FloehePlatzieren();
  Line9->setEndpunkte(20, 120, 120, 120);
  Anfangswerte();
  Timer1->setInterval(50);
  Timer1->setEnabled(false);
}

// The captions go back to bare prefixes because a mean needs at least one jump; calling
// Mittelwerte here would divide by zero.
void Form1::Anfangswerte() {
  Floehe.Anfangswerte();
  Label17->setCaption(QStringLiteral("A: "));
  Label18->setCaption(QStringLiteral("B: "));
  Label25->setCaption(QStringLiteral("n: "));
  Label26->setVisible(false);
  Label27->setVisible(false);
}

void Form1::BilderLoeschen() {
  for (Zeichenflaeche* p : {Picture1, Picture2, Picture3}) p->Cls();
}

// The column comes from the model, the row from the flea's number: flea 0 stands at 0.28 SH, flea
// 9 at 0.73 SH.
void Form1::FloehePlatzieren() {
  for (int i = 0; i < Flohstatistik::Floehe; ++i)
    Platziere(Label1(i), Floehe.Platz(i) == Flohstatistik::A ? PosA : PosB, (0.28 + 0.05 * i) * SH);
}

// A single step ends continuous running first, so that exactly one jump follows the click.
void Form1::Command1_Click() {
  Timer1->setEnabled(false);
  Schritt();
}

void Form1::Timer1_Timer() { Schritt(); }

void Form1::Schritt() {
  const int Floh = Floehe.Schritt();
  // After the 375th jump the model answers -1 and the display stays as it is. A running timer goes
  // on ticking without effect.
  if (Floh >= 0) Springen(Floh);
}

// The model has made the jump; the flea's label, the means and the pictures follow.
void Form1::Springen(int Floh) {
  Label1(Floh)->setLeft(Floehe.Platz(Floh) == Flohstatistik::A ? PosA : PosB);
  Mittelwerte();
  Diagramm();
  Histogramme();
}

// The same button starts and halts the series; halting keeps the statistics, so the next click
// continues it.
void Form1::cmdDauer_Click() { Timer1->setEnabled(!Timer1->Enabled()); }

void Form1::Command3_Click() {
  Init();
  VScroll1->setValue(10);
}

// The bar's value is the number of fleas on A: 3 puts fleas 0 to 2 on A and 3 to 9 on B. The timer
// keeps its state, so a running series starts over from the new distribution.
void Form1::VScroll1_Change() {
  Floehe.Verteilung(VScroll1->Value());
  FloehePlatzieren();
  BilderLoeschen();
  Anfangswerte();
}

// Unloading the start form ends the program at once.
void Form1::Command2_Click() { Unload(); }

// Call only after a jump, as Springen does: both means divide by the number of jumps.
void Form1::Mittelwerte() {
  Label17->setCaption(QStringLiteral("A:  ") + Zahlanzeige::Text(Floehe.MittelA()));
  Label18->setCaption(QStringLiteral("B:  ") + Zahlanzeige::Text(Floehe.MittelB()));
  Label25->setCaption(QStringLiteral("n:  ") + Zahlanzeige::Text(Floehe.Spruenge()));
}

// Each jump's bar is half a unit wide, up to where the next one stands, so
// that the bars form a filled band also where half a unit spans more than a
// pixel (a line of the pen's width would leave gaps between them).
void Form1::Diagramm() {
  // The counter is already 16 at the first jump, so the bars begin at x = 8, where the guide lines
  // start.
  const double x = Floehe.Sprungzaehler / 2.0;
  Picture1->setDrawWidth(1);
  // With 7 fleas on A the bar reaches from 120 up to 121 - 70 = 51. With none it still covers one
  // unit, 120 to 121, so an empty dog leaves a visible trace.
  Picture1->BoxGefuellt(x, 120, x + 0.5, 121 - 10 * Floehe.NA, Palettenfarbe(9));
  Picture1->BoxGefuellt(x, 250, x + 0.5, 251 - 10 * Floehe.NB, Palettenfarbe(9));
}

void Form1::Histogramme() {
  struct Hund {
    Zeichenflaeche* bild;
    // A reference, so the table reads the model's current counts without copying them.
    const std::array<std::int16_t, 12>& haeufigkeit;
  };
  const Hund hunde[] = {{Picture2, Floehe.HaeufigkeitA}, {Picture3, Floehe.HaeufigkeitB}};
  for (const Hund& h : hunde) {
    h.bild->setDrawWidth(2);
    // One column per possible flea count: k = 0 stands at x = 20, k = 10 at 120, one unit high per
    // count. Counts only grow within a series, so the new line covers the old one.
    for (int k = 0; k <= 10; ++k)
      h.bild->Line(10 * k + 20, 120, 10 * k + 20, 120 - h.haeufigkeit[k], Palettenfarbe(12));
  }
  // True only right after the 375th jump; later steps return -1 before reaching this method, so
  // the curves are drawn once per series.
  if (!Floehe.Letzter()) return;
  for (const Hund& h : hunde) {
    h.bild->setDrawWidth(1);
    // LineTo continues from the current point, so the curve has to be started on the base line at
    // k = 0.
    h.bild->setCurrentX(20);
    h.bild->setCurrentY(120);
    for (int x = 20; x <= 120; ++x) h.bild->LineTo(x, 120 - Flohstatistik::Gausshoehe(x), Palettenfarbe(0));
  }
  Label26->setVisible(true);
  Label27->setVisible(true);
}

}  // namespace Sprungtopf
