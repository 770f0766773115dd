/*
 * Plots the light intensity behind parallel slits as a curve, with six scroll bars for the
 * physical values. The bar handlers turn a position into a field, two of them only if the slit
 * stays narrower than the spacing, and have Beschriften rewrite the captions; a new curve starts
 * only at a button press. Both plot buttons go through Laeufe into Plotten, which asks Weiter
 * after each column and gives up when it returns false. Form_Load scales the picture before it
 * sets Bildpunkte, since the column count is read from that scale.
 */
#include "Rovodi.h"

#include <algorithm>
#include <utility>

#include "Beugung.h"
#include "Erklaerungstext.h"
#include "Ereignisse.h"
#include "Farben.h"
#include "Schrift.h"
#include "Titel.h"
#include "Zahlanzeige.h"
#include "Zahlen.h"

namespace Rovodi {
namespace {
// Built on call, because a QFont needs the application object that main creates first.
QFont Normal() { return Schrift(QStringLiteral("MS Sans Serif"), 9.75); }
const QString CRLF = QStringLiteral("\r\n");
constexpr double Leistenbreite = 2415, Leistenhoehe = 255;
}  // namespace

Rovodi::Rovodi() {
  setCaption(QStringLiteral("Fraunhofer-Beugung an parallelen Rovodin"));
  Label1 = RoterTitel(this, QStringLiteral("Fraunhofer-Beugung an Rovodin"));
  Picture1 = new Zeichenflaeche(this);

  // The bars stand at the start values; set before the handlers are connected.
  HScrollLambda = new HBildlaufleiste(this, 1000, 10000, 6328, 1, 10);
  // The lower end of 1 keeps the divisions by n in Intensitaet defined.
  HScrollAnzahl = new HBildlaufleiste(this, 1, 20, 3, 1, 1);
  HScrollGitterkonstante = new HBildlaufleiste(this, 1, 100, 10, 1, 10);
  HScrollSpaltbreite = new HBildlaufleiste(this, 1, 100, 5, 1, 10);
  HScrollAbstand = new HBildlaufleiste(this, 1, 100, 20, 1, 10);
  HScrollBreite = new HBildlaufleiste(this, 1, 50, 10, 1, 10);
  LabelLambda = new Bezeichnung(this);
  Label2 = new Bezeichnung(this);
  Label3 = new Bezeichnung(this);
  Label4 = new Bezeichnung(this);
  Label5 = new Bezeichnung(this);
  Label6 = new Bezeichnung(this);
  for (Bezeichnung* l : {LabelLambda, Label2, Label3, Label4, Label5, Label6}) {
    l->setSchrift(Normal());
    l->Move(0, 0, Leistenbreite, 2 * Leistenhoehe + 60);
  }
  Label7 = new Bezeichnung(this, QStringLiteral("Anklicken löscht das Bild"), 2895, 255);
  Label7->setSchrift(Normal());
  Label7->setForeColor(RGBFarbe(255, 0, 255));
  Label7->setAlignment(Bezeichnung::Mitte);

  cmdZeichnen = new Schaltflaeche(this, QStringLiteral("&Beugungsbild"), 1935, 495);
  cmdHuellkurve = new Schaltflaeche(this, QStringLiteral("&Hüllkurve"), 1935, 495);
  cmdEnde = new Schaltflaeche(this, QStringLiteral("&Ende"), 1935, 495);
  for (Schaltflaeche* k : {cmdZeichnen, cmdHuellkurve, cmdEnde}) k->setSchrift(Normal());

  verbinde(cmdZeichnen, &Schaltflaeche::Click, &Rovodi::cmdZeichnen_Click);
  verbinde(cmdHuellkurve, &Schaltflaeche::Click, &Rovodi::cmdHuellkurve_Click);
  verbinde(cmdEnde, &Schaltflaeche::Click, &Rovodi::cmdEnde_Click);
  verbinde(Picture1, &Zeichenflaeche::Click, &Rovodi::Picture1_Click);
  verbinde(Label7, &Bezeichnung::Click, &Rovodi::Label7_Click);
  verbinde(HScrollLambda, &Bildlaufleiste::Change, &Rovodi::HScrollLambda_Change);
  verbinde(HScrollAnzahl, &Bildlaufleiste::Change, &Rovodi::HScrollAnzahl_Change);
  verbinde(HScrollGitterkonstante, &Bildlaufleiste::Change, &Rovodi::HScrollGitterkonstante_Change);
  verbinde(HScrollSpaltbreite, &Bildlaufleiste::Change, &Rovodi::HScrollSpaltbreite_Change);
  verbinde(HScrollAbstand, &Bildlaufleiste::Change, &Rovodi::HScrollAbstand_Change);
  verbinde(HScrollBreite, &Bildlaufleiste::Change, &Rovodi::HScrollBreite_Change);
}

void Rovodi::Form_Load() {
  Bildschirmlayout();
  // These repeat the bars' starting positions in physical units: 6328 / 10 nm, 10 / 100 mm, 5 /
  // 100 mm, 20 / 10 m. A start value has to be changed in both places, or bar and caption disagree
  // until the bar is moved.
  Divurulaenge = 632.8f;
  Spaltzahl = 3;
  Gitterkonstante = 0.1f;
  Spaltbreite = 0.05f;
  Abstand = 2;
  Ausschnittbreite = 10;
  Picture1->Move(0.98 * SW - 0.8 * SW, 0.15 * SH, 0.8 * SW, 0.6 * SH);
  Picture1->Scale(0, 0, 1000, 640);
  // The buttons as designed, narrower where the room between them is short.
  for (Schaltflaeche* k : {cmdZeichnen, cmdHuellkurve, cmdEnde})
    k->Move(0, 0, std::min(1935.0, 0.15 * SW), k->Height());
  Platziere(cmdZeichnen, Picture1->Left(), 0.83 * SH);
  RechtsBuendig(cmdHuellkurve, 0.5 * SW, 0.83 * SH);
  RechtsBuendig(cmdEnde, 0.98 * SW, 0.83 * SH);
  Zentriert(Label1, 0.05 * SH);
  // The left column: each bar with its label below it, as wide as the room
  // beside the picture allows.
  const double breite = std::min(Leistenbreite, 0.15 * SW);
  const std::pair<HBildlaufleiste*, double> leisten[] = {{HScrollLambda, 0.16},         {HScrollAnzahl, 0.28},
                                                         {HScrollGitterkonstante, 0.4}, {HScrollSpaltbreite, 0.52},
                                                         {HScrollAbstand, 0.64},        {HScrollBreite, 0.76}};
  const std::pair<Bezeichnung*, double> beschriftungen[] = {{LabelLambda, 0.2}, {Label2, 0.32}, {Label3, 0.44},
                                                            {Label4, 0.56},     {Label5, 0.68}, {Label6, 0.8}};
  for (const auto& [l, oben] : leisten) l->Move(0.02 * SW, oben * SH, breite, l->Height());
  for (const auto& [l, oben] : beschriftungen) l->Move(0.02 * SW, oben * SH, breite, l->Height());
  Platziere(Label7, 0.55 * SW, 0.78 * SH);
  // Must follow Scale: with a width of 1000 units one column is one unit, and the column number
  // serves directly as the x coordinate in Plotten.
  Bildpunkte = std::int16_t(Zahl::Ganzzahl(Picture1->ScaleWidth()));
  Beschriften();
}

// Reads the fields and not the bars, so after a refused value the captions show what is really
// used for plotting.
void Rovodi::Beschriften() {
  LabelLambda->setCaption(QStringLiteral("Divurulänge:") + CRLF + Zahlanzeige::Text(Divurulaenge) +
                          QStringLiteral(" nm"));
  Label2->setCaption(QStringLiteral("Anzahl der Rovodi: ") + CRLF + Zahlanzeige::Text(int(Spaltzahl)));
  Label3->setCaption(QStringLiteral("Gitterkonstante:") + CRLF + Zahlanzeige::Text(Gitterkonstante) +
                     QStringLiteral(" mm"));
  Label4->setCaption(QStringLiteral("Spaltbreite:") + CRLF + Zahlanzeige::Text(Spaltbreite) + QStringLiteral(" mm"));
  Label5->setCaption(QStringLiteral("Abstand Spalt-Bild:") + CRLF + Zahlanzeige::Text(Abstand) + QStringLiteral(" m"));
  Label6->setCaption(QStringLiteral("Bildbreite:") + CRLF + Zahlanzeige::Text(Ausschnittbreite) +
                     QStringLiteral(" cm"));
}

// A press of either plot button during a plot is ignored: the running curve
// is finished first.
void Rovodi::cmdZeichnen_Click() {
  Laeufe.Starte(Laufsteuerung::Ignorieren, [this] { Plotten(Spaltzahl, 12); });
}

void Rovodi::cmdHuellkurve_Click() {
  Laeufe.Starte(Laufsteuerung::Ignorieren, [this] {
    // With n = 1 the grating factor is 1 and the single-slit curve remains. Plotten keeps a
    // reference to n, and eins lives as long as that call.
    const std::int16_t eins = 1;
    Plotten(eins, 2);
  });
}

void Rovodi::cmdEnde_Click() { Programmende(); }
void Rovodi::Picture1_Click() { KlickLoescht(*Picture1); }
void Rovodi::Label7_Click() { KlickLoescht(*Picture1); }

// Wavelength, distance and picture width are turned into locals once, so moving those bars affects
// the next curve only. Spaltbreite, Gitterkonstante and n are read again in Hoehe, so those bars
// change the running curve from the current column on. Passing Spaltzahl by reference is what
// makes n follow its bar.
void Rovodi::Plotten(const std::int16_t& n, int c) {
  Picture1->setDrawWidth(2);
  const float Lmm = 1000 * Abstand;
  const float Wmm = 10 * Ausschnittbreite;
  const float k = Wellenzahl(Divurulaenge);
  const QColor farbe = Palettenfarbe(c);
  // y grows downwards, so intensity 0 lies at 600 and the maximum of 500 at 100. At the start
  // values the first side maxima lie about 12.7 mm from the centre, 127 columns of 0.1 mm.
  const auto Hoehe = [&](float x) { return 600 - Intensitaet(x, Lmm, k, Spaltbreite, Gitterkonstante, n); };
  // The curve keeps its own last point, so that a clear during the plot
  // lets it go on from the current column.
  double vorX = 0, vorY = Hoehe(-Wmm / 2);
  const auto Spalte = [&] {
    const float y = Hoehe(Spaltenort(Bildpunkt, Wmm, Bildpunkte));
    Picture1->Line(vorX, vorY, Bildpunkt, y, farbe);
    vorX = Bildpunkt;
    vorY = y;
    return Laeufe.Weiter();
  };
  // For 1000 columns h is 499 and the second loop starts at 501.
  const std::int16_t h = std::int16_t(Zahl::Ganzzahl(Bildpunkte / 2.0 - 1));
  for (Bildpunkt = 0; Bildpunkt <= h; ++Bildpunkt)
    if (!Spalte()) return;
  // The centre column is skipped: the line runs from its left to its right neighbour.
  for (Bildpunkt = std::int16_t(Zahl::Ganzzahl(Bildpunkte / 2.0 + 1)); Bildpunkt <= Bildpunkte; ++Bildpunkt)
    if (!Spalte()) return;
}

void Rovodi::HScrollLambda_Change() {
  Divurulaenge = float(HScrollLambda->Value()) / 10;
  Beschriften();
}

void Rovodi::HScrollAnzahl_Change() {
  Spaltzahl = std::int16_t(HScrollAnzahl->Value());
  Beschriften();
}

// The slits must stay narrower than their spacing: a value that would break
// 1.1 b < g (or b < 0.9 g) is refused, and the bar keeps its new position.
void Rovodi::HScrollGitterkonstante_Change() {
  const double kandidat = HScrollGitterkonstante->Value() / 100.0;
  // With b = 0.05 the limit is 0.055: position 6 gives 0.06 and is taken, 5 is refused. A refused
  // position is not tried again when the other bar moves later.
  if (1.1 * double(Spaltbreite) < kandidat) Gitterkonstante = float(kandidat);
  Beschriften();
}

void Rovodi::HScrollSpaltbreite_Change() {
  const double kandidat = HScrollSpaltbreite->Value() / 100.0;
  // With g = 0.1, position 8 gives 0.08 and is taken, 10 gives 0.1 and is refused. For wider slits
  // the spacing has to be raised first.
  if (0.9 * double(Gitterkonstante) > kandidat) Spaltbreite = float(kandidat);
  Beschriften();
}

void Rovodi::HScrollAbstand_Change() {
  Abstand = float(HScrollAbstand->Value()) / 10;
  Beschriften();
}

void Rovodi::HScrollBreite_Change() {
  Ausschnittbreite = float(HScrollBreite->Value());
  Beschriften();
}

}  // namespace Rovodi
