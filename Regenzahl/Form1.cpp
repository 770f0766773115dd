#include "Form1.h"

#include <algorithm>

#include "Bildkappe.h"
#include "Ereignisse.h"
#include "Farben.h"
#include "Regentropfen.h"
#include "Schrift.h"
#include "Zahlanzeige.h"
#include "Zufallsgenerator.h"

namespace Regenzahl {

Form1::Form1() {
  setCaption(QStringLiteral("Grundlagen der Statistik"));
  const QString sans = QStringLiteral("MS Sans Serif");
  const QFont text = Schrift(sans, 13.5, true);
  const QColor rot = RGBFarbe(255, 0, 0), blau = RGBFarbe(0, 0, 255);
  Label3 = new Bezeichnung(this, QStringLiteral("Regenzahl Pi"), 4815, 615);
  Label3->setSchrift(Schrift(sans, 24, true));
  Label3->setForeColor(rot);
  Label4 = new Bezeichnung(this, QString(), 4815, 735);
  Label4->setSchrift(text);
  Label4->setForeColor(blau);
  Label2 = new Bezeichnung(this, SymbolZeichen('p') + QStringLiteral(" ="), 1215, 495);
  Label2->setSchrift(Schrift(sans, 18, true));
  Label2->setForeColor(rot);
  Label1 = new Bezeichnung(this, QString(), 1455, 420);
  Label1->setSchrift(text);
  Label1->setForeColor(rot);
  Label1->setBackColor(Qt::white);
  Label1->setRahmen(true);
  Label5 = new Bezeichnung(this, QStringLiteral("N ="), 1215, 375);
  Label5->setSchrift(text);
  Label5->setForeColor(blau);
  Text1 = new Textfeld(this, false, 1455, 420);
  Text1->setSchrift(text);
  Text1->setForeColor(blau);
  Text1->setAlignment(Textfeld::Mitte);
  // Set before Change is connected, so Text1_Change does not see it; Form_Load puts the matching
  // 1000 into Anzahl.
  Text1->setText(QStringLiteral("1000"));
  for (Bezeichnung* l : {Label3, Label4, Label2, Label1, Label5}) l->setAlignment(Bezeichnung::Mitte);
  Label2->setTop(2880);
  Label1->setTop(3360);
  Label5->setTop(4200);
  Text1->setTop(4680);
  Label6 = new Bezeichnung(this, QString(), 1935, 2175);
  Label6->setSchrift(text);
  Label6->setForeColor(blau);
  Label6->setAlignment(Bezeichnung::Rechts);
  Picture1 = new Zeichenflaeche(this);
  Picture1->setBackColor(Qt::white);
  // The instructions' box reaches under the square's edge; the square lies on top.
  Label6->stackUnder(Picture1);
  const QFont knopf = Schrift(sans, 9.75, true);
  Command1 = new Schaltflaeche(this, QStringLiteral("&Start"));
  Command2 = new Schaltflaeche(this, QStringLiteral("&Ende"));
  Command1->setSchrift(knopf);
  Command2->setSchrift(knopf);
  verbinde(Command1, &Schaltflaeche::Click, &Form1::Command1_Click);
  verbinde(Command2, &Schaltflaeche::Click, &Form1::Command2_Click);
  verbinde(Text1, &Textfeld::Change, &Form1::Text1_Change);
}

void Form1::Form_Load() {
  Bildschirmlayout();
  // A square of half the screen width on a 4:3 screen, centred; on wider
  // screens its side is held so that it stays on screen.
  const double seite = Bildkappe::Fuer(double(SW), double(SH), 0.5).Seite;
  Picture1->Move((SW - seite) / 2, 0.2 * SH, seite, seite);
  // The square of 1000 units, its circle's edges and every drop within the
  // pixels inside the single border: 0 and 1000 fall on the first and the last
  // of them (one pixel is ex, ey units).
  const double ex = 1000.0 / std::max(1, Picture1->width() - 3), ey = 1000.0 / std::max(1, Picture1->height() - 3);
  Picture1->Scale(-ex, -ey, 1000 + 3 * ex, 1000 + 3 * ey);
  Label3->Move(Label3->Left(), 0.03 * SH, SW, Label3->Height());
  Label4->Move(Label4->Left(), 0.1 * SH, SW, Label4->Height());
  for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label1, Label5, Text1}) Lage::SetzeLinks(w, 0.1 * SW);
  Platziere(Label6, 0.72 * SW, 0.26 * SH);
  Platziere(Command1, 0.05 * SW, 0.825 * SH);
  RechtsBuendig(Command2, 0.95 * SW, 0.825 * SH);
  Label4->setCaption(
      QStringLiteral("N Regentropfen fallen gleichmäßig auf die quadratische Fläche.\r\n"
                     "Die Zahl der Tropfen, die in dem Kreis liegt, dividiert durch N liefert Pi/4."));
  Label6->setCaption(QStringLiteral("Bitte N\r\n<=1000000\r\neingeben\r\nund dann\r\n auf Start\r\nklicken."));
  Anzahl = 1000;
}

// A second "&Start" during a run restarts it: the running one ends without
// a result, the new one counts afresh.
void Form1::Command1_Click() {
  Laeufe.Starte(Laufsteuerung::Neustart, [this] {
    Treffer = 0;
    Picture1->Cls();
    Picture1->Circle(500, 500, 500);
    // With no points there is nothing to divide by; the circle stands alone and Label1 keeps what
    // it showed before.
    if (Anzahl == 0) return;
    Picture1->setDrawWidth(Anzahl <= 3000 ? 2 : 1);
    Zufallsgenerator::Randomize();
    // Fixed for the run: typing into Text1 changes Anzahl, and the estimate must divide by the
    // number of points that really fell.
    const std::int32_t n = Anzahl;
    for (Tropfen = 1; Tropfen <= n; ++Tropfen) {
      const float x = Zufallsgenerator::Rnd() * 1000;
      const float y = Zufallsgenerator::Rnd() * 1000;
      // About 785 of 1000 points are expected inside, since Pi/4 is about 0.785.
      if (ImKreis(x, y)) ++Treffer;
      Picture1->PSet(x, y, Palettenfarbe(12));
      if (!Laeufe.Weiter()) return;
      // The points gradually cover the outline, so it is drawn again after every 10000 of them.
      if (Tropfen % 10000 == 0) Picture1->Circle(500, 500, 500);
    }
    Label1->setCaption(Zahlanzeige::Muster0000(Schaetzwert(Treffer, n)));
  });
}

void Form1::Text1_Change() {
  const Eingabe e = AnzahlAusText(Text1->Text());
  // Should this raise Change again, the outer call still writes Anzahl last, from the text as the
  // user typed it.
  if (e.zuGross) Text1->setText(QStringLiteral("zu groß"));
  Anzahl = e.Anzahl;
}

void Form1::Command2_Click() { Programmende(); }

}  // namespace Regenzahl
