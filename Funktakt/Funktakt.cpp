/*
 * Shows a simulated radio clock: a diagram of the amplitude-keyed carrier and the minute telegram,
 * with the telegram's digits filled in second by second from the system clock. The constructor
 * creates the controls, Form_Load places them and sets the drawing scales, and the start button
 * draws the fixed diagram once and then polls the clock until the run is stopped. Both pictures
 * have the same left edge, width and horizontal range 0 to 1000, so a digit printed in the lower
 * one stands under its second's bar in the upper one. Synchronisation is held in two flags that
 * outlast a single minute and decide when the red line changes from the waiting notice to the date
 * line.
 */
#include "Funktakt.h"

#include <cmath>

#include "Ereignisse.h"
#include "Farben.h"
#include "Schrift.h"
#include "Schriftanpassung.h"
#include "Uhr.h"

namespace Funktakt {
namespace {
const QString Sans = QStringLiteral("MS Sans Serif");
}

Funktakt::Funktakt() {
  setFesterRahmen();
  setCaption(QStringLiteral("Funktakt - Simulation der Funkuhr mit der Systemuhr des PC"));
  const QFont knopf = Schrift(Sans, 12);
  cmdStart = new Schaltflaeche(this, QStringLiteral("&Start"), 1815, 495);
  cmdSync = new Schaltflaeche(this, QStringLiteral("&ohne Sync"), 1815, 495);
  cmdHalt = new Schaltflaeche(this, QStringLiteral("&Halt/Weiter"), 1815, 495);
  cmdEnde = new Schaltflaeche(this, QStringLiteral("&Ende"), 1815, 495);
  for (Schaltflaeche* k : {cmdStart, cmdSync, cmdHalt, cmdEnde}) k->setSchrift(knopf);

  Picture1 = new Zeichenflaeche(this);
  Picture2 = new Zeichenflaeche(this);
  for (Zeichenflaeche* p : {Picture1, Picture2}) {
    p->setBorder(false);
    p->setMausZeiger(Qt::CrossCursor);
    p->setBackColor(Fensterfarbe());
    p->setFontName(Sans);
  }

  Label1 = new Bezeichnung(this, QString(), 1215, 495);
  Label1->setForeColor(RGBFarbe(255, 0, 0));
  Label1->setAlignment(Bezeichnung::Mitte);
  Label1->setSchrift(Schrift(Sans, 18, true));

  // The labels inside Picture1, created while it still measures in twips.
  Label2 = new Bezeichnung(Picture1, QString(), 10335, 4575);
  Label2->setTop(1440);
  Label2->setForeColor(RGBFarbe(0, 0, 255));
  Label2->setCursor(Qt::CrossCursor);
  Label3 = new Bezeichnung(Picture1, QString(), 1215, 615);
  Label3->setForeColor(RGBFarbe(0, 0, 255));
  Label4 = new Bezeichnung(Picture1, QString(), 1215, 735);
  for (Bezeichnung* l : {Label2, Label3, Label4}) {
    l->setBackColor(Qt::white);
    l->setAlignment(Bezeichnung::Mitte);
    l->setWordWrap(true);
  }
  // Hidden while the introduction in Label2 fills the picture; Titel shows both once a run begins.
  Label3->setVisible(false);
  Label4->setVisible(false);

  verbinde(cmdStart, &Schaltflaeche::Click, &Funktakt::cmdStart_Click);
  verbinde(cmdSync, &Schaltflaeche::Click, &Funktakt::cmdSync_Click);
  verbinde(cmdHalt, &Schaltflaeche::Click, &Funktakt::cmdHalt_Click);
  verbinde(cmdEnde, &Schaltflaeche::Click, &Funktakt::cmdEnde_Click);
  verbinde(Picture2, &Zeichenflaeche::Click, &Funktakt::Picture2_Click);
}

void Funktakt::Form_Load() {
  Bildschirmlayout();
  Platziere(cmdStart, 0.01 * SW, 0.85 * SH);
  Platziere(cmdSync, 0.3 * SW, 0.85 * SH);
  RechtsBuendig(cmdHalt, 0.7 * SW, 0.85 * SH);
  RechtsBuendig(cmdEnde, 0.99 * SW, 0.85 * SH);
  Picture1->Move(0.01 * SW, 0.06 * SH, 0.98 * SW, 0.6 * SH);
  // The diagram's coordinates below are in these units, with y growing downwards.
  Picture1->Scale(0, 0, 1000, 600);
  Picture2->Move(0.01 * SW, 0.66 * SH, 0.98 * SW, 0.1 * SH);
  Picture2->Scale(0, 0, 1000, 100);
  Label1->Move(0.01 * SW, 0.796 * SH, 0.98 * SW, Label1->Height());

  // Label2 keeps its designed size and top, now read in the picture's scale.
  Label2->setSchrift(Schrift(Sans, 18, true));
  // Centring on 1000 works only after Scale, when the label's width is read in the same units.
  Label2->setLeft((1000 - Label2->Width()) / 2);
  Label2->setCaption(
      QStringLiteral("Die Funkuhr Funktakt\r\n"
                     "Eine Simulation mit der System-Uhr des PC\r\n"
                     "\r\n"
                     "Ein Programm für den Physikunterricht\r\n"
                     "Der Langwellensender überträgt jede Minute\r\n"
                     "ein Telegramm mit Uhrzeit und Datum\r\n"
                     "der kommenden Minute, Bit für Bit\r\n"
                     "in den 59 Sekunden der laufenden Minute."));
  // On a low screen the text ends at the picture's bottom.
  Schriftanpassung::Darueber(*Label2, 600, Schrift(Sans, 18, true));
  Label3->Move(0, 12, 1000, Label3->Height());
  Label3->setSchrift(Schrift(Sans, GrosserBildschirm() ? 18 : 14, true));
  Label3->setCaption(QStringLiteral("Gesetzliche Zeit mit Funktakt"));
  // The limit 60 is the top of Label4, so the heading must end there.
  Schriftanpassung::Darueber(*Label3, 60, Label3->font());
  Label4->Move(0, 60, 1000, Label4->Height());
  Label4->setSchrift(Schrift(Sans, GrosserBildschirm() ? 14 : 10, true));
  Label4->setCaption(
      QStringLiteral("Jede Sekunde wird die Amplitude für 0.1 s bzw. 0.2 s auf 25% abgesenkt. "
                     "Dadurch wird die '0' bzw. '1' definiert."));

  MinutenStart = false;
  Synchron = false;
  Halt.Pause = 0;
}

void Funktakt::cmdStart_Click() {
  // One minute loop: a further press while it runs is ignored.
  Laeufe.Starte(Laufsteuerung::Ignorieren, [this] {
    // Hidden, not only emptied: an empty label would stay a white box over the diagram.
    Label2->setCaption(QString());
    Label2->setVisible(false);
    Picture1->Cls();
    Titel();
    Traegerschwingung();
    Marken();
    // The body is empty because Minuten does the work and the waiting; its false result ends the
    // run.
    while (Minuten()) {
    }
  });
}

void Funktakt::Titel() {
  Label3->setVisible(true);
  Label4->setVisible(true);
  Picture1->setForeColor(Palettenfarbe(0));
  Label1->setSchrift(Schrift(Sans, GrosserBildschirm() ? 18 : 12, true));
  // This notice stays until Synchron is set and Minuten writes the date line over it.
  Label1->setCaption(QStringLiteral("Die Synchronisation erfordert eine komplette Minute!"));
  DoEvents();
}

// Prints with whatever font and colour Picture1 has at the moment, so callers set these first.
void Funktakt::Text(double x, double y, const QString& text) {
  Picture1->setCurrentX(x);
  Picture1->setCurrentY(y);
  Picture1->Print(text);
}

void Funktakt::Traegerschwingung() {
  const QColor schwarz = RGBFarbe(0, 0, 0), blau = RGBFarbe(0, 0, 255);
  Picture1->setDrawWidth(1);
  Picture1->Line(0, 200, 1000, 200, schwarz);
  Picture1->Line(0, 280, 1000, 280, schwarz);
  for (int x : {200, 400, 640, 660, 840, 880}) Picture1->Line(x, 270, x, 290, schwarz);
  for (int x : {220, 440}) Picture1->Line(x, 270, x, 350, schwarz);
  // The gaps from 90 to 130 and from 310 to 350 leave room for the two "1s" captions.
  for (auto [x1, x2] : {std::pair{0, 90}, {130, 220}, {220, 310}, {350, 440}})
    Picture1->Line(x1, 340, x2, 340, schwarz);
  for (int x : {0, 220, 440}) Picture1->Circle(x, 340, 2);

  Picture1->setForeColor(schwarz);
  Picture1->setFontBold(false);
  Picture1->setFontSize(10);
  Text(200, 300, QStringLiteral(".1s"));
  Text(414, 300, QStringLiteral(".2s"));
  Text(104, 326, QStringLiteral("1s"));
  Text(324, 326, QStringLiteral("1s"));

  Picture1->setForeColor(blau);
  Picture1->setFontBold(true);
  Picture1->setFontSize(GrosserBildschirm() ? 12 : 10);
  Text(102, 290, QStringLiteral("'0'"));
  Text(322, 290, QStringLiteral("'1'"));
  Text(500, 310, QStringLiteral("Trägerfrequenz: 77,5 kHz   Sender: Mainflingen/Frankfurt"));
  Text(45, 430, QStringLiteral("Codierung im BCD-Code:"));

  // The carrier, lowered to a quarter of its amplitude for 0.1 s ("0") or 0.2 s ("1").
  Omega = 3.1416f / 5;
  // LineTo continues from the current position, so the curve needs its starting point on the axis;
  // the sine is 0 at i = 0, which fits.
  Picture1->setCurrentX(0);
  Picture1->setCurrentY(200);
  // With Omega at a fifth of pi one oscillation takes 10 units, so ten straight pieces form each
  // wave and a 20-unit dip holds two of them.
  for (int i = 0; i <= 1000; ++i) {
    const bool senke =
        (i >= 200 && i < 220) || (i >= 400 && i < 440) || (i >= 640 && i < 660) || (i >= 840 && i <= 880);
    // 15 is 25% of 60. At i = 2 the sine is about 0.95 and y about 143; at i = 202, the same phase
    // inside a dip, y is only about 186.
    Amplitude = senke ? 15 : 60;
    const double y = 200 - Amplitude * std::sin(double(float(i) * Omega));
    Picture1->LineTo(i, y, Palettenfarbe(12));
  }
}

// Draws one bar per second of the minute, second i at x = 15 * i + 50, and labels the bits. The
// colours chosen here must agree with those in the group table further down, or captions and bars
// no longer match.
void Funktakt::Marken() {
  Picture1->setDrawWidth(2);
  for (int i = 0; i <= 59; ++i) {
    int farbe = 8;
    if (i == 0 || i == 17 || i == 20 || i == 28 || i == 35 || i == 58)
      farbe = 12;
    else if ((i >= 21 && i <= 27) || (i >= 42 && i <= 44))
      farbe = 2;
    else if ((i >= 29 && i <= 34) || (i >= 45 && i <= 49))
      farbe = 1;
    else if ((i >= 36 && i <= 41) || (i >= 50 && i <= 57))
      farbe = 9;
    // The bar runs past the scale's lower end at 600, so it reaches the picture's bottom edge,
    // where the digit row begins.
    Picture1->Line(15 * i + 50, 550, 15 * i + 50, 610, Palettenfarbe(farbe));
  }

  const bool gross = GrosserBildschirm();
  Picture1->setForeColor(RGBFarbe(255, 0, 0));
  Picture1->setFontSize(gross ? 12 : 8);
  // Each x lies 4 to 9 units left of its bar, for seconds 0, 17, 20, 28, 35 and 58.
  for (auto [x, marke] : {std::pair{45, "M"}, {296, "SZ"}, {346, "S"}, {466, "P"}, {571, "P"}, {916, "P"}})
    Text(x, 516, QString::fromLatin1(marke));
  Picture1->setFontSize(gross ? 12 : 10);
  Text(500, 350, QStringLiteral("M: Minutenmarke    SZ: Sommerzeit   S: Startbit   P:Prüfbit"));

  // Group captions and BCD weights, each weight five units left of its bar.
  struct Gruppe {
    const char* name;
    // A group starts at second erstesBit with einer bits for the ones, followed directly by zehner
    // bits for the tens. "Minute" has 21, 4 and 3 and so covers seconds 21 to 27.
    int x, farbe, erstesBit, einer, zehner;
  };
  static const Gruppe gruppen[] = {{"Minute", 386, 2, 21, 4, 3}, {"Tag", 677, 2, 42, 3, 0},
                                   {"Stunde", 491, 1, 29, 4, 2}, {"Monat", 724, 1, 45, 4, 1},
                                   {"Datum", 596, 9, 36, 4, 2},  {"Jahr", 836, 9, 50, 4, 4}};
  static const char* const gewichte[] = {"1", "2", "4", "8"};
  for (const Gruppe& g : gruppen) {
    Picture1->setForeColor(Palettenfarbe(g.farbe));
    Text(g.x, 430, QString::fromLatin1(g.name));
    for (int k = 0; k < g.einer; ++k) Text(15 * (g.erstesBit + k) + 45, 470, QString::fromLatin1(gewichte[k]));
    // The tens weight is written as two stacked characters, read downwards as 10, 20, 40 or 80.
    // The first tens bit of "Minute" is second 25, giving x = 420 beside the bar at 425.
    for (int k = 0; k < g.zehner; ++k) {
      const double x = 15 * (g.erstesBit + g.einer + k) + 45;
      Text(x, 462, QString::fromLatin1(gewichte[k]));
      Text(x, 486, QStringLiteral("0"));
    }
  }
}

// Polls until it has handled a reading of second 59, then returns true; it returns false as soon
// as WeiterImTakt does. During second 59 each call therefore makes a single pass.
bool Funktakt::Minuten() {
  Picture2->setFontSize(12);
  Picture2->setFontBold(true);
  Picture2->setForeColor(RGBFarbe(0, 0, 255));
  for (;;) {
    // One reading serves both the second and the coming minute, so the two cannot come from
    // different sides of a minute change.
    const QDateTime jetzt = Uhr::Jetzt();
    const int s = jetzt.time().second();
    const Telegrammwerte kommend = KommendeMinute(jetzt);
    if (s == 0) MinutenStart = true;
    // The row holds the digits of one coming minute: it is cleared when that
    // changes, at second 0 or across a pause.
    if (Zeilenminute && *Zeilenminute != kommend) {
      Picture2->Cls();
      Zeilenminute.reset();
    }
    // Second 59 counts only after a second 0 has been seen. A start at 12:00:30 passes 12:00:59
    // without effect, sets MinutenStart at 12:01:00 and synchronises at 12:01:59.
    if (s >= 59 && MinutenStart) Synchron = true;
    const QString ziffer = Ziffer(s, kommend);
    if (!ziffer.isEmpty()) {
      // The position depends on s alone, so repeated polls within a second print the same digit on
      // the same spot, 4 units left of the bar's x.
      Picture2->setCurrentX(15 * s + 46);
      Picture2->setCurrentY(20);
      Picture2->Print(ziffer);
      Zeilenminute = kommend;
    }
    if (!Laeufe.WeiterImTakt(Pollabstand)) return false;
    // The clock is read again because time has passed in the wait above, while s still holds the
    // earlier reading.
    if (Synchron) Label1->setCaption(Datumszeile(Uhr::Jetzt()));
    if (s >= 59) return true;
  }
}

// Skips the wait for a full minute; a running loop shows the date line after its next wait.
// Pressed before the start, the flag remains set for the run that follows.
void Funktakt::cmdSync_Click() { Synchron = true; }

void Funktakt::cmdHalt_Click() { Halt.Klick(*this); }

// A click on the digit row goes through the same Halt object as the button, so both act on one
// pause state.
void Funktakt::Picture2_Click() { Halt.Klick(*this); }

void Funktakt::cmdEnde_Click() { Programmende(); }

}  // namespace Funktakt
