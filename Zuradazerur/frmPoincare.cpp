/*
 * Walks the user through a staged drawing of phase-plane orbits and helices, one stage per button
 * press. Form_Load places the controls and ends in Init, which sets the stage to 0; cmdStart_Click
 * advances the stage, cmdWdh_Click repeats it, and both hand over to Ausfuehren, which maps the
 * stage to a sequence of drawing procedures. These work through members they share: the point
 * counter, the current displacement and momentum, the marker colour, and the text cursor and pen
 * width of the two pictures. Each picture position comes from a Poincare::Geometrie built from the
 * sizes read back in Form_Load, so nothing can be drawn sensibly before that has run.
 */
#include "frmPoincare.h"

#include <algorithm>

#include "Bildkappe.h"
#include "Farben.h"
#include "Schrift.h"
#include "Textpanel.h"
#include "Schriftanpassung.h"
#include "Titel.h"
#include "Verzoegerungsbalken.h"
#include "Bildgroesse.h"

namespace Zuradazerur {

namespace {
// Stages run from 1 to this value, 0 meaning that nothing has been drawn yet. A new stage needs a
// case in Ausfuehren and a text in Ansagen as well.
constexpr std::int16_t LetzteStufe = 6;

// Picture1's share of the screen: 0.8 of the width, 0.68 of the height.
constexpr double Breitenanteil = 0.8, Hoehenanteil = 0.68;

// The step descriptions' designed font.
QFont Fett975() { return Schrift(QStringLiteral("MS Sans Serif"), 9.75, true); }
}  // namespace

// Creates the controls with their fonts, colours and fixed sizes; positions that depend on the
// screen follow in Form_Load. Picture2 and the labels 2, 3, 4, 5 and 7 are children of Picture1,
// so their coordinates count from its corner and they stay hidden as long as it is.
frmPoincare::frmPoincare() {
  setCaption(QStringLiteral("Poincare"));
  const QFont fett975 = Fett975();
  const QFont fett12 = Schrift(QStringLiteral("MS Sans Serif"), 12, true);

  Label1 = RoterTitel(this, QString(), 24, 8295, 495);
  Label6 = new Bezeichnung(this);
  Label6->setSchrift(fett12);
  Label6->setForeColor(Qt::blue);
  Label6->setAlignment(Bezeichnung::Mitte);
  Label6->setWordWrap(true);

  Picture1 = new Zeichenflaeche(this);
  Picture1->setBackColor(Qt::white);
  Picture2 = new Zeichenflaeche(Picture1);
  Picture2->setBackColor(Qt::white);

  Label2 = new Bezeichnung(Picture1);
  Label2->setSchrift(fett975);
  Label7 = new Bezeichnung(Picture1, QString(), 1215, 375);
  Label7->setSchrift(fett975);
  for (Bezeichnung* l : {Label2, Label7}) {
    l->setForeColor(Qt::blue);
    l->setBackColor(Qt::white);
    l->setAlignment(Bezeichnung::Mitte);
  }
  Label3 = new Bezeichnung(Picture1, QString(), 375, 375);
  Label4 = new Bezeichnung(Picture1, QString(), 255, 375);
  Label5 = new Bezeichnung(Picture1, QString(), 495, 375);
  for (Bezeichnung* l : {Label3, Label4, Label5}) {
    l->setSchrift(fett12);
    l->setForeColor(Qt::blue);
    l->setBackColor(Qt::white);
    l->setVisible(false);
  }

  cmdStart = new Schaltflaeche(this, QStringLiteral("&Start"), 1335, 495);
  cmdWdh = new Schaltflaeche(this, QStringLiteral("W&dh"), 1335, 495);
  cmdZurueck = new Schaltflaeche(this, QStringLiteral("&Zurück"), 1455, 495);
  HScrollVerzoegerung = new HBildlaufleiste(this, 0, 1000, 193, 1, 10);
  HScrollVerzoegerung->Move(0, 0, 1815, 255);
  lblVerzoegerung = new Bezeichnung(this, QStringLiteral("Verzögerung: 200"), 2295, 255);

  verbinde(cmdStart, &Schaltflaeche::Click, &frmPoincare::cmdStart_Click);
  verbinde(cmdWdh, &Schaltflaeche::Click, &frmPoincare::cmdWdh_Click);
  verbinde(cmdZurueck, &Schaltflaeche::Click, &frmPoincare::cmdZurueck_Click);
  verbinde(HScrollVerzoegerung, &Bildlaufleiste::Change, &frmPoincare::HScrollVerzoegerung_Change);
}

void frmPoincare::Form_Load() {
  Bildschirmlayout();
  const double W = double(SW), H = double(SH);
  Zentriert(Label1, 0.04 * H);
  Label6->Move(0.2 * W, 0.2 * H, 0.6 * W, 0.6 * H);
  // The planes are squares sized by the picture's width: beyond the 4:3 screen
  // the width is held at its 4:3 share of the height, centred as at 4:3.
  const Bildkappe k = Bildkappe::Fuer(W, H, Breitenanteil);
  // The picture must have its final size before it is read back, because everything inside it is
  // placed by fractions of W1 and H1.
  Picture1->Move((W - k.Seite) / 2, 0.12 * H, k.Seite, Hoehenanteil * H);
  BildgroesseLesen(*Picture1, Bildbreite, Bildhoehe);
  const double W1 = Bildbreite, H1 = Bildhoehe;
  Picture2->Move(0.6 * W1, 0.12 * H1, k.X(0.3 * W), 0.2 * H);
  BildgroesseLesen(*Picture2, Bildbreite2, Bildhoehe2);
  // The left edge is written as right edge minus width: with W1 = 10000 the label runs from 5800
  // to 9800. Label7 below is set the same way.
  Label2->Move(0.98 * W1 - 0.4 * W1, 0.65 * H1, 0.4 * W1, 0.3 * H1);
  Label3->Move(0.49 * W1, 0.675 * H1);
  Label4->Move(0.195 * W1, 0.04 * H1);
  Label5->Move(0.502 * W1, 0.155 * H1);
  Label7->Move(0.984 * W1 - 0.4 * W1, 0.43 * H1, 0.4 * W1, Label7->Height());
  Platziere(cmdStart, 0.035 * W, 0.82 * H);
  Platziere(cmdWdh, 0.19 * W, 0.82 * H);
  RechtsBuendig(cmdZurueck, 0.965 * W, 0.82 * H);
  RechtsBuendig(HScrollVerzoegerung, 0.54 * W, 0.84 * H);
  Platziere(lblVerzoegerung, 0.58 * W, 0.84 * H);

  Label1->setCaption(QStringLiteral("Poincaré-Punkte"));
  Label6->setCaption(QStringLiteral(
      "Für die Untersuchung komplexer Schwingungen\r\n"
      "verwendet man die Methode der Poincaré-Punkte.\r\n"
      "Das sind stroboskopische Momentaufnahmen\r\n"
      "der Schwingung im Phasenraum.\r\n"
      "\r\n"
      "Zuerst wird eine einfache harmonische\r\n"
      "Schwingung untersucht, danach eine Schwingung,\r\n"
      "die zusätzlich einen Beitrag\r\n"
      "mit der halben Frequenz enthält."));
  Schriftanpassung::Anpassen(*Label6, Label6->font());
  Label7->setCaption(QStringLiteral("Zeitfunktion"));
  Ansagen = {
      QStringLiteral("Bahn eines harmonischen\r\nOszillators im Phasenraum\r\nmit Periode T"),
      QStringLiteral("dasselbe zeitlich\r\nauseinandergezogen"),
      QStringLiteral("5 Ebenen im Abstand\r\nder Periode T"),
      QStringLiteral("Die Punkte, in denen die\r\nEllipsenbahn die Ebenen\r\n"
                     "durchstößt, sind deckungsgleich:\r\nes gibt nur einen Poincaré-Punkt."),
      QStringLiteral("Jetzt wird die Überlagerung\r\nder harmonischen Schwingung\r\n"
                     "mit einer Schwingung\r\nhalber Frequenz betrachtet."),
      QStringLiteral("Jetzt alternieren die Durchstoßpunkte:\r\nes gibt 2 verschiedene Poincaré-Punkte."),
  };
  Init();
}

// Back to the state before the first step: pictures cleared and hidden, so that the introduction
// in Label6 has the form to itself.
void frmPoincare::Init() {
  Picture1->setVisible(false);
  Picture2->setVisible(false);
  Picture1->Cls();
  Picture2->Cls();
  Label5->setVisible(false);
  Verzoegerung = 200;
  Stufe = 0;
}

// "&Start" and "W&dh" do nothing while a step is drawn: a nested step would
// run on the shared point counter.
void frmPoincare::cmdStart_Click() {
  Laeufe.Starte(Laufsteuerung::Ignorieren, [this] {
    // At the last step the sum 7 is cut back to 6, so a further press draws step 6 again instead
    // of running past the texts and cases.
    Stufe = std::min<std::int16_t>(Stufe + 1, LetzteStufe);
    // Reached with 1 only on the way up from 0, since a restart by "W&dh" sets 1 itself and the
    // next press here then gives 2.
    if (Stufe == 1) Textpanel::Verberge(*Label6, Picture1);
    Ausfuehren();
  });
}

// Draws the current step once more, or starts over with step 1 after the last one. Before the
// first start the step is 0, for which Ausfuehren draws nothing.
void frmPoincare::cmdWdh_Click() {
  Laeufe.Starte(Laufsteuerung::Ignorieren, [this] {
    // Achsen_1 leaves Picture1 uncleared in step 4 and clears Picture2 in step 5 alone, so a
    // repeat of step 4 or step 1 has to do that clearing here.
    if (Stufe == 4) Picture1->Cls();
    if (Stufe == 1) Picture2->Cls();
    if (Stufe == LetzteStufe) {
      Stufe = 1;
      Picture1->Cls();
      Picture2->Cls();
      // Achsen_1 shows the labels 3 and 4 again; "t" stays hidden until Achsen_2 draws the time
      // axis in step 2.
      for (Bezeichnung* l : {Label3, Label4, Label5}) l->setVisible(false);
    }
    Ausfuehren();
  });
}

void frmPoincare::cmdZurueck_Click() { Unload(); }

void frmPoincare::HScrollVerzoegerung_Change() {
  // The drawing loops read Verzoegerung anew at each point, so a change made during a step counts
  // from the next point on.
  Verzoegerung = std::int16_t(Verzoegerungsbalken::Uebernehmen(*HScrollVerzoegerung, *lblVerzoegerung, 100, 1));
}

// Each procedure returns early once the form is unloaded; the next one then
// is not started.
void frmPoincare::Ausfuehren() {
  const auto nacheinander = [this](std::initializer_list<void (frmPoincare::*)()> schritte) {
    for (auto p : schritte) {
      if (!Laeufe.DarfWeiter()) return;
      (this->*p)();
    }
  };
  switch (Stufe) {
    case 1:
      nacheinander({&frmPoincare::Achsen_1, &frmPoincare::Ellipse});
      // The caption is touched only if the form still stands after the two procedures, which may
      // have been cut short by an unload.
      if (Laeufe.DarfWeiter()) cmdStart->setCaption(QStringLiteral("&Weiter"));
      break;
    case 2: nacheinander({&frmPoincare::Achsen_1, &frmPoincare::Achsen_2, &frmPoincare::Schraube}); break;
    case 3: nacheinander({&frmPoincare::Achsen_1, &frmPoincare::Achsen_2, &frmPoincare::Ebenen}); break;
    case 4:
      // Ebenen comes before Schraube so that the black squares are already there when Marke
      // redraws each one in its own colour.
      nacheinander({&frmPoincare::Achsen_1, &frmPoincare::Achsen_2, &frmPoincare::Ebenen,
                    &frmPoincare::Schraube});
      break;
    case 5: nacheinander({&frmPoincare::Achsen_1, &frmPoincare::DoppelEllipse}); break;
    case 6:
      nacheinander({&frmPoincare::Achsen_1, &frmPoincare::Achsen_2, &frmPoincare::Ebenen,
                    &frmPoincare::DoppelSchraube});
      break;
    default: break;
  }
}

Poincare::Geometrie frmPoincare::Geometrie() const {
  return {Bildbreite, Bildhoehe, Bildbreite2, Bildhoehe2};
}

// Continues from the text cursor, so the caller must set the cursor to the start of the curve
// first, and anything drawn in between must put it back.
void frmPoincare::LinieZu(Poincare::Versatz v) {
  const Poincare::Punkt q = Geometrie().Bildpunkt(v);
  Picture1->LineTo(q.x, q.y, Palettenfarbe(3));
}

void frmPoincare::Achsen_1() {
  const Poincare::Geometrie g = Geometrie();
  // Step 4 draws its helix into the picture left by step 3; the other steps begin on an empty one.
  if (Stufe != 4) Picture1->Cls();
  if (Stufe == 5) {
    Picture2->Cls();
    Label5->setVisible(false);
  }
  if (Stufe == 1) Picture2->setVisible(true);
  Picture1->setDrawWidth(2);
  Picture2->setDrawWidth(1);
  // Steps count from 1 and the texts from 0: step 6 takes entry 5, the last.
  Ansage(Stufe - 1);
  for (Bezeichnung* l : {Label2, Label3, Label4}) l->setVisible(true);
  const Poincare::Punkt O = g.Ursprung();
  Picture1->Line(O.x, O.y, 0.48 * Bildbreite, O.y, Palettenfarbe(0));
  Picture1->Line(O.x, O.y, O.x, 0.1 * Bildhoehe, Palettenfarbe(0));
  Label3->setCaption(QStringLiteral("x"));
  Label4->setCaption(QStringLiteral("p"));
  if (!warten(Verzoegerung)) return;
  Picture2->Line(0, Bildhoehe2 / 2, Bildbreite2, Bildhoehe2 / 2, Palettenfarbe(0));
}

void frmPoincare::Achsen_2() {
  const Poincare::Geometrie g = Geometrie();
  ZeitachseX = g.ZeitachseX();
  ZeitachseY = g.ZeitachseY();
  Label5->setCaption(QStringLiteral("t"));
  Label5->setVisible(true);
  if (!Laeufe.Weiter()) return;
  Picture1->setDrawWidth(2);
  // The axis ends where the mapping puts the last point, the same mapping Rechteck uses for its
  // centres, so the planes sit on this line.
  const Poincare::Punkt O = g.Ursprung(), Ende = g.Zeitachse(Poincare::LetzterPunkt);
  Picture1->Line(O.x, O.y, Ende.x, Ende.y, Palettenfarbe(0));
}

void frmPoincare::Ellipse() { Bahn(false, 1, 0.8f); }

void frmPoincare::DoppelEllipse() { Bahn(true, 1.18f, 0.7f); }

// Draws the orbit in Picture1 and the displacement over time in Picture2 point by point.
// Startfaktor sets the height of the cursor above the origin before the first line, in units of
// the radius: a radius of 500 and 1.18 start it 590 above. Zeitfaktor scales the displacement for
// the time function only.
void frmPoincare::Bahn(bool halbeFrequenz, float Startfaktor, float Zeitfaktor) {
  const Poincare::Geometrie g = Geometrie();
  Radius = g.Bahnradius();
  Picture1->setDrawWidth(2);
  Picture2->setDrawWidth(2);
  const Poincare::Punkt O = g.Ursprung();
  Picture1->setCurrentX(O.x);
  Picture1->setCurrentY(O.y - Startfaktor * Radius);
  Picture2->setCurrentX(0);
  Picture2->setCurrentY(Bildhoehe2 / 2);
  for (Punktzaehler = 0; Punktzaehler <= Poincare::LetzterPunkt; ++Punktzaehler) {
    if (!Laeufe.Weiter()) return;
    Phase = Poincare::Phase(Punktzaehler);
    const Poincare::Versatz v = Poincare::Bahn(Phase, Radius, halbeFrequenz);
    Xwert = v.X;
    Pwert = v.P;
    LinieZu(v);
    // The pause lies between the two lines, so the time function follows the orbit by one delay.
    if (!warten(Verzoegerung)) return;
    const Poincare::Punkt z = g.Zeitfunktion(Punktzaehler, Zeitfaktor * Xwert);
    Picture2->LineTo(z.x, z.y, Palettenfarbe(3));
  }
}

void frmPoincare::Schraube() { Spirale(false); }

void frmPoincare::DoppelSchraube() { Spirale(true); }

void frmPoincare::Spirale(bool halbeFrequenz) {
  const Poincare::Geometrie g = Geometrie();
  Picture1->setDrawWidth(2);
  const Poincare::Punkt O = g.Ursprung();
  Picture1->setCurrentX(O.x);
  Picture1->setCurrentY(O.y - g.Bahnradius());
  // Marke raises the colour before using it, so the first plane gets 9 and five planes run from 9
  // to 13.
  Markenfarbe = 8;
  // The harmonic helix is marked from the step with the planes on; the other at every plane.
  const bool markieren = halbeFrequenz || Stufe > 2;
  for (Punktzaehler = 0; Punktzaehler <= Poincare::LetzterPunkt; ++Punktzaehler) {
    Phase = Poincare::Phase(Punktzaehler);
    Radius = g.Schraubenradius(Punktzaehler);
    const Poincare::Versatz v = g.Schraube(Punktzaehler, halbeFrequenz);
    Xwert = v.X;
    Pwert = v.P;
    LinieZu(v);
    // Must follow the assignments above, as Marke takes its place from Xwert, Pwert and
    // Punktzaehler.
    if (markieren && Poincare::IstEbene(Punktzaehler)) Marke();
    if (!warten(Verzoegerung)) return;
  }
}

void frmPoincare::Ebenen() {
  const Poincare::Geometrie g = Geometrie();
  Markenfarbe = 0;
  for (Punktzaehler = 0; Punktzaehler <= Poincare::LetzterPunkt; ++Punktzaehler) {
    if (Poincare::IstEbene(Punktzaehler)) {
      Radius = g.Ebenenradius(Punktzaehler);
      Rechteck(Radius, Punktzaehler, Markenfarbe);
    }
    // The wait also runs for points without a plane, which spaces the squares out in time. The
    // division is an integer one: 200 gives 2, and values below 100 give 0.
    if (!warten(Verzoegerung / 100)) return;
  }
}

// A square of side 2r around point n of the time axis: centre (3000, 2000) and r = 500 give the
// corners (2500, 2500) and (3500, 1500). It leaves the pen at width 1, which Marke sets back to 2.
void frmPoincare::Rechteck(float r, std::int16_t n, std::uint8_t farbe) {
  const Poincare::Punkt c = Geometrie().Zeitachse(n);
  Picture1->setDrawWidth(1);
  Picture1->Box(c.x - r, c.y + r, c.x + r, c.y - r, Palettenfarbe(farbe));
}

// Marks where the helix pierces the current plane: a small circle, the plane's square in the same
// colour and a vertical line at the matching time in Picture2.
void frmPoincare::Marke() {
  const Poincare::Geometrie g = Geometrie();
  Markenfarbe = Markenfarbe + 1;
  const Poincare::Punkt m = g.Bildpunkt({Xwert, Pwert});
  Picture1->setDrawWidth(2);
  Picture1->Circle(m.x, m.y, 40, Palettenfarbe(Markenfarbe));
  Radius = g.Ebenenradius(Punktzaehler);
  Rechteck(Radius, Punktzaehler, Markenfarbe);
  Picture1->setDrawWidth(2);
  // Back to the piercing point, from which the next LinieZu continues the helix; otherwise its
  // next line could start at the circle or the square.
  Picture1->setCurrentX(m.x);
  Picture1->setCurrentY(m.y);
  const double x = g.Zeitfunktion(Punktzaehler, 0).x;
  Picture2->Line(x, 0, x, Bildhoehe2, Palettenfarbe(Markenfarbe));
}

void frmPoincare::Ansage(std::int16_t n) {
  Label2->setCaption(Ansagen.at(n));
  // The fit starts from the designed font each time, not from the one the previous text was left
  // with, so a size reduced for a long text does not carry over to a shorter one.
  Schriftanpassung::Anpassen(*Label2, Fett975());
}

}  // namespace Zuradazerur
