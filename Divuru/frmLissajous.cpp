/*
 * Draws two oscillations and their orthogonal composition point by point. The constructor hands
 * the bar settings to the base form and sets the texts, Form_Load places the controls and derives
 * the starting values from the picture's size, and Zeichnen then reads these values anew for each
 * point. The bars may change them during a drawing, while a click on the picture or on Label3 goes
 * to Stopp.
 */
#include "frmLissajous.h"

#include <algorithm>

#include "Farben.h"
#include "Lissajous.h"
#include "Zahlen.h"

namespace Divuru {

namespace {
// Each bar lists min, max, small step, large step and start value. The phase ends at 6300 / 1000 =
// 6.3 rad, just over a full turn. The longest delay is 5000 + e^(5000/500), about 27026, which
// still fits the 16 bits of Verzoegerung; a much larger maximum would not.
const Leistenvorgaben Leisten = {{3, 200, 1, 20, 100},      // relative amplitude in hundredths
                                 {80, 600, 1, 10, 200},     // relative wavelength in hundredths
                                 {0, 6300, 1, 10, 0},       // phase in thousandths of a radian
                                 {0, 5000, 10, 100, 2000},  // delay
                                 1000,
                                 500};
}  // namespace

frmLissajous::frmLissajous() : Zweiwellenform(Leisten) {
  Label1->setAutoSize(false);
  Label1->setCaption(QStringLiteral("Lissajous-Figuren"));
  Label1->Move(0, 0, 4695, 615);
  Label2->setCaption(
      QStringLiteral("Zwei Schwingungen unterschiedlicher Frequenz, Amplitude und Phase werden "
                     "gezeichnet und orthogonal zusammengesetzt."));
  Label2->setWordWrap(true);
  Label3 = new Bezeichnung(this, QStringLiteral("Anklicken stoppt/startet die Darstellung"), 3615, 375);
  Label3->setForeColor(QColor(255, 0, 255));
  cmdBerechnen->Move(0, 0, 1215, 495);
  cmdZurueck->Move(0, 0, 1095, 495);
  for (VBildlaufleiste* l : {VScrollAmpl, VScrollDivurulaenge, VScrollPhase, VScrollVerzoegerung})
    l->Move(0, 0, 255, 1455);
  // The captions show the start values from Leisten: 100 and 200 hundredths as 1 and 2, phase 0,
  // delay 2000.
  lblAmplitude->setCaption(QStringLiteral("rel.         Amplitude           1 "));
  lblAmplitude->Move(0, 0, 1455, 735);
  lblDivurulaenge->setCaption(QStringLiteral("rel.      Divurulänge:    2"));
  lblDivurulaenge->Move(0, 0, 1335, 735);
  lblPhase->setCaption(QStringLiteral("rel.      Phase:   0"));
  lblPhase->Move(0, 0, 855, 735);
  lblVerzoegerung->setCaption(QStringLiteral("zeitl. Verzögerung: 2000"));
  lblVerzoegerung->Move(0, 0, 1335, 735);
  verbinde(Label3, &Bezeichnung::Click, &frmLissajous::Label3_Click);
  verbinde(Picture1, &Zeichenflaeche::Click, &frmLissajous::Picture1_Click);
}

void frmLissajous::Form_Load() {
  Bildschirmlayout();
  // 0.35 SW is the middle of Picture1, which reaches from 0.05 SW to 0.65 SW.
  Platziere(Label1, 0.35 * SW - Label1->Width() / 2, 0.02 * SH);
  Label2->Move(0, 0.07 * SH, 0.3 * SW, 0.2 * SH);
  Label2->setLeft(0.96 * (SW - Label2->Width()));
  Picture1->Move(0.05 * SW, 0.11 * SH, 0.6 * SW, 0.74 * SH);
  Platziere(VScrollPhase, 0.68 * SW, 0.32 * SH);
  Platziere(lblPhase, 0.712 * SW, 0.32 * SH);
  Platziere(VScrollAmpl, 0.82 * SW, 0.32 * SH);
  Platziere(lblAmplitude, 0.856 * SW, 0.32 * SH);
  Platziere(VScrollDivurulaenge, 0.68 * SW, 0.54 * SH);
  Platziere(lblDivurulaenge, 0.712 * SW, 0.54 * SH);
  Platziere(VScrollVerzoegerung, 0.82 * SW, 0.54 * SH);
  Platziere(lblVerzoegerung, 0.856 * SW, 0.54 * SH);
  // On a narrow screen the wavelength label ends where the delay bar begins.
  lblDivurulaenge->setWidth(std::min(lblDivurulaenge->Width(), VScrollVerzoegerung->Left() - lblDivurulaenge->Left()));
  Platziere(Label3, 0.68 * SW, 0.75 * SH);
  Platziere(cmdBerechnen, 0.68 * SW, 0.8 * SH);
  RechtsBuendig(cmdZurueck, 0.92 * SW, 0.8 * SH);
  // Has to follow Picture1->Move, since the amplitudes and wave numbers below are derived from the
  // size read here.
  BildgroesseLesen();
  Amplitude1 = std::int32_t(Zahl::Ganzzahl(double(Bildhoehe) / 6));
  Verzoegerung = 2000;
  Amplitude2 = float(Amplitude1);
  // At the end of a drawing, i = W/2, the first phase has grown by 37.6992 rad, about six turns.
  // Half the wave number gives the second oscillation three, matching the relative wavelength 2.
  Divuruzahl1 = float(75.3984 / double(Bildbreite));
  Divuruzahl2 = Divuruzahl1 / 2;
  Phasenverschiebung = 0;
}

void frmLissajous::Achsen() {
  const double W = double(Bildbreite), H = double(Bildhoehe);
  Picture1->setDrawWidth(1);
  Picture1->Line(0, H / 4, W, H / 4, Palettenfarbe(0));
  const double x = Lissajous::Senkrechte(Bildbreite);
  Picture1->Line(x, 0, x, H, Palettenfarbe(0));
}

void frmLissajous::cmdBerechnen_Click() {
  // A new drawing also ends a pause: the user asked to see it.
  Stopp.Pause = 0;
  Zweiwellenform::cmdBerechnen_Click();
}

void frmLissajous::Zeichnen() {
  Picture1->Cls();
  Achsen();
  // Set after Achsen, which draws its lines with width 1.
  Picture1->setDrawWidth(2);
  // For W = 8000 the time runs from 0 to 4000 in steps of 10, which makes 401 points. W must be
  // above 0, or i would not advance.
  const double ende = double(Bildbreite) / 2, schritt = double(Bildbreite) / 800;
  for (double i = 0; i <= ende; i += schritt) {
    // The bars may have moved: every point reads the variables afresh.
    const Lissajous::Schwingungen s{Amplitude1, Amplitude2, Divuruzahl1, Divuruzahl2, Phasenverschiebung};
    const Lissajous::Zeitpunkt p = Lissajous::Punkte(s, i, Bildbreite, Bildhoehe);
    Picture1->PSet(p.erste.x, p.erste.y, Palettenfarbe(9));
    Picture1->PSet(p.zweite.x, p.zweite.y, RGBFarbe(0, 100, 0));
    Picture1->PSet(p.figur.x, p.figur.y, Palettenfarbe(12));
    // On false the drawing ends at once and the points set so far stay in the picture.
    if (!warten(Verzoegerung)) return;
  }
}

void frmLissajous::Label3_Click() { Stopp.Klick(*this); }

void frmLissajous::Picture1_Click() { Stopp.Klick(*this); }

}  // namespace Divuru
