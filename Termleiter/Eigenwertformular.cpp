/*
 * Builds and arranges the common controls of a form that plots a wave function for a typed energy.
 * Layout has to run first, since it sets the picture's scale and font; after that Hilfe and Achse
 * write into the same Picture1, and Energieanzeige updates the label beside the input box. Only
 * the back button is connected here; cmdBerechnen and cmdHilfe get no handler in this class.
 */
#include "Eigenwertformular.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "Einheiten.h"
#include "Erklaerungstext.h"
#include "Farben.h"
#include "Schrift.h"
#include "Schriftanpassung.h"
#include "Titel.h"

namespace Termleiter {

namespace {
const QString sans = QStringLiteral("MS Sans Serif");
QFont Fett() { return Schrift(sans, 9.75, true); }
// Between the energy label's end and the help button, in twips.
constexpr double Abstand = 120;
}  // namespace

Eigenwertformular::Eigenwertformular(const QString& titel, const QString& energietext) {
  setCaption(titel);
  Label2 = RoterTitel(this, titel, 24, 9000, 615);
  Label3 = new Bezeichnung(this, QStringLiteral("Integriert mit der Methode Runge-Kutta 4"), 9000, 375);
  Label3->setSchrift(Schrift(sans, 12, true));
  Label3->setForeColor(RGBFarbe(0, 0, 255));
  Label3->setAlignment(Bezeichnung::Mitte);
  Picture1 = new Zeichenflaeche(this);
  Picture1->setBackColor(Fensterfarbe());
  cmdBerechnen = new Schaltflaeche(this, QStringLiteral("&Berechnen"), 1815, 495);
  Text1 = new Textfeld(this, false, 1215, 375);
  Text1->setSchrift(Fett());
  Label1 = new Bezeichnung(this, QStringLiteral("Energie = ") + energietext + QStringLiteral("  eV"), 2415, 375);
  Label1->setSchrift(Fett());
  Label1->setWordWrap(true);
  cmdHilfe = new Schaltflaeche(this, QStringLiteral("&Erklärung"), 1815, 495);
  cmdEnde = new Schaltflaeche(this, QStringLiteral("&Zurück"), 1815, 495);
  verbinde(cmdEnde, &Schaltflaeche::Click, &Eigenwertformular::cmdEnde_Click);
}

// The order matters: the buttons get their font and places first, because cmdHilfe is positioned
// by cmdEnde's width and the energy label's width is measured up to cmdHilfe's left edge.
void Eigenwertformular::Layout(double breite, double labelLinks) {
  Bildschirmlayout();
  Picture1->Move(0.05 * SW, 0.16 * SH, 0.9 * SW, 0.6 * SH);
  Picture1->Scale(0, 0, breite, 600);
  Label2->Move(0.05 * SW, 0.03 * SH, 0.9 * SW, Label2->Height());
  Label3->Move(0.05 * SW, 0.11 * SH, 0.9 * SW, Label3->Height());
  const double knopf = Gross() ? 12 : 10;
  for (Schaltflaeche* b : {cmdBerechnen, cmdHilfe, cmdEnde}) b->setSchrift(Schrift(sans, knopf));
  Platziere(cmdBerechnen, 0.05 * SW, 0.8 * SH);
  RechtsBuendig(cmdEnde, 0.95 * SW, 0.8 * SH);
  Platziere(cmdHilfe, 0.78 * SW - cmdEnde->Width(), 0.8 * SH);
  Platziere(Text1, 0.25 * SW, 0.805 * SH);
  // The energy label reaches to the help button and wraps onto a second line
  // below, so that a Double's 15 digits with sign and exponent stay whole;
  // where they still do not, its font shrinks.
  const QFontMetricsF zeile(Fett());
  // Rounded up in pixels before converting, so the second line is not cut. Two lines of 16 pixels
  // make 32, or 480 twips at 15 per pixel, more than the label's initial 375.
  const double zweiZeilen = Einheiten::TwipsAusPixel(std::ceil(zeile.height() + zeile.lineSpacing()));
  Label1->Move(labelLinks * SW, 0.81 * SH, cmdHilfe->Left() - Abstand - labelLinks * SW,
               std::max(Label1->Height(), zweiZeilen));
  Schriftanpassung::Anpassen(*Label1, Fett());
  Picture1->setSchrift(Schrift(sans, Gross() ? 14 : 10, true));
}

// Each paragraph is preceded by an empty line, the lines in 'danach' are not: two paragraphs and
// one such line give five lines in all.
void Eigenwertformular::Hilfe(const QStringList& absaetze, const QStringList& danach) {
  QStringList zeilen;
  for (const QString& a : absaetze) zeilen << QString() << a;
  zeilen << danach;
  Erklaerungstext(*Picture1, sans, Gross() ? 12 : 10, zeilen, true);
}

// Ticks run from 'von' to 'bis' inclusive, leaving out 'ohne'. With abstand 100, von 1, bis 3 and
// ohne 2 they stand at 100 and 300, each label starting 'versatz' to the left of its tick. The
// picture is left with font size 12, bold, and draw width 1.
void Eigenwertformular::Achse(double breite, double abstand, int von, int bis, int ohne, double (*wert)(int),
                              double versatz, double nmX) {
  Picture1->Cls();
  Picture1->setDrawWidth(1);
  Picture1->setFontSize(8);
  Picture1->setFontBold(true);
  Picture1->Line(0, 300, breite, 300);
  for (int i = von; i <= bis; ++i) {
    if (i == ohne) continue;
    Picture1->Line(abstand * i, 290, abstand * i, 310);
    Picture1->setCurrentX(abstand * i - versatz);
    Picture1->setCurrentY(308);
    Picture1->Print(wert(i));
  }
  Picture1->setFontSize(12);
  Picture1->setCurrentX(nmX);
  Picture1->setCurrentY(302);
  Picture1->Print("nm");
}

void Eigenwertformular::Energieanzeige(const QString& zahl) {
  Label1->setCaption(QStringLiteral("Energie = ") + zahl + QStringLiteral(" eV"));
  // Fitted anew from the full font each time, so that a long number's smaller font does not carry
  // over to the next, shorter one.
  Schriftanpassung::Anpassen(*Label1, Fett());
}

}  // namespace Termleiter
