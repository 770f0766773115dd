/*
 * Animates a rod pendulum through a series of ever harder pushes and plots angle against angular
 * velocity beside it. cmdStart_Click controls the course: it clears both pictures, then calls
 * Achsen, Schwingung and, if the form still exists, Perioden. Schwingung advances a
 * Stabpendel::Pendel step by step, draws each state in both pictures and collects the text that
 * Perioden shows. The pen widths set in Achsen stay in force for the whole animation, so Achsen
 * has to come first.
 */
#include "frmStabpendel.h"

#include "Bildkappe.h"
#include "Dienste.h"
#include "Ereignisse.h"
#include "Farben.h"
#include "Schrift.h"
#include "Textpanel.h"
#include "Schriftanpassung.h"
#include "Titel.h"
#include "Verzoegerungsbalken.h"
#include "Zahlanzeige.h"
#include "Bildgroesse.h"

namespace Zuradazerur {

namespace {
// Each picture's side is this share of the screen width.
constexpr double Seitenanteil = 0.46;
}  // namespace

frmStabpendel::frmStabpendel() {
  const QFont fett975 = Schrift(QStringLiteral("MS Sans Serif"), 9.75, true);
  Label1 = RoterTitel(this, QStringLiteral("Stabpendel und Phasenraum"), 24, 8295, 495);
  Label2 = new Bezeichnung(this);
  Label2->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), 12, true));
  Label2->setForeColor(Qt::blue);
  Label2->setAlignment(Bezeichnung::Mitte);
  Label2->setWordWrap(true);

  // White pictures: the rod is erased by drawing it again in white.
  Picture1 = new Zeichenflaeche(this);
  Picture1->setBackColor(Qt::white);
  Picture2 = new Zeichenflaeche(this);
  Picture2->setBackColor(Qt::white);

  Label3 = new Bezeichnung(Picture1, QStringLiteral("Geschwindigkeit"), 1695, 255);
  Label3->setBackColor(Qt::white);
  Label4 = new Bezeichnung(Picture1, QStringLiteral("Winkel"), 1215, 255);
  Label5 = new Bezeichnung(Picture1, QStringLiteral("Phasenraum"), 1935, 255);
  Label6 = new Bezeichnung(Picture2, QStringLiteral("Ortsraum"), 1695, 375);
  for (Bezeichnung* l : {Label5, Label6}) {
    l->setForeColor(Qt::red);
    l->setBackColor(Qt::white);
  }
  // Lies inside Picture2, over the area in which the rod moves.
  Label7 = new Bezeichnung(Picture2, QString(), 3255, 2415);
  Label7->setBackColor(Qt::white);
  for (Bezeichnung* l : {Label3, Label4, Label5, Label6, Label7}) l->setSchrift(fett975);
  // Until the list is shown, the empty white label would hide the rod's path.
  Label7->setVisible(false);

  cmdStart = new Schaltflaeche(this, QStringLiteral("&Start"), 1455, 495);
  cmdZurueck = new Schaltflaeche(this, QStringLiteral("&Zurück"), 1455, 495);
  HScrollVerzoegerung = new HBildlaufleiste(this, 0, 1000, 193, 10, 100);
  HScrollVerzoegerung->Move(0, 0, 1815, 255);
  lblVerzoegerung = new Bezeichnung(this, QStringLiteral("Verzögerung: 200"), 2415, 255);

  verbinde(cmdStart, &Schaltflaeche::Click, &frmStabpendel::cmdStart_Click);
  verbinde(cmdZurueck, &Schaltflaeche::Click, &frmStabpendel::cmdZurueck_Click);
  verbinde(HScrollVerzoegerung, &Bildlaufleiste::Change, &frmStabpendel::HScrollVerzoegerung_Change);
}

