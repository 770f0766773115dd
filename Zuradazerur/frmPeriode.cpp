/*
 * Shows how a pendulum's period depends on its starting angle, for a length set by a slider.
 * Form_Load and HScroll1_Change both store the length in Laenge and then let TabelleBerechnen
 * rebuild the whole table text. The period formulas themselves are taken from Pendelperiode, so
 * Laenge has to be set before a period is computed.
 */
#include "frmPeriode.h"

#include "Pendelperiode.h"
#include "Schrift.h"
#include "Schriftanpassung.h"
#include "Zahlanzeige.h"
#include "Titel.h"

namespace Zuradazerur {

frmPeriode::frmPeriode() {
  const QString courier = QStringLiteral("Courier");
  setFont(Schrift(courier, 12, true));
  Label1 = RoterTitel(this, QStringLiteral("Pendelperiode"));
  Label2 = new Bezeichnung(this, QStringLiteral("Die Periode eines mathematischen Pendels wird als "
                                                "Funktion der Anfangsauslenkung berechnet."));
  Label2->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), 9.75, true));
  Label2->setForeColor(Qt::blue);
  Label2->setAlignment(Bezeichnung::Mitte);
  Label2->setAutoSize(true);
  lblTabelle = new Bezeichnung(this);
  HScroll1 = new HBildlaufleiste(this, 10, 500, 100, 1, 10);
  HScroll1->Move(0, 0, 2415, 255);
  lblLaenge = new Bezeichnung(this, QStringLiteral("Pendellänge = 1,00 m "));
  lblPeriode = new Bezeichnung(this, QStringLiteral("genäherte Periode = 2,006 s"));
  for (Bezeichnung* l : {lblTabelle, lblLaenge, lblPeriode}) l->setSchrift(Schrift(courier, 12, true));
  for (Bezeichnung* l : {lblLaenge, lblPeriode}) l->setAutoSize(true);
  cmdZurueck = new Schaltflaeche(this, QStringLiteral("&Zurück"), 1335, 495);
  cmdZurueck->setSchrift(Schrift(courier, 12));
  verbinde(HScroll1, &Bildlaufleiste::Change, &frmPeriode::HScroll1_Change);
  verbinde(cmdZurueck, &Schaltflaeche::Click, &frmPeriode::cmdZurueck_Click);
}

void frmPeriode::Form_Load() {
  Bildschirmlayout();
  Zentriert(Label1, 0.02 * SH);
  Zentriert(Label2, 0.1 * SH);
  lblTabelle->setWidth(0.46 * SW);
  lblTabelle->setHeight(0.59 * SH);
  // large-screen test in three steps
  const QString courier = QStringLiteral("Courier");
  // Three cases: the first sets 12 point, the last sets 10 point and a wider label, and between
  // the two limits the 0.46 width and the constructor's 12 point stay as they are.
  if (GrosserBildschirm(11000, Ab)) {
    for (Bezeichnung* l : {lblTabelle, lblLaenge, lblPeriode}) l->setSchrift(Schrift(courier, 12, true));
  } else if (!GrosserBildschirm(10000, Ueber)) {
    lblTabelle->setWidth(0.52 * SW);
    for (Bezeichnung* l : {lblTabelle, lblLaenge, lblPeriode}) l->setSchrift(Schrift(courier, 10, true));
  }
  // Centred only now, because the branch above may have widened the label.
  Zentriert(lblTabelle, 0.22 * SH);
  RechtsBuendig(HScroll1, 0.27 * SW, 0.82 * SH + HScroll1->Height() / 2);
  Platziere(lblLaenge, 0.3 * SW, 0.82 * SH);
  Platziere(lblPeriode, 0.3 * SW, 0.86 * SH);
  RechtsBuendig(cmdZurueck, 0.9 * SW, 0.82 * SH);
  Laenge = 100;
  // Needs Laenge, and has to fill the label before the font is fitted to it.
  TabelleBerechnen();
  // Every row stays in view on a small screen (the rows keep their width).
  Schriftanpassung::Anpassen(*lblTabelle, lblTabelle->font());
}

void frmPeriode::HScroll1_Change() {
  // The slider counts centimetres: a value of 250 stands for 2.5 m.
  lblLaenge->setCaption(QStringLiteral("Pendellänge = ") + Zahlanzeige::Muster00(HScroll1->Value() / 100.0) +
                        QStringLiteral(" m"));
  Laenge = std::int16_t(HScroll1->Value());
  const float T0 = Pendelperiode::Kleinwinkelperiode(Laenge);
  lblPeriode->setCaption(QStringLiteral("genäherte Periode = ") +
                         Zahlanzeige::Text(Zahlanzeige::AbgeschnittenAlsSingle(T0, 3)) + QStringLiteral(" s"));
  TabelleBerechnen();
}

float frmPeriode::BerPeriode(float Winkel) { return Pendelperiode::BerPeriode(Winkel, Laenge); }

void frmPeriode::TabelleBerechnen() {
  const float T0 = Pendelperiode::Kleinwinkelperiode(Laenge);
  Tabellentext = QStringLiteral(" Anfang      berechnet       relativ") + QStringLiteral("\r\n");
  // The angles fall from 90 to 5 in steps of 5, which gives 18 rows. Multiples of 5 are exact in a
  // float, so the comparison with 5 below holds.
  for (float phi0 = 90; phi0 >= 5; phi0 -= 5) {
    // 90 degrees goes to index 18 and 5 degrees to index 1; indices 0, 19 and 20 are not written.
    const int j = int(phi0 / 5);
    // cut a second time: a Single just below three decimals loses 0.001
    Periodenwerte[j] = Zahlanzeige::AbgeschnittenAlsSingle(BerPeriode(phi0), 3);
    // The one-digit angle gets an extra blank to keep the columns aligned. The last column divides
    // the cut period by the uncut T0.
    Tabellentext += QStringLiteral("\r\n  ") + (phi0 == 5 ? QStringLiteral(" ") : QString()) +
                    Zahlanzeige::Text(phi0) + QStringLiteral("°         ") +
                    Zahlanzeige::Muster000(Periodenwerte[j]) + QStringLiteral(" s         ") +
                    Zahlanzeige::Muster000(Periodenwerte[j] / T0);
  }
  lblTabelle->setCaption(Tabellentext);
}

void frmPeriode::cmdZurueck_Click() { Unload(); }

}  // namespace Zuradazerur
