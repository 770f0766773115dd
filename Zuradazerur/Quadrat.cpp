/*
 * Runs the form on which a user picks one of four iteration maps, enters P and Xo and watches the
 * iteration as a table, a cobweb or a Feigenbaum diagram. Ansicht is the shared switch: 0 for hint
 * texts, 1 table, 2 cobweb, 3 Feigenbaum; the step button, the click on the picture and the mouse
 * read-out all branch on it. Opening the table or the cobweb reads P from the text box and sets
 * the start values, and cmdWeiter then advances the view step by step. The Feigenbaum sweep runs
 * by itself and borrows P meanwhile.
 */
#include "Quadrat.h"

#include <algorithm>

#include "Dienste.h"
#include "Eingabe.h"
#include "Erklaerungstext.h"
#include "Farben.h"
#include "QuadratAbbildung.h"
#include "Schrift.h"
#include "Titel.h"
#include "Zahlanzeige.h"

namespace Zuradazerur {

namespace {
const QString Sans = QStringLiteral("MS Sans Serif");
const QString Klickhinweis = QStringLiteral("Klick löscht Daten; Iteration geht weiter");

// Plot square of both diagrams: v in [0, 1] at x = 100 v + 20, y = 110 - 100 v.
float Waagrecht(float v) { return 100 * v + 20; }
// A value of 0.2 lies at x = 40 and y = 90. The mouse read-out inverts these two formulas, so they
// must change together with it.
float Senkrecht(float v) { return 110 - 100 * v; }
}  // namespace

Quadrat::Quadrat() {
  setCaption(QStringLiteral("x=P*x*(1-x)"));
  Label1 = RoterTitel(this, QStringLiteral("Quadratische Abbildung"), 24, 6255, 735);

  auto rahmen = [this](const QString& titel, double hoehe) { return new Rahmen(this, titel, 2295, hoehe); };
  // Buttons stack in rows 600 apart: row 4 starts at 480 + 2400 = 2880 and ends at 3255, inside
  // the 3615 of the selection frame. A further row needs a taller frame.
  auto knopf = [](Rahmen* r, const QString& text, int zeile) {
    auto* k = new Schaltflaeche(r, text, 1815, 375);
    k->Move(240, 480 + 600 * zeile);
    return k;
  };
  frmAuswahl = rahmen(QStringLiteral("Auswahl"), 3615);
  cmdFunktionen = knopf(frmAuswahl, QStringLiteral("&Funktionen"), 0);
  cmdParameter = knopf(frmAuswahl, QStringLiteral("&Parameter"), 1);
  cmdDarstellung = knopf(frmAuswahl, QStringLiteral("&Darstellung"), 2);
  cmdErklaerung = knopf(frmAuswahl, QStringLiteral("&Erklärung"), 3);
  cmdEnde = knopf(frmAuswahl, QStringLiteral("&Zurück"), 4);

  frmFunktionen = rahmen(QStringLiteral("Funktionen"), 3015);
  cmdF1 = knopf(frmFunktionen, QStringLiteral("x=P*x*(1-x)"), 0);
  cmdF1->setToolTipText(QStringLiteral("Logistische Abbildung"));
  cmdF2 = knopf(frmFunktionen, QStringLiteral("x=P*x*(1-x)²*1.75"), 1);
  cmdF3 = knopf(frmFunktionen, QStringLiteral("x=P*sin(Pi*x)/4"), 2);
  cmdF4 = knopf(frmFunktionen, QStringLiteral("x=P*V(x*(1-x))/1.75"), 3);
  cmdF4->setToolTipText(QStringLiteral("V = Wurzel"));

  frmParameter = rahmen(QStringLiteral("Parameter"), 3015);
  lblP = new Bezeichnung(frmParameter, QStringLiteral("Kontrollparameter P:"), 1815, 255);
  lblP->Move(240, 480);
  txtP = new Textfeld(frmParameter, false, 975, 375);
  txtP->Move(240, 840);
  lblXo = new Bezeichnung(frmParameter, QStringLiteral("Anfangswert Xo:"), 1815, 255);
  lblXo->Move(240, 1680);
  txtXo = new Textfeld(frmParameter, false, 975, 375);
  txtXo->Move(240, 2040);

  frmDarstellung = rahmen(QStringLiteral("Darstellung"), 3015);
  cmdTabellarisch = knopf(frmDarstellung, QStringLiteral("&tabellarisch"), 0);
  cmdGrafisch = knopf(frmDarstellung, QStringLiteral("&grafisch"), 1);
  cmdFeigenbaum = knopf(frmDarstellung, QStringLiteral("&Feigenbaum"), 2);
  cmdWeiter = knopf(frmDarstellung, QStringLiteral("&weiter"), 3);
  cmdWeiter->setToolTipText(QStringLiteral("Fortsetzung der Iteration. "));

  Grafik = new Zeichenflaeche(this);
  Grafik->setSchrift(Schrift(Sans, 10, true));
  Grafik->setMausZeiger(Qt::CrossCursor);
  lblPXo = new Bezeichnung(this, QString(), 9000, 495);
  lblPXo->setSchrift(Schrift(Sans, 12, true));
  lblPXo->setAlignment(Bezeichnung::Mitte);
  Label2 = new Bezeichnung(Grafik);
  Label2->setSchrift(Schrift(Sans, 9.75, true));
  Label3 = new Bezeichnung(Grafik);
  Label3->setForeColor(Palettenfarbe(9));
  Label3->setAlignment(Bezeichnung::Mitte);
  for (Bezeichnung* l : {Label2, Label3}) {
    l->setBackColor(Qt::white);
    l->setAutoSize(true);
    l->setKlickDurchlassen(true);
  }

  for (Schaltflaeche* k :
       {cmdF1, cmdF2, cmdF3, cmdF4, cmdTabellarisch, cmdGrafisch, cmdFeigenbaum, cmdParameter})
    Anmalen(k, false);

  verbinde(cmdFunktionen, &Schaltflaeche::Click, &Quadrat::cmdFunktionen_Click);
  verbinde(cmdParameter, &Schaltflaeche::Click, &Quadrat::cmdParameter_Click);
  verbinde(cmdDarstellung, &Schaltflaeche::Click, &Quadrat::cmdDarstellung_Click);
  verbinde(cmdErklaerung, &Schaltflaeche::Click, &Quadrat::cmdErklaerung_Click);
  verbinde(cmdEnde, &Schaltflaeche::Click, &Quadrat::cmdEnde_Click);
  verbinde(cmdF1, &Schaltflaeche::Click, &Quadrat::cmdF1_Click);
  verbinde(cmdF2, &Schaltflaeche::Click, &Quadrat::cmdF2_Click);
  verbinde(cmdF3, &Schaltflaeche::Click, &Quadrat::cmdF3_Click);
  verbinde(cmdF4, &Schaltflaeche::Click, &Quadrat::cmdF4_Click);
  verbinde(txtP, &Textfeld::KeyPress, &Quadrat::txtP_KeyPress);
  verbinde(txtXo, &Textfeld::KeyPress, &Quadrat::txtXo_KeyPress);
  verbinde(txtP, &Textfeld::Change, &Quadrat::txtP_Change);
  verbinde(txtXo, &Textfeld::Change, &Quadrat::txtXo_Change);
  verbinde(cmdTabellarisch, &Schaltflaeche::Click, &Quadrat::cmdTabellarisch_Click);
  verbinde(cmdGrafisch, &Schaltflaeche::Click, &Quadrat::cmdGrafisch_Click);
  verbinde(cmdFeigenbaum, &Schaltflaeche::Click, &Quadrat::cmdFeigenbaum_Click);
  verbinde(cmdWeiter, &Schaltflaeche::Click, &Quadrat::cmdWeiter_Click);
  verbinde(Grafik, &Zeichenflaeche::Click, &Quadrat::Grafik_Click);
  verbinde(Grafik, &Zeichenflaeche::MouseMove, &Quadrat::Grafik_MouseMove);
}

void Quadrat::Form_Load() {
  Bildschirmlayout();
  const double W = double(SW), H = double(SH);
  Zentriert(Label1, 0.03 * H);
  Platziere(frmAuswahl, 0.02 * W, 0.1 * H);
  // On a low screen the lower frames start below the selection frame.
  const double unten = std::max(0.52 * H, frmAuswahl->Top() + frmAuswahl->Height() + 60);
  for (Rahmen* r : {frmFunktionen, frmParameter, frmDarstellung}) Platziere(r, 0.02 * W, unten);
  Grafik->Move(0.25 * W, 0.1135 * H, 0.7 * W, 0.66 * H);
  lblPXo->Move(0.25 * W, 0.8 * H, 0.7 * W, lblPXo->Height());
  NurRahmen(frmDarstellung);
  // The label positions below and all drawing count in these 140 x 120 units, with the plot square
  // from 20 to 120 across and from 10 to 110 down.
  Grafik->Scale(0, 0, 140, 120);
  Grafik->setFontSize(10);
  Label2->Move(55, 112);
  // Centred for the hint that it shows in the cobweb view.
  Label3->setCaption(Klickhinweis);
  Label3->Move(70 - Label3->Width() / 2, 3);
  Label3->setCaption(QString());
  Voreinstellung();
}

void Quadrat::Voreinstellung() {
  P = 3;
  Xo = 0.2f;
  lblPXo->setCaption(QStringLiteral("X = P * X * (1 - X)  mit  P = 3  und  Xo = 0.2"));
  Funktion = 1;
  Anmalen(cmdF1, true);
  Ansicht = 1;
  Tabelle.clear();
  Schritt = 0;
  txtP->setText(Zahlanzeige::Text(P));
  txtXo->setText(Zahlanzeige::Text(Xo));
  WeiterAktiv = false;
}

// Binds the chosen map and the current P, so table and cobweb follow a change of either at their
// next step.
float Quadrat::y(float x) const { return QuadratAbbildung::y(Funktion, P, x); }

void Quadrat::FormelAnzeigen() {
  lblPXo->setCaption(QString::fromUtf8(QuadratAbbildung::Daten(Funktion).Formel) + Zahlanzeige::Text(P) +
                     QStringLiteral("  und  Xo = ") + Zahlanzeige::Text(Xo));
}

void Quadrat::Anmalen(Schaltflaeche* knopf, bool gewaehlt) {
  knopf->setBackColor(gewaehlt ? Palettenfarbe(11) : palette().color(QPalette::Window));
}

void Quadrat::KnoepfeZuruecksetzen() {
  for (Schaltflaeche* k : {cmdFeigenbaum, cmdGrafisch, cmdTabellarisch}) Anmalen(k, false);
}

void Quadrat::AnsichtWaehlen(Schaltflaeche* knopf) {
  for (Schaltflaeche* k : {cmdTabellarisch, cmdGrafisch, cmdFeigenbaum}) Anmalen(k, k == knopf);
}

void Quadrat::Hinweis(const QStringList& zeilen) { Erklaerungstext(*Grafik, Sans, 12, zeilen, true); }

void Quadrat::NurRahmen(Rahmen* sichtbar) {
  for (Rahmen* r : {frmFunktionen, frmParameter, frmDarstellung}) r->setVisible(r == sichtbar);
}

// Map buttons -----------------------------------------------------------------

void Quadrat::FunktionWaehlen(Schaltflaeche* knopf, std::uint8_t funktion, bool logistisch) {
  for (Schaltflaeche* k : {cmdF1, cmdF2, cmdF3, cmdF4}) Anmalen(k, k == knopf);
  // P is not checked against the new map here: the cobweb clamps it later in PAusTextfeld, while
  // the table lets it pass.
  Funktion = funktion;
  FormelAnzeigen();
  QStringList zeilen;
  if (logistisch) zeilen << QString() << QStringLiteral("  Dies ist die Logistische Abbildung.");
  zeilen << QString() << QStringLiteral("  Bitte wählen Sie anschließend 'Darstellung'.");
  Hinweis(zeilen);
}

void Quadrat::cmdF1_Click() { FunktionWaehlen(cmdF1, 1, true); }
// Button 2 carries the cubic formula, which is map 3 in the model, and button 3 the sine, which is
// map 2.
void Quadrat::cmdF2_Click() { FunktionWaehlen(cmdF2, 3, false); }
void Quadrat::cmdF3_Click() { FunktionWaehlen(cmdF3, 2, false); }
void Quadrat::cmdF4_Click() { FunktionWaehlen(cmdF4, 4, false); }

// Selection buttons ------------------------------------------------------------

void Quadrat::cmdFunktionen_Click() {
  NurRahmen(frmFunktionen);
  KnoepfeZuruecksetzen();
  cmdF1->setFocus();
  // With 0, a click on the picture and a mouse move inside the plot square do nothing, so the hint
  // text stays untouched.
  Ansicht = 0;
  Hinweis({QString(), QStringLiteral("  Bitte wählen Sie eine dieser Funktionen :")});
}

void Quadrat::cmdParameter_Click() {
  NurRahmen(frmParameter);
  Ansicht = 0;
  Hinweis({QString(), QStringLiteral("  Bitte wählen Sie den Anfangswert Xo und den Kontrollparameter P :"),
           QString(), QStringLiteral("  X = P * X * (1 - X)                       : P <= 4"),
           QStringLiteral("  X = P * sin(Pi*X)/4                     : P <= 4"),
           QStringLiteral("  X = P * X* (1 - X)² * 1.75            : P <= 3,6"),
           QStringLiteral("  X = P * Sqr(X*(1 - X)) / 1.75     : P <= 3,5"), QString(),
           QStringLiteral("  0 < Xo < 1 ")});
}

void Quadrat::cmdDarstellung_Click() {
  NurRahmen(frmDarstellung);
  WeiterAktiv = false;
  Ansicht = 0;
  Hinweis({QString(), QStringLiteral("  Bitte wählen Sie die Darstellungsart aus :"), QString(),
           QStringLiteral("  tabellarisch oder grafisch: Dann 'Weiter'"), QString(),
           QStringLiteral("  grafisch:   Anklicken löscht den Bildschirm; die Iteration geht weiter."),
           QStringLiteral("                     Mouse zeigt Koordinaten an."), QString(),
           QStringLiteral("  Feigenbaum: Mouse zeigt Koordinaten an.")});
}

void Quadrat::cmdErklaerung_Click() {
  Ansicht = 0;
  Hinweis(
      {QString(), QStringLiteral("  Iterationsabbildungen, Rückabbildung und Bifurkationsszenario"),
       QString(),
       QStringLiteral("  Für nichtlineare Systeme ist eine detaillierte Beschreibung durch x(t) und v(t)"),
       QStringLiteral("  oder durch die Phasenraumkurve p(x) im Allgemeinen nicht möglich."),
       QStringLiteral("  Einen Ausweg bietet die Rückabbildung: Man trägt das (n+1)-te Maximum"),
       QStringLiteral("  einer nichtlinearen Schwingung über dem n-ten Maximum auf."),
       QStringLiteral("  Selbst im chaotischen Bereich zeigt diese Darstellung erstaunliche"),
       QStringLiteral("  Strukturen: Die Punkte liegen nicht regellos verstreut, sondern"),
       QStringLiteral("  auf einer Kurve mit einem Maximum."), QString(),
       QStringLiteral("  Die Natur zeigt hier eine gewisse Universalität, die sich an einer"),
       QStringLiteral("  einfachen eindimensionalen Iteration Xneu = f(Xalt) studieren lässt."),
       QStringLiteral("  Üblicherweise wird hierzu die logistische Abbildung Xneu=P*Xalt*(1-Xalt)"),
       QStringLiteral("  verwendet. Dieses Programm bietet außerdem ähnliche Abbildungen"),
       QStringLiteral("  mit einem quadratischen Maximum an.")});
}

void Quadrat::cmdEnde_Click() { Unload(); }

// Entry of P and Xo --------------------------------------------------------------

void Quadrat::txtP_KeyPress(int& KeyAscii) { ZiffernKommaFilter(KeyAscii); }
void Quadrat::txtXo_KeyPress(int& KeyAscii) { ZiffernKommaFilter(KeyAscii); }

// A text that is not numeric reads as 0; a number beyond the range of a
// Single is refused with a beep.
void Quadrat::txtP_Change() {
  // Runs at each change of the text, so a number counts while half typed: for 35, P becomes 3 at
  // the first digit, and the second is refused with P still 3.
  const Zahl::Lesung<float> wert = LesungAusText(*txtP);
  if (wert.AusserhalbBereich())
    Piep::Piep();
  else if (QuadratAbbildung::PZulaessig(Funktion, wert.WertOder(0)))
    P = wert.WertOder(0);
  else
    Piep::Piep();
  // Shows the accepted P rather than the typed text, so after a refusal the label keeps the old
  // value.
  FormelAnzeigen();
}

void Quadrat::txtXo_Change() {
  const Zahl::Lesung<float> wert = LesungAusText(*txtXo);
  if (wert.AusserhalbBereich())
    Piep::Piep();
  else if (QuadratAbbildung::XoZulaessig(wert.WertOder(0)))
    Xo = wert.WertOder(0);
  // An iteration already under way goes on with its own X or NetzX; the new Xo takes effect when a
  // view is opened again.
  FormelAnzeigen();
}

void Quadrat::PAusTextfeld(bool mitGrenze) {
  const float grenze = QuadratAbbildung::Daten(Funktion).Grenze;
  bool verweigert = false;
  // When the box yields no number, P keeps its value here, unlike in txtP_Change, which takes 0.
  if (const std::optional<float> wert = ZahlAusText(*txtP)) {
    if (*wert >= 0 && (!mitGrenze || *wert <= grenze))
      P = *wert;
    else
      verweigert = true;
  }
  // A change of map keeps P, also above the new map's limit.
  if (mitGrenze && !QuadratAbbildung::PZulaessig(Funktion, P)) {
    // With P = 4 carried over to the root map, whose limit is 3.5, the text 4 is refused above and
    // P falls to 3.5 here.
    P = std::clamp(P, 0.0f, grenze);
    verweigert = true;
  }
  if (verweigert) Piep::Piep();
}

// Table view ----------------------------------------------------------------------

void Quadrat::cmdTabellarisch_Click() {
  AnsichtWaehlen(cmdTabellarisch);
  Ansicht = 1;
  // The table accepts a P above the limit, because it can show the iteration leaving [0, 1] and
  // being broken off.
  PAusTextfeld(false);
  Schritt = 0;
  X = Xo;
  // Five blanks before the 0 match what TabellenSchritt puts before a one-digit number at the
  // start of a row: one after the line break and four as padding.
  Tabelle = QStringLiteral("     0) ") + Zahlanzeige::Muster0000(Xo) + QStringLiteral("    ");
  Grafik->setFontSize(12);
  TabelleDrucken();
  WeiterAktiv = true;
  cmdWeiter->setFocus();
  FormelAnzeigen();
}

void Quadrat::cmdWeiter_Click() {
  if (!WeiterAktiv) return;
  if (Ansicht == 1) {
    // Step 89 is the last. With step 0 that makes 90 entries, or 18 rows of five.
    if (Schritt > 88) return;
    TabellenSchritt();
  } else if (Ansicht == 2) {
    GrafikSchritt();
  }
}

void Quadrat::TabellenSchritt() {
  const float alt = X;
  Schritt = Schritt + 1;
  // The check is needed because y would quietly take an X above 1 as 1. It looks at the value
  // before this step, so the first value above 1 still enters the table: with the logistic map, P
  // = 5 and Xo = 0.5, step 1 yields 1.25 and step 2 breaks off.
  if (alt > 1) {
    IterationAbbrechen();
    return;
  }
  X = y(X);
  if (Schritt % 5 == 0) Tabelle += QStringLiteral("\r\n ");
  // Two blanks stand in for each digit missing from three: step 7 gets four, step 42 two.
  if (Schritt < 10) Tabelle += QStringLiteral("  ");
  if (Schritt < 100) Tabelle += QStringLiteral("  ");
  Tabelle += Zahlanzeige::Text(int(Schritt)) + QStringLiteral(") ") + Zahlanzeige::Muster0000(X) +
             QStringLiteral("    ");
  TabelleDrucken();
}

void Quadrat::IterationAbbrechen() {
  Tabelle += QStringLiteral("\r\n    Iteration wird abgebrochen!");
  TabelleDrucken();
  WeiterAktiv = false;
}

void Quadrat::TabelleDrucken() {
  Grafik->Cls();
  Grafik->Print(Tabelle);
}

// Cobweb view ---------------------------------------------------------------------

void Quadrat::GrafikRahmen() {
  Grafik->Scale(0, 0, 140, 120);
  // The table and the Feigenbaum view leave the font at 12, so the size is set back on each
  // redraw.
  Grafik->setFontSize(10);
  Grafik->setDrawWidth(1);
  Grafik->Cls();
  Grafik->Box(20, 10, 120, 110, Palettenfarbe(0));
  Grafik->setCurrentX(17);
  Grafik->setCurrentY(112);
  Grafik->Print("0/0");
  Grafik->setCurrentX(115);
  Grafik->setCurrentY(112);
  Grafik->Print("Xalt = 1");
  // Ten additions of 0.1f come out slightly above 1, so a bound of 1 would lose the top tick; 1.1f
  // leaves room for the rounding.
  for (float a = 0; a <= 1.1f; a += 0.1f) Grafik->Line(19, Senkrecht(a), 21, Senkrecht(a));
  // Ticks along the lower edge where the diagram places these values.
  for (float v = 0.1f; v <= 1; v += 0.1f) Grafik->Line(Waagrecht(v), 109, Waagrecht(v), 111);
  Grafik->setCurrentX(6);
  Grafik->setCurrentY(8);
  Grafik->Print("Xneu = 1");
}

void Quadrat::Funktionskurve() {
  Grafik->setDrawWidth(2);
  // The diagonal marks Xneu = Xalt. Where the curve crosses it lies a fixed point, for the
  // logistic map with P = 3 at 1 - 1/3 = 0.667.
  Grafik->Line(20, 110, 120, 10, Palettenfarbe(9));
  // The pen is set to 0/0, which is also the first curve point, since all four maps give 0 at X =
  // 0; otherwise LineTo would draw a line from wherever the pen last stopped.
  Grafik->setCurrentX(20);
  Grafik->setCurrentY(110);
  for (float v = -0.01f + 0.01f; v <= 1; v += 0.01f)
    Grafik->LineTo(Waagrecht(v), Senkrecht(y(v)), Palettenfarbe(12));
}

void Quadrat::cmdGrafisch_Click() {
  AnsichtWaehlen(cmdGrafisch);
  Ansicht = 2;
  WeiterAktiv = true;
  PAusTextfeld(true);
  FormelAnzeigen();
  GrafikRahmen();
  Funktionskurve();
  NetzX = Xo;
  NetzY = 0;
}

void Quadrat::GrafikSchritt() {
  Grafik->setDrawWidth(1);
  // Horizontal piece at the height of the last result, from the old X to the diagonal. In the
  // first step NetzY is 0, so the piece lies at the height of the lower edge.
  Grafik->Line(Waagrecht(NetzXalt), Senkrecht(NetzY), Waagrecht(NetzX), Senkrecht(NetzY), Palettenfarbe(0));
  NetzXalt = NetzX;
  NetzYalt = NetzY;
  // With the logistic map, P = 3 and Xo = 0.2, the first step gives 0.48; the second runs across
  // from 0.2 to 0.48 and then up to 3 * 0.48 * 0.52 = 0.7488.
  NetzY = y(NetzXalt);
  Grafik->Line(Waagrecht(NetzXalt), Senkrecht(NetzYalt), Waagrecht(NetzX), Senkrecht(NetzY),
               Palettenfarbe(0));
  NetzX = NetzY;
}

void Quadrat::Grafik_Click() {
  if (Ansicht != 2) return;
  KlickLoescht(*Grafik, [this] {
    // Only frame and curve are drawn again; NetzX and NetzY keep their values, so the next step
    // continues the same iteration on an empty diagram.
    GrafikRahmen();
    Funktionskurve();
  });
}

// Feigenbaum view -----------------------------------------------------------------

// A second press during a sweep starts it afresh once the first has unwound;
// another view (Ansicht) ends the sweep at its next column.
void Quadrat::cmdFeigenbaum_Click() {
  Laeufe.Starte(Laufsteuerung::Neustart, [this] {
    AnsichtWaehlen(cmdFeigenbaum);
    Ansicht = 3;
    FormelAnzeigen();
    const QuadratAbbildung::Funktionsdaten& daten = QuadratAbbildung::Daten(Funktion);
    Pmin = daten.Pmin;
    Pmax = daten.Pmax;
    Grafik->setFontSize(12);
    Grafik->Cls();
    Grafik->setDrawWidth(1);
    Grafik->Box(20, 10, 120, 110, Palettenfarbe(0));
    Grafik->setCurrentX(4);
    Grafik->setCurrentY(8);
    Grafik->Print("X = 1");
    Grafik->setCurrentX(4.5);
    Grafik->setCurrentY(107.5);
    Grafik->Print({"P =", Pmin});
    Grafik->setCurrentX(122);
    Grafik->setCurrentY(107.5);
    Grafik->Print({"P =", Pmax});
    // The 200 and 600 are written out here and must follow Vorlauf and Anzeige if those change.
    lblPXo->setCaption(QStringLiteral("Vorlauf: 200 Iterationen.  Dann Anzeige von 600 Iterationen"));

    for (const float p : QuadratAbbildung::FeigenbaumWerte(Funktion)) {
      // P is borrowed as the sweep variable; that is why it is read back from the text box at the
      // end.
      P = p;
      if (!Laeufe.Weiter() || Ansicht != 3) return;
      // For map 1, P = 3.4 falls at (3.4 - 2.8) / 1.2 * 100 + 20 = 70; neighbouring columns lie
      // 100 / 400 = 0.25 units apart.
      const float spalte = (P - Pmin) / (Pmax - Pmin) * 100 + 20;
      // Each sweep ends at the limit of its map, so no x exceeds 1 and the points stay within the
      // square.
      for (const float x : QuadratAbbildung::FeigenbaumSpalte(Funktion, P, Xo))
        Grafik->PSet(spalte, Senkrecht(x), Palettenfarbe(12));
    }
    // P from the box as typed: the views guard their own limits.
    if (const std::optional<float> wert = ZahlAusText(*txtP)) P = *wert;
  });
}

// Mouse read-out ------------------------------------------------------------------

void Quadrat::Grafik_MouseMove(int, int, float x, float y) {
  if (x < 20 || x > 120 || y < 10 || y > 110) {
    Label2->setCaption(QString());
    Label3->setCaption(QString());
    return;
  }
  if (x == 20 || x == 120 || y == 10 || y == 110) return;
  if (Ansicht == 3) {
    // Inverse of the column formula in the sweep: for map 1, x = 70 gives 2.8 + 1.2 * 50 / 100 =
    // 3.4.
    const float p = Pmin + (Pmax - Pmin) * (x - 20) / 100;
    const float q = (110 - y) / 100;
    Label2->setCaption(QStringLiteral("P = ") + Zahlanzeige::GerundetText(p, 2) + QStringLiteral("    X = ") +
                       Zahlanzeige::GerundetText(q, 2));
  } else if (Ansicht == 2) {
    // One unit is 0.01, so rounding to whole units first gives a value of two decimals: x = 57.3
    // becomes 37 and then 0.37.
    const float a = Zahlanzeige::Gerundet(x - 20, 0) / 100;
    const float b = Zahlanzeige::Gerundet(110 - y, 0) / 100;
    Label2->setCaption(QStringLiteral("Xalt = ") + Zahlanzeige::Text(a) + QStringLiteral("    Xneu = ") +
                       Zahlanzeige::Text(b));
    Label3->setCaption(Klickhinweis);
  }
}

}  // namespace Zuradazerur