void frmStabpendel::Form_Load() {
  Bildschirmlayout();
  const double W = double(SW), H = double(SH);
  Label1->setHeight(0.1 * H);
  Zentriert(Label1, 0.05 * H);
  Label2->Move(0.1 * W, 0.2 * H, 0.8 * W, 0.3 * H);
  // Two squares side by side, 0.46 W each on a 4:3 screen; on a wider one
  // held at their 4:3 share of the height and kept together at the centre.
  // The labels inside keep their places relative to the squares.
  const Bildkappe k = Bildkappe::Fuer(W, H, Seitenanteil);
  // The right edge of this square is at 0.495 W and the left edge of the other at 0.505 W, so a
  // gap of 0.01 W remains whatever the side length.
  Picture1->Move(0.495 * W - k.Seite, 0.18 * H, k.Seite, k.Seite);
  Label3->Move(k.X(0.24 * W), 120);
  RechtsBuendig(Label4, k.X(0.48 * W), k.Y(0.315 * H));
  Label5->Move(k.X(0.03 * W), k.Y(0.56 * H));
  Picture2->Move(0.505 * W, 0.18 * H, k.Seite, k.Seite);
  Label6->Move(k.X(0.03 * W), k.Y(0.56 * H));
  Label7->Move(k.X(0.05 * W), k.Y(0.03 * H));
  Platziere(cmdStart, 0.035 * W, 0.82 * H);
  RechtsBuendig(cmdZurueck, 0.965 * W, 0.82 * H);
  RechtsBuendig(HScrollVerzoegerung, 0.48 * W, 0.84 * H);
  Platziere(lblVerzoegerung, 0.52 * W, 0.84 * H);

  Label2->setCaption(QStringLiteral(
      "Ein Stabpendel wird im unteren Ruhepunkt angestoßen.\r\n"
      "Seine Schwingung wird im Orts- und Phasenraum aufgezeichnet.\r\n"
      "\r\n"
      " Im rechten Bild wird das schwingende Stabpendel gezeigt.\r\n"
      "Bei jedem Neudurchgang (Piep) wird das Pendel stärker angestoßen.\r\n"
      "\r\n"
      "Im linken Diagramm wird die Winkelgeschwindigkeit gegen den\r\n"
      "Winkel aufgetragen. Die rot gezeichnete Kurve ist die Separatrix, die die\r\n"
      "Pendelschwingungen von der durchlaufenden Rotation trennt."));
  Schriftanpassung::Anpassen(*Label2, Label2->font());
  // Read after the squares have their final size; axes, rod and phase points are all computed from
  // these values.
  BildgroesseLesen(*Picture1, Bildbreite, Bildhoehe);
  BildgroesseLesen(*Picture2, Bildbreite2, Bildhoehe2);
  Picture1->setVisible(false);
  Picture2->setVisible(false);
  Verzoegerung = 200;
}

// A further "&Start" during the eight runs does nothing.
void frmStabpendel::cmdStart_Click() {
  Laeufe.Starte(Laufsteuerung::Ignorieren, [this] {
    Label2->setVisible(false);
    // Removes the period list of an earlier start, which would cover the rod.
    Textpanel::Verberge(*Label7);
    Label7->setCaption(QString());
    for (Zeichenflaeche* p : {Picture1, Picture2}) {
      p->setVisible(true);
      p->Cls();
    }
    if (!warten(10)) return;
    Picture2->setDrawWidth(4);
    Picture2->Line(Bildbreite2 / 2, Bildhoehe2 / 2, Bildbreite2 / 2, 3 * Bildhoehe2 / 4, Palettenfarbe(9));
    Achsen();
    // A false result means that the run must not go on, so nothing more may be drawn.
    if (!warten(30000)) return;
    Schwingung();
    // Schwingung also returns when it is broken off, and then the list is incomplete and its label
    // may be gone.
    if (Laeufe.DarfWeiter()) Perioden();
  });
}

void frmStabpendel::cmdZurueck_Click() { Unload(); }

