/*
 * Overlays four potential curves in one picture, one for each click on cmdStart. The click
 * advances Stufe, and Ausfuehren uses it to pick both the formula text from Formeln and the curve
 * to draw. Parabel and Duffing differ just in the constant, the sign and the colour they hand to
 * Kurve, which does the plotting. Form_Load has to come first, since it fills Formeln and reads
 * the picture size that the drawing scales by.
 */
#include "frmDuffing.h"

#include "Bildgroesse.h"
#include "Farben.h"
#include "Schrift.h"
#include "Titel.h"

namespace Zuradazerur {

frmDuffing::frmDuffing() {
  const QFont fett975 = Schrift(QStringLiteral("MS Sans Serif"), 9.75, true);
  Label1 = RoterTitel(this, QStringLiteral("Duffing-Potential"));
  Label2 = new Bezeichnung(this, QString(), 1455, 1935);
  Label2->setSchrift(fett975);
  Label2->setWordWrap(true);
  Label3 = new Bezeichnung(this, QString(), 2055, 1935);
  Label3->setSchrift(fett975);
  Label3->setAlignment(Bezeichnung::Rechts);
  Picture1 = new Zeichenflaeche(this);
  Picture1->setBackColor(Fensterfarbe());
  lblV = new Bezeichnung(Picture1, QString(), 255, 255);
  lblX = new Bezeichnung(Picture1, QString(), 255, 255);
  // Both axis labels lie inside Picture1 and stay hidden until Achsen has placed them.
  for (Bezeichnung* l : {lblV, lblX}) {
    l->setBackColor(Qt::white);
    l->setSchrift(fett975);
    l->setAlignment(Bezeichnung::Mitte);
    l->setVisible(false);
  }
  txtFormel = new Textfeld(this, true, 3855, 855);
  txtFormel->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), 12));
  txtFormel->setAlignment(Textfeld::Mitte);
  cmdStart = new Schaltflaeche(this, QStringLiteral("&Start"), 1215, 495);
  cmdZurueck = new Schaltflaeche(this, QStringLiteral("&Zurück"), 1215, 495);
  verbinde(cmdStart, &Schaltflaeche::Click, &frmDuffing::cmdStart_Click);
  verbinde(cmdZurueck, &Schaltflaeche::Click, &frmDuffing::cmdZurueck_Click);
}

void frmDuffing::Form_Load() {
  Bildschirmlayout();
  Zentriert(Label1, 0.04 * SH);
  Platziere(Label2, 0.05 * SW, 0.2 * SH);
  RechtsBuendig(Label3, 0.95 * SW, 0.2 * SH);
  Picture1->Move(0.2 * SW, 0.15 * SH, 0.6 * SW, 0.6 * SH);
  txtFormel->setHeight(0.1 * SH);
  Zentriert(txtFormel, 0.8 * SH);
  Platziere(cmdStart, 0.035 * SW, 0.82 * SH);
  RechtsBuendig(cmdZurueck, 0.965 * SW, 0.82 * SH);
  Label2->setCaption(QStringLiteral(
      "Georg Duffing untersuchte 1918 als Erster die erzwungenen Schwingungen in diesem Potential."));
  Label3->setCaption(QStringLiteral("Das Duffing-\r\nPotential\r\nist das\r\nParadigma\r\nder\r\n"
                                    "nichtlinearen\r\nDynamik."));
  // Read after Picture1 has been moved, because Achsen and Kurve compute their points from this
  // size.
  BildgroesseLesen(*Picture1, Bildbreite, Bildhoehe);
  Stufe = 0;
  // The order must match the cases in Ausfuehren: entry Stufe - 1 is the formula of the curve
  // drawn at that stage.
  Formeln = {QStringLiteral("V = ½ · k · x²"), QStringLiteral("V = ½ · k · x² + p · x² · x²"),
             QStringLiteral("V = ½ · k · x² - p · x² · x²"),
             QStringLiteral("V = Vo - ½ · k · x² + p · x² · x²\r\n>>> Duffing-Potential <<<")};
}

// From 0 the clicks give stages 1, 2, 3 and 4. The fifth click makes 5, which turns into 1 on a
// cleared picture, so curves pile up within one round but not across rounds.
void frmDuffing::cmdStart_Click() {
  Stufe = Stufe + 1;
  if (Stufe == 5) {
    Stufe = 1;
    Picture1->Cls();
  }
  Ausfuehren();
}

// Expects Stufe between 1 and 4, as cmdStart_Click leaves it; 0 would index Formeln at -1.
void frmDuffing::Ausfuehren() {
  txtFormel->setText(Formeln.at(Stufe - 1));
  txtFormel->setAlignment(Textfeld::Mitte);
  switch (Stufe) {
    // Stage 1 meets an empty picture, so the axes are drawn here and the later stages add their
    // curves to them.
    case 1:
      Achsen();
      Parabel(0, 8);
      cmdStart->setCaption(QStringLiteral("&Weiter"));
      break;
    case 2: Parabel(0.1f, 2); break;
    case 3: Parabel(-0.1f, 9); break;
    case 4: Duffing(1.5f, 12); break;
  }
}

void frmDuffing::Achsen() {
  const double W = double(Bildbreite), H = double(Bildhoehe);
  Picture1->setDrawWidth(1);
  Picture1->Line(0.1 * W, 0.92 * H, 0.9 * W, 0.92 * H, Palettenfarbe(0));
  Picture1->Line(W / 2, 0.1 * H, W / 2, 0.92 * H, Palettenfarbe(0));
  lblV->Move((W - lblV->Width()) / 2 + 1, 0.06 * H);
  lblV->setCaption(QStringLiteral("V"));
  lblX->Move(0.91 * W, 0.89 * H);
  lblX->setCaption(QStringLiteral("x"));
  lblV->setVisible(true);
  lblX->setVisible(true);
}

// Computes V = Vo ± i²/14000 + p(i/100)⁴ and plots it upwards from the x axis at 0.92 H. The
// horizontal step W/250 makes i = ±100 end at 0.1 W and 0.9 W, the ends of that axis. For Vo = 0,
// a plus sign and p = 0.1, i = 100 gives V = 0.714 + 0.1 = 0.814, a height of about 0.106 H.
void frmDuffing::Kurve(double Vo, double vorzeichen, float p, int Farbe) {
  const double W = double(Bildbreite), H = double(Bildhoehe);
  Picture1->setDrawWidth(2);
  auto punkt = [&](int i) {
    const double V = Vo + vorzeichen * i * i / 14000.0 + std::pow(i / 100.0, 4) * double(p);
    return QPointF(float(W / 2 + i * W / 250), float(0.92 * H - H * V));
  };
  // Puts the cursor on the first point, so the loop's first LineTo has no length and draws no
  // stray line from an earlier position.
  const QPointF anfang = punkt(-100);
  Picture1->setCurrentX(anfang.x());
  Picture1->setCurrentY(anfang.y());
  for (int i = -100; i <= 100; ++i) {
    const QPointF q = punkt(i);
    Picture1->LineTo(q.x(), q.y(), Palettenfarbe(Farbe));
  }
}

void frmDuffing::Parabel(float p, int Farbe) { Kurve(0, 1, p, Farbe); }

// The negative square term makes a hump at x = 0 with a well on either side. With p = 1.5 the
// wells lie near i = ±49 at V = 0.2 - 0.085 = 0.115, so the constant 0.2 keeps them above the x
// axis.
void frmDuffing::Duffing(float p, int Farbe) { Kurve(0.2, -1, p, Farbe); }

void frmDuffing::cmdZurueck_Click() { Unload(); }

}  // namespace Zuradazerur
