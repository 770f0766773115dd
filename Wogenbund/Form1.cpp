/*
 * Superposes N oscillations whose frequencies rise by P percent each, and plots the sum above its
 * intensity. The scroll bars just store N and P and update their labels; cmdStart_Click then
 * computes both curves sample by sample. In the lower picture two markers, moved with the mouse,
 * measure the width of the bundle, which is shown alone and multiplied by N. Form_Load sets the
 * user scales and start values that the drawing and the markers rely on.
 */
#include "Form1.h"

#include "Ereignisse.h"
#include "Farben.h"
#include "Schrift.h"
#include "Schriftanpassung.h"
#include "Wellenpaket.h"
#include "Zahlanzeige.h"

namespace Wogenbund {
namespace {
QFont Fett(double punkte) { return Schrift(QStringLiteral("MS Sans Serif"), punkte, true); }
const QString CRLF = QStringLiteral("\r\n");
}  // namespace

Form1::Form1() {
  setCaption(QStringLiteral("Wogenbund: Propädeutik zur Unschärferelation"));
  Label1 = new Bezeichnung(this, QStringLiteral("Wogenbund"), 3000, 615);
  Label1->setSchrift(Fett(24));
  Label1->setForeColor(Qt::red);
  Label1->setAlignment(Bezeichnung::Mitte);
  Label2 = new Bezeichnung(this);
  Label2->setSchrift(Fett(12));
  Label2->setForeColor(Qt::blue);
  Label2->setAlignment(Bezeichnung::Mitte);

  Picture1 = new Zeichenflaeche(this);
  Picture2 = new Zeichenflaeche(this);
  Picture2->setAutoRedraw(true);
  Picture2->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), 12));
  Label8 = new Bezeichnung(Picture1, QStringLiteral("y/N"));
  Label9 = new Bezeichnung(Picture2);
  for (Bezeichnung* l : {Label8, Label9}) {
    l->setSchrift(Fett(12));
    l->setForeColor(Qt::blue);
    l->setBackColor(Qt::white);
    l->setAutoSize(true);
  }
  Line1 = new Linie(Picture1);
  Line6 = new Linie(Picture1);
  Line2 = new Linie(Picture2);
  Line5 = new Linie(Picture2);
  Line7 = new Linie(Picture2);
  Line3 = new Linie(Picture2);
  Line4 = new Linie(Picture2);
  Line3->setBorderColor(Qt::blue);
  Line4->setBorderColor(Qt::blue);

  // The P bar counts half percents, so 0 to 20 means 0 to 10 percent; N runs from 1 to 50.
  HScrollP = new HBildlaufleiste(this, 0, 20, 0);
  HScrolln = new HBildlaufleiste(this, 1, 50, 1);
  // These calls matter for the size; Form_Load sets the final positions.
  HScrollP->Move(0, 0, 2895, 375);
  HScrolln->Move(0, 0, 2895, 375);
  Label3 = new Bezeichnung(this, QStringLiteral("P = 0"), 1335, 375);
  Label4 = new Bezeichnung(this, QStringLiteral("N = 1"), 1335, 375);
  Label7 = new Bezeichnung(this);
  Label7->setForeColor(Qt::blue);
  Label5 = new Bezeichnung(this, QStringLiteral("Breite = 200"));
  Label6 = new Bezeichnung(this, QStringLiteral("N * Breite = 200"));
  for (Bezeichnung* l : {Label3, Label4, Label5, Label6, Label7}) l->setSchrift(Fett(12));
  for (Bezeichnung* l : {Label5, Label6, Label7}) l->setAutoSize(true);
  cmdStart = new Schaltflaeche(this, QStringLiteral("&Berechnen"), 1695, 495);
  cmdEnde = new Schaltflaeche(this, QStringLiteral("&Ende"), 1695, 495);
  for (Schaltflaeche* k : {cmdStart, cmdEnde}) k->setSchrift(Fett(12));

  verbinde(cmdStart, &Schaltflaeche::Click, &Form1::cmdStart_Click);
  verbinde(cmdEnde, &Schaltflaeche::Click, &Form1::cmdEnde_Click);
  verbinde(HScrolln, &Bildlaufleiste::Change, &Form1::HScrolln_Change);
  verbinde(HScrollP, &Bildlaufleiste::Change, &Form1::HScrollp_Change);
  verbinde(Picture2, &Zeichenflaeche::MouseMove, &Form1::Picture2_MouseMove);
}

