/*
 * Draws two sine waves and then their sum about one common axis, stroke by stroke. The base class
 * supplies the widgets and the wave variables; the constructor sets the captions, Form_Load the
 * layout and the starting values, and Zeichnen does the drawing. The values are read again for
 * each point, so a change made during a drawing shows from the next point on.
 */
#include "frmInterferenzen.h"

#include "Interferenz.h"
#include "Zahlen.h"

namespace Divuru {

namespace {
// The last number of each row has to agree with the captions in the constructor and the values in
// Form_Load: 120 stands there as 1.2, 110 as 1.1, and the delay as 200.
const Leistenvorgaben Leisten = {{3, 200, 1, 20, 120},   // relative amplitude in hundredths
                                 {80, 130, 1, 10, 110},  // relative wavelength in hundredths
                                 {0, 630, 10, 50, 0},    // phase in hundredths of a radian
                                 {0, 500, 10, 50, 200},  // delay
                                 100,
                                 50};
}  // namespace

frmInterferenzen::frmInterferenzen() : Zweiwellenform(Leisten) {
  setFesterRahmen();
  Label1->setCaption(QStringLiteral("Interferenzen"));
  Label2->setCaption(QStringLiteral(
      "Zwei Divuru unterschiedlicher Divurulänge, Amplitude und Phase werden gezeichnet sowie ihre Summe."));
  Label2->setAutoSize(true);
  lblAmplitude->setCaption(QStringLiteral("rel. Amplitude: 1.2"));
  lblAmplitude->Move(0, 0, 1215, 975);
  lblDivurulaenge->setCaption(QStringLiteral("rel.      Divurulänge: 1.1"));
  lblPhase->setCaption(QStringLiteral("rel.      Phase:   0"));
  lblPhase->Move(0, 0, 735, 975);
  lblVerzoegerung->setCaption(QStringLiteral("zeitl. Verzögerung: 200"));
}

void frmInterferenzen::Form_Load() {
  Bildschirmlayout();
  Zentriert(Label1, 0.04 * SH);
  Zentriert(Label2, 0.13 * SH);
  Picture1->Move(0.05 * SW, 0.21 * SH, 0.9 * SW, 0.5 * SH);
  Platziere(VScrollPhase, 0.21 * SW, 0.72 * SH);
  Platziere(lblPhase, 0.24 * SW, 0.74 * SH);
  Platziere(VScrollAmpl, 0.36 * SW, 0.72 * SH);
  Platziere(lblAmplitude, 0.39 * SW, 0.74 * SH);
  Platziere(VScrollDivurulaenge, 0.51 * SW, 0.72 * SH);
  Platziere(lblDivurulaenge, 0.54 * SW, 0.74 * SH);
  Platziere(VScrollVerzoegerung, 0.66 * SW, 0.72 * SH);
  Platziere(lblVerzoegerung, 0.69 * SW, 0.74 * SH);
  Platziere(cmdBerechnen, 0.05 * SW, 0.75 * SH);
  RechtsBuendig(cmdZurueck, 0.95 * SW, 0.75 * SH);
  // Stands after the picture has got its size and before the amplitudes and wave numbers, which
  // depend on Bildhoehe and Bildbreite.
  BildgroesseLesen();
  Amplitude1 = std::int32_t(Zahl::Ganzzahl(0.2 * double(Bildhoehe)));
  Verzoegerung = 200;
  // 1.2 times the first amplitude: H = 5000 gives 1000 and 1200. Even the peaks added, 2200, stay
  // within the 2500 between axis and edge.
  Amplitude2 = Amplitude1 / 100.0 * 120;
  // Divided by the width, so that wave number times width is the same for every picture size.
  Divuruzahl1 = float(75.3984 / double(Bildbreite));
  Divuruzahl2 = float(Divuruzahl1 / 1.1);
  Phasenverschiebung = 0;
}

void frmInterferenzen::Zeichnen() {
  Picture1->Cls();
  const double W = double(Bildbreite), H = double(Bildhoehe);
  Picture1->Line(0, H / 2, W, H / 2, QColor(0, 0, 0));
  Picture1->setDrawWidth(2);
  const std::int64_t d = Interferenz::Schritt(Bildbreite);
  // Each curve continues from where the last one ended: its first stroke
  // rises at x = 0 from that height.
  struct Kurve {
    // Height of the curve at x; the pointer lets all three curves share one loop.
    std::int64_t (*y)(const Interferenz::Wellen&, std::int64_t);
    QColor farbe;
  };
  // One curve is finished before the next begins, the sum last.
  for (const Kurve& k : {Kurve{Interferenz::Welle1, QColor(0, 100, 0)}, Kurve{Interferenz::Welle2, QColor(0, 0, 255)},
                         Kurve{Interferenz::Summe, QColor(255, 0, 0)}}) {
    Picture1->setCurrentX(0);
    for (std::int64_t x = 0; x <= Bildbreite; x += d) {
      if (!Laeufe.Weiter()) return;
      // The bars may have moved: every point reads the variables afresh.
      const Interferenz::Wellen w{Amplitude1, Amplitude2, Divuruzahl1, Divuruzahl2, Phasenverschiebung};
      Picture1->LineTo(double(x), H / 2 - double(k.y(w, x)), k.farbe);
      // Leaves the whole method, so the remaining curves are dropped as well.
      if (!warten(Verzoegerung)) return;
    }
  }
}

}  // namespace Divuru
