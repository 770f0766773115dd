/*
 * Builds a Fourier series on the screen one order at a time, with the partial waves about the
 * upper axis and the sum so far about the lower one. A series button leads through Reihe to Serie,
 * which runs under Laeufe, draws an order and then waits in warten until cmdWeiter_Click sets
 * WeiterFlag. The partial wave methods leave their values in Partialwerte, which Gesamtwelle adds
 * to Gesamtwerte, so the partial wave has to be drawn before the sum. Form_Load must have measured
 * the picture before a series starts.
 */
#include "frmFourier.h"

#include <cmath>

#include "Farben.h"
#include "Schrift.h"
#include "Titel.h"

namespace Divuru {

using Fourier::Funktion;

namespace {
const QString Ladetext =
    QStringLiteral("Wählen Sie bitte die Funktion \nund rufen Sie die Oberwellen mit 'nächstes k' auf.");

QString Formel(Funktion f) {
  switch (f) {
    case Funktion::Rechteck:
      return QStringLiteral(
          "Die FOURIER-Reihe eines Rechtecks lautet: \n"
          "f(t) = sin(w*t) + sin(3w*t)/3 + sin(5w*t)/5 + sin(7w*t)/7 + ...");
    case Funktion::Dreieck:
      return QStringLiteral(
          "Die FOURIER-Reihe eines Dreiecks lautet: \n"
          "f(t) = sin(w*t) - sin(3w*t)/9 + sin(5w*t)/25 - sin(7w*t)/49 + ...");
    case Funktion::Saegezahn:
      return QStringLiteral(
          "Die FOURIER-Reihe eines Sägezahns lautet: \n"
          "f(t) = -1/2*(sin(w*t) + sin(2w*t)/2 + sin(3w*t)/3 + sin(4w*t)/4 + ...)");
    // The one series here with a constant and with both sine and cosine terms: Halbwelle_0 draws
    // the 1/Pi, the loop in Serie the rest.
    case Funktion::Halbwelle:
      return QStringLiteral(
          "Die FOURIER-Reihe einer Halbwelle lautet: \n"
          "f(t) = 1/Pi + sin(w*t)/2 - 2/Pi*(cos(2w*t)/3 + cos(4w*t)/15 + ...)");
  }
  // Reached only by a value outside the four cases; the caption is then empty.
  return QString();
}
}  // namespace

frmFourier::frmFourier() {
  setCaption(QStringLiteral("Form1"));
  Picture1 = new Zeichenflaeche(this);
  Picture1->setBackColor(QColor(255, 255, 255));
  auto knopf = [this](const QString& text) { return new Schaltflaeche(this, text, 1095, 495); };
  cmdRechteck = knopf(QStringLiteral(" &Rechteck"));
  cmdDreieck = knopf(QStringLiteral(" &Dreieck"));
  cmdSaegezahn = knopf(QStringLiteral(" &Sägezahn"));
  cmdHalbwelle = knopf(QStringLiteral(" &Halbwelle"));
  cmdWeiter = knopf(QStringLiteral("nächstes &k"));
  cmdZurueck = knopf(QStringLiteral("&Zurück"));
  lblOrdnung = new Bezeichnung(this, QString(), 1095, 375);
  lblOrdnung->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), 9.75));
  lblOrdnung->setAlignment(Bezeichnung::Mitte);
  lblFormel = new Bezeichnung(this, QString(), 6000, 615);
  lblFormel->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), 9.75, true));
  lblFormel->setAlignment(Bezeichnung::Mitte);
  lblFormel->setWordWrap(true);
  Label1 = RoterTitel(this, QStringLiteral("FOURIER-Synthese"));
  Label2 = new Bezeichnung(this, QStringLiteral("Anklicken löscht Bildschirm"), 2535, 255);
  Label2->setForeColor(QColor(255, 0, 255));
  Label2->setAlignment(Bezeichnung::Mitte);
  verbinde(cmdRechteck, &Schaltflaeche::Click, &frmFourier::cmdRechteck_Click);
  verbinde(cmdDreieck, &Schaltflaeche::Click, &frmFourier::cmdDreieck_Click);
  verbinde(cmdSaegezahn, &Schaltflaeche::Click, &frmFourier::cmdSaegezahn_Click);
  verbinde(cmdHalbwelle, &Schaltflaeche::Click, &frmFourier::cmdHalbwelle_Click);
  verbinde(cmdWeiter, &Schaltflaeche::Click, &frmFourier::cmdWeiter_Click);
  verbinde(cmdZurueck, &Schaltflaeche::Click, &frmFourier::cmdZurueck_Click);
  verbinde(Picture1, &Zeichenflaeche::Click, &frmFourier::Picture1_Click);
  verbinde(Label2, &Bezeichnung::Click, &frmFourier::Label2_Click);
}

