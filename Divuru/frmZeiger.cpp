/*
 * Animates two rotating phasors with their sum in Picture1 and plots their vertical components
 * against time in Picture2. cmdStop hands the animation to Laeufe; picture clicks go to the same
 * object as pause clicks, and the loop in Zeiger_animieren asks it after every frame whether to go
 * on. Winkel and ZeitX are members, so a run started after a stop continues at the old angle and
 * time position, while cmdZurueck sets them back. The scroll bar changes Verzoegerung alone, which
 * the loop reads anew for each frame.
 */
#include "frmZeiger.h"

#include "Bildgroesse.h"
#include "Farben.h"
#include "Schrift.h"
#include "Titel.h"
#include "Umlauf.h"
#include "Warten.h"
#include "Zeiger.h"

namespace Divuru {

frmZeiger::frmZeiger() {
  setCaption(QStringLiteral("Form1"));
  Label1 = RoterTitel(this, QStringLiteral("Zeiger-Diagramm"), 24, 4695, 615);
  Label2 = new Bezeichnung(this, QStringLiteral("Addition von Schwingungen gleicher Frequenz"), 6615, 375);
  Label2->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), 12, true));
  Label2->setForeColor(QColor(0, 0, 255));
  Label2->setAlignment(Bezeichnung::Mitte);
  Picture1 = new Zeichenflaeche(this);
  Picture1->setBackColor(QColor(255, 255, 255));
  // Solid filling turns the small circles of the projections into dots.
  Picture1->setFillStyle(Zeichenflaeche::Voll);
  Picture2 = new Zeichenflaeche(this);
  Picture2->setBackColor(QColor(255, 255, 255));
  const QFont normal = Schrift(QStringLiteral("MS Sans Serif"), 9.75);
  cmdStop = new Schaltflaeche(this, QStringLiteral("&Start/Stop"), 1455, 495);
  cmdStop->setSchrift(normal);
  cmdZurueck = new Schaltflaeche(this, QStringLiteral("&Zurück "), 1455, 495);
  cmdZurueck->setSchrift(normal);
  HScroll1 = new HBildlaufleiste(this, 0, 4000, 1000, 10, 100);
  HScroll1->Move(0, 0, 2295, 255);
  Label3 = new Bezeichnung(this, QStringLiteral("Frequenz"), 1575, 255);
  Label3->setSchrift(normal);
  Label3->setAlignment(Bezeichnung::Mitte);
  verbinde(cmdStop, &Schaltflaeche::Click, &frmZeiger::cmdStop_Click);
  verbinde(cmdZurueck, &Schaltflaeche::Click, &frmZeiger::cmdZurueck_Click);
  verbinde(Picture1, &Zeichenflaeche::Click, &frmZeiger::Picture1_Click);
  verbinde(Picture2, &Zeichenflaeche::Click, &frmZeiger::Picture2_Click);
  verbinde(HScroll1, &Bildlaufleiste::Change, &frmZeiger::HScroll1_Change);
}

void frmZeiger::Form_Load() {
  Bildschirmlayout();
  Zentriert(Label1, 0.01 * SH);
  Zentriert(Label2, 0.09 * SH);
  Picture1->Move(0.01 * SW, 0.15 * SH, 0.49 * SW, 0.67 * SH);
  Picture2->Move(0.505 * SW, 0.15 * SH, 0.49 * SW, 0.67 * SH);
  Zentriert(HScroll1, 0.835 * SH);
  Zentriert(Label3, 0.89 * SH);
  Platziere(cmdStop, 0.05 * SW, 0.85 * SH);
  RechtsBuendig(cmdZurueck, 0.95 * SW, 0.85 * SH);
  // Read after Move, since the sizes are fixed there. Both pictures are 0.67 * SH high, so one
  // Bildhoehe serves both, and a projection has the same y left and right.
  BildgroesseLesen(*Picture1, Bildbreite, Bildhoehe);
  Bildbreite2 = std::int64_t(Picture2->Width());
  Verzoegerung = 500;
  Winkel.Setze(0);
  ZeitX = 0;
}

void frmZeiger::cmdStop_Click() {
  // This test has to come before Starte: a held run would otherwise meet the toggle instead of
  // being resumed.
  if (Laeufe.Pausiert()) {
    Laeufe.PauseKlick();  // the held animation goes on
    return;
  }
  Laeufe.Starte(
      Laufsteuerung::Umschalten,
      [this] {
        Achsen_1();
        Achsen_2();
        Zeiger_animieren();
      },
      Laufsteuerung::EndetBeimVerbergen);
}

