/*
 * Runs a colour-matching round on a square with a disc in it. Command1_Click has Zeichnen take
 * random target and disc colours, copy them into the six fields and paint both; until then the
 * step buttons and Command3 are disabled. A step button changes one field through Stufe, which
 * updates the number beside it and has Scheibe repaint the disc. Schritte ties every step button
 * to its field, step and label, and the constructor, Form_Load and Command1_Click loop over it.
 */
#include "Rovoru.h"

#include "Bildkappe.h"
#include "Dienste.h"
#include "Ereignisse.h"
#include "Farben.h"
#include "Schrift.h"
#include "Zahlanzeige.h"

namespace Rovoru {
namespace {
QFont Fett(double punkte) { return Schrift(QStringLiteral("MS Sans Serif"), punkte, true); }
}  // namespace

Rovoru::Rovoru() {
  setCaption(QStringLiteral("RGB-Rovoru"));
  Picture1 = new Zeichenflaeche(this);
  Picture1->setFillStyle(Zeichenflaeche::Voll);
  Picture1->setBackColor(Fensterfarbe());

  Label6 = new Bezeichnung(this, QStringLiteral("RGB-Rovoru"), 3000, 615);
  Label6->setSchrift(Fett(24));
  Label6->setForeColor(RGBFarbe(255, 0, 0));
  Label1 = new Bezeichnung(this,
                           QStringLiteral("Bitte verstellen Sie die roten, grünen und blauen Farbanteile so "
                                          "lange, bis die Kreisscheibe nicht mehr zu sehen ist!"),
                           3000, 1455);
  Label1->setSchrift(Fett(12));
  Label1->setForeColor(RGBFarbe(0, 0, 255));
  Label1->setWordWrap(true);
  Label2 = new Bezeichnung(this, QStringLiteral("Rot"), 855, 255);
  Label3 = new Bezeichnung(this, QStringLiteral("Grün"), 855, 255);
  Label4 = new Bezeichnung(this, QStringLiteral("Blau"), 855, 255);
  // An empty caption means the solution is hidden; Command3_Click uses it as its only state.
  Label5 = new Bezeichnung(this, QString(), 3000, 255);
  for (Bezeichnung* l : {Label2, Label3, Label4, Label5}) l->setSchrift(Fett(9.75));
  for (Bezeichnung* l : {Label1, Label2, Label3, Label4, Label5, Label6}) l->setAlignment(Bezeichnung::Mitte);

  auto knopf = [this](const char* text) {
    auto* k = new Schaltflaeche(this, QString::fromUtf8(text), 855, 375);
    k->setSchrift(Fett(9.75));
    return k;
  };
  Command4 = knopf("R +");
  Command12 = knopf("R ++");
  Command5 = knopf("R -");
  Command15 = knopf("R - -");
  Command7 = knopf("G +");
  Command11 = knopf("G ++");
  Command6 = knopf("G -");
  Command14 = knopf("G - -");
  Command9 = knopf("B +");
  Command10 = knopf("B ++");
  Command8 = knopf("B -");
  Command13 = knopf("B - -");
  Command1 = new Schaltflaeche(this, QStringLiteral("&Start"), 1215, 495);
  Command3 = new Schaltflaeche(this, QStringLiteral("&Prüfen"), 1215, 495);
  Command2 = new Schaltflaeche(this, QStringLiteral("&Ende"), 1215, 495);
  for (Schaltflaeche* k : {Command1, Command2, Command3}) k->setSchrift(Fett(9.75));

  verbinde(Command1, &Schaltflaeche::Click, &Rovoru::Command1_Click);
  verbinde(Command2, &Schaltflaeche::Click, &Rovoru::Command2_Click);
  verbinde(Command3, &Schaltflaeche::Click, &Rovoru::Command3_Click);
  // The lambda copies s because the array from Schritte lives only for this loop. The loop has to
  // come after the buttons and labels are created, as the table holds their pointers.
  for (const Schritt& s : Schritte()) verbinde(s.knopf, &Schaltflaeche::Click, [this, s] { Stufe(s); });
}

// Pointers to members let Stufe change any of the three components with the same code. Without a
// row here a step button is neither connected nor enabled and disabled with the others.
std::array<Rovoru::Schritt, 12> Rovoru::Schritte() const {
  return {{
      {Command4, &Rovoru::Rot, +1, Label2},
      {Command5, &Rovoru::Rot, -1, Label2},
      {Command12, &Rovoru::Rot, +10, Label2},
      {Command15, &Rovoru::Rot, -10, Label2},
      {Command7, &Rovoru::Gruen, +1, Label3},
      {Command6, &Rovoru::Gruen, -1, Label3},
      {Command11, &Rovoru::Gruen, +10, Label3},
      {Command14, &Rovoru::Gruen, -10, Label3},
      {Command9, &Rovoru::Blau, +1, Label4},
      {Command8, &Rovoru::Blau, -1, Label4},
      {Command10, &Rovoru::Blau, +10, Label4},
      {Command13, &Rovoru::Blau, -10, Label4},
  }};
}

void Rovoru::Form_Load() {
  Bildschirmlayout();
  const double W = double(SW), H = double(SH);
  // A square of 0.6·SW on a 4:3 screen; on a wider one it keeps that share of
  // 4/3 of the height, so it stays above the buttons and on the screen.
  const double seite = Bildkappe::Fuer(W, H, 0.6).Seite;
  Picture1->Move(0.01 * W, 0.01 * H, seite, seite);
  // 200 by 200 units over a square: the disc of radius 80 around (100, 100) stays round, with a
  // margin of 20.
  Picture1->Scale(0, 0, 200, 200);
  Platziere(Command1, 0.01 * W, 0.85 * H);
  Platziere(Command3, 0.2 * W, 0.85 * H);
  RechtsBuendig(Command2, 0.97 * W, 0.85 * H);
  Label6->Move(0.63 * W, 360, 0.33 * W, Label6->Height());
  Label1->Move(0.63 * W, 1320, 0.33 * W, Label1->Height());
  Label5->Move(0.63 * W, 6360, 0.33 * W, Label5->Height());
  const double zeilen[] = {2880, 3960, 5040};
  const double spalten[] = {0.63, 0.7, 0.84, 0.91};
  // Same order as spalten: +1, +10, -1, -10. The value label at 0.77 * W goes into the gap between
  // 0.76 and 0.84.
  Schaltflaeche* const reihen[3][4] = {{Command4, Command12, Command5, Command15},
                                       {Command7, Command11, Command6, Command14},
                                       {Command9, Command10, Command8, Command13}};
  Bezeichnung* werte[] = {Label2, Label3, Label4};
  for (int r = 0; r < 3; ++r) {
    for (int s = 0; s < 4; ++s)
      reihen[r][s]->Move(spalten[s] * W, zeilen[r], 0.06 * W, reihen[r][s]->Height());
    // 120 plus the label height of 255 equals the button height of 375, so the lower edges line
    // up.
    Platziere(werte[r], 0.77 * W, zeilen[r] + 120);
  }
  Command3->setEnabled(false);
  for (const Schritt& s : Schritte()) s.knopf->setEnabled(false);
  Zufallsgenerator::Randomize();
}

void Rovoru::Command1_Click() {
  Zeichnen();
  Command1->setCaption(QStringLiteral("&Neustart"));
  Command3->setEnabled(true);
  for (const Schritt& s : Schritte()) s.knopf->setEnabled(true);
}

void Rovoru::Command2_Click() { Programmende(); }

void Rovoru::Command3_Click() {
  // A second press hides the solution again; it is shown without comparing it with the disc.
  if (!Label5->Caption().isEmpty()) {
    Label5->setCaption(QString());
    return;
  }
  const QString komma = QStringLiteral(", ");
  Label5->setCaption(QStringLiteral("Quadrat: (") + Zahlanzeige::MitBlank(ZielRot) + komma +
                     Zahlanzeige::MitBlank(ZielGruen) + komma + Zahlanzeige::MitBlank(ZielBlau) +
                     QStringLiteral(" )"));
}

void Rovoru::Zeichnen() {
  const Aufgabe a = NeueAufgabe(Zufallsgenerator::Rnd);
  ZielRot = a.Ziel.Rot;
  ZielGruen = a.Ziel.Gruen;
  ZielBlau = a.Ziel.Blau;
  Rot = a.Scheibe.Rot;
  Gruen = a.Scheibe.Gruen;
  Blau = a.Scheibe.Blau;
  Label2->setCaption(Zahlanzeige::Text(int(Rot)));
  Label3->setCaption(Zahlanzeige::Text(int(Gruen)));
  Label4->setCaption(Zahlanzeige::Text(int(Blau)));
  // Clears an old solution, so that the next press of Command3 shows the new target and does not
  // just hide the old one.
  Label5->setCaption(QString());
  Picture1->setBackColor(RGBFarbe(ZielRot, ZielGruen, ZielBlau));
  Scheibe();
}

void Rovoru::Stufe(const Schritt& s) {
  std::int16_t& k = this->*s.komponente;
  // Clamping loses the excess: 250 + 10 gives 255, and a following -10 gives 245.
  k = NachSchritt(k, s.schritt);
  s.anzeige->setCaption(Zahlanzeige::Text(int(k)));
  Scheibe();
}

void Rovoru::Scheibe() {
  const QColor c = RGBFarbe(Rot, Gruen, Blau);
  // Outline and fill share one colour, and position and radius stay the same, so each disc covers
  // the last and leaves no rim when it matches the square.
  Picture1->setFillColor(c);
  Picture1->Circle(100, 100, 80, c);
}

}  // namespace Rovoru
