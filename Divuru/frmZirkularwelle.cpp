/*
 * Animates a right- and a left-circular field vector together with their linear sum. cmdStop
 * toggles Zirkular_animieren through Laeufe, and the loop there alternates between drawing a
 * frame, waiting and erasing it. The circle is drawn once per run, so a frame is removed by
 * drawing it again in white and not by clearing the picture. Winkel keeps its value between runs,
 * so a new start goes on from the last angle.
 */
#include "frmZirkularwelle.h"

#include "Bildgroesse.h"
#include "Farben.h"
#include "Schrift.h"
#include "Titel.h"
#include "Umlauf.h"
#include "Warten.h"

namespace Divuru {

frmZirkularwelle::frmZirkularwelle() {
  setCaption(QStringLiteral("Form1"));
  Label1 = RoterTitel(this, QStringLiteral("Zirkularwelle"), 24, 4695, 495);
  const QFont fett = Schrift(QStringLiteral("MS Sans Serif"), 9.75, true);
  auto farbtitel = [this, &fett](const QString& text, double breite, const QColor& farbe) {
    auto* l = new Bezeichnung(this, text, breite, 255);
    l->setSchrift(fett);
    l->setForeColor(farbe);
    l->setAlignment(Bezeichnung::Mitte);
    return l;
  };
  Label2 = farbtitel(QStringLiteral("rechtszirkular"), 1695, QColor(0, 0, 255));
  Label3 = farbtitel(QStringLiteral("linkszirkular"), 1695, QColor(0, 255, 0));
  Label4 = farbtitel(QStringLiteral("Superposition: linear"), 2655, QColor(255, 0, 0));
  Picture1 = new Zeichenflaeche(this);
  Picture1->setBackColor(QColor(255, 255, 255));
  const QFont normal = Schrift(QStringLiteral("MS Sans Serif"), 9.75);
  cmdStop = new Schaltflaeche(this, QStringLiteral("&Start/Stop"), 1455, 495);
  cmdStop->setSchrift(normal);
  cmdZurueck = new Schaltflaeche(this, QStringLiteral("&Zurück "), 1455, 495);
  cmdZurueck->setSchrift(normal);
  HScroll1 = new HBildlaufleiste(this, 0, 1000, 500, 100, 200);
  HScroll1->Move(0, 0, 1695, 255);
  lblVerzoegerung = new Bezeichnung(this, QStringLiteral("Verzögerung"), 1335, 255);
  lblVerzoegerung->setSchrift(normal);
  lblVerzoegerung->setAlignment(Bezeichnung::Mitte);
  verbinde(cmdStop, &Schaltflaeche::Click, &frmZirkularwelle::cmdStop_Click);
  verbinde(cmdZurueck, &Schaltflaeche::Click, &frmZirkularwelle::cmdZurueck_Click);
  verbinde(HScroll1, &Bildlaufleiste::Change, &frmZirkularwelle::HScroll1_Change);
}

void frmZirkularwelle::Form_Load() {
  Bildschirmlayout();
  Platziere(Label1, 0.6 * SW - Label1->Width() / 2, 0.05 * SH);
  Platziere(Label3, 0.25 * SW, 0.13 * SH);
  Platziere(Label4, 0.6 * SW - Label4->Width() / 2, 0.13 * SH);
  RechtsBuendig(Label2, 0.95 * SW, 0.13 * SH);
  Picture1->Move(0.25 * SW, 0.2 * SH, 0.7 * SW, 0.6 * SH);
  Platziere(HScroll1, 0.034 * SW, 0.5 * SH);
  Platziere(lblVerzoegerung, 0.053 * SW, 0.55 * SH);
  Platziere(cmdStop, 0.05 * SW, 0.65 * SH);
  Platziere(cmdZurueck, 0.05 * SW, 0.75 * SH);
  // The size has to be read after Move; the centre and the reference length of the animation are
  // derived from it.
  BildgroesseLesen(*Picture1, Bildbreite, Bildhoehe);
  Verzoegerung = 500;
  Winkel.Setze(0);
}

void frmZirkularwelle::cmdStop_Click() {
  Laeufe.Starte(Laufsteuerung::Umschalten, [this] { Zirkular_animieren(); }, Laufsteuerung::EndetBeimVerbergen);
}

void frmZirkularwelle::HScroll1_Change() {
  // The bar is labelled as a delay and is passed on directly: further right means slower.
  Verzoegerung = std::int16_t(VerzoegerungAus(HScroll1->Value(), 100));
}

void frmZirkularwelle::cmdZurueck_Click() {
  Laeufe.Stopp();
  Hide();
}

// Erasing works because the same v yields the same strokes, and colour 15 equals the white
// background. Line width and centre must therefore not change between drawing and erasing.
void frmZirkularwelle::Zeichne(Zirkularwelle::Vektor v, bool farbig) {
  for (const Zirkularwelle::Strecke& s : Zirkularwelle::Bild(v, double(Bildbreite) / 2, double(Bildhoehe) / 2))
    Picture1->Line(s.x1, s.y1, s.x2, s.y2, Palettenfarbe(farbig ? s.farbe : 15));
}

void frmZirkularwelle::Zirkular_animieren() {
  const double L = Umlauf::Bezugslaenge(double(Bildbreite), double(SW), double(SH));
  // Declared outside the loop because the last vector is still needed after it.
  Zirkularwelle::Vektor v;
  // The last frame of an earlier run stays on the picture after a stop and has to go before the
  // new one begins.
  Picture1->Cls();
  Picture1->setDrawWidth(2);
  Picture1->Circle(double(Bildbreite) / 2, double(Bildhoehe) / 2, Zirkularwelle::Kreisradius(L), Palettenfarbe(0));
  for (;;) {
    Umlauf::Weiter(Winkel);
    v = Zirkularwelle::Feldvektor(Winkel.Wert(), L);
    Zeichne(v, true);
    // Both conditions leave the loop before the erasing step. If Weiter already refuses, the wait
    // is not entered.
    if (!Laeufe.Weiter() || !wartenEinmalPumpen(Verzoegerung)) break;
    // Must come before the next pass computes a new v, since white strokes at the new angle would
    // miss the old ones.
    Zeichne(v, false);
  }
  // After a stop the last frame stays visible; a hidden form draws nothing.
  if (Aktiv()) Zeichne(v, true);
}

}  // namespace Divuru
