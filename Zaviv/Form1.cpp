/*
 * Shows how a thin lens forms an image and collects measured pairs of object and image distance
 * for a graph. A lens button runs Linse, which draws the lens and axes into Picture1 and lays the
 * movable lines over them; dragging the object then solves a new scene in Bewege and shows it
 * through Zeige. A double click stores the current g, b and f in Werte, and cmdGrafik swaps
 * Picture1 for Picture2 to plot the records against the theoretical curve. Drags are ignored until
 * a lens has been chosen, and szene_ carries the state from one move to the next.
 */
#include "Form1.h"

#include <algorithm>
#include <cmath>

#include "Ereignisse.h"
#include "Farben.h"
#include "Schrift.h"
#include "Schriftanpassung.h"
#include "Zahlen.h"

namespace Zaviv {
namespace {
const QString Arial = QStringLiteral("Arial");
const QColor Dunkelgrau = RGBFarbe(64, 64, 64);
const QColor Gruen = RGBFarbe(0, 192, 0);
const QColor Blau = RGBFarbe(0, 0, 255);
const QColor Rot = RGBFarbe(255, 0, 0);
// The graph's hint, designed at 14.25 pt.
QFont Hinweisschrift() { return Schrift(Arial, 14.25); }

// The end points are set for a hidden line too, so its position follows the scene whether or not
// it shows.
void Setze(Linie* l, const Strecke& s) {
  l->setEndpunkte(s.x1, s.y1, s.x2, s.y2);
  l->setVisible(s.sichtbar);
}
}  // namespace

Form1::Form1() {
  setCaption(QStringLiteral("Abbildung mit dünner Sammel- bzw. Zerstreuungslinse"));
  Label1 = new Bezeichnung(this, QStringLiteral("Abbildung mit dünner Zaviv"));
  Label1->setSchrift(Schrift(Arial, 26.25, true));
  Label1->setForeColor(Rot);
  Label1->setAlignment(Bezeichnung::Mitte);

  Picture1 = new Zeichenflaeche(this);
  Picture1->setAutoRedraw(true);
  Picture1->setForeColor(Dunkelgrau);
  Label3 = new Bezeichnung(Picture1);
  Label3->setSchrift(Schrift(Arial, 18, true));
  Label3->setForeColor(RGBFarbe(0, 0, 192));
  Label3->setAlignment(Bezeichnung::Mitte);
  Label4 = new Bezeichnung(Picture1, QStringLiteral("Lehrprogramm Optik"));
  Label4->setSchrift(Schrift(Arial, 14.25));
  Label4->setAlignment(Bezeichnung::Mitte);
  Label2 = new Bezeichnung(Picture1, QStringLiteral("Aufnahme : DoppelKlick"));
  Label8 = new Bezeichnung(Picture1);
  for (Bezeichnung* l : {Label2, Label8}) l->setAutoSize(true);
  Label5 = new Bezeichnung(Picture1);
  Label6 = new Bezeichnung(Picture1, QStringLiteral("Gegenstand (g)"));
  Label7 = new Bezeichnung(Picture1, QStringLiteral("Bild (b)"));
  for (Bezeichnung* l : {Label5, Label6, Label7}) {
    l->setSchrift(Schrift(Arial, 12));
    l->setAlignment(Bezeichnung::Rechts);
  }
  Label5->setForeColor(Dunkelgrau);
  Label6->setForeColor(Rot);
  Label7->setForeColor(Gruen);
  for (Bezeichnung* l : {Label2, Label3, Label4, Label5, Label6, Label7, Label8}) l->setTransparent(true);

  Objekt = new Linie(Picture1);
  Bild = new Linie(Picture1);
  Strahl_M = new Linie(Picture1);
  Horizontale_O = new Linie(Picture1);
  Strahl_B = new Linie(Picture1);
  Strahl_O = new Linie(Picture1);
  Horizontale_B = new Linie(Picture1);
  Objekt->setBorderColor(Rot);
  Objekt->setBorderWidth(3);
  Bild->setBorderColor(Gruen);
  Bild->setBorderWidth(3);
  Bild->setBorderStyle(Linie::Gepunktet);
  for (Linie* l : {Strahl_M, Horizontale_O, Strahl_B, Horizontale_B}) l->setBorderColor(Blau);
  Strahl_O->setBorderColor(Rot);

  Picture2 = new Zeichenflaeche(this);
  Picture2->setSchrift(Schrift(Arial, 12));
  Picture2->setForeColor(Dunkelgrau);
  Label9 = new Bezeichnung(Picture2);
  Label9->setSchrift(Hinweisschrift());
  Label9->setForeColor(Rot);
  Label9->setAlignment(Bezeichnung::Mitte);
  Label10 = new Bezeichnung(Picture2);
  Label11 = new Bezeichnung(Picture2);
  Label12 = new Bezeichnung(Picture2);
  for (Bezeichnung* l : {Label10, Label11, Label12}) l->setAutoSize(true);
  Label11->setForeColor(Rot);
  Label11->setBackColor(Palettenfarbe(15));
  Label12->setForeColor(Gruen);

  cmdSammellinse = new Schaltflaeche(this, QStringLiteral("Abbildung mit &Sammellinse"));
  cmdZerstreuungslinse = new Schaltflaeche(this, QStringLiteral("Abbildung mit &Zerstreuungslinse"));
  cmdGrafik = new Schaltflaeche(this, QStringLiteral("&Grafik"));
  cmdEnde = new Schaltflaeche(this, QStringLiteral("&Ende"));

  verbinde(cmdSammellinse, &Schaltflaeche::Click, &Form1::cmdSammellinse_Click);
  verbinde(cmdZerstreuungslinse, &Schaltflaeche::Click, &Form1::cmdZerstreuungslinse_Click);
  verbinde(cmdGrafik, &Schaltflaeche::Click, &Form1::cmdGrafik_Click);
  verbinde(cmdEnde, &Schaltflaeche::Click, &Form1::cmdEnde_Click);
  verbinde(Picture1, &Zeichenflaeche::MouseMove, &Form1::Picture1_MouseMove);
  verbinde(Picture1, &Zeichenflaeche::DblClick, &Form1::Picture1_DblClick);
}

void Form1::Form_Load() {
  Bildschirmlayout();
  const bool gross = GrosserBildschirm(12000, Ueber);
  Knopfschrift = gross ? 10 : 8;
  Labelschrift = gross ? 12 : 10;
  Picture1->setVisible(true);
  Picture1->Move(0.05 * SW, 0.1 * SH, 0.9 * SW, 0.6 * SH);
  // At 1000 units per metre the picture spans -2 m to 2 m, with the lens in the middle; y runs
  // downward from -500 to 500.
  Picture1->Scale(-2000, -500, 4000, 1000);
  Picture2->setVisible(false);
  Picture2->Move(0.2 * SW, 0.1 * SH, 0.6 * SW, 0.6 * SH);
  // Five units each way from the origin, in multiples of f. As y grows downward here too, the
  // plotting code negates b/f.
  Picture2->Scale(-5, -5, 10, 10);
  const double links[] = {0.05, 0.31, 0.57, 0.83};
  const double breiten[] = {0.24, 0.24, 0.24, 0.12};
  int i = 0;
  for (Schaltflaeche* k : {cmdSammellinse, cmdZerstreuungslinse, cmdGrafik, cmdEnde}) {
    k->setSchrift(Schrift(Arial, Knopfschrift));
    k->Move(links[i] * SW, 0.75 * SH, breiten[i] * SW, k->Height());
    ++i;
  }
  Label1->Move(0, 0.02 * SH, SW, 0.07 * SH);
  Schriftanpassung::Darueber(*Label1, Picture1->Top(), Label1->font());
  const QFont labelschrift = Schrift(Arial, Labelschrift);
  // The fonts come before the moves: Label11 sizes itself, and its height places Label12 below.
  for (Bezeichnung* l : {Label2, Label8, Label10, Label11, Label12}) l->setSchrift(labelschrift);
  Label2->Move(-1900, 300);
  Label3->Move(-1500, -300, 3000, 220);
  Label4->Move(-1500, 200, 3000, 100);
  Label5->Move(1000, -480, 900, 60);
  Label6->Move(1000, -420, 900, 60);
  Label7->Move(1000, -360, 900, 60);
  Label8->Move(-1900, 200);
  Label9->Move(-3, -1, 6, 2);
  // Only the left edge is fixed here; the top depends on the height of the finished caption and is
  // set in GrafikAchsen.
  Label10->setLeft(-4.6);
  Label11->Move(-4.6, 3.16);
  Label12->Move(-4.6, 3.16 + Label11->Height());
  for (Linie* l : {Objekt, Bild, Strahl_M, Horizontale_O, Strahl_B, Strahl_O, Horizontale_B}) l->setVisible(false);
  Label3->setCaption(QStringLiteral("Eine systematische Untersuchung der\r\nAbbildungsgleichung 1/g + 1/b = 1/f"));
  for (Bezeichnung* l : {Label2, Label5, Label6, Label7, Label9}) l->setVisible(false);
  Picture1->setToolTipText(QStringLiteral("Bitte Gegenstand verschieben. Mit Doppelklick Werte speichern."));
  Mausaktiv = false;
}

// Cls removes the previous lens first, since outline and axes are drawn into the picture itself,
// while the rays are separate line objects. The records in Werte are kept, so both lenses can
// appear in one graph.
void Form1::Linse(bool sammellinse) {
  Linsenart = sammellinse ? QStringLiteral("SL") : QStringLiteral("ZL");
  Picture1->setVisible(true);
  Picture2->setVisible(false);
  Label3->setVisible(false);
  Label4->setVisible(false);
  for (Bezeichnung* l : {Label2, Label5, Label6, Label7}) l->setVisible(true);
  Label2->setCaption(QStringLiteral("Aufnahme "));
  Label8->setCaption(QString());
  Picture1->Cls();
  f = sammellinse ? Sammelbrennweite : Zerstreuungsbrennweite;
  // Must match the object distance in Anfangsszene. By 1/b = 1/f - 1/g the converging lens then
  // gives b = 1 / (2 - 1) = 1 m and the diverging one b = 1 / (-2 - 1) = -0.33 m, a virtual image.
  g = 1;
  szene_ = Anfangsszene(sammellinse);
  b = szene_.b;
  Vergroesserung = szene_.V;
  if (sammellinse)
    Sammellinse();
  else
    Zerstreuungslinse();
  Skala();
  Zeige(szene_);
  // Has to follow Zeige, which sets each line's visibility from the scene. szene_ itself stays
  // unchanged.
  if (!sammellinse) Strahl_O->setVisible(false), Horizontale_B->setVisible(false);
  Mausaktiv = true;
}

void Form1::cmdSammellinse_Click() { Linse(true); }
void Form1::cmdZerstreuungslinse_Click() { Linse(false); }

// The lines lie over the drawn lens and axes, so a drag needs no Cls and no redrawing of the
// background.
void Form1::Zeige(const Szene& s) {
  Setze(Objekt, s.Objekt);
  Setze(Bild, s.Bild);
  Setze(Strahl_M, s.Strahl_M);
  Setze(Horizontale_O, s.Horizontale_O);
  Setze(Strahl_B, s.Strahl_B);
  Setze(Strahl_O, s.Strahl_O);
  Setze(Horizontale_B, s.Horizontale_B);
}

void Form1::Skala() {
  const QColor schwarz = Palettenfarbe(0);
  Picture1->Line(-2000, 0, 2000, 0, schwarz);
  Picture1->Line(0, -500, 0, 500, schwarz);
  // Labelled marks every 0.5 m: i = 1 stands at x = -1500 and reads 1 / 2 - 2 = -1.5, i = 4 stands
  // at the lens and reads 0.
  for (int i = 1; i <= 7; ++i) {
    const double a = 500 * i - 2000;
    Picture1->Line(a, 10, a, -10, schwarz);
    Picture1->setCurrentX(a - 25);
    Picture1->setCurrentY(20);
    Picture1->Print(float(i) / 2 - 2);
  }
  // Short marks every 100 units, that is 0.1 m.
  for (int i = 1; i <= 40; ++i) {
    const double a = 100 * i - 2000;
    Picture1->Line(a, 4, a, -4, schwarz);
  }
  const auto Text = [this](double x, double y, const char* t) {
    Picture1->setCurrentX(x);
    Picture1->setCurrentY(y);
    Picture1->Print(t);
  };
  Text(1920, 20, "m");
  Text(-510, -40, "F");
  Text(490, -40, "F");
  // The focal points at 0.5 m on either side serve both lenses, whose focal lengths differ only in
  // sign.
  Picture1->Circle(-500, 0, 8, schwarz);
  Picture1->Circle(500, 0, 8, schwarz);
}

// An arc of a lens surface centred on the axis at x, counter-clockwise from
// start to ende (radians; start > ende wraps through 0), in the shape it has
// on a 4:3 screen: there the picture (0.9 SW by 0.6 SH) is twice as wide as
// high and its scale (4000 by 1000) four times, so a circle of radius r spans
// r / 2 vertical units. A true circle on a wider screen would reach past the
// picture's edges and past the diverging lens's end caps.
void Form1::Bogen(double x, double r, double start, double ende) {
  constexpr double Hochachse = 0.5;
  constexpr int Stuecke = 64;
  // Without this an arc through angle 0 would be drawn the long way round and backwards. The
  // converging lens passes 5.8616 to 0.4216; the end becomes 6.7048, a sweep of 0.8432.
  if (ende < start) ende += 2 * M_PI;
  const QColor schwarz = Palettenfarbe(0);
  Picture1->setCurrentX(x + r * std::cos(start));
  // The minus sign turns the downward y axis round, so that growing angles run counter-clockwise
  // on the screen. This start point is where the first LineTo begins.
  Picture1->setCurrentY(-Hochachse * r * std::sin(start));
  for (int i = 1; i <= Stuecke; ++i) {
    const double w = start + (ende - start) * i / Stuecke;
    Picture1->LineTo(x + r * std::cos(w), -Hochachse * r * std::sin(w), schwarz);
  }
}

void Form1::Sammellinse() {
  Picture1->setDrawWidth(2);
  const float a = 0.4216f;
  // The centre lies right of the lens, but the arc around pi (2.72 to 3.5632) is its left face: it
  // crosses the axis at 1820 - 2000 = -180. Its ends lie near x = 1820 - 2000 * cos(0.4216) = -5
  // and y = 409 above and below the axis, where the mirrored arc meets it.
  Bogen(1820, 2000, 2.72f, 3.5632f);
  Bogen(-1820, 2000, 6.2832f - a, a);
  Picture1->setDrawWidth(1);
  Label5->setCaption(QStringLiteral("Brennweite f = 0.5 m"));
}

void Form1::Zerstreuungslinse() {
  Picture1->setDrawWidth(2);
  const float a = 0.5016f;
  // Here the arc around pi is the right face, bending towards the axis: x = 2050 - 2000 = 50 in
  // the middle and about 296 at the ends, at a height of about 481. The end caps at x = 300 and y
  // = 482 close the outline, so centre, radius, angle and caps must be changed together.
  Bogen(2050, 2000, 2.64f, 3.6432f);
  Bogen(-2050, 2000, 6.2832f - a, a);
  Picture1->Line(-300, -482, 300, -482);
  Picture1->Line(-300, 482, 300, 482);
  Picture1->setDrawWidth(1);
  Label5->setCaption(QStringLiteral("Brennweite f = - 0.5 m"));
}

void Form1::Picture1_MouseMove(int button, int, float X, float Y) {
  if (!Mausaktiv || button != 1) return;
  // A drag held on past the picture's left edge stops at the edge, so the
  // object can always be grabbed again.
  X = std::max(X, float(Picture1->ScaleLeft()));
  // The pointer must be within 100 units of the object and between its tip and foot; Y2 is the
  // tip, the smaller value as y runs downward. A jump of 100 units or more between two events
  // therefore drops the object. X < -200 keeps it more than 0.2 m in front of the lens, so g stays
  // positive.
  if (!(std::fabs(X - float(Objekt->X1())) < 100 && Objekt->Y2() < Y && Y < Objekt->Y1() && X < -200)) return;
  const bool sammel = Linsenart == QStringLiteral("SL");
  szene_ = Bewege(szene_, sammel, X);
  // X = -750 gives g = 0.75 m, for which the converging lens has b = 1 / (2 - 1.333) = 1.5 m.
  g = -X / 1000;
  Zeige(szene_);
  // In the focal band g follows the mouse while b, Vergroesserung and the label keep their last
  // values. The band is |g - f| < 0.11, so g = 0.55 lies in it for f = 0.5; with f = -0.5 the
  // difference is above 0.7 here and no drag reaches it.
  if (!szene_.bild) return;
  b = szene_.b;
  Vergroesserung = szene_.V;
  Label8->setCaption(szene_.reell ? QStringLiteral("reelles Bild") : QStringLiteral("virtuelles Bild"));
}

void Form1::Picture1_DblClick() {
  // A refusal, in the focal band or with 100 records stored, takes the last record's values off
  // the label, so they are not taken for a new one.
  if (!Werte.Aufnehmen(g, b, f, Linsenart == QStringLiteral("SL"))) {
    Label2->setCaption(QStringLiteral("Aufnahme "));
    return;
  }
  Label2->setCaption(Aufnahmezeile(Werte.Anzahl(), g, b, f));
}

void Form1::cmdGrafik_Click() {
  Picture1->setVisible(false);
  Picture2->setVisible(true);
  Label9->setVisible(false);
  // Shown again here because an earlier call without records may have hidden them.
  for (Bezeichnung* l : {Label10, Label11, Label12}) l->setVisible(true);
  Picture2->Cls();
  Picture2->setDrawWidth(1);
  if (Werte.Anzahl() == 0) {
    Label9->setCaption(QStringLiteral("Bitte zuerst Abbildungen durchführen\r\nund mit Doppelklick abspeichern."));
    Schriftanpassung::Anpassen(*Label9, Hinweisschrift());
    Label9->setVisible(true);
    for (Bezeichnung* l : {Label10, Label11, Label12}) l->setVisible(false);
    return;
  }
  GrafikAchsen();
  Picture2->setDrawWidth(5);
  // Records count from 1. Art is 1 or -1, which selects palette colour 12 for the converging lens
  // and 10 for the diverging one.
  for (int i = 1; i <= Werte.Anzahl(); ++i)
    Picture2->Circle(Werte.GdurchF(i), -Werte.BdurchF(i), 0.02, Palettenfarbe(Werte.Art(i) + 11));
  Kurven();
}

void Form1::GrafikAchsen() {
  const QColor schwarz = Palettenfarbe(0);
  Picture2->setDrawStyle(Zeichenflaeche::Durchgezogen);
  Picture2->Line(0, -5, 0, 5, schwarz);
  Picture2->Line(-5, 0, 5, 0, schwarz);
  Picture2->setDrawStyle(Zeichenflaeche::Gepunktet);
  Picture2->setFontSize(8);
  for (int i = -4; i <= 4; ++i) {
    // The vertical g/f = 1 stands out because the curve approaches it without reaching it; below,
    // i = -1 is the matching horizontal b/f = 1, as y runs downward.
    Picture2->Line(i, -5, i, 5, Palettenfarbe(i == 1 ? 12 : 0));
    Picture2->setCurrentX(i - 0.08);
    Picture2->setCurrentY(0.1);
    Picture2->Print(i);
  }
  for (int i = -4; i <= 4; ++i) {
    Picture2->Line(-5, i, 5, i, Palettenfarbe(i == -1 ? 12 : 0));
    Picture2->setCurrentX(0.05);
    Picture2->setCurrentY(i - 0.15);
    // The zero is already there from the first loop.
    if (i != 0) Picture2->Print(-i);
  }
  Picture2->Line(-5, 0, 5, 0, schwarz);
  Picture2->Line(0, -3, 0, 3, schwarz);
  Picture2->setFontSize(12);
  Picture2->setCurrentX(4.5);
  Picture2->setCurrentY(0.1);
  Picture2->Print("g/f");
  Picture2->setCurrentX(0.2);
  Picture2->setCurrentY(-4.7);
  Picture2->Print("b/f");
  Picture2->setDrawStyle(Zeichenflaeche::Durchgezogen);
  // Label10 to Label12 size themselves by their captions, so these must be set before the heights
  // are used to stack the labels.
  Label10->setCaption(QStringLiteral("Dargestellt sind die\r\nRelativwerte b/f und g/f\r\nsowie f und -f."));
  Label11->setCaption(QStringLiteral("Sammellinse: f = 0.5"));
  Label12->setCaption(QStringLiteral("Zerstreuungslinse: f = -0.5"));
  // The description ends directly above the legend, whose second line
  // stands directly below the first.
  Label10->Move(-4.6, Label11->Top() - Label10->Height());
  Label12->Move(-4.6, Label11->Top() + Label11->Height());
}

void Form1::Kurven() {
  Picture2->setDrawWidth(1);
  const QColor schwarz = Palettenfarbe(0);
  // For f = 0.5 the lens equation gives w = 1 / (2 - 1/a) as the image distance for object
  // distance a; doubling both yields g/f and b/f. For example a = 1 gives w = 1 and the point (2,
  // 2). At a = 0.5 the denominator is zero, so the ranges stop at 0.4 and start again at 0.6.
  const auto Reihe = [&](float von, float bis, bool getauscht) {
    for (float a = von; a <= bis; a += 0.01f) {
      const float w = 1.0f / (2 - 1.0f / a);
      if (getauscht)
        Picture2->PSet(2 * w, -2 * a, schwarz);
      else
        Picture2->PSet(2 * a, -2 * w, schwarz);
    }
  };
  Reihe(0.6f, 2.5f, false);
  Reihe(-2.5f, 0.4f, false);
  // The curve is symmetric in g/f and b/f. Exchanging the axes fills in the steep part near g/f =
  // 1, where equal steps in a leave wide gaps: a = 0.6 already lies at b/f = 6, outside the
  // picture.
  Reihe(0.6f, 2.5f, true);
  Reihe(-2.5f, 0.4f, true);
}

void Form1::cmdEnde_Click() { Programmende(); }

}  // namespace Zaviv
