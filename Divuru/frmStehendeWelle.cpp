/*
 * Draws the ten frames of a standing wave in advance and animates them merely by switching the
 * visibility of stacked surfaces. Form_Load and cmdZahl_Click have the frames drawn by
 * Bilder_Berechnen, the second after raising the number of wavelengths. The timer and the
 * single-step button both advance through NaechstesBild and share BildNummer, so either one
 * carries on from the frame the other has reached.
 */
#include "frmStehendeWelle.h"

#include "Schrift.h"
#include "StehendeWelle.h"
#include "Titel.h"
#include "Zahlanzeige.h"

namespace Divuru {

namespace Welle = StehendeWelle;

frmStehendeWelle::frmStehendeWelle() {
  const QFont fett975 = Schrift(QStringLiteral("MS Sans Serif"), 9.75, true);
  auto beschriftung = [this](const QString& text, const QFont& schrift, const QColor& farbe) {
    auto* l = new Bezeichnung(this, text);
    l->setSchrift(schrift);
    l->setForeColor(farbe);
    l->setAlignment(Bezeichnung::Mitte);
    l->setAutoSize(true);
    return l;
  };
  Label1 = RoterTitel(this, QStringLiteral("Stehende Welle"), 18);
  Label2 = beschriftung(QStringLiteral("Verzögerung"), font(), Qt::black);
  Label3 = beschriftung(QStringLiteral("Die blaue Welle läuft nach links"), fett975, QColor(0, 0, 255));
  Label4 = beschriftung(QStringLiteral("Die grüne Welle läuft nach rechts"), fett975, QColor(0, 255, 0));
  Label5 = beschriftung(QStringLiteral("Beide Divuru werden an festem Ende mit Phasenumkehr reflektiert"),
                        Schrift(QStringLiteral("MS Sans Serif"), 9.75), QColor(255, 0, 255));
  Label5->setEnabled(false);
  lblZahl = new Bezeichnung(this, QStringLiteral("1"), 375, 255);
  lblNext = new Bezeichnung(this, QString(), 375, 255);

  Rahmen1 = new Rahmen(this, QString());
  Rahmen1->setEnabled(false);
  // The loop variable is a reference to the pointer; without the & the new surfaces would not be
  // stored in the array.
  for (Zeichenflaeche*& p : Picture1) {
    p = new Zeichenflaeche(this);
    p->setAutoRedraw(true);
    p->setBorder(false);
    p->setBackColor(QColor(255, 255, 255));
    // Raising the surfaces in turn puts each one above its predecessors, the stacking on which
    // NaechstesBild relies.
    p->raise();
  }
  Timer1 = new Zeitgeber(this, 1, true);
  HScroll1 = new HBildlaufleiste(this, 1, 1000, 300, 10, 100);
  HScroll1->Move(0, 0, 3015, 255);
  cmdStart = new Schaltflaeche(this, QStringLiteral("&Laufen"), 1935, 495);
  cmdEinzelBild = new Schaltflaeche(this, QStringLiteral("&Einzelbild"), 1935, 495);
  cmdZahl = new Schaltflaeche(this, QStringLiteral("&Anzahl der Divuru"), 1935, 495);
  cmdZurueck = new Schaltflaeche(this, QStringLiteral("&Zurück zum Menü"), 1935, 495);

  connect(Timer1, &Zeitgeber::Timer, this, [this] { Timer1_Timer(); });
  verbinde(cmdStart, &Schaltflaeche::Click, &frmStehendeWelle::cmdStart_Click);
  verbinde(cmdEinzelBild, &Schaltflaeche::Click, &frmStehendeWelle::cmdEinzelBild_Click);
  verbinde(cmdZahl, &Schaltflaeche::Click, &frmStehendeWelle::cmdZahl_Click);
  verbinde(cmdZurueck, &Schaltflaeche::Click, &frmStehendeWelle::cmdZurueck_Click);
}

void frmStehendeWelle::Form_Load() {
  Bildschirmlayout();
  SchirmBreite = SW;
  SchirmHoehe = SH;
  Zahl = 1;
  Zentriert(Label1, 0.02 * SH);
  Platziere(Label3, 0.1 * SW, 0.1 * SH);
  RechtsBuendig(Label4, 0.9 * SW, 0.1 * SH);
  Zentriert(Label5, 0.15 * SH);
  Rahmen1->Move(0.05 * SW, 0.21 * SH, 0.9 * SW, 0.5 * SH);
  Platziere(cmdStart, 0.1 * SW, 0.78 * SH);
  Zentriert(HScroll1, 0.78 * SH);
  RechtsBuendig(cmdEinzelBild, 0.9 * SW, 0.78 * SH);
  RechtsBuendig(lblNext, 0.987 * SW, 0.795 * SH);
  Zentriert(Label2, 0.82 * SH);
  Platziere(cmdZahl, 0.1 * SW, 0.85 * SH);
  RechtsBuendig(cmdZurueck, 0.9 * SW, 0.85 * SH);
  Platziere(lblZahl, 0.3 * SW, 0.865 * SH);
  Bilder_Berechnen(Zahl);
}

// The surfaces are not cleared here, so a caller that redraws them must do so first, as
// cmdZahl_Click does. The parameter hides the member Zahl; Zahl::Ganzzahl still works because the
// lookup of a name before :: ignores variables.
void frmStehendeWelle::Bilder_Berechnen(int Zahl) {
  const double sw = double(SchirmBreite), sh = double(SchirmHoehe);
  for (Zeichenflaeche* p : Picture1) p->Move(0.05 * sw, 0.21 * sh, 0.9 * sw, 0.5 * sh);
  // j also indexes Picture1, so Welle::Bilder must not exceed the ten elements of that array.
  for (int j = 0; j < Welle::Bilder; ++j) {
    Zeichenflaeche* p = Picture1[std::size_t(j)];
    const double W = double(Zahl::Ganzzahl(p->Width())), H = double(Zahl::Ganzzahl(p->Height()));
    p->setDrawWidth(1);
    // Zahl wavelengths hold 2 · Zahl half waves and so 2 · Zahl - 1 nodes between the edges: 1, 3
    // or 5 lines for Zahl = 1, 2 or 3.
    for (int n = 1; n <= 2 * Zahl - 1; ++n) {
      const double x = Welle::Knoten(n, Zahl, W);
      p->Line(x, 0.1 * H, x, 0.9 * H, QColor(0, 0, 0));
    }
    p->Line(0, H / 2, W, H / 2, QColor(0, 0, 0));
    p->setDrawWidth(2);
    // Each curve starts at its own point at x = 0 and runs through the 201 points.
    struct Kurve {
      // A pointer to member picks the ordinate of one curve, so a single loop serves all three.
      // Red comes last and lies on top where the curves meet.
      double Welle::Punkt::*y;
      QColor farbe;
    };
    for (const Kurve& k :
         {Kurve{&Welle::Punkt::blau, QColor(0, 0, 255)}, Kurve{&Welle::Punkt::gruen, QColor(0, 255, 0)},
          Kurve{&Welle::Punkt::rot, QColor(255, 0, 0)}}) {
      p->setCurrentX(0);
      p->setCurrentY(Welle::Wellen(0, j, Zahl, W, H).*k.y);
      for (int i = 0; i <= Welle::Schritte; ++i) {
        const double x = Welle::X(i, W);
        p->LineTo(x, Welle::Wellen(x, j, Zahl, W, H).*k.y, k.farbe);
      }
    }
  }
  // Visibility and BildNummer are reset together; otherwise the next step would not follow the
  // frame on show.
  BilderLoeschen();
  Picture1[0]->setVisible(true);
  BildNummer = 0;
}

void frmStehendeWelle::BilderLoeschen() {
  for (Zeichenflaeche* p : Picture1) p->setVisible(false);
}

void frmStehendeWelle::NaechstesBild() {
  BildNummer = BildNummer + 1;
  // After frame 9 the number reaches 10 and wraps to 0. The surfaces must be hidden first, because
  // frame 0 lies at the bottom and would stay covered by the others.
  if (BildNummer == Welle::Bilder) {
    BilderLoeschen();
    BildNummer = 0;
  }
  Picture1[std::size_t(BildNummer)]->setVisible(true);
}

void frmStehendeWelle::Timer1_Timer() {
  // Reading the bar at every tick lets a new delay take effect while the animation runs. The range
  // of the bar begins at 1, so the interval does not become 0.
  Timer1->setInterval(HScroll1->Value());
  NaechstesBild();
}

void frmStehendeWelle::cmdStart_Click() { Timer1->setEnabled(true); }

void frmStehendeWelle::cmdEinzelBild_Click() {
  // The timer stops first, so that the frame stays until the next press. The label then shows the
  // frame number, 0 to 9; timer ticks do not update it.
  Timer1->setEnabled(false);
  NaechstesBild();
  lblNext->setCaption(Zahlanzeige::Text(int(BildNummer)));
}

void frmStehendeWelle::cmdZahl_Click() {
  for (Zeichenflaeche* p : Picture1) p->Cls();
  Zahl = Zahl + 1;
  // The number cycles 1, 2, 3, 1. The redraw begins again at frame 0, and the timer is switched on
  // even if single steps had stopped it.
  if (Zahl == 4) Zahl = 1;
  lblZahl->setCaption(Zahlanzeige::Text(int(Zahl)));
  Bilder_Berechnen(Zahl);
  Timer1->setEnabled(true);
}

void frmStehendeWelle::cmdZurueck_Click() { Hide(); }

}  // namespace Divuru