void frmZeiger::Picture1_Click() { Laeufe.PauseKlick(); }

void frmZeiger::Picture2_Click() { Laeufe.PauseKlick(); }

void frmZeiger::HScroll1_Change() {
  // The bar is labelled as a frequency, so its value is turned round: far right, 4000, passes 0
  // and the start position 1000 passes 3000. A higher setting thus means a shorter delay.
  Verzoegerung = std::int16_t(VerzoegerungAus(4000 - HScroll1->Value(), 400));
}

void frmZeiger::cmdZurueck_Click() {
  Laeufe.Stopp();
  Verzoegerung = 500;
  Winkel.Setze(0);
  ZeitX = 0;
  Hide();
}

// Clears the picture as well, because the phasors are drawn afresh in every frame.
void frmZeiger::Achsen_1() {
  const double W1 = double(Bildbreite), H = double(Bildhoehe);
  Picture1->Cls();
  Picture1->setDrawWidth(1);
  Picture1->Line(0, H / 2, W1, H / 2, Palettenfarbe(0));
  Picture1->Line(W1 / 2, 0, W1 / 2, H, Palettenfarbe(0));
}

// Does not clear, unlike Achsen_1: the curves on the right grow point by point and must outlast
// the frame.
void frmZeiger::Achsen_2() {
  const double H = double(Bildhoehe);
  Picture2->setDrawWidth(1);
  Picture2->Line(0, H / 2, double(Bildbreite2), H / 2, Palettenfarbe(0));
}

void frmZeiger::Zeiger_animieren() {
  const double L = Umlauf::Bezugslaenge(double(Bildbreite), double(SW), double(SH));
  const double cx = double(Bildbreite) / 2, cy = double(Bildhoehe) / 2;
  for (;;) {
    Umlauf::Weiter(Winkel);
    const Zeiger::Paar z = Zeiger::Zeiger(Winkel.Wert(), L);
    const double x1 = z.x1, y1 = z.y1, x2 = z.x2, y2 = z.y2;
    Achsen_1();
    Picture1->setDrawWidth(2);
    // Picture coordinates grow downwards, so the y components are subtracted: with cy = 2000 and
    // y1 = 100 the tip lies at 1900.
    Picture1->Line(cx, cy, cx + x1, cy - y1, Palettenfarbe(9));
    Picture1->Line(cx, cy, cx + x1 + x2, cy - y1 - y2, Palettenfarbe(12));
    Picture1->Line(cx, cy, cx + x2, cy - y2, Palettenfarbe(10));
    // These two lines run from the tips of the single phasors to the tip of the sum and complete
    // the parallelogram.
    Picture1->Line(cx + x1, cy - y1, cx + x1 + x2, cy - y1 - y2, Palettenfarbe(8));
    Picture1->Line(cx + x2, cy - y2, cx + x2 + x1, cy - y1 - y2, Palettenfarbe(8));
    // The projections onto the vertical axis, each a dot filled in its colour.
    const struct {
      // y is the height of the projection, x the position of the phasor tip from which the thin
      // connecting line comes. The order y, x matters for the initialisers.
      double y, x;
      int farbe;
    } projektionen[] = {{cy - y1, cx + x1, 9}, {cy - y2, cx + x2, 10}, {cy - y1 - y2, cx + x1 + x2, 12}};
    for (const auto& p : projektionen) {
      Picture1->setFillColor(Palettenfarbe(p.farbe));
      Picture1->Circle(cx, p.y, 24, Palettenfarbe(p.farbe));
    }
    Picture1->setDrawWidth(1);
    for (const auto& p : projektionen) Picture1->Line(cx, p.y, p.x, p.y, Palettenfarbe(13));
    // ZeitX advances in this call; on a true result the old curves are cleared and the axis is
    // drawn again before the new points are set.
    if (Zeiger::Zeitschritt(ZeitX, double(Bildbreite2))) {
      Picture2->Cls();
      Achsen_2();
    }
    Picture2->setDrawWidth(2);
    for (const auto& p : projektionen) Picture2->PSet(ZeitX, p.y, Palettenfarbe(p.farbe));
    if (!Laeufe.Weiter()) return;
    // With a delay of 0 the wait is skipped, and Laeufe.Weiter alone can end the loop.
    if (Verzoegerung > 0 && !wartenEinmalPumpen(Verzoegerung)) return;
  }
}

}  // namespace Divuru
