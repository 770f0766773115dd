/*
 * Draws the voltages of two coupled circuits against time, 20 s to a sheet, and lights a lamp at
 * each firing. Start and continue prepare Modell, then Blatt clears the picture, draws the scale
 * and enables Timer1; from there each tick of Timer1 makes one model step and draws its result.
 * TimerA and TimerB only put the lamps out again. The help text and the listing share the picture
 * with the curves, so asking for help stops Timer1, and a new sheet hides the text.
 */
#include "Form1.h"

#include <QStringList>
#include <algorithm>

#include "Farben.h"
#include "Schrift.h"
#include "Schriftanpassung.h"
#include "Textpanel.h"
#include "Zahlanzeige.h"

namespace Ladekette {

namespace {
const QColor Grau = RGBFarbe(128, 128, 128);

QString Zeilen(const QStringList& zeilen) { return zeilen.join(QStringLiteral("\r\n")); }

// A listing line: the statement, the comment from the 38th character on.
QString Anweisung(const QString& code, const QString& kommentar = QString()) {
  if (kommentar.isEmpty()) return code;
  // leftJustified pads but does not cut: "t = 0" grows from 5 to 37 characters. Code of 37 or more
  // gets a space instead, so the listing's statement of 47 characters has its comment from the
  // 49th on. The columns line up only in a font of fixed width.
  return code.leftJustified(37) + (code.size() >= 37 ? QStringLiteral(" ") : QString()) + kommentar;
}
}  // namespace

Form1::Form1() {
  setCaption(QStringLiteral("Synchronisation gekoppelter Oszillatoren"));
  Lage::SetzeHintergrund(this, Grau);
  Label1 = new Bezeichnung(this, QStringLiteral("Synchronisation Ladekette"));
  Label1->setSchrift(Schrift(QStringLiteral("Arial"), 26.25, true));
  Label1->setForeColor(RGBFarbe(255, 0, 0));
  Label1->setAlignment(Bezeichnung::Mitte);
  Label1->setAutoSize(true);
  Picture1 = new Zeichenflaeche(this);
  Picture1->setBackColor(Grau);
  lblErklaerung = new Bezeichnung(Picture1);
  lblErklaerung->setBackColor(Grau);
  lblErklaerung->setSchrift(Schrift(QStringLiteral("Courier"), 12));
  lblErklaerung->setAutoSize(true);
  Shape1 = new Figur(this, Figur::Kreis, 975, 975);
  Shape2 = new Figur(this, Figur::Kreis, 975, 975);
  Shape1->setBorderColor(RGBFarbe(0, 0, 255));
  Shape2->setBorderColor(RGBFarbe(255, 0, 0));
  for (Figur* s : {Shape1, Shape2}) {
    s->setBorderWidth(3);
    s->setFillSolid(true);
    s->setFillColor(Grau);
  }
  VScroll1 = new VBildlaufleiste(this, 0, 45, 2, 1, 1);
  VScroll1->setWidth(255);
  Label2 = new Bezeichnung(this, QStringLiteral("Vbo = 4.6"), 1215, 255);
  Label2->setForeColor(RGBFarbe(255, 0, 0));
  Label2->setBackColor(Grau);
  Label2->setSchrift(Schrift(QStringLiteral("Arial"), 9.75));
  cmdStart = new Schaltflaeche(this, QStringLiteral("&Start"), 1575, 495);
  cmdWeiter = new Schaltflaeche(this, QStringLiteral("&Weiter"), 1575, 495);
  cmdHelp = new Schaltflaeche(this, QStringLiteral("&Help"), 1575, 495);
  cmdEnde = new Schaltflaeche(this, QStringLiteral("&Ende"), 1575, 495);
  for (Schaltflaeche* k : {cmdStart, cmdWeiter, cmdHelp, cmdEnde}) k->setBackColor(Grau);
  Timer1 = new Zeitgeber(this, 10, false);
  TimerA = new Zeitgeber(this, 200, false);
  TimerB = new Zeitgeber(this, 200, false);

  verbinde(cmdStart, &Schaltflaeche::Click, &Form1::cmdStart_Click);
  verbinde(cmdWeiter, &Schaltflaeche::Click, &Form1::cmdWeiter_Click);
  verbinde(cmdHelp, &Schaltflaeche::Click, &Form1::cmdHelp_Click);
  verbinde(cmdEnde, &Schaltflaeche::Click, &Form1::cmdEnde_Click);
  verbinde(lblErklaerung, &Bezeichnung::Click, &Form1::lblErklaerung_Click);
  verbinde(VScroll1, &Bildlaufleiste::Change, &Form1::VScroll1_Change);
  verbinde(Timer1, &Zeitgeber::Timer, &Form1::Timer1_Timer);
  verbinde(TimerA, &Zeitgeber::Timer, &Form1::TimerA_Timer);
  verbinde(TimerB, &Zeitgeber::Timer, &Form1::TimerB_Timer);
}

void Form1::Form_Load() {
  Bildschirmlayout();
  Label1->Move(0, 0.02 * SH, SW, Label1->Height());
  Picture1->Move(0.15 * SW, 0.1 * SH, 0.75 * SW, 0.6 * SH);
  // One unit is 1 s across and 1 V down; Y puts 0 V at 5.5 and 5 V at 0.5, which leaves half a
  // unit below for the numbers of the time axis.
  Picture1->Scale(0, 0, 20, 6);
  lblErklaerung->Move(0.2, 0.1);
  lblErklaerung->setVisible(false);
  Platziere(Shape1, 0.03 * SW, 1800);
  Platziere(Shape2, 0.03 * SW, 3120);
  VScroll1->Move(0.93 * SW, 0.156 * SH, VScroll1->Width(), 0.4 * SH);
  Label2->setWidth(std::min(1215.0, 0.09 * SW));  // ends at the edge of a narrow screen
  Platziere(Label2, 0.91 * SW, 0.57 * SH);
  Platziere(cmdStart, 0.1 * SW, 0.8 * SH);
  Platziere(cmdWeiter, cmdStart->Left() + 0.24 * SW, cmdStart->Top());
  Platziere(cmdHelp, cmdStart->Left() + 0.48 * SW, cmdStart->Top());
  Platziere(cmdEnde, cmdStart->Left() + 0.72 * SW, cmdStart->Top());
  Timer1->setInterval(10);
  TimerA->setInterval(200);
  TimerB->setInterval(200);
  for (Zeitgeber* z : {Timer1, TimerA, TimerB}) z->setEnabled(false);
  Shape1->setFillColor(Grau);
  Shape2->setFillColor(Grau);
  // Vtrig is 0 until the first Modell.Start; a sheet begun before that would have A fire on every
  // step.
  cmdWeiter->setEnabled(false);
  Modell.Vbo = 4.6f;
}

void Form1::cmdStart_Click() {
  // Has to precede Blatt, whose Skala draws the threshold line from the Vtrig set here. A click
  // during a run simply begins again on a clean sheet, with the same timer still running.
  Modell.Start();
  Blatt();
  cmdWeiter->setEnabled(true);
}

void Form1::cmdWeiter_Click() {
  // Only t goes back to 0: both voltages carry on, so the new sheet continues the approach to
  // synchrony where the last one stopped.
  Modell.Weiter();
  Blatt();
}

// A fresh sheet of 20 s on the timer.
void Form1::Blatt() {
  lblErklaerung->setVisible(false);
  Picture1->Cls();
  Skala();
  Timer1->setEnabled(true);
}

void Form1::Skala() {
  Picture1->Line(0, Y(Modell.Vtrig), 20, Y(Modell.Vtrig));
  Picture1->Line(0, 5.5, 20, 5.5);
  for (int x = 2; x <= 18; x += 2) {
    Picture1->Line(x, 5.5, x, 5.6);
    Picture1->setCurrentX(x - 0.15);
    Picture1->setCurrentY(5.65);
    Picture1->Print(x);
  }
  for (int i = 1; i <= 10; ++i) {
    const double v = 0.5 * i;
    Picture1->Line(19.9, Y(v), 20, Y(v));
    Picture1->Line(0, Y(v), 0.1, Y(v));
    // Every second tick is a whole volt: i = 4 is 2 V, with its tick at y = 3.5 and the number 2
    // printed from 3.4.
    if (i % 2 == 0) {
      Picture1->setCurrentX(0.2);
      Picture1->setCurrentY(5.4 - v);
      Picture1->Print(i / 2);
    }
  }
  Picture1->setCurrentX(19.5);
  Picture1->setCurrentY(5.65);
  Picture1->Print(QStringLiteral("S"));
}

void Form1::Timer1_Timer() {
  // One step of 0.01 s, so a sheet takes about 2000 ticks. The step is complete before anything is
  // drawn: Va and Vb below are the values after firing and jump.
  const Kreise::Tick k = Modell.Schritt();
  const double t = Modell.t;
  struct Zuendung {
    bool an;
    Figur* lampe;
    Zeitgeber* timer;
    int farbe, andere;
  };
  // At most one entry fires in a tick: after A fires, B is capped at the threshold and fails the
  // strict test. That is why both entries can use the same SprungVon and SprungBis.
  for (const Zuendung& z : {Zuendung{k.A, Shape1, TimerA, 9, 12}, Zuendung{k.B, Shape2, TimerB, 12, 9}}) {
    if (!z.an) continue;
    z.lampe->setFillColor(Palettenfarbe(14));
    z.timer->setEnabled(true);
    Picture1->Line(t, Y(Modell.Vtrig), t, 5.5, Palettenfarbe(z.farbe));
    // The jump belongs to the other circuit and so takes its colour. If that circuit stood at 3.00
    // V after the last tick, it charges to 3.02 V and jumps to 3.12 V; the line spans 3.00 to 3.12
    // and closes the gap in the curve.
    Picture1->Line(t, Y(k.SprungBis), t, Y(k.SprungVon), Palettenfarbe(z.andere));
  }
  Picture1->PSet(t, Y(Modell.Va), Palettenfarbe(9));
  Picture1->PSet(t, Y(Modell.Vb), Palettenfarbe(12));
  if (k.Fertig) Timer1->setEnabled(false);
}

void Form1::TimerA_Timer() {
  Shape1->setFillColor(Grau);
  // Makes the timer act once per flash; Timer1_Timer enables it again at the next firing of A.
  TimerA->setEnabled(false);
}

void Form1::TimerB_Timer() {
  Shape2->setFillColor(Grau);
  // A timer of its own lets B's flash end independently of A's when the two overlap.
  TimerB->setEnabled(false);
}

void Form1::VScroll1_Change() {
  // Smaller positions mean higher voltages: 2 gives 4.6 V, 45 gives 0.3 V and 0 gives 4.8 V, still
  // below the 4.9 V threshold. The model reads Vbo only in Start, so a change leaves running
  // curves alone.
  Modell.Vbo = static_cast<float>((48 - VScroll1->Value()) / 10.0);
  Label2->setCaption(QStringLiteral("Vbo = ") + Zahlanzeige::Text(Modell.Vbo));
}

void Form1::cmdHelp_Click() {
  Picture1->Cls();
  // Otherwise the curves would go on being drawn into the picture behind the text. The voltages
  // are kept, so cmdWeiter can continue afterwards on a new sheet.
  Timer1->setEnabled(false);
  Tafel(Hilfetext(), Schrift(QStringLiteral("Arial"), GrosserBildschirm(12000, Ueber) ? 14 : 12));
}

void Form1::lblErklaerung_Click() {
  Picture1->setVisible(true);
  Tafel(Listing(), Schrift(QStringLiteral("Courier"), GrosserBildschirm(12000, Ueber) ? 16 : 10));
}

// The panel at its size, or smaller where the picture is too small for it.
void Form1::Tafel(const QString& text, const QFont& schrift) {
  // The room from the label's corner to the right and lower edges of the picture, in pixels.
  const QSize platz(Picture1->width() - lblErklaerung->x(), Picture1->height() - lblErklaerung->y());
  Textpanel::Zeige(*lblErklaerung, text, Schriftanpassung::Passend(text, schrift, platz, false));
}

// Unloading the start form ends the program at once.
void Form1::cmdEnde_Click() { Unload(); }

QString Form1::Hilfetext() {
  return Zeilen({
      QStringLiteral("Tropische Glühwürmchen blinken während der Balz im Gleichtakt: ein Schwarm,"),
      QStringLiteral("der zunächst wild durcheinander leuchtet, blitzt nach kurzer Zeit synchron."),
      QStringLiteral("Elektronische Kippschwinger, die sich gegenseitig über Licht beeinflussen,"),
      QStringLiteral("zeigen dieselbe Erscheinung."),
      QString(),
      QStringLiteral("In diesem Programm wird das Verhalten der Ladekette simuliert:"),
      QString(),
      QStringLiteral("Die beiden RC-Kreise laden sich gemäß V = Vmax · (1 - exp(-t/R·C)) auf; dabei ist der "),
      QStringLiteral("Anfangszustand des einen frei wählbar. Sobald einer der Kreise eine fest eingestellte "),
      QStringLiteral("Triggerschwelle Vtrig überschreitet, erhöht sich die Spannung des anderen um ein "),
      QStringLiteral("festes dV (durch das auf den Photo-Ladewiderstand fallende Licht), und seine eigene "),
      QStringLiteral("Spannung fällt auf Null. Wegen der exponentiell gekrümmten Ladekurve nähern sich "),
      QStringLiteral("die Zündpunkte aneinander an bis die beiden Oszillatoren synchron blinken."),
      QString(),
      QStringLiteral("Vmax = 5V,   Vtrig = 4.9 V,   R · C = 1 s,   Vao = 0,   Vbo einstellbar"),
      QString(),
      QStringLiteral("<Algorithmus: hier klicken!>"),
  });
}

// Mirrors the order in Kreise::Schritt: charge both, test A, then B, then keep the values for the
// next jump line. A change there has to be repeated here by hand.
QString Form1::Listing() {
  return Zeilen({
      Anweisung(QStringLiteral("t = 0"), QStringLiteral("'Anfangswert der Zeit")),
      Anweisung(QStringLiteral("Va = 0"), QStringLiteral("'Anfangsspannung Kreis A")),
      Anweisung(QStringLiteral("Vb = Vbo"), QStringLiteral("'Anfangsspannung Kreis B")),
      Anweisung(QStringLiteral("Do Until t > 20"), QStringLiteral("'Anfang der Zeitschleife ")),
      Anweisung(QStringLiteral("t = t + dt"), QStringLiteral("'Zeitschritt  ")),
      Anweisung(QStringLiteral("Va = Va + (5 - Va) / (R * C) * dt"), QStringLiteral("'Kreis A laden")),
      Anweisung(QStringLiteral("Vb = Vb + (5 - Vb) / (R * C) * dt"), QStringLiteral("'Kreis B laden")),
      Anweisung(QStringLiteral("If Va > Vtrig Then"), QStringLiteral("'Trigger Kreis A ?")),
      Anweisung(QStringLiteral("  blink(Shape1)"), QStringLiteral("'Lampe A blinkt")),
      Anweisung(QStringLiteral("   Va = 0"), QStringLiteral("'Entladen Kreis A")),
      Anweisung(QStringLiteral("   Line (t, Vtrig)-(t, 0), Blau"), QStringLiteral("'Entladung zeichnen")),
      Anweisung(QStringLiteral("   Vb = Vb + 0.1: If Vb > Vtrig Then Vb = Vtrig"), QStringLiteral("'Sprung Vb")),
      Anweisung(QStringLiteral("   Line (t, Vb)-(t, Vba), Rot"), QStringLiteral("'Spannungssprung zeichnen")),
      Anweisung(QStringLiteral("End If")),
      Anweisung(QStringLiteral(">>>>>> dito für Kreis B <<<<<<")),
      Anweisung(QStringLiteral("Vaa = Va"), QStringLiteral("'alter = aktueller Wert")),
      Anweisung(QStringLiteral("Vba = Vb"), QStringLiteral("'dito")),
      Anweisung(QStringLiteral("PSet (t, Va), Blau"), QStringLiteral("'aktuelles Va zeichnen")),
      Anweisung(QStringLiteral("PSet (t, Vb), Rot"), QStringLiteral("'aktuelles Vb zeichnen")),
      Anweisung(QStringLiteral("Loop"), QStringLiteral("'Ende der Zeitschleife")),
  });
}

}  // namespace Ladekette
