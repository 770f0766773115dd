/*
 * Draws snapshots of two travelling waves, their sum and its envelope over one another, one time
 * step per press. cmdWeiter_Click starts Momentaufnahme under Laeufe, which advances Zeit and
 * Farbe and then sets five dots for each x. The first snapshot swaps the explanation for the
 * picture and draws the axes; later ones add to what is there. Zeit links the methods: -1 means
 * that no snapshot has been taken, and cmdZurueck_Click returns to that state.
 */
#include "frmGruppengeschwindigkeit.h"

#include <cmath>

#include "Farben.h"
#include "Gruppengeschwindigkeit.h"
#include "Schrift.h"
#include "Titel.h"
#include "Zahlanzeige.h"

namespace Divuru {

namespace G = Gruppengeschwindigkeit;

namespace {
// Vg is the difference of the frequencies over that of the wave numbers: (100 - 60) / (0.2 - 0.22)
// = -2000. By these formulas a step of 0.01 s moves Y1 by 5 to the right and the envelope by 20 to
// the left.
const QString Erklaerung = QStringLiteral(
    " Dargestellt werden Momentaufnahmen der Divuru\r\n"
    "Y1 = sin(0.2*x - 100*t)  und  Y2 = sin(0.22*x - 60*t)\r\n"
    "sowie ihre Überlagerung Y3 = Y1 + Y2.\r\n"
    "\r\n"
    "Ihre Phasengeschwindigkeiten sind:\r\n"
    "Vp1 = 100/0.2 = 500   und   Vp2 = 60/0.22 = 273.\r\n"
    "\r\n"
    "Für die Gruppengeschwindigkeit folgt:\r\n"
    "Vg = 40/(-0.02) = -2000.\r\n"
    "\r\n"
    "Y1 und Y2 bewegen sich also mit Vp1 bzw. Vp2 nach\r\n"
    "rechts und die Überlagerung mit Vg nach links.");
}  // namespace

frmGruppengeschwindigkeit::frmGruppengeschwindigkeit() {
  setCaption(QStringLiteral("Form1"));
  Picture1 = new Zeichenflaeche(this);
  Picture1->setBackColor(QColor(255, 255, 255));
  lblFormel = new Bezeichnung(this, QString(), 8000, 5000);
  lblFormel->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), 12));
  lblFormel->setAlignment(Bezeichnung::Mitte);
  cmdWeiter = new Schaltflaeche(this, QStringLiteral("&Weiter"), 1215, 495);
  cmdZurueck = new Schaltflaeche(this, QStringLiteral("&Zurück zum Menü"), 1935, 495);
  Label1 = RoterTitel(this, QStringLiteral("Gruppengeschwindigkeit"));
  Label2 = new Bezeichnung(this, QString(), 2775, 255);
  Label2->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), 9.75, true));
  Label2->setAlignment(Bezeichnung::Mitte);
  Label3 = new Bezeichnung(this, QString(), 2535, 255);
  Label3->setForeColor(QColor(0, 0, 255));
  Label3->setAlignment(Bezeichnung::Mitte);
  verbinde(cmdWeiter, &Schaltflaeche::Click, &frmGruppengeschwindigkeit::cmdWeiter_Click);
  verbinde(cmdZurueck, &Schaltflaeche::Click, &frmGruppengeschwindigkeit::cmdZurueck_Click);
  verbinde(Picture1, &Zeichenflaeche::Click, &frmGruppengeschwindigkeit::Picture1_Click);
  verbinde(Label3, &Bezeichnung::Click, &frmGruppengeschwindigkeit::Label3_Click);
}