// Places the widgets by fractions of SW and SH. The picture has to get its size before ScaleWidth
// and ScaleHeight are read, because the curves are worked out from Bildbreite and Bildhoehe.
void frmFourier::Form_Load() {
  Bildschirmlayout();
  Zentriert(Label1, 0.04 * SH);
  Picture1->Move(0.15 * SW, 0.12 * SH, 0.8 * SW, 0.65 * SH);
  // Centred under the picture, whose middle lies at 0.15 + 0.8 / 2 = 0.55 of SW.
  Platziere(Label2, 0.55 * SW - Label2->Width() / 2, 0.78 * SH);
  lblFormel->Move(0.15 * SW, 0.81 * SH, 0.8 * SW, 0.07 * SH);
  Platziere(cmdRechteck, 0.02 * SW, 0.2 * SH);
  Platziere(cmdDreieck, 0.02 * SW, 0.3 * SH);
  Platziere(cmdSaegezahn, 0.02 * SW, 0.4 * SH);
  Platziere(cmdHalbwelle, 0.02 * SW, 0.5 * SH);
  Platziere(cmdWeiter, 0.02 * SW, 0.6 * SH);
  Platziere(lblOrdnung, 0.02 * SW, 0.68 * SH);
  Platziere(cmdZurueck, 0.02 * SW, 0.81 * SH);
  // Rounded to the nearest, halves to the even neighbour.
  Bildbreite = std::int64_t(std::nearbyint(Picture1->ScaleWidth()));
  Bildhoehe = std::int64_t(std::nearbyint(Picture1->ScaleHeight()));
  Halbwellenmodus = false;
  lblFormel->setCaption(Ladetext);
}

void frmFourier::cmdRechteck_Click() { Reihe(Funktion::Rechteck, cmdRechteck); }
void frmFourier::cmdDreieck_Click() { Reihe(Funktion::Dreieck, cmdDreieck); }
void frmFourier::cmdSaegezahn_Click() { Reihe(Funktion::Saegezahn, cmdSaegezahn); }
void frmFourier::cmdHalbwelle_Click() { Reihe(Funktion::Halbwelle, cmdHalbwelle); }
// Only raises the flag that the waiting series looks at. Without a series the press has no lasting
// effect, since Serie clears the flag before each wait.
void frmFourier::cmdWeiter_Click() { WeiterFlag = true; }
void frmFourier::cmdZurueck_Click() { Hide(); }

// Wipes the drawing but not Gesamtwerte, so the next order still shows the complete sum.
void frmFourier::Picture1_Click() {
  Picture1->Cls();
  Achsen();
}
void frmFourier::Label2_Click() { Picture1_Click(); }

void frmFourier::Reihe(Funktion f, Schaltflaeche* knopf) {
  Laeufe.Starte(Laufsteuerung::Neustart, [this, f, knopf] {
    // Ended early (hidden, or another series starts): no order stands any more.
    if (!Serie(f, knopf)) lblOrdnung->setCaption(QString());
    ButtonsGrau();
  }, Laufsteuerung::EndetBeimVerbergen);
}

// Draws the orders of f in turn and waits after each, the last included. A false from
// Laeufe.Weiter or warten is passed up at once, so that an ended run draws nothing more.
bool frmFourier::Serie(Funktion f, Schaltflaeche* knopf) {
  lblFormel->setCaption(Formel(f));
  Halbwellenmodus = f == Funktion::Halbwelle;
  ButtonsGrau();
  // Marks the chosen series and the button to press next, after ButtonsGrau has taken the marks
  // off the previous choice.
  knopf->setBackColor(Palettenfarbe(11));
  cmdWeiter->setBackColor(Palettenfarbe(11));
  cmdWeiter->setFocus();
  if (!Laeufe.Weiter()) return false;
  Picture1->Cls();
  // The sum has to start from zero: Halbwelle_0 and Gesamtwelle both add to what is already there.
  Gesamtwerte.fill(0);
  Farbe = std::uint8_t(Fourier::Startfarbe(f));
  // The constant term counts as an order of its own, k = 0, with its own wait ahead of the loop.
  if (Halbwellenmodus) {
    Ordnung = 0;
    lblOrdnung->setCaption(QStringLiteral("k = 0"));
    Halbwelle_0();
    WeiterFlag = false;
    if (!warten()) return false;
  }
  for (const Fourier::Ordnung& o : Fourier::Ordnungen(f, Bildhoehe)) {
    Ordnung = std::uint8_t(o.k);
    // Uses up the last press; a flag left set would let the next wait pass at once.
    WeiterFlag = false;
    Achsen();
    Koeffizient = o.Koeffizient;
    // Advanced before drawing, so the first order gets the colour that follows Startfarbe, not
    // Startfarbe itself.
    Farbe = std::uint8_t(Fourier::NaechsteFarbe(Farbe));
    lblOrdnung->setCaption(QStringLiteral("k = ") + QString::number(o.k));
    if (!Laeufe.Weiter()) return false;
    if (o.Kosinus)
      H_Partialwelle(o.k, Koeffizient);
    else
      Partialwelle(o.k, Koeffizient);
    Gesamtwelle();
    if (!warten()) return false;
  }
  // Takes one more press after the last order was drawn.
  lblOrdnung->setCaption(QStringLiteral("Maximum "));
  return true;
}

