/*
 * Shows an oscillating LC circuit as 24 redrawn frames, stepped by hand or played by a timer. Both
 * ways lead through Weiter, which advances Phase and has Zyklusbild draw the whole frame from what
 * Inhalt returns for that number. The drawing routines share Picture1's pen and font, so the order
 * in which Zyklusbild calls them matters. Form_Load sets the 700 by 600 scale that their
 * coordinates assume and must run before the first frame.
 */
#include "Form1.h"

#include "Farben.h"
#include "Schrift.h"
#include "Schriftanpassung.h"
#include "Titel.h"
#include "Zahlanzeige.h"

namespace Feldkino {

namespace {
const QString Links = QStringLiteral("<== i");
const QString Rechts = QStringLiteral("i ==>");
const QString Minus = QStringLiteral("- -  - -");
const QString Plus = QStringLiteral("+ +  + +");
}  // namespace

Form1::Form1() {
  setCaption(QStringLiteral("Zyklische Bilder"));
  Label1 = RoterTitel(this, QStringLiteral("Zyklus: Schwingungen im LC-Kreis"), 24, 10335, 615);
  Picture1 = new Zeichenflaeche(this, 11055, 6000);
  Picture1->setBorder(false);
  Picture1->setBackColor(palette().color(QPalette::Button));
  Picture1->setSchrift(Schrift(QStringLiteral("Arial"), 8.25, true));
  Label3 = new Bezeichnung(Picture1, QStringLiteral("B"));
  Label3->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), 24, true));
  Label3->setForeColor(RGBFarbe(255, 0, 0));
  Label3->setTransparent(true);
  Label3->setKlickDurchlassen(true);
  Label3->setAutoSize(true);
  Label4 = new Bezeichnung(Picture1, QStringLiteral("E"), 615, 735);
  Label4->setSchrift(Schrift(QStringLiteral("Microsoft Sans Serif"), 24, true));
  Label4->setForeColor(RGBFarbe(0, 0, 255));
  Label4->setTransparent(true);
  Label4->setKlickDurchlassen(true);

  const QFont knopf = Schrift(QStringLiteral("MS Sans Serif"), 12);
  cmdStart = new Schaltflaeche(this, QStringLiteral("Einzel&bild"), 1695, 615);
  cmdFilm = new Schaltflaeche(this, QStringLiteral("&Film"), 1815, 615);
  cmdEnde = new Schaltflaeche(this, QStringLiteral("&Ende"), 1695, 615);
  for (Schaltflaeche* k : {cmdStart, cmdFilm, cmdEnde}) k->setSchrift(knopf);
  Text1 = new Textfeld(this, false, 615, 375);
  Text1->setRahmen(false);
  Text1->setBackColor(palette().color(QPalette::Button));
  Text1->setAlignment(Textfeld::Mitte);
  Text1->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), 13.5));
  // 200 is also Timer1's interval below and Bildtakt in Form_Load; they belong together, so that
  // bar and film start at the same pace.
  HScroll1 = new HBildlaufleiste(this, 10, 1000, 200, 10, 100);
  HScroll1->Move(0, 0, 2775, 260);
  Label2 = new Bezeichnung(this, QStringLiteral("Film-Verzögerung"), 2895, 255);
  Label2->setAlignment(Bezeichnung::Mitte);
  Label2->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), 9.75));
  Timer1 = new Zeitgeber(this, 200, false);

  verbinde(cmdFilm, &Schaltflaeche::Click, &Form1::cmdFilm_Click);
  verbinde(Timer1, &Zeitgeber::Timer, &Form1::Timer1_Timer);
  verbinde(cmdStart, &Schaltflaeche::Click, &Form1::cmdStart_Click);
  verbinde(HScroll1, &Bildlaufleiste::Change, &Form1::HScroll1_Change);
  verbinde(Picture1, &Zeichenflaeche::Click, &Form1::Picture1_Click);
  verbinde(cmdEnde, &Schaltflaeche::Click, &Form1::cmdEnde_Click);
}