void frmGruppengeschwindigkeit::Form_Load() {
  Bildschirmlayout();
  Zentriert(Label1, 0.04 * SH);
  Picture1->Move((SW - 0.8 * SW) / 2, 0.12 * SH, 0.8 * SW, 0.65 * SH);
  // Overlaps the picture, so only one of the two is shown at a time; Momentaufnahme swaps them.
  lblFormel->Move((SW - 0.8 * SW) / 2, 0.2 * SH, 0.8 * SW, 0.6 * SH);
  Zentriert(Label2, 0.8 * SH);
  Platziere(cmdWeiter, 0.1 * SW, 0.81 * SH);
  RechtsBuendig(cmdZurueck, 0.9 * SW, 0.81 * SH);
  Zentriert(Label3, 0.84 * SH);
  // Rounded to the nearest, halves to the even neighbour.
  Bildbreite = std::int64_t(std::nearbyint(Picture1->ScaleWidth()));
  Bildhoehe = std::int64_t(std::nearbyint(Picture1->ScaleHeight()));
  Picture1->setVisible(false);
  Label3->setVisible(false);
  lblFormel->setCaption(Erklaerung);
  Label3->setCaption(QStringLiteral("Anklicken löscht das Bild"));
  // One below the first snapshot, because Momentaufnahme counts up before it draws: the first
  // press gives 0.
  Zeit = -1;
  Farbe = 11;
}

void frmGruppengeschwindigkeit::cmdWeiter_Click() {
  Laeufe.Starte(Laufsteuerung::Ignorieren, [this] { Momentaufnahme(); }, Laufsteuerung::EndetBeimVerbergen);
}

void frmGruppengeschwindigkeit::Momentaufnahme() {
  Zeit = Zeit + 1;
  Farbe = std::uint8_t(G::NaechsteFarbe(Farbe));
  // Zeit is a float, so the division keeps its fraction: the fourth press has Zeit = 3 and tau =
  // 0.03.
  const float tau = Zeit / 100;
  Label2->setCaption(QStringLiteral("Zeit : ") + Zahlanzeige::Text(tau) + QStringLiteral(" s"));
  if (Zeit == 0) {
    // The first snapshot replaces the explanation; the picture is not cleared.
    lblFormel->setVisible(false);
    Picture1->setVisible(true);
    Label3->setVisible(true);
    if (!Laeufe.Weiter()) return;
    Achsen();
  }
  const double H = double(Bildhoehe);
  const QColor farbe = Palettenfarbe(Farbe);
  for (int i = 0; i <= G::Schritte; ++i) {
    // Asked at every point, so that hiding the form stops the snapshot midway; the dots already
    // set stay.
    if (!Laeufe.Weiter()) return;
    const double x = G::X(i, Bildbreite);
    const G::Werte w = G::Momentaufnahme(x, tau, Bildhoehe);
    // Again at every point: a click meanwhile redraws the axes with the thin pen.
    Picture1->setDrawWidth(2);
    // Y1 runs about H / 6, Y2 about 5 H / 6, and the sum about H / 2 between the two envelope
    // dots. Heights above an axis are subtracted because y grows downwards.
    Picture1->PSet(x, H / 6 - w.y1, farbe);
    Picture1->PSet(x, 5 * H / 6 - w.y2, farbe);
    Picture1->PSet(x, H / 2 - w.y2 - w.y1, farbe);
    Picture1->PSet(x, H / 2 - w.e, farbe);
    Picture1->PSet(x, H / 2 + w.e, farbe);
  }
}

// With Zeit back at -1 the next press starts again at tau = 0 and passes through the
// first-snapshot branch. Farbe is not reset and simply runs on.
void frmGruppengeschwindigkeit::cmdZurueck_Click() {
  Zeit = -1;
  Label2->setCaption(QString());
  Hide();
}

// Leaves Zeit and Farbe alone, so the next press carries on in time on an empty picture. A
// snapshot being drawn goes on from its current x.
void frmGruppengeschwindigkeit::Picture1_Click() {
  Picture1->Cls();
  Achsen();
}
void frmGruppengeschwindigkeit::Label3_Click() { Picture1_Click(); }

// Three axes that share the height evenly: H = 6000 puts them at 1000, 3000 and 5000.
void frmGruppengeschwindigkeit::Achsen() {
  const double W = double(Bildbreite), H = double(Bildhoehe);
  Picture1->setDrawWidth(1);
  Picture1->Line(0, H / 6, W, H / 6, Palettenfarbe(0));
  Picture1->Line(0, H / 2, W, H / 2, Palettenfarbe(0));
  Picture1->Line(0, 5 * H / 6, W, 5 * H / 6, Palettenfarbe(0));
}

}  // namespace Divuru
