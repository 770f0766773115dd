/*
 * Draws a displacement-time plot for an oscillator that the derived form supplies through
 * Schwingungslauf(). Kurve starts the model's run, and Gezeichnet passes its events back to Punkt,
 * which extends the curve, and to Marker, which draws a tick and adds a recorded period to
 * PeriodenText. Plotlayout has to run before any drawing, because the heights and widths used here
 * come from the Bildbreite and Bildhoehe it reads. The drawing steps share Picture1's pen width
 * and text cursor, so their order matters.
 */
#include "Schwingungsformular.h"

#include "Farben.h"
#include "Schrift.h"
#include "Schriftanpassung.h"
#include "Textpanel.h"
#include "Titel.h"
#include "Bildgroesse.h"

namespace Zuradazerur {

// Connects just the back button; a derived form such as frmNL_Schwing connects cmdBerechnen and
// cmdTabelle to its own handlers.
Schwingungsformular::Schwingungsformular(const QString& zurueck) {
  Label1 = RoterTitel(this, QString());  // its size is set by Plotlayout
  Label2 = new Bezeichnung(this);
  Label2->setForeColor(Qt::blue);
  Label2->setAlignment(Bezeichnung::Mitte);
  Label2->setAutoSize(true);
  Picture1 = new Zeichenflaeche(this);
  Picture1->setBackColor(Qt::white);
  Text1 = new Textfeld(Picture1, true);
  Text1->setBackColor(Qt::white);
  Text1->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), 9.75, true));
  Text1->setVisible(false);
  cmdBerechnen = new Schaltflaeche(this, QStringLiteral(" &Berechnen"), 1455, 495);
  cmdTabelle = new Schaltflaeche(this, QStringLiteral("&Perioden"), 1455, 495);
  cmdZurueck = new Schaltflaeche(this, zurueck, 1455, 495);
  verbinde(cmdZurueck, &Schaltflaeche::Click, &Schwingungsformular::cmdZurueck_Click);
}

void Schwingungsformular::Plotlayout(bool gross, double oben1, double oben2) {
  const QString sans = QStringLiteral("MS Sans Serif");
  Label1->setSchrift(Schrift(sans, gross ? 24 : 18, true));
  Label2->setSchrift(Schrift(sans, gross ? 14 : 12, true));
  Zentriert(Label1, oben1 * SH);
  Zentriert(Label2, oben2 * SH);
  // Needs Label2 in its final place, since the title is fitted against Label2's top edge.
  Schriftanpassung::Darueber(*Label1, Label2->Top(), Label1->font());
  Picture1->Move(0.05 * SW, 0.2 * SH, 0.9 * SW, 0.5 * SH);
  // Read after Move so that the stored size is that of the placed picture.
  BildgroesseLesen(*Picture1, Bildbreite, Bildhoehe);
}

// Passes the current Left and Top back to Move, so just the size changes; call it once the label
// has been placed.
void Schwingungsformular::Formel_fest(double Breite, double Hoehe) {
  Label2->setAutoSize(false);
  Label2->setWordWrap(true);
  Label2->Move(Label2->Left(), Label2->Top(), Breite, Hoehe);
}

// The pen width of 2 left behind is the one that the curve and its crossing ticks are then drawn
// with.
void Schwingungsformular::Zeitachse() {
  const double W = double(Bildbreite), H = double(Bildhoehe);
  Picture1->setDrawWidth(1);
  Picture1->Line(0, H / 2, W, H / 2, Palettenfarbe(0));
  Picture1->setDrawWidth(2);
}

// Text and model list are emptied together, so the periods that Marker appends belong to the new
// run.
void Schwingungsformular::Periodenliste_beginnen(const QString& Kopftext) {
  PeriodenText = Kopftext + QStringLiteral("\r\n");
  Schwingungslauf().Perioden.clear();
}

// Punkt continues from the cursor, so without this the first segment would start wherever the last
// output ended. A start at x = 10 gives the height 0.1 H.
void Schwingungsformular::Kurvenanfang() {
  Picture1->setCurrentX(0);
  Picture1->setCurrentY(Kurvenhoehe(Schwingungslauf().x));
}

long Schwingungsformular::Kurve() { return Schwingungslauf().Durchlauf(Bildbreite); }

// Leaves pen 1 and may leave the cursor behind a label, so a curve drawn afterwards needs
// Zeitachse and Kurvenanfang first.
void Schwingungsformular::Zeitskala(const std::vector<Schwingung::Zeitmarke>& Marken, double dx,
                                    double yAnteil) {
  const double H = double(Bildhoehe);
  Picture1->setDrawWidth(1);
  for (const Schwingung::Zeitmarke& m : Marken) {
    const double oben = m.Zehn ? 0.48 : 0.49, unten = m.Zehn ? 0.52 : 0.51;
    Picture1->Line(m.px, oben * H, m.px, unten * H, Palettenfarbe(0));
    if (!m.Zehn) continue;
    Picture1->setCurrentX(m.px + dx);
    Picture1->setCurrentY(yAnteil * H);
    Picture1->Print(Zahlanzeige::Text(double(m.Sekunde)) + QStringLiteral("s"));
  }
}

// Picture heights grow downwards, hence the minus sign: y = 10 lies at 0.1 H, y = -10 at 0.9 H,
// and beyond 12.5 either way the curve leaves the picture.
double Schwingungsformular::Kurvenhoehe(float y) const {
  const double H = double(Bildhoehe);
  return H / 2 - 0.04 * H * y;
}

void Schwingungsformular::Marker(bool periodeNeu) {
  const Schwingung::Lauf& l = Schwingungslauf();
  const double H = double(Bildhoehe);
  Picture1->Line(l.px, 0.45 * H, l.px, 0.55 * H, Palettenfarbe(9));
  // The tick is vertical at l.px, so resetting the height is enough for the next LineTo to go on
  // from the axis and not from the tick's lower end.
  Picture1->setCurrentY(H / 2);
  // The flag guards back(), which must not be called while no period has been recorded.
  if (periodeNeu) PeriodenText += Zahlanzeige::Text(l.Perioden.back()) + QStringLiteral("  ");
}

void Schwingungsformular::Punkt() {
  const Schwingung::Lauf& l = Schwingungslauf();
  Picture1->LineTo(l.px, Kurvenhoehe(l.x), Palettenfarbe(12));
}

void Schwingungsformular::Perioden_zeigen() { Textpanel::Zeige(*Text1, PeriodenText); }

// The model's own period list stays as it is until Periodenliste_beginnen clears it for the next
// run.
void Schwingungsformular::Plot_verwerfen() {
  Picture1->Cls();
  PeriodenText.clear();
  Text1->setText(QString());
}

void Schwingungsformular::cmdZurueck_Click() { Unload(); }

}  // namespace Zuradazerur
