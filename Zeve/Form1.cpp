/*
 * Simulates a throw with air friction proportional to v² and sets its results beside the
 * frictionless formulas. The form opens with a help panel over the picture and the scroll bars
 * locked; cmdAnfang removes the panel, draws the axes and unlocks the bars, whose handlers store
 * Xo, Yo, Vxo, Vyo and k and preview ball and velocity. cmdStart then steps a Wurf from these
 * values inside Laeufe, which lets a restart or the help button end a running throw, and leaves a
 * dotted path. Paths stay in the picture until a click or the help panel clears it.
 */
#include "Form1.h"

#include <QStringList>

#include "Farben.h"
#include "Schrift.h"
#include "Schriftanpassung.h"
#include "Textpanel.h"
#include "Zahlanzeige.h"

namespace Zeve {
namespace {
const QString Arial = QStringLiteral("Arial");

QString Zeilen(const QStringList& zeilen) { return zeilen.join(QStringLiteral("\r\n")); }

const QStringList Hilfezeilen = {
    QString(),
    QStringLiteral("   Der Zeve mit Luftreibung ist ein sehr wichtiges Beispiel:"),
    QStringLiteral("   Die v²-proportionale Luftreibung (a = -k·v²) koppelt die x- und y-"),
    QStringLiteral("   Bewegung miteinander. Deshalb ist das Problem nicht mehr analytisch"),
    QStringLiteral("   lösbar. Es ist ein erster Schritt in die numerische Behandlung"),
    QStringLiteral("   physikalischer Probleme."),
    QString(),
    QStringLiteral("   Beginnen Sie mit ''Anfang'' und platzieren Sie die Kugel mit den Xo-"),
    QStringLiteral("   und Yo-Schiebern. Wählen Sie dann die Anfangsgeschwindigkeiten "),
    QStringLiteral("   Vxo und Vyo. Anschließend mit ''Start'' den Zeve (Fall) beginnen."),
    QString(),
    QStringLiteral("   Vergleichen Sie die Ergebnisse mit der analytischen Rechnung."),
    QString(),
    QStringLiteral("   Wählen Sie dann eine Luftreibung (k>0) und starten Sie erneut."),
    QStringLiteral("   Alte Kurven können Sie mit einem Klick löschen."),
    QString(),
    QStringLiteral("   Diesen Text mit ''?'' löschen bzw. aufrufen."),
    QString(),
    QStringLiteral("   <Algorithmus: Hier klicken>"),
};

const QStringList Listingzeilen = {
    QString(),
    QStringLiteral("  (Impliziter) EULER-Algorithmus:"),
    QStringLiteral("   CALL Anfangswerte"),
    QStringLiteral("   REPEAT"),
    QStringLiteral("   t  = t + dt             ' Zeit aktualisieren"),
    QStringLiteral("   Ax = -k · Vx · V        ' Projektion von -k*V² in X-"),
    QStringLiteral("   Ay = - g - k · Vy · V   ' dito in Y-Richtung"),
    QStringLiteral("   Vx = Vx + Ax · dt       ' Update von Vx"),
    QStringLiteral("   Vy = Vy + Ay · dt       ' Update von Vy"),
    QStringLiteral("   V = SQRT( Vx² + Vy² )   ' Kopplung der Dimensionen"),
    QStringLiteral("   X = X + Vx · dt         ' Update von X"),
    QStringLiteral("   Y = Y + Vy · dt         ' Update von Y"),
    QStringLiteral("   PUNKT (X, Y)            ' Punkt in Grafik"),
    QStringLiteral("   IF Y > Ym then Ym = Y   ' Finde maximale Höhe"),
    QStringLiteral("   UNTIL y < 0             ' Auftreffen auf Boden"),
    QString(),
    QStringLiteral("   Ein Vergleich der erzielten Höhen und Weiten mit den"),
    QStringLiteral("   analytischen Vorhersagen (ohne Luftreibung) zeigt, dass der"),
    QStringLiteral("   einfache EULER-Algorithmus für dieses Problem völlig"),
    QStringLiteral("   ausreicht. Es ist nicht nötig, aufwendigere numerische"),
    QStringLiteral("   Verfahren wie RUNGE-KUTTA etc. einzusetzen."),
};
}  // namespace

Form1::Form1() {
  setCaption(QStringLiteral("Zeve mit und ohne Luftwiderstand (Lehrprogramm Mechanik)"));
  const QFont klein = Schrift(Arial, 9.75);
  Label1 = new Bezeichnung(this, QStringLiteral("Zeve ohne/mit Luftwiderstand"));
  Label1->setSchrift(Schrift(Arial, 24, true));
  Label1->setForeColor(RGBFarbe(255, 0, 0));
  Label1->setAlignment(Bezeichnung::Mitte);

  Picture1 = new Zeichenflaeche(this);
  Picture1->setAutoRedraw(true);
  Label7 = new Bezeichnung(Picture1);
  Label10 = new Bezeichnung(Picture1);
  for (Bezeichnung* l : {Label7, Label10}) {
    l->setSchrift(klein);
    l->setForeColor(RGBFarbe(0, 0, 255));
    l->setBackColor(Fensterfarbe());
    l->setAutoSize(true);
  }
  Shape1 = new Figur(Picture1, Figur::Kreis, 615, 615);
  Shape1->setFillSolid(true);
  Shape1->setFillColor(RGBFarbe(255, 0, 0));
  Shape1->setBorderColor(RGBFarbe(255, 0, 0));
  Line1 = new Linie(Picture1);
  Line1->setBorderColor(RGBFarbe(0, 0, 255));
  Label6 = new Bezeichnung(Picture1);
  Label6->setBackColor(Fensterfarbe());

  HScroll1 = new HBildlaufleiste(this, 0, 20, 0);
  HScroll2 = new HBildlaufleiste(this, 0, 40, 0);
  // The vertical bars begin at their maximum, which the handlers turn into zero: Yo = 20 - 20, Vyo
  // = 40 - 40, k = (10 - 10) / 100. Changing a range means changing the constant in its handler as
  // well.
  VScroll1 = new VBildlaufleiste(this, 0, 20, 20);
  VScroll2 = new VBildlaufleiste(this, 0, 40, 40);
  VScroll3 = new VBildlaufleiste(this, 0, 10, 10);
  for (Bildlaufleiste* b : {HScroll1, HScroll2}) b->Move(0, 0, 2415, 255);
  for (Bildlaufleiste* b : {VScroll1, VScroll2, VScroll3}) b->Move(0, 0, 255, 1935);

  Label2 = new Bezeichnung(this, QString(), 1695, 255);
  Label3 = new Bezeichnung(this, QString(), 1695, 255);
  Label4 = new Bezeichnung(this);
  Label5 = new Bezeichnung(this);
  Label8 = new Bezeichnung(this, QString(), 1215, 255);
  Label9 = new Bezeichnung(this, QString(), 1695, 525);
  for (Bezeichnung* l : {Label2, Label3, Label4, Label5, Label8, Label9}) l->setSchrift(klein);
  Label4->setAutoSize(true);
  Label5->setAutoSize(true);
  Label8->setForeColor(RGBFarbe(64, 64, 64));

  cmdAnalytisch = new Schaltflaeche(this, QStringLiteral("Ana&lytisch"));
  cmdAnfang = new Schaltflaeche(this, QStringLiteral("&Anfang"));
  cmdStart = new Schaltflaeche(this, QStringLiteral("&Start"));
  cmdHelp = new Schaltflaeche(this, QStringLiteral("&?"), 495, 495);

  verbinde(cmdAnfang, &Schaltflaeche::Click, &Form1::cmdAnfang_Click);
  verbinde(cmdStart, &Schaltflaeche::Click, &Form1::cmdStart_Click);
  verbinde(cmdAnalytisch, &Schaltflaeche::Click, &Form1::cmdAnalytisch_Click);
  verbinde(cmdHelp, &Schaltflaeche::Click, &Form1::cmdHelp_Click);
  verbinde(Label6, &Bezeichnung::Click, &Form1::Label6_Click);
  verbinde(Picture1, &Zeichenflaeche::Click, &Form1::Picture1_Click);
  verbinde(HScroll1, &Bildlaufleiste::Change, &Form1::HScroll1_Change);
  verbinde(HScroll2, &Bildlaufleiste::Change, &Form1::HScroll2_Change);
  verbinde(VScroll1, &Bildlaufleiste::Change, &Form1::VScroll1_Change);
  verbinde(VScroll2, &Bildlaufleiste::Change, &Form1::VScroll2_Change);
  verbinde(VScroll3, &Bildlaufleiste::Change, &Form1::VScroll3_Change);
}

void Form1::Form_Load() {
  Bildschirmlayout();
  Picture1->Move(0.03 * SW, 0.1 * SH, 0.7 * SW, 0.6 * SH);
  Label1->Move(0.03 * SW, 0.02 * SH, 0.7 * SW, 0.05 * SH);
  Schriftanpassung::Anpassen(*Label1, Label1->font());  // a low screen's title shrinks to show whole
  // The bars are placed before the labels and buttons, which take their positions from them.
  VScroll1->Move(0.8 * SW, 0.05 * SH, VScroll1->Width(), 0.25 * SH);
  VScroll2->Move(0.9 * SW, 0.05 * SH, VScroll2->Width(), 0.25 * SH);
  VScroll3->Move(0.8 * SW, 0.37 * SH, VScroll3->Width(), 0.25 * SH);
  HScroll1->Move(Picture1->Left(), 0.76 * SH, 0.22 * SW, HScroll1->Height());
  HScroll2->Move(Picture1->Left(), 0.81 * SH, 0.22 * SW, HScroll2->Height());
  Platziere(Label2, 0.26 * SW, HScroll1->Top());
  Platziere(Label3, Label2->Left(), HScroll2->Top());
  Platziere(Label4, VScroll1->Left() - 0.01 * SW, 0.32 * SH);
  Platziere(Label5, VScroll2->Left() - 0.015 * SW, 0.32 * SH);
  // cmdStart comes first, as the other buttons line up with it; cmdAnalytisch is in turn placed
  // from cmdAnfang.
  RechtsBuendig(cmdStart, 0.86 * SW, 0.76 * SH);
  Platziere(cmdAnfang, cmdStart->Left() - 0.15 * SW, cmdStart->Top());
  Platziere(cmdAnalytisch, cmdAnfang->Left() - 0.15 * SW, cmdStart->Top());
  Platziere(cmdHelp, 0.91 * SW, cmdStart->Top());
  // One unit is one metre. The origin of the throw lies at (2, 21), which leaves room for the
  // labels, so a point (x, y) is drawn at (x + 2, 21 - y) and the field shows 40 m by 20 m. The
  // scale is set before the moves below, whose coordinates are in these units.
  Picture1->Scale(0, 0, 44, 23);
  // The panel covers the whole picture, so while it shows, clicks go to Label6_Click and not to
  // Picture1_Click.
  Label6->Move(0, 0, 44, 23);
  Label7->Move(30, 2);
  Platziere(Label8, VScroll3->Left() - 0.01 * SW, 0.64 * SH);
  Platziere(Label9, VScroll3->Left() + 0.04 * SW, VScroll3->Top());
  Label10->Move(4, 2);

  // Locked until Achsen has drawn the field, because each bar but VScroll3 would make the ball or
  // the velocity line visible over the help text.
  Leisten(false);
  Shape1->setHeight(0.4);
  Shape1->setVisible(false);
  Line1->Neu();
  Line1->setVisible(false);
  Label2->setCaption(QStringLiteral("Xo = 0 m"));
  Label3->setCaption(QStringLiteral("Vxo = 0 m/s"));
  Label4->setCaption(QStringLiteral("Yo = 0 m"));
  Label5->setCaption(QStringLiteral("Vyo = 0 m/s"));
  Label8->setCaption(QStringLiteral("k = 0"));
  Label9->setCaption(QStringLiteral("Luftreibung:\r\nF/m = - k · v²"));
  // Comes after the panel has its size, to which the text is fitted.
  Hilfetext();
  Label7->setVisible(false);
  Label10->setVisible(false);
  Xo = Yo = Vxo = Vyo = k = 0;
}

void Form1::Leisten(bool an) {
  // The list type is spelled out because the braces mix pointers to horizontal and vertical bars,
  // from which no common type can be deduced.
  for (Bildlaufleiste* b : std::initializer_list<Bildlaufleiste*>{HScroll1, HScroll2, VScroll1, VScroll2, VScroll3})
    b->setEnabled(an);
}

// Draws over what is there without clearing, so that the paths of earlier throws remain for
// comparison. It also puts ball and velocity line back to the start values, which is why each new
// throw calls it.
void Form1::Achsen() {
  Picture1->setFontSize(Gross() ? 10 : 8);
  Picture1->Line(2, 21, 42, 21);
  Picture1->Line(2, 21, 2, 1);
  for (int i = 2; i <= 40; i += 2) Picture1->Line(i + 2, 21, i + 2, 20.8);
  for (int i = 2; i <= 20; i += 2) Picture1->Line(2, 21 - i, 2.2, 21 - i);
  auto beschrifte = [this](double x, double y, int wert) {
    Picture1->setCurrentX(x);
    Picture1->setCurrentY(y);
    Picture1->Print(wert);
  };
  // One-digit and two-digit heights have separate loops only for their left edge, 0.8 against 0.3,
  // so that both end close to the axis.
  for (int h = 0; h <= 8; h += 2) beschrifte(0.8, 20.7 - h, h);
  for (int h = 10; h <= 20; h += 2) beschrifte(0.3, 20.7 - h, h);
  // Each number begins half a unit left of its mark, which stands at x + 2.
  for (int x = 2; x <= 40; x += 2) beschrifte(x + 1.5, 21.2, x);
  Position(Xo, Yo);
  Geschwindigkeitsvektor(Xo, Yo, Vxo, Vyo);
  Leisten(true);
  cmdStart->setFocus();
  Picture1->setToolTipText(QStringLiteral("Ein Klick löscht die Kurven"));
}

// The ball is centred on the point from its own size.
void Form1::Position(float x, float y) {
  Shape1->Move(x + 2 - Shape1->Width() / 2, 21 - y - Shape1->Height() / 2);
  Shape1->setVisible(true);
}

// 1 m/s is drawn as 0.2 m.
void Form1::Geschwindigkeitsvektor(float x, float y, float vx, float vy) {
  // With vx = 10 and vy = 5 the line reaches 2 units to the right and 1 unit up; up means
  // subtracting, since y runs downward in the picture.
  Line1->setEndpunkte(x + 2, 21 - y, x + 2 + vx / 5.0, 21 - y - vy / 5.0);
  Line1->setVisible(true);
}

void Form1::cmdAnfang_Click() {
  // Unlocks cmdStart and cmdAnalytisch, which do nothing before this; it stays set from then on.
  gestartet = true;
  Label6->setVisible(false);
  Achsen();
  Shape1->setVisible(true);
  Line1->setVisible(true);
}

// A second press restarts the throw from the start values (the running one
// ends without results); "&?" ends it.
void Form1::cmdStart_Click() {
  if (!gestartet) return;
  Laeufe.Starte(Laufsteuerung::Neustart, [this] {
    Label6->setVisible(false);
    Label7->setVisible(false);
    Label10->setVisible(false);
    Line1->setVisible(true);
    // Redraws the axes as well, which the help panel may have cleared.
    Achsen();
    Wurf w(Start());
    Wurf::Schrittergebnis e;
    do {
      // Leaves the whole run, not just the loop, so an ended throw shows no result.
      if (!Laeufe.Weiter()) return;
      // k is handed over anew at each step, so a change of the friction bar during the flight acts
      // from the next step on. The start values went into w once and no longer affect this throw.
      e = w.Schritt(k);
      // Breaks before drawing, so a point too far out is not plotted, yet the results below still
      // appear. The landing step is drawn first and then ends the loop.
      if (e == Wurf::ZuWeit) break;
      Position(w.x, w.y);
      // The same shift as in Position: x = 10 m and y = 5 m give the dot at (12, 16).
      Picture1->PSet(w.x + 2, 21 - w.y, Palettenfarbe(12));
    } while (e == Wurf::Fliegt);
    // Uses k as it stands at the end of the flight.
    Label7->setCaption(NumerischeResultate(w, e, k));
    Label7->setVisible(true);
  });
}

void Form1::cmdAnalytisch_Click() {
  if (!gestartet) return;
  // Works as a switch: one press shows the analytic results, the next hides them.
  Label10->setVisible(!Label10->Visible());
  if (Label6->Visible()) return;
  // Computed from the start values at each press. The bar handlers hide Label10, so figures for
  // older values do not stay beside a changed setup.
  Label10->setCaption(AnalytischeResultate(OhneReibung(Start())));
}

// The help panel takes the picture: a running throw ends first.
void Form1::cmdHelp_Click() {
  Laeufe.Stopp();
  if (!Label6->Visible()) {
    Shape1->setVisible(false);
    Line1->setVisible(false);
    // Wipes axes and paths together, so closing the panel does not bring back earlier curves.
    Picture1->Cls();
    Hilfetext();
    Label7->setVisible(false);
    Label10->setVisible(false);
  } else {
    Label6->setVisible(false);
    Label7->setVisible(true);
    Label10->setVisible(true);
  }
}

void Form1::Hilfetext() { Tafel(Hilfezeilen, Schrift(Arial, Gross() ? 14 : 12)); }

void Form1::Label6_Click() {
  // The listing takes the place of the help text in the same panel, and further clicks show it
  // again. The help text returns when the panel is next opened with cmdHelp.
  const QString courier = QStringLiteral("Courier");
  Tafel(Listingzeilen, Gross() ? Schrift(courier, 14, true) : Schrift(courier, 10));
}

// The panel's text at its size, or smaller where the picture is too low for it.
void Form1::Tafel(const QStringList& zeilen, const QFont& schrift) {
  Textpanel::Zeige(*Label6, Zeilen(zeilen), schrift);
  Schriftanpassung::Anpassen(*Label6, schrift);
}

void Form1::Picture1_Click() {
  // Cls takes the axes away with the curves; cmdAnfang_Click draws them again and resets the ball
  // to the start values. Both result labels are hidden, as their curves are gone.
  Picture1->Cls();
  cmdAnfang_Click();
  Label7->setVisible(false);
  Label10->setVisible(false);
}

void Form1::HScroll1_Change() {
  Xo = HScroll1->Value();
  Label2->setCaption(QStringLiteral("Xo = ") + Zahlanzeige::Text(Xo) + QStringLiteral(" m"));
  // The velocity line starts at the ball, so a new position moves both, while the two velocity
  // bars redraw only the line.
  Position(Xo, Yo);
  Geschwindigkeitsvektor(Xo, Yo, Vxo, Vyo);
  Label10->setVisible(false);
}

void Form1::HScroll2_Change() {
  Vxo = HScroll2->Value();
  Label3->setCaption(QStringLiteral("Vxo = ") + Zahlanzeige::Text(Vxo) + QStringLiteral(" m/s"));
  Geschwindigkeitsvektor(Xo, Yo, Vxo, Vyo);
  Label10->setVisible(false);
}

void Form1::VScroll1_Change() {
  // The bar counts downward, so its top, value 0, means 20 m and its lower end the ground.
  Yo = 20 - VScroll1->Value();
  Label4->setCaption(QStringLiteral("Yo = ") + Zahlanzeige::Text(Yo) + QStringLiteral(" m"));
  Position(Xo, Yo);
  Geschwindigkeitsvektor(Xo, Yo, Vxo, Vyo);
  Label10->setVisible(false);
}

void Form1::VScroll2_Change() {
  // Value 15 gives 40 - 15 = 25 m/s. The range ends at 0, so no throw starts downward.
  Vyo = 40 - VScroll2->Value();
  Label5->setCaption(QStringLiteral("Vyo = ") + Zahlanzeige::Text(Vyo) + QStringLiteral(" m/s"));
  Geschwindigkeitsvektor(Xo, Yo, Vxo, Vyo);
  Label10->setVisible(false);
}

void Form1::VScroll3_Change() {
  // Steps of 0.01 from 0 to 0.1: value 7 gives (10 - 7) / 100 = 0.03. The division by 100.0 is
  // needed, as whole numbers would give 0 at every position.
  k = float((10 - VScroll3->Value()) / 100.0);
  Label8->setCaption(QStringLiteral("k = ") + Zahlanzeige::Text(k));
  Label10->setVisible(false);
}

}  // namespace Zeve