void Form1::Form_Load() {
  Bildschirmlayout();
  Zentriert(Label1, 0.02 * SH);
  Picture1->setHeight(0.6 * SH);
  Zentriert(Picture1, 0.08 * SH);
  // Picture1 has to be placed before this, since its top goes into the call.
  Schriftanpassung::Darueber(*Label1, Picture1->Top(), Label1->font());
  Picture1->Scale(0, 0, 700, 600);
  Label3->Move(310, 280);
  Label4->Move(400, 280);
  Label3->setVisible(false);
  Label4->setVisible(false);
  Platziere(cmdStart, 0.05 * SW, 0.8 * SH);
  Platziere(Text1, 0.05 * SW + 1.05 * cmdStart->Width(), 0.81 * SH);
  Platziere(cmdFilm, 0.3 * SW, 0.8 * SH);
  Platziere(HScroll1, SW / 2.0, 0.8 * SH);
  Platziere(Label2, SW / 2.0, 0.84 * SH);
  RechtsBuendig(cmdEnde, 0.95 * SW, 0.8 * SH);
  Bildtakt = 200;
  // Weiter adds one before drawing, so starting at -1 makes the first picture frame 0 instead of
  // 1.
  Phase = -1;
  Timer1->setInterval(Bildtakt);
  Timer1->setEnabled(false);
}

void Form1::LabelsZeigen() {
  Label3->setVisible(true);
  Label4->setVisible(true);
}

// A second press pauses the film. Phase is kept, so another press goes on with the following
// frame, after one timer interval.
void Form1::cmdFilm_Click() {
  Timer1->setEnabled(!Timer1->Enabled());
  LabelsZeigen();
}

// The tick returns to the event loop, which runs what is pending.
void Form1::Timer1_Timer() { Weiter(); }

void Form1::cmdStart_Click() {
  // The film stops first; otherwise a later tick would move on from the frame just requested.
  Timer1->setEnabled(false);
  LabelsZeigen();
  Weiter();
}

void Form1::Weiter() {
  Phase = NaechstePhase(Phase);
  Zyklusbild();
}

// Builds the frame from scratch. Frame 3, for example, gives level 3: three loop pairs, three
// field lines, current arrows to the left, magnetic arrows down and electric arrows up.
void Form1::Zyklusbild() {
  Text1->setText(Zahlanzeige::Text(Phase));
  Picture1->Cls();
  Leitungen();
  Spule();
  const Bildinhalt b = Inhalt(Phase);
  for (int n = 1; n <= b.Schleifen; ++n) B(n);
  E(b.Stufe);
  // Keiner matches neither test of a pair: frames 6 and 18 get no current or magnetic arrows,
  // frames 0 and 12 no electric ones.
  if (b.Strompfeile == Strom::Links) i_Pfeile_links();
  if (b.Strompfeile == Strom::Rechts) i_Pfeile_rechts();
  if (b.Magnetpfeile == Pfeil::Rauf) B_Pfeile_rauf();
  if (b.Magnetpfeile == Pfeil::Runter) B_Pfeile_runter();
  if (b.Feldpfeile == Pfeil::Rauf) E_Pfeile_rauf();
  if (b.Feldpfeile == Pfeil::Runter) E_Pfeile_runter();
}

void Form1::HScroll1_Change() {
  Bildtakt = static_cast<std::int16_t>(HScroll1->Value());
  Timer1->setInterval(Bildtakt);
}

// Phase stays as it is, so the next step or tick draws the following frame on the emptied picture.
void Form1::Picture1_Click() { Picture1->Cls(); }

// Unloading the start form ends the program at once.
void Form1::cmdEnde_Click() { Unload(); }

// The left wire is open from y = 200 to 455, where the coil's curve runs from about 204 to 456;
// the right one is open from 250 to 350 for the capacitor.
void Form1::Leitungen() {
  const QColor schwarz = Palettenfarbe(0);
  Picture1->setDrawWidth(3);
  Picture1->Line(160, 100, 500, 100, schwarz);
  Picture1->Line(160, 500, 500, 500, schwarz);
  Picture1->Line(160, 100, 160, 200, schwarz);
  Picture1->Line(160, 500, 160, 455, schwarz);
  Picture1->Line(500, 100, 500, 250, schwarz);
  Picture1->Line(500, 350, 500, 500, schwarz);
  Picture1->setDrawWidth(6);
  Picture1->Line(445, 250, 555, 250, schwarz);
  Picture1->Line(445, 350, 555, 350, schwarz);
  Picture1->setDrawWidth(1);
}