void Form1::Form_Load() {
  Bildschirmlayout();
  const float W = float(SW), H = float(SH);
  Label1->Move(0, 0.02 * H, W, Label1->Height());
  Label2->Move(0, 0.08 * H, W, 0.15 * H);
  // Takes the top of Label2 as its limit, so both labels must have been placed before.
  Schriftanpassung::Darueber(*Label1, Label2->Top(), Label1->font());
  Picture1->Move(0.05 * W, 0.2 * H, 0.9 * W, 0.25 * H);
  Picture2->Move(0.05 * W, 0.46 * H, 0.9 * W, 0.25 * H);
  Platziere(HScrollP, 0.05 * W, 0.73 * H);
  Platziere(Label3, 0.3 * W, 0.73 * H);
  Platziere(HScrolln, 0.05 * W, 0.79 * H);
  Platziere(Label4, 0.3 * W, 0.79 * H);
  Platziere(Label7, 0.42 * W, 0.73 * H);
  Platziere(Label5, 0.74 * W, 0.73 * H);
  Platziere(Label6, 0.74 * W, 0.79 * H);
  Platziere(cmdStart, 0.05 * W, 0.85 * H);
  RechtsBuendig(cmdEnde, 0.95 * W, 0.85 * H);

  Label2->setCaption(QStringLiteral("Es werden N harmonische Divuru superponiert, deren Frequenzen") + CRLF +
                     QStringLiteral("jeweils um P Prozent zunehmen. Die Halbwertsbreite (HWB) des Wogenbunds kann") +
                     CRLF + QStringLiteral("vermessen werden. Für kleine P ist HWB * P annähernd konstant."));
  // The scales come before the lines, whose end points are given in these units: 1000 across and
  // 240 down, with y growing downward.
  Picture1->Scale(0, 0, 1000, 240);
  Picture2->Scale(0, 0, 1000, 240);
  // Line1 is the zero line of the sum. In the lower picture Line2 at 220 marks intensity 0 and
  // Line5 at 120 marks intensity 1. Line6 and Line7 mark the middle, x = 500.
  Line1->setEndpunkte(0, 120, 1000, 120);
  Line6->setEndpunkte(500, 0, 500, 240);
  Line2->setEndpunkte(0, 220, 1000, 220);
  Line5->setEndpunkte(0, 120, 1000, 120);
  Line7->setEndpunkte(500, 0, 500, 240);
  // The markers start 200 apart around 500, in agreement with the captions "Breite = 200" and, for
  // N = 1, "N * Breite = 200".
  Line3->setEndpunkte(400, 10, 400, 235);
  Line4->setEndpunkte(600, 10, 600, 235);
  Label8->Move(0, 0);
  Label9->Move(0, 0);
  Label7->setCaption(QStringLiteral("HWB vermessen:") + CRLF + QStringLiteral("Marker mit mit gedrückter") + CRLF +
                     QStringLiteral(" Mouse-Taste ziehen"));
  Label9->setCaption(QStringLiteral("(y/N)²"));
  // These match the start values of the two scroll bars, whose handlers have not necessarily run
  // yet.
  N = 1;
  P = 0;
}

void Form1::cmdStart_Click() {
  // All samples at once; no events meanwhile.
  Picture1->Cls();
  Picture2->Cls();
  Picture1->setCurrentX(0);
  Picture2->setCurrentX(0);
  // Sample 0 just sets the start point of both curves, so the loop can begin at 1 and draw with
  // LineTo. The namespace prefix is needed because the members Summe and Intensitaet hide the
  // functions of the same name.
  Summe = Wogenbund::Summe(N, P, 0);
  Intensitaet = Wogenbund::Intensitaet(Summe);
  // A sum of 1 lands at y = 20 and -1 at 220; an intensity of 1 lands at 120.
  Picture1->setCurrentY(120 - 100 * Summe);
  Picture2->setCurrentY(220 - 100 * Intensitaet);
  const QColor rot = Palettenfarbe(12);
  for (Stelle = 1; Stelle <= 999; ++Stelle) {
    Summe = Wogenbund::Summe(N, P, Stelle);
    Intensitaet = Wogenbund::Intensitaet(Summe);
    Picture1->LineTo(Stelle, 120 - 100 * Summe, rot);
    Picture2->LineTo(Stelle, 220 - 100 * Intensitaet, rot);
  }
}

void Form1::cmdEnde_Click() { Programmende(); }

void Form1::HScrolln_Change() {
  N = std::int16_t(HScrolln->Value());
  Label4->setCaption(QStringLiteral("N = ") + Zahlanzeige::Text(int(N)));
}

void Form1::HScrollp_Change() {
  // Position 5 gives 2.5 percent.
  P = float(HScrollP->Value()) / 2;
  Label3->setCaption(QStringLiteral("P = ") + Zahlanzeige::Text(P) + QStringLiteral("%"));
}

// Moves a marker sideways and keeps it vertical: both ends get the same x, while the heights are
// read back from the line.
void Form1::Marker(Linie* l, double x) { l->setEndpunkte(x, l->Y1(), x, l->Y2()); }

void Form1::Picture2_MouseMove(int Button, int, float X, float) {
  // The pointer shape is a hint within 5 units of a marker; dragging does not depend on it.
  const bool nahe = std::abs(Line3->X1() - X) < 5 || std::abs(Line4->X1() - X) < 5;
  Picture2->setMausZeiger(nahe ? Qt::IBeamCursor : Qt::ArrowCursor);
  // The other marker mirrors the dragged one about 500: X = 450 puts Line4 at 550, a width of 100.
  // Between 490 and 510 neither branch applies, so the markers cannot cross and stay more than 20
  // apart.
  if (Button == 1 && X < 490) {
    Marker(Line3, X);
    Marker(Line4, 1000 - double(X));
  }
  if (X > 510 && Button == 1) {
    Marker(Line4, X);
    Marker(Line3, 1000 - double(X));
  }
  // Runs on every move, with or without a button, and reduces the distance to whole units.
  Breite = std::int32_t(Zahl::Int(Line4->X1() - Line3->X1()));
  Label5->setCaption(QStringLiteral("Breite: ") + Zahlanzeige::Text(Breite));
  // Formed in 32 bits: N = 50 and a width of 700 give 35000, beyond the 16-bit range of N.
  Label6->setCaption(QStringLiteral("N * Breite: ") + Zahlanzeige::Text(Breite * std::int32_t(N)));
}

}  // namespace Wogenbund