// The running animation reads Verzoegerung at every step, so a new value takes effect at once.
void frmStabpendel::HScrollVerzoegerung_Change() {
  Verzoegerung = std::int16_t(Verzoegerungsbalken::Uebernehmen(*HScrollVerzoegerung, *lblVerzoegerung, 100, 1));
  DoEvents();
}

// Draws the axes of the phase plane, which cross at the picture's centre, and the rod at rest. It
// also prepares what follows: Stablaenge for Stab, pen width 4 for the rod and 2 for the phase
// points.
void frmStabpendel::Achsen() {
  Stablaenge = 0.4 * Bildhoehe2;
  Picture1->setDrawWidth(1);
  Picture1->Line(0, Bildhoehe / 2, Bildbreite, Bildhoehe / 2, Palettenfarbe(0));
  Picture1->Line(Bildbreite / 2, 0, Bildbreite / 2, Bildhoehe, Palettenfarbe(0));
  Picture2->setDrawWidth(4);
  // Set only after the thin axes are drawn; Schwingung plots its points without setting a width of
  // its own.
  Picture1->setDrawWidth(2);
  Stab(0, 9);
}

// Draws the rod from the centre of Picture2. Stablaenge must be set beforehand. Erasing works only
// if angle, length and pen width are the same as when the rod was drawn.
void frmStabpendel::Stab(float phi, int Farbe) {
  const Stabpendel::Punkt e = Stabpendel::Stabende(Bildbreite2, Bildhoehe2, Stablaenge, phi);
  Picture2->Line(Bildbreite2 / 2, Bildhoehe2 / 2, e.x, e.y, Palettenfarbe(Farbe));
}

// Performs all runs in turn. Only Picture2 is cleared between them, so the phase curves of all
// runs stay side by side in Picture1 for comparison.
void frmStabpendel::Schwingung() {
  // Begun anew, so that a second start does not add to the old list.
  Periodenliste = QStringLiteral("Perioden: \r\n");
  Stablaenge = 0.4 * Bildbreite2;
  // Declared outside the loop, so the pendulum keeps its state from one run to the next; only the
  // time is set back here, and Anstossen prepares the rest for run i.
  Stabpendel::Pendel p;   // a_prev = 0 before the first run
  for (int i = 1; i <= Stabpendel::Laeufe; ++i) {
    Picture2->Cls();
    Stab(0, 9);
    p.t = 0;
    if (!warten(10000)) return;
    Piep::Piep();
    // The separatrix run gets colour 12, the others 9.
    const int Farbe = i == Stabpendel::Separatrixlauf ? 12 : 9;
    p.Anstossen(i);
    while (!p.Fertig()) {
      if (!Laeufe.Weiter()) return;
      // The old rod must be erased before Schritt changes phi. If phi goes from 0.10 to 0.12,
      // white is drawn at 0.10 and colour 9 at 0.12; in the other order the old rod would remain.
      Stab(p.phi, 15);
      p.Schritt();
      const Stabpendel::Punkt q = Stabpendel::Phasenpunkt(Bildbreite, Bildhoehe, p.phi, p.omega);
      Picture1->PSet(q.x, q.y, Palettenfarbe(Farbe));
      Stab(p.phi, 9);
      if (!Laeufe.Weiter()) return;
      if (!warten(Verzoegerung)) return;
    }
    // Run 6 alone has two digits before the separator: two blanks fewer.
    Periodenliste += Zahlanzeige::Text(i) + QStringLiteral(":  ") +
                     (i == Stabpendel::Separatrixlauf ? QString() : QStringLiteral("  ")) +
                     Zahlanzeige::Abgeschnitten2(p.t) + QStringLiteral(" s\r\n");
  }
  // Leaves the rod hanging at rest, without remains of the last run.
  Picture2->Cls();
  Stab(0, 9);
}

void frmStabpendel::Perioden() { Textpanel::Zeige(*Label7, Periodenliste); }

}  // namespace Zuradazerur