void Form1::Spule() {
  Picture1->setDrawWidth(3);
  for (const Punkt& p : Spulenpunkte()) Picture1->PSet(p.x, p.y, Palettenfarbe(0));
  Picture1->setDrawWidth(1);
  Labels();
}

// n indexes a table of six loops, so it must lie between 1 and 6. The mirror image about x = 160
// is 320 - x: a point at 200 reappears at 120.
void Form1::B(int n) {
  for (const Punkt& p : Schleifenpunkte(n)) {
    Picture1->PSet(p.x, p.y, Palettenfarbe(12));
    Picture1->PSet(320 - p.x, p.y, Palettenfarbe(12));
  }
}

void Form1::E(int k) {
  for (double x : Feldlinien(k)) Picture1->Line(x, 254, x, 346, Palettenfarbe(9));
  // The two bars share a height of 300: level 2 gives a blue bar of 100 and a red one of 200. The
  // conditions drop the bar whose height would be zero.
  if (k >= 1) Picture1->BoxGefuellt(610, 500, 640, 500 - 50 * k, Palettenfarbe(9));
  if (k <= 5) Picture1->BoxGefuellt(660, 500, 690, 200 + 50 * k, Palettenfarbe(12));
  Labels();
}

void Form1::Drucke(double x, double y, const QString& text) {
  Picture1->setCurrentX(x);
  Picture1->setCurrentY(y);
  Picture1->Print(text);
}

void Form1::Labels() {
  Picture1->setFontName(QStringLiteral("MS SANS SERIF"));
  Picture1->setFontSize(18);
  Picture1->setFontBold(true);
  Picture1->setForeColor(Palettenfarbe(9));
  Drucke(606, 520, QStringLiteral("Ue"));
  Picture1->setForeColor(Palettenfarbe(12));
  Drucke(656, 520, QStringLiteral("Ub"));
}

// Sets no font name and takes over the one left by Labels, so it has to run after E and before
// Ladungen, which switches to Courier.
void Form1::Strompfeile(const QString& oben, const QString& unten) {
  Picture1->setFontSize(12);
  Picture1->setFontBold(true);
  Picture1->setForeColor(Palettenfarbe(0));
  Drucke(340, 66, oben);
  Drucke(340, 510, unten);
}

// The lower arrow is the reverse of the upper one because the current runs round a closed loop.
void Form1::i_Pfeile_rechts() { Strompfeile(Rechts, Links); }
void Form1::i_Pfeile_links() { Strompfeile(Links, Rechts); }

// Two arrows of shaft 270 to 330, the head at the top or the bottom.
void Form1::Pfeilpaar(double x1, double x2, bool rauf, int farbe) {
  const QColor c = Palettenfarbe(farbe);
  // y grows downwards, so the upward tip is at 270, with its barbs starting ten units below it.
  const double spitze = rauf ? 270 : 330, ansatz = rauf ? 280 : 320;
  Picture1->setDrawWidth(2);
  for (double x : {x1, x2}) {
    Picture1->Line(x, 270, x, 330, c);
    Picture1->Line(x - 6, ansatz, x, spitze, c);
    Picture1->Line(x + 6, ansatz, x, spitze, c);
  }
  Picture1->setDrawWidth(1);
}

// 110 and 210 lie 50 units on either side of the coil's axis at x = 160.
void Form1::B_Pfeile_rauf() { Pfeilpaar(110, 210, true, 12); }
void Form1::B_Pfeile_runter() { Pfeilpaar(110, 210, false, 12); }

void Form1::Ladungen(const QString& oben, const QString& unten) {
  Picture1->setForeColor(Palettenfarbe(9));
  Picture1->setFontName(QStringLiteral("Courier"));
  Picture1->setFontSize(16);
  Picture1->setFontBold(true);
  Drucke(450, 216, oben);
  Drucke(450, 354, unten);
}

// The field points from plus to minus, so upward arrows need the minus charges on the upper plate.
// The arrows stand just outside the plates, which span 445 to 555.
void Form1::E_Pfeile_rauf() {
  Pfeilpaar(440, 560, true, 9);
  Ladungen(Minus, Plus);
}

void Form1::E_Pfeile_runter() {
  Pfeilpaar(440, 560, false, 9);
  Ladungen(Plus, Minus);
}

}  // namespace Feldkino
