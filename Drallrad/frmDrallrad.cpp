/*
 * Simulates a driven torsion pendulum with an unbalance mass and draws its angle against time, its
 * phase-space curve and a moving picture of the wheel. The input boxes write clamped values into
 * Pendel.P, and the buttons start one of three jobs through Laeufe: the main run, the comparison
 * of two runs, or the damping sweep. All three work on the one Pendel and begin with Anfangswerte,
 * which also derives the plot scales; only Fortsetzen goes on from the existing state. Loops let
 * events run through Laeufe.Weiter and end when it returns false. NeuStart tells whether a
 * continuation is allowed, and Label5 is a text panel that takes turns with Picture2 in the same
 * place.
 */
#include "frmDrallrad.h"

#include <algorithm>
#include <cmath>

#include "Bildkappe.h"
#include "Drallradtexte.h"
#include "Eingabe.h"
#include "Erklaerungstext.h"
#include "Farben.h"
#include "FeigenbaumLauf.h"
#include "Einheiten.h"
#include "Schrift.h"
#include "Schriftanpassung.h"
#include "Textpanel.h"
#include "Zahlanzeige.h"
#include "Titel.h"
#include "Bildgroesse.h"

namespace Drallrad {

namespace {
const QString Arial = QStringLiteral("Arial");
const QString SansSerif = QStringLiteral("MS Sans Serif");
const QString Courier = QStringLiteral("Courier");
const QString Anklicken = QStringLiteral("Anklicken löscht die Grafik");
}  // namespace

frmDrallrad::frmDrallrad(bool DickDuenn) : DickDuenn_(DickDuenn) {
  setCaption(QStringLiteral("Simulation des Pohlschen Drehpendels mit Unwucht"));
  const QFont knopfSchrift = Schrift(Arial, 8.25);
  const QFont titelSchrift = Schrift(SansSerif, 9.75, true);

  Label1 = RoterTitel(this, QStringLiteral("Pohlsches Drehpendel mit Unwucht"), 19.5);

  Picture1 = new Zeichenflaeche(this);
  Picture1->setBackColor(Fensterfarbe());
  Picture1->setToolTipText(Anklicken);
  Picture2 = new Zeichenflaeche(this);
  Picture2->setBackColor(Fensterfarbe());
  Picture2->setToolTipText(Anklicken);
  Label2 = new Bezeichnung(Picture1, QStringLiteral("Zeitbereich Phi(t)"));
  Label3 = new Bezeichnung(Picture2, QStringLiteral("Phasenraum dPhi/dt(Phi)"));
  // The titles are children of the pictures and cover a corner of them; letting clicks through
  // keeps click-to-erase working there too.
  for (Bezeichnung* l : {Label2, Label3}) {
    l->setSchrift(titelSchrift);
    l->setForeColor(RGBFarbe(0, 0, 255));
    l->setBackColor(Qt::white);
    l->setAutoSize(true);
    l->setKlickDurchlassen(true);
    l->Move(120, 60);
  }

  Label5 = new Bezeichnung(this);
  Label5->setBackColor(Qt::white);
  Label5->setRahmen(true);
  Label5->setSchrift(Schrift(Arial, 8.25));

  Picture3 = new Zeichenflaeche(this);
  Picture3->setBackColor(Qt::white);
  Picture3->setAutoRedraw(true);
  Picture3->setFillStyle(Zeichenflaeche::Voll);
  Picture3->setToolTipText(QStringLiteral("Anklicken aktiviert/deaktiviert animiertes Bild"));
  Line1 = new Linie(Picture3);
  Line1->setBorderColor(RGBFarbe(255, 0, 0));
  Line1->setBorderWidth(3);
  Timer1 = new Zeitgeber(this, 10, false);

  // The first two fields are references to the form's member pointers, so assigning e.box and
  // e.label in the loop below fills txtPhi0, LabelPhi0 and the others.
  struct Eingabe {
    Textfeld*& box;
    Bezeichnung*& label;
    const char* text;
    const char* tipp;
    const char* beschriftung;
  };
  const Eingabe eingaben[] = {
      {txtPhi0, LabelPhi0, "Phi0", "Dies ist der Anfangswinkel der Schwingung (Hebelarm oder manuell)",
       "-150° < Phi0 < 150° "},
      {txtDelta, LabelDelta, "Delta", "Dies ist die Dämpfungskonstante (Wirbelstrombremse)", "0 <  Delta < 10"},
      {txtAmplitude, LabelAmplitude, "Amplitude", "Dies ist die Amplitude der Exzenter-Anregung (Hebelarm)",
       "0 < A0 < 45°"},
      {txtPeriode, LabelPeriode, "Periode", "Dies ist die Periode der Exzenter-Anregung (Schrittmotor)",
       "0.1s < T0 < 10 s"},
  };
  for (const Eingabe& e : eingaben) {
    e.box = new Textfeld(this);
    e.box->setText(QString::fromUtf8(e.text));
    e.box->setToolTipText(QString::fromUtf8(e.tipp));
    e.label = new Bezeichnung(this, QString::fromUtf8(e.beschriftung));
    e.label->setAutoSize(true);
  }

  chkLangsam = new Kontrollkaestchen(this, QStringLiteral("Langsam"));
  chkLangsam->setSchrift(knopfSchrift);

  auto knopf = [&](const char* caption, const char* tipp) {
    auto* k = new Schaltflaeche(this, QString::fromUtf8(caption), 1215, 495);
    k->setSchrift(knopfSchrift);
    if (tipp) k->setToolTipText(QString::fromUtf8(tipp));
    return k;
  };
  cmdNurPoincare = knopf("&Poincare-P.", "Kurve im Phasenraum oder Poincare-Punkte");
  cmdBreite = knopf("&Dick", "Kurven dünn/fett zeichnen");
  cmdSchwingung = knopf("&Start", "Die Schwingung startet mit den eingegebenen Werten");
  cmdWeiter = knopf("&Weiter", "Die Schwingung wird fortgesetzt");
  cmdEmpfehlung = knopf("&Empfehlung", "Es werden interessante Parameter gezeigt");
  cmdHilfe = knopf("&?", nullptr);
  cmdFeigenbaum = knopf("&Feigenbaum", "Start/Stop Feigenbaum-Diagramm");
  cmdVergleich = knopf("&Vergleich", "Zwei Kurven werden verglichen");
  cmdEnde = knopf("&Zurück", "Das Programm wird beendet");

  // Connected after the boxes got their placeholder texts such as "Phi0", so that these words do
  // not reach the Change handlers; InitParameter later puts in the real numbers.
  verbinde(cmdSchwingung, &Schaltflaeche::Click, &frmDrallrad::cmdSchwingung_Click);
  verbinde(cmdWeiter, &Schaltflaeche::Click, &frmDrallrad::cmdWeiter_Click);
  verbinde(cmdNurPoincare, &Schaltflaeche::Click, &frmDrallrad::cmdNurPoincare_Click);
  verbinde(cmdBreite, &Schaltflaeche::Click, &frmDrallrad::cmdBreite_Click);
  verbinde(cmdEmpfehlung, &Schaltflaeche::Click, &frmDrallrad::cmdEmpfehlung_Click);
  verbinde(cmdHilfe, &Schaltflaeche::Click, &frmDrallrad::cmdHilfe_Click);
  verbinde(cmdFeigenbaum, &Schaltflaeche::Click, &frmDrallrad::cmdFeigenbaum_Click);
  verbinde(cmdVergleich, &Schaltflaeche::Click, &frmDrallrad::cmdVergleich_Click);
  verbinde(cmdEnde, &Schaltflaeche::Click, &frmDrallrad::cmdEnde_Click);
  verbinde(Picture1, &Zeichenflaeche::Click, &frmDrallrad::Picture1_Click);
  verbinde(Picture2, &Zeichenflaeche::Click, &frmDrallrad::Picture2_Click);
  verbinde(Picture3, &Zeichenflaeche::Click, &frmDrallrad::Picture3_Click);
  verbinde(Label5, &Bezeichnung::Click, &frmDrallrad::Label5_Click);
  verbinde(Timer1, &Zeitgeber::Timer, &frmDrallrad::Timer1_Timer);
  verbinde(txtPhi0, &Textfeld::KeyPress, &frmDrallrad::txtPhi0_KeyPress);
  verbinde(txtDelta, &Textfeld::KeyPress, &frmDrallrad::txtDelta_KeyPress);
  verbinde(txtAmplitude, &Textfeld::KeyPress, &frmDrallrad::txtAmplitude_KeyPress);
  verbinde(txtPeriode, &Textfeld::KeyPress, &frmDrallrad::txtPeriode_KeyPress);
  verbinde(txtPhi0, &Textfeld::Change, &frmDrallrad::txtPhi0_Change);
  verbinde(txtDelta, &Textfeld::Change, &frmDrallrad::txtDelta_Change);
  verbinde(txtAmplitude, &Textfeld::Change, &frmDrallrad::txtAmplitude_Change);
  verbinde(txtPeriode, &Textfeld::Change, &frmDrallrad::txtPeriode_Change);
}

// ---- load, parameters, initial values ---------------------------------

void frmDrallrad::Form_Load() {
  Bildschirmlayout();
  // GrossBild later selects the larger or smaller starting size for the panel's font in
  // PanelSchrift.
  GrossBild = GrosserBildschirm(12000, Ueber);
  // On a low screen the title shrinks to stay above the time plot.
  const QSize ueberBild(int(SW / Einheiten::TwipsProPixel()), int(0.06 * SH / Einheiten::TwipsProPixel()));
  Label1->setSchrift(Schriftanpassung::Passend(Label1->Caption(), Schrift(SansSerif, 23, true), ueberBild, false));
  Zentriert(Label1, 0.01 * SH);

  Picture1->Move(0.02 * SW, 0.07 * SH, 0.96 * SW, 0.3 * SH);
  Picture2->Move(0.35 * SW, 0.38 * SH, 0.63 * SW, 0.45 * SH);
  // The apparatus stays square: on a screen wider (or taller) than 4:3 its
  // side is capped and it stands in the middle of its place.
  const double breite = 0.21 * SW, hoehe = 0.28 * SH;
  const double seite = Bildkappe::Fuer(double(SW), double(SH), 0.21).Seite;
  Picture3->Move(0.13 * SW + (breite - seite) / 2, 0.55 * SH + (hoehe - seite) / 2, seite, seite);
  // Gives the apparatus its own units, with the axle at (0, 0), both axes from -5 to 5 and y
  // growing downwards, so the drawing code does not depend on the picture's size.
  Picture3->Scale(-5, -5, 10, 10);
  Line1->Neu();

  cmdNurPoincare->Move(0.02 * SW, 0.71 * SH, 0.1 * SW, cmdNurPoincare->Height());
  cmdBreite->Move(0.02 * SW, 0.78 * SH, 0.1 * SW, cmdBreite->Height());
  cmdSchwingung->Move(0.02 * SW, 0.85 * SH, 0.1 * SW, cmdSchwingung->Height());
  // The bottom row, 0.144 SW apart.
  const std::pair<Schaltflaeche*, double> reihe[] = {{cmdWeiter, 0.164},   {cmdEmpfehlung, 0.308},
                                                     {cmdHilfe, 0.452},    {cmdFeigenbaum, 0.596},
                                                     {cmdVergleich, 0.74}, {cmdEnde, 0.884}};
  // The row takes its width from cmdSchwingung, which therefore has to be moved first.
  for (const auto& [k, links] : reihe) k->Move(links * SW, 0.85 * SH, cmdSchwingung->Width(), k->Height());

  const std::tuple<Bezeichnung*, Textfeld*, double> eingaben[] = {{LabelPhi0, txtPhi0, 0.39},
                                                                  {LabelDelta, txtDelta, 0.43},
                                                                  {LabelAmplitude, txtAmplitude, 0.47},
                                                                  {LabelPeriode, txtPeriode, 0.51}};
  for (const auto& [label, box, oben] : eingaben) {
    Platziere(label, 0.02 * SW, oben * SH);
    Platziere(box, 0.2 * SW, (oben - 0.005) * SH);
  }
  Label5->Move(Picture2->Left(), Picture2->Top(), Picture2->Width(), Picture2->Height());
  Platziere(chkLangsam, 0.02 * SW, 0.64 * SH);

  cmdNurPoincare->setCaption(QStringLiteral("&Poincaré-P."));
  // Read only after both pictures have their final size: Anfangswerte derives all plot scales from
  // W1, H1, W2 and H2, and the axes use them as well.
  BildgroesseLesen(*Picture1, W1, H1);
  BildgroesseLesen(*Picture2, W2, H2);
  InitParameter();
}

void frmDrallrad::InitParameter() {
  // Each text fires its box's change handler, which reads the value back.
  txtPhi0->setText(Zahlanzeige::Text(50.0));
  txtAmplitude->setText(Zahlanzeige::Text(5.2f));
  txtPeriode->setText(Zahlanzeige::Text(4.2f));
  txtDelta->setText(Zahlanzeige::Text(0.2f));
  Pendel.K = DrehpendelKonstanten{};
  NeuStart = true;
  Label5->setVisible(false);
  Picture2->setVisible(true);
  // Vergleichen flips Lauf before it uses it, so starting at 1 makes the first press record run 0.
  Lauf = 1;
  FeigenbaumLaeuft = false;
  Line1->setVisible(false);
  Timer1->setInterval(10);
  Timer1->setEnabled(false);
}

// Brings pendulum and display settings to the start of a run; it has to come before the axes are
// drawn, because they read Dick. NeuStart stays true until a main run reaches its end without a
// change of input.
void frmDrallrad::Anfangswerte() {
  Pendel.Anfangswerte();
  TreiberAlt = 0;
  NeuStart = true;
  // The time plot is 4000 steps wide (80 s at 0.02 s) and its upper and lower edges are the stops
  // at +-2.618 rad. In the phase plot the edges lie at about 1.64 rad (0.5 / 0.8 of PhiMax) and at
  // 1.5 rad/s.
  SkalaZeitX = float(double(W1) / 4000);
  SkalaZeitY = float(double(H1) / 2 / Pendel.K.PhiMax);
  SkalaPhaseX = float(double(W2) / Pendel.K.PhiMax * 0.8);
  SkalaPhaseY = float(double(H2) / 3);
  Animation = true;
  Dick = false;
}

// NeuStart sends cmdWeiter to the start button. The counter is needed besides it, since Schwingung
// would otherwise clear NeuStart at its end and lose a change made while it was running.
void frmDrallrad::Geaendert() {
  NeuStart = true;
  ++Aenderungen;
}

void frmDrallrad::txtPhi0_KeyPress(int& KeyAscii) { ZiffernKommaFilter(KeyAscii, true); }
void frmDrallrad::txtDelta_KeyPress(int& KeyAscii) { ZiffernKommaFilter(KeyAscii); }
void frmDrallrad::txtAmplitude_KeyPress(int& KeyAscii) { ZiffernKommaFilter(KeyAscii); }
void frmDrallrad::txtPeriode_KeyPress(int& KeyAscii) { ZiffernKommaFilter(KeyAscii); }

void frmDrallrad::txtPhi0_Change() {
  // Text that yields no number leaves the last valid value in place, while a number out of range
  // is clamped: 200 becomes 150. Either way the edit counts as a change.
  if (auto v = ZahlAusTextDouble(*txtPhi0)) Pendel.P.Phi0 = std::clamp(*v, -150.0, 150.0);
  Geaendert();
}

void frmDrallrad::txtDelta_Change() {
  if (auto v = ZahlAusText(*txtDelta)) Pendel.P.Delta = std::clamp(*v, 0.0f, 10.0f);
  Geaendert();
}

void frmDrallrad::txtAmplitude_Change() {
  if (auto v = ZahlAusText(*txtAmplitude)) Pendel.P.A0 = std::clamp(*v, 0.0f, 45.0f);
  Geaendert();
}

void frmDrallrad::txtPeriode_Change() {
  // The lower limit keeps the period away from zero, where the drive's angular frequency derived
  // from it would not be finite.
  if (auto v = ZahlAusText(*txtPeriode)) Pendel.P.T0 = std::clamp(*v, 0.1f, 10.0f);
  Geaendert();
}

// ---- runs --------------------------------------------------------------

// The runs share the pendulum's state: a run asked for while another one lets
// events run ends the running one at its next step and starts after it.
void frmDrallrad::cmdSchwingung_Click() {
  Laeufe.Starte(Laufsteuerung::Neustart, [this] { Starten(); });
}

void frmDrallrad::cmdWeiter_Click() {
  if (NeuStart) {
    cmdSchwingung->setFocus();
    return;
  }
  Laeufe.Starte(Laufsteuerung::Neustart, [this] { Fortsetzen(); });
}

void frmDrallrad::Starten() {
  BildZeigen();
  // BildZeigen calls Achsen_2, which lets events run but returns nothing. A newer request or the
  // closing of the form may have come in there, so the permission has to be asked for separately.
  if (!Laeufe.DarfWeiter()) return;
  // Stopping a sweep leaves Halt set, and Schwingung would then return on its first pass.
  Halt = false;
  Line1->setVisible(true);
  Picture1->Cls();
  Picture2->Cls();
  Anfangswerte();
  Achsen_1();
  Achsen_2();
  if (!Laeufe.DarfWeiter()) return;
  Apparateskala();
  if (!Apparat(Pendel.Phi)) return;
  Schwingung();
}

void frmDrallrad::Fortsetzen() {
  if (NeuStart) {  // a change came in while this run waited for the last one
    cmdSchwingung->setFocus();
    return;
  }
  BildZeigen();
  if (!Laeufe.DarfWeiter()) return;
  // Only the time plot is cleared for the next stretch; Achsen_2 merely redraws its lines, so the
  // phase-space curve keeps growing over several continuations.
  Achsen_1();
  Achsen_2();
  if (!Laeufe.DarfWeiter()) return;
  Schwingung();
}

void frmDrallrad::Schwingung() {
  // A change during the run keeps NeuStart set.
  const unsigned long stand = Aenderungen;
  Label2->setCaption(QStringLiteral("Zeitbereich Phi(t) "));
  if (!Laeufe.Weiter()) return;
  // Schritte counts from the left edge of this plot, not from the start of the motion: on a
  // continuation it begins at 0 again while Pendel.t runs on.
  Schritte = 0;
  Pendel.Schritt(false);
  Picture1->setCurrentX(0);
  Picture1->setCurrentY(ZeitY(Pendel.Phi));
  PhasenCursor();
  // The test comes before the increment, so a count of 4000 still enters and becomes 4001.
  // Together with the step above, this is the same sequence that Vergleichslauf records: one step
  // without the stop test, then 4001 with it.
  while (Schritte <= 4000) {
    if (Halt) return;
    Schritte = Schritte + 1;
    Pendel.Schritt();
    Picture1->LineTo(double(SkalaZeitX) * double(Schritte), ZeitY(Pendel.Phi), Palettenfarbe(12));
    if (NurPoincare) {
      // One mark per exciter period, at the step where the drive rises above zero; with T0 = 4.2 s
      // that is every 210 steps. As Anfangswerte sets TreiberAlt to 0, a drive still positive at
      // the first pass gives a mark at once. With amplitude 0 there are none.
      if (Pendel.Treiber > 0 && TreiberAlt <= 0) Marke();
    } else if (!PhasenRaum()) {
      return;
    }
    // Stored only after the comparison above, which needs the drive of the previous step.
    TreiberAlt = Pendel.Treiber;
    if (Animation && !Apparat(Pendel.Phi)) return;
  }
  // Reached only by a run that went to its end. The early returns above leave NeuStart as it was,
  // so a freshly started run that is cut short cannot be continued.
  if (Aenderungen == stand) NeuStart = false;
}

// These three turn angle and velocity into picture coordinates. The minus sign is there because y
// grows downwards: Phi = +2.618 gives 0, the top edge, and Phi = 0 gives the middle line.
double frmDrallrad::ZeitY(double phi) const { return double(H1) / 2 - double(SkalaZeitY) * phi; }
double frmDrallrad::PhaseX(double phi) const { return double(W2) / 2 + double(SkalaPhaseX) * phi; }
double frmDrallrad::PhaseY(double phi1) const { return double(H2) / 2 - double(SkalaPhaseY) * phi1; }

// Moves the drawing position to the present state without drawing, so that the next LineTo does
// not start from an axis or from an old point.
void frmDrallrad::PhasenCursor() {
  Picture2->setCurrentX(PhaseX(Pendel.Phi));
  Picture2->setCurrentY(PhaseY(Pendel.Phi1));
}

bool frmDrallrad::PhasenRaum() {
  Picture2->LineTo(PhaseX(Pendel.Phi), PhaseY(Pendel.Phi1), Palettenfarbe(12));
  return Laeufe.Weiter();
}

void frmDrallrad::Marke() { Picture2->Circle(PhaseX(Pendel.Phi), PhaseY(Pendel.Phi1), 20, Palettenfarbe(12)); }

void frmDrallrad::Achsen_1() { Zeitachse(*Picture1, double(W1), double(H1), 20); }

// Clears the plot and draws the time axis: the middle line and a tick every
// 100 steps (2 s), of half-length H/lang every 1000 steps, else H/(2 lang).
void frmDrallrad::Zeitachse(Zeichenflaeche& z, double W, double H, double lang) {
  z.Cls();
  z.setDrawWidth(1);
  z.Line(0, H / 2, W, H / 2, Palettenfarbe(0));
  for (int c = 100; c <= 4000; c += 100) {
    const double h = c % 1000 == 0 ? H / lang : H / (2 * lang);
    const double x = c * W / 4000;
    z.Line(x, H / 2 + h, x, H / 2 - h, Palettenfarbe(0));
  }
  // Axes and ticks are drawn thin in either mode; the curve that follows gets the chosen width
  // back.
  if (Dick) z.setDrawWidth(2);
}

// Lets events run before it draws and gives up silently if the run may not go on. Callers that
// continue a run afterwards have to check Laeufe.DarfWeiter. The picture is not cleared here.
void frmDrallrad::Achsen_2() {
  Label3->setCaption(QStringLiteral("Phasenraum dPhi/dt(Phi)"));
  Label3->setVisible(true);
  if (!Laeufe.Weiter()) return;
  const double W = double(W2), H = double(H2);
  Picture2->setDrawWidth(1);
  Picture2->Line(0, H / 2, W, H / 2, Palettenfarbe(0));
  Picture2->Line(W / 2, 0, W / 2, H, Palettenfarbe(0));
  if (Dick) Picture2->setDrawWidth(2);
}

// Swaps the text panel for the phase plot. The cursor is set after the axes, because drawing them
// moves the current position.
void frmDrallrad::BildZeigen() {
  Picture2->setVisible(true);
  Achsen_2();
  PhasenCursor();
  Label5->setVisible(false);
}

void frmDrallrad::Text() {
  Picture2->setVisible(false);
  Label5->setVisible(true);
  Label5->raise();
}

void frmDrallrad::PanelUmschalten() {
  if (Label5->Visible())
    BildZeigen();
  else
    Text();
}

// The running loop reads NurPoincare at each step, so the switch takes effect in the middle of a
// run. The caption names the mode that the next press will bring.
void frmDrallrad::cmdNurPoincare_Click() {
  if (NurPoincare) {
    NurPoincare = false;
    PhasenCursor();  // the curve resumes from the state, not from the last mark
    cmdNurPoincare->setCaption(QStringLiteral("&Poincaré-P."));
  } else {
    NurPoincare = true;
    cmdNurPoincare->setCaption(QStringLiteral("&Phasenraum"));
  }
}

void frmDrallrad::cmdBreite_Click() {
  // The width is read from the picture itself; Dick only remembers it, so that the axis methods
  // can restore it after their thin lines.
  const bool dick = Picture1->DrawWidth() != 2;
  Picture1->setDrawWidth(dick ? 2 : 1);
  Picture2->setDrawWidth(dick ? 2 : 1);
  Dick = dick;
  if (DickDuenn_) cmdBreite->setCaption(dick ? QStringLiteral("&Dünn") : QStringLiteral("&Dick"));
}

void frmDrallrad::Picture1_Click() {
  KlickLoescht(*Picture1, [this] { Achsen_1(); });
  // The erased curve goes on from the current step instead of from the left edge: after 1000 steps
  // the position is a quarter of the width.
  Picture1->setCurrentX(double(SkalaZeitX) * double(Schritte));
  Picture1->setCurrentY(ZeitY(Pendel.Phi));
}

void frmDrallrad::Picture2_Click() {
  Picture2->Cls();
  BildZeigen();
  Achsen_2();
  PhasenCursor();
}

// ---- apparatus ---------------------------------------------------------

void frmDrallrad::Apparateskala() {
  // Two open arcs with the gap at the bottom.
  Picture3->Circle(0, 0, 3.8, Palettenfarbe(0), 5.225, 4.22);
  // The angles are in radians, counterclockwise from the right: from about 299 degrees over the
  // top to about 242. The ends thus meet the ticks for +150 and -150 degrees, which lie at 300 and
  // 240 in this count.
  Picture3->Circle(0, 0, 3.2, Palettenfarbe(0), 5.225, 4.22);
  // Ticks every 30 degrees from the top, positive clockwise.
  for (int a = -150; a <= 150; a += 30) {
    const double b = a * 0.01753;
    Picture3->Line(3.2 * std::sin(b), -3.2 * std::cos(b), 3.8 * std::sin(b), -3.8 * std::cos(b));
  }
  const QString hinweis = QStringLiteral("Klicken aktiviert/deaktiviert Bild");
  // A small picture takes the caption in a smaller size rather than cutting it.
  Schriftanpassung::Anpassen(*Picture3, hinweis, 9.3, StandardSchrift());
  Picture3->setCurrentX(-4.5);
  Picture3->setCurrentY(4);
  Picture3->Print(hinweis);
}

// Erases the former position by painting over it: the mass reaches out to 2.2 + 0.6 = 2.8 and so
// lies wholly inside the brown disc of radius 3, which is drawn first. The result tells the caller
// whether the run may go on.
bool frmDrallrad::Apparat(double Phi) {
  const double s = std::sin(Phi), c = std::cos(Phi);
  const QColor braun = RGBFarbe(128, 64, 0);
  Picture3->setFillColor(braun);
  Picture3->Circle(0, 0, 3, braun);
  Picture3->setFillColor(Palettenfarbe(12));
  Picture3->Circle(2.2 * s, -2.2 * c, 0.6, Palettenfarbe(12));
  Picture3->setFillColor(Palettenfarbe(0));
  Picture3->Circle(0, 0, 0.1);
  // The pointer reaches from 2.6 to 3.4, beyond the disc and across the inner arc at 3.2. It is a
  // line object that gets moved, so the scale beneath it needs no redrawing.
  Line1->setEndpunkte(2.6 * s, -2.6 * c, 3.4 * s, -3.4 * c);
  // Slow mode: each step waits for one tick of the timer.
  return chkLangsam->Value() == 1 ? wartenAufTakt(*Timer1) : Laeufe.Weiter();
}

// Switches the timer off after a single tick, so that each wait in slow mode lasts one interval.
void frmDrallrad::Timer1_Timer() { Timer1->setEnabled(false); }

// With Animation off the main loop skips Apparat and the wheel stands still while the curves go
// on. Each call of Anfangswerte turns the animation on again.
void frmDrallrad::Picture3_Click() {
  if (Animation) {
    Animation = false;
  } else {
    Animation = true;
    Achsen_2();
  }
}

// ---- comparison of two runs --------------------------------------------

// A main run is halted first; during the sweep the press does nothing.
void frmDrallrad::cmdVergleich_Click() {
  Laeufe.Starte(Laufsteuerung::Neustart, [this] { Vergleichen(); });
}

// Needs two presses. The first shows the instructions, clears the time plot and records run 0; the
// inputs can then be changed. The second starts afresh with the new inputs, draws run 1 over the
// first curve and ends with the distance of the two.
void frmDrallrad::Vergleichen() {
  PanelUmschalten();
  if (!Laeufe.DarfWeiter()) return;
  Lauf = Lauf == 0 ? 1 : 0;
  if (Lauf == 0) Ansage_1();
  Anfangswerte();
  if (Lauf == 0) Achsen_1();
  LIA_Schw();
  if (Lauf == 1) Abstand();
}

void frmDrallrad::Ansage_1() { Ansage(Drallradtexte::Zeilen(Drallradtexte::Ansage1)); }

// Instructions in the panel; the plot behind it is cleared and loses its title.
void frmDrallrad::Ansage(const QString& text) {
  Picture2->Cls();
  Label3->setVisible(false);
  Textpanel::Zeige(*Label5, text, TextSchrift(text));
}

QFont frmDrallrad::TextSchrift(const QString& text) { return PanelSchrift(Arial, 12, 10, text); }

QFont frmDrallrad::PanelSchrift(const QString& name, double gross, double klein, const QString& text) {
  // A screen just above the threshold (1024 x 768) is too small for some texts
  // at 'gross', one at it (800 x 600) for the help at 'klein', and a low wide
  // one (960 x 540) for the help at either.
  Label5->setCaption(text);
  Schriftanpassung::Anpassen(*Label5, Schrift(name, GrossBild ? gross : klein));
  return Label5->font();
}

void frmDrallrad::LIA_Schw() {
  Probenfeld& phi = PhiFeld[Lauf];
  // The whole run is computed before anything is drawn, so no click or edit can alter the pendulum
  // between two samples.
  Vergleichslauf(Pendel, phi, Phi1Feld[Lauf]);
  Picture1->setCurrentX(0);
  Picture1->setCurrentY(ZeitY(phi[0]));
  for (int i = 1; i < VergleichsProben; ++i)
    Picture1->LineTo(double(SkalaZeitX) * i, ZeitY(phi[i]), Palettenfarbe(12));
  // The legends stand side by side below the curves: run 0 begins at 100 twips as "1)", run 1 at
  // 3100 as "2)".
  Picture1->setCurrentX(Lauf * 3000 + 100);
  Picture1->setCurrentY(Picture1->ScaleHeight() - 400);
  Picture1->Print({int(Lauf) + 1, ")  Phi0 = ", Pendel.P.Phi0, "    Delta = ", Pendel.P.Delta});
}

void frmDrallrad::Abstand() {
  // The distance is drawn where it can be seen, also when the panel was
  // closed between the two runs.
  Picture2->setVisible(true);
  Picture2->Cls();
  Label3->setCaption(QStringLiteral("log(Abstand im Phasenraum)"));
  Label3->setVisible(true);
  Label5->setVisible(false);
  Achsen_3();
  const double W = double(W2), H = double(H2);
  for (int i = -8; i <= 8; i += 2) Picture2->Line(0.49 * W, H / 2 - 200 * i, 0.51 * W, H / 2 - 200 * i, Palettenfarbe(0));
  Picture2->Line(0.5 * W, 0.9 * H, 0.5 * W, 0.1 * H, Palettenfarbe(0));
  // Compares the two runs at equal sample numbers, that is at equal times since their starts.
  auto d = [this](int i) { return LogAbstand(PhiFeld[0][i], Phi1Feld[0][i], PhiFeld[1][i], Phi1Feld[1][i]); };
  Picture2->setCurrentX(0);
  // One unit of the logarithm is 200 twips. Two equal states give ln(1e-7), about -16.1, which
  // puts the point some 3220 twips below the height H / 3.
  Picture2->setCurrentY(H / 3 - 200 * d(0));
  for (int i = 1; i < VergleichsProben; ++i) Picture2->LineTo(i / 4000.0 * W, H / 3 - 200 * d(i), Palettenfarbe(12));
}

void frmDrallrad::Achsen_3() { Zeitachse(*Picture2, double(W2), double(H2), 30); }

// ---- damping sweep -----------------------------------------------------

void frmDrallrad::cmdFeigenbaum_Click() {
  // While a sweep runs, Laeufe turns new starts away, so the second press has to act directly
  // through the flag.
  if (FeigenbaumLaeuft) {
    FeigenbaumStop();
    return;
  }
  Laeufe.Starte(Laufsteuerung::Neustart, [this] { Feigenbaum(); });
}

void frmDrallrad::FeigenbaumStop() {
  Picture2->setVisible(true);
  FeigenbaumLaeuft = false;
  BildZeigen();
  Halt = true;
  cmdSchwingung->setEnabled(true);
  cmdWeiter->setEnabled(true);
}

void frmDrallrad::Feigenbaum() {
  Laeufe.NeustartsAbweisen();  // the sweep owns the pendulum's state while it runs
  Picture2->setVisible(true);
  FeigenbaumLaeuft = true;
  Text();
  cmdSchwingung->setEnabled(false);
  cmdWeiter->setEnabled(false);
  Ansage_2();
  Achsen_Feigenbaum();
  Label2->setCaption(QStringLiteral("Extrema als Funktion der Dämpfung (FEIGENBAUM-Diagramm)"));
  const double W = double(W1);
  for (const float D : FeigenbaumDaempfungen()) {
    // Each damping value starts again from Phi0 at t = 0. The settling and recording loops compare
    // t with 300 s and 600 s, so without this reset the second value would record nothing.
    Anfangswerte();
    // The box shows the value rounded to three places, and its Change handler copies that into
    // Pendel.P.Delta. The sweep steps do not use it: they get the unrounded D as an argument.
    txtDelta->setText(Zahlanzeige::GerundetText(double(D), 3));
    if (!Laeufe.Weiter()) return;
    FeigenbaumEinschwingen(Pendel, D);
    // Taken after the settling, so that the first recording step compares its velocity with the
    // one directly before it; FeigenbaumSchritt keeps p up to date from then on.
    double p = Pendel.Phi1;
    // One column for each damping value: D = 1 lies at 0.1 W, D = 0.5 in the middle and D near 0
    // at 0.9 W. A motion that repeats itself leaves only a few separate points in its column.
    const double x = (0.9 - 0.8 * double(D)) * W;
    while (FeigenbaumAufzeichnungLaeuft(Pendel)) {
      if (FeigenbaumSchritt(Pendel, D, p)) Picture1->PSet(x, ZeitY(Pendel.Phi), Palettenfarbe(12));
      if (!FeigenbaumLaeuft) return;  // the stop click has enabled the buttons
    }
    if (!Laeufe.Weiter()) return;
  }
  cmdSchwingung->setEnabled(true);
  cmdWeiter->setEnabled(true);
}

void frmDrallrad::Achsen_Feigenbaum() {
  const double W = double(W1), H = double(H1);
  Picture1->Cls();
  Picture1->Line(0, H / 2, W, H / 2);
  // Eleven damping ticks, 1 at the left and 0 at the right.
  for (int j = 0; j <= 10; ++j) {
    const double c = j / 10.0;
    // Has to remain the same formula as the column position in Feigenbaum, or the labels no longer
    // fit the points.
    const double x = (0.9 - 0.8 * c) * W;
    Picture1->Line(x, 0.53 * H, x, 0.47 * H);
    Picture1->setCurrentX(x - 0.008 * W);
    Picture1->setCurrentY(0.55 * H);
    Picture1->Print(Zahlanzeige::Gerundet(c, 1));
  }
  // Angle axis at the time plot's scale, -120 to 120 degrees.
  Picture1->Line(0.98 * W, 0, 0.98 * W, H);
  for (int c = -120; c <= 120; c += 30) {
    // H / 300 per degree matches ZeitY, where half the height stands for 2.618 rad or 150 degrees;
    // 120 degrees thus lies at 0.1 H.
    const double y = H / 2 - H * c / 300;
    Picture1->Line(0.98 * W, y, 0.975 * W, y);
  }
  const std::tuple<double, double, const char*> texte[] = {
      {0.024, 0.86, "Einschwingzeit = 300s      Registrierzeit = 300s"},
      {0.94, 0.05, "120°"},
      {0.935, 0.855, "-120°"}};
  for (const auto& [x, y, text] : texte) {
    Picture1->setCurrentX(x * W);
    Picture1->setCurrentY(y * H);
    Picture1->Print(text);
  }
}

void frmDrallrad::Ansage_2() { Ansage(Drallradtexte::Zeilen(Drallradtexte::Ansage2)); }

// ---- panel and back button ---------------------------------------------

void frmDrallrad::cmdEmpfehlung_Click() {
  const QString text = Drallradtexte::Zeilen(Drallradtexte::Empfehlung);
  Label5->setSchrift(PanelSchrift(Courier, 14, 8, text));
  Label5->setCaption(text);
  PanelUmschalten();
  // Opening or closing the panel counts as a change of input: cmdWeiter then leads to the start
  // button, and a run in progress cannot be continued after its end. The help button does the
  // same.
  Geaendert();
}

void frmDrallrad::cmdHilfe_Click() {
  const QString text = Drallradtexte::Zeilen(Drallradtexte::Hilfe);
  Label5->setSchrift(TextSchrift(text));
  Label5->setCaption(text);
  PanelUmschalten();
  Geaendert();
}

void frmDrallrad::Label5_Click() { BildZeigen(); }

void frmDrallrad::cmdEnde_Click() { Unload(); }

}  // namespace Drallrad