bool frmFourier::warten() { return wartenBis(WeiterFlag); }

// Axes at a quarter and three quarters of the height: H = 8000 puts them at 2000 and 6000. The
// thin pen stays set, so callers choose width 2 afterwards.
void frmFourier::Achsen() {
  const double W = double(Bildbreite), H = double(Bildhoehe);
  Picture1->setDrawWidth(1);
  Picture1->Line(0, H / 4, W, H / 4, Palettenfarbe(0));
  Picture1->Line(0, 3 * H / 4, W, 3 * H / 4, Palettenfarbe(0));
}

// A continued line through the values about the axis, from (0, y0).
void frmFourier::Zeichne(const Fourier::Werte& werte, double achse, double y0, const QColor& farbe) {
  Picture1->setCurrentX(0);
  Picture1->setCurrentY(y0);
  // The bound is inclusive: Punkte steps have Punkte + 1 values. They are subtracted because y
  // grows downwards on the picture.
  for (int i = 0; i <= Fourier::Punkte; ++i) Picture1->LineTo(Fourier::X(i, Bildbreite), achse - werte[i], farbe);
}

// A sine term is zero at x = 0, so its line starts on the axis.
void frmFourier::Partialwelle(int k, float Amplitude) {
  Achsen();
  Picture1->setDrawWidth(2);
  Fourier::Partialwelle(k, Amplitude, false, Bildbreite, Partialwerte);
  Zeichne(Partialwerte, double(Bildhoehe) / 4, double(Bildhoehe) / 4, Palettenfarbe(Farbe));
}

// A cosine term equals Amplitude at x = 0, so its line starts there: with the axis at 2000 and an
// amplitude of 300, at 1700. A start on the axis would add an upright stroke at the left edge.
void frmFourier::H_Partialwelle(int k, float Amplitude) {
  Achsen();
  Picture1->setDrawWidth(2);
  Fourier::Partialwelle(k, Amplitude, true, Bildbreite, Partialwerte);
  Zeichne(Partialwerte, double(Bildhoehe) / 4, double(Bildhoehe) / 4 - Amplitude, Palettenfarbe(Farbe));
}

// Draws the constant as a level line at c above the upper axis, then adds it to the still empty
// sum, which gives the same line about the lower axis.
void frmFourier::Halbwelle_0() {
  Achsen();
  const float c = Fourier::Konstante(Bildhoehe);
  const double H = double(Bildhoehe);
  Picture1->setDrawWidth(2);
  Partialwerte.fill(c);
  Zeichne(Partialwerte, H / 4, H / 4 - c, Palettenfarbe(12));
  for (int i = 0; i <= Fourier::Punkte; ++i) Gesamtwerte[i] += Partialwerte[i];
  Zeichne(Gesamtwerte, 3 * H / 4, 3 * H / 4 - c, Palettenfarbe(12));
}

void frmFourier::Gesamtwelle() {
  const double achse = 3 * double(Bildhoehe) / 4;
  // Taken before the addition below, so it is where the new sum begins: with the axis at 6000, an
  // old value of 1000 and a new term of -200, at 6000 - 1000 + 200 = 5200. Sums of sines alone
  // begin on the axis.
  const double y0 = Halbwellenmodus ? achse - Gesamtwerte[0] - Partialwerte[0] : achse;
  // Erase the old sum in white with the partial wave's pen, then mend the axes.
  Zeichne(Gesamtwerte, achse, y0, Palettenfarbe(15));
  Achsen();
  Picture1->setDrawWidth(2);
  // Not before the old curve is erased, which needs the old values.
  for (int i = 0; i <= Fourier::Punkte; ++i) Gesamtwerte[i] += Partialwerte[i];
  Zeichne(Gesamtwerte, achse, y0, Palettenfarbe(12));
}

// cmdZurueck is left out because it is never coloured.
void frmFourier::ButtonsGrau() {
  const QColor grau = palette().color(QPalette::Window);
  for (Schaltflaeche* b : {cmdRechteck, cmdDreieck, cmdHalbwelle, cmdSaegezahn, cmdWeiter}) b->setBackColor(grau);
}

}  // namespace Divuru
