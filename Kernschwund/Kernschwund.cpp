/*
 * Runs one decay recording at a time and replays its curve on a linear or logarithmic scale. A
 * start refills the model and its 900 cell labels, draws the linear axes and enters a loop that
 * picks cells, plots the remaining count against time and stores that time in Zeiten under the
 * count. Ending a recording keeps the last count in Nend, and the replay then redraws the stored
 * times from 899 down to Nend. The model decides what decays, while the labels just mirror it, so
 * both have to be filled together.
 */
#include "Kernschwund.h"

#include <QStringList>

#include "Dienste.h"
#include "Farben.h"
#include "Schrift.h"
#include "Schriftanpassung.h"
#include "Textpanel.h"
#include "Warten.h"
#include "Zahlanzeige.h"

namespace Kernschwund {

namespace {
const QColor Rot = RGBFarbe(255, 0, 0);
const QString Arial = QStringLiteral("Arial");
constexpr float Ende60 = 60;  // the recording lasts while Laufzeit <= 60 s

QString Hilfetext() {
  return QStringList{
      QString(),
      QStringLiteral("900 nummerierte Felder sind mit \"radioaktiven Kernen\" "),
      QStringLiteral("besetzt. Ein Zufallsgenerator wählt eines der Felder"),
      QStringLiteral("aus. Steht darin noch ein \"O\", so wird es gelöscht"),
      QStringLiteral("und die Zahl der unzerfallenen Kerne um 1 erniedrigt."),
      QStringLiteral("Die Zerfallsrate ist daher proportional zur Zahl"),
      QStringLiteral("der vorhandenen Kerne: das Modell gehorcht demselben"),
      QStringLiteral("Gesetz wie ein radioaktives Präparat."),
      QString(),
      QStringLiteral("Stellen Sie die Verzögerung so ein, daß die "),
      QStringLiteral("Halbwertszeit ca. 6 s beträgt."),
      QString(),
      QStringLiteral("Dieser Text läßt sich mit \"Erklärung\" ein- und ausschalten."),
  }
      .join(QStringLiteral("\r\n"));
}
}  // namespace

Kernschwund::Kernschwund() {
  setCaption(QStringLiteral("Grundlagen der Statistik:  Kernschwund  "));
  Label2 = new Bezeichnung(this, QStringLiteral("Kernschwund"), 4000, 615);
  Label2->setForeColor(Rot);
  Label2->setAlignment(Bezeichnung::Mitte);
  Picture1 = new Zeichenflaeche(this);
  Picture1->setForeColor(Rot);
  Bezeichnung* zelle = Label1.Setze(0, new Bezeichnung(Picture1, QStringLiteral("Label1")));
  zelle->setSchrift(Schrift(Arial, 8.25, true));
  zelle->setForeColor(Rot);
  zelle->setAlignment(Bezeichnung::Mitte);
  Label4 = new Bezeichnung(Picture1);
  Label4->setAlignment(Bezeichnung::Mitte);
  Label4->setRahmen(true);
  Label4->setBackColor(palette().color(QPalette::Window));
  Picture2 = new Zeichenflaeche(this);
  Picture2->setForeColor(Palettenfarbe(9));
  Picture2->setSchrift(Schrift(Arial, 12));
  Label3 = new Bezeichnung(this);
  Label3->setBackColor(Qt::white);
  Label5 = new Bezeichnung(this);
  // The caption matches Verzoegerung's initial 0; after that HScroll1_Change() sets value and
  // caption together.
  Label7 = new Bezeichnung(this, QStringLiteral("Verzögerung: 0"));
  for (Bezeichnung* l : {Label3, Label5, Label7}) {
    l->setAlignment(Bezeichnung::Mitte);
    l->setRahmen(true);
  }
  HScroll1 = new HBildlaufleiste(this, 0, 90, 0, 1, 10);
  cmdStart = new Schaltflaeche(this, QStringLiteral("&Start"));
  cmdStop = new Schaltflaeche(this, QStringLiteral("&Halt"));
  cmdLinLog = new Schaltflaeche(this, QStringLiteral("&Lin/Log"));
  cmdHelp = new Schaltflaeche(this, QStringLiteral("&Erklärung"));

  verbinde(cmdStart, &Schaltflaeche::Click, &Kernschwund::cmdStart_Click);
  verbinde(cmdStop, &Schaltflaeche::Click, &Kernschwund::cmdStop_Click);
  verbinde(cmdLinLog, &Schaltflaeche::Click, &Kernschwund::cmdLinLog_Click);
  verbinde(cmdHelp, &Schaltflaeche::Click, &Kernschwund::cmdHelp_Click);
  verbinde(Label4, &Bezeichnung::Click, &Kernschwund::Label4_Click);
  verbinde(HScroll1, &Bildlaufleiste::Change, &Kernschwund::HScroll1_Change);
}

void Kernschwund::Form_Load() {
  Bildschirmlayout();
  const bool gross = SW > 12000;
  const QFont text = Schrift(Arial, gross ? 12 : 10);
  Picture1->Move(0.02 * SW, 0.02 * SH, 0.5 * SW, 0.7 * SH);
  // 30 cells of 5 units fill the 150 units in both directions, so another cell size or count needs
  // another scale.
  Picture1->Scale(0, 0, 150, 150);
  Picture2->Move(0.53 * SW, 0.1 * SH, 0.45 * SW, 0.62 * SH);
  // One x unit is one second. With the origin at x = 7, the 60 s axis ends at 67 and leaves 3
  // units of margin.
  Picture2->Scale(0, 0, 70, 1000);
  Label2->Move(0.53 * SW, 0.03 * SH, 0.45 * SW, Label2->Height());
  Label2->setSchrift(Schrift(Arial, gross ? 24 : 22, true));
  Label3->Move(Picture2->Left(), 0.75 * SH, 0.2 * SW, 0.032 * SH);
  Label3->setSchrift(text);
  Label4->Move(10, 20, 130, 75);
  Label4->setSchrift(Schrift(Arial, gross ? 12 : 8));
  Label5->Move(Picture1->Left(), 0.75 * SH, Picture1->Width(), Label3->Height());
  Label5->setSchrift(text);
  cmdStart->Move(0.02 * SW, 0.8 * SH, 0.15 * SW, cmdStart->Height());
  cmdStop->Move(0.195 * SW, 0.8 * SH, cmdStart->Width(), cmdStop->Height());
  cmdLinLog->Move(0.37 * SW, 0.8 * SH, cmdStart->Width(), cmdLinLog->Height());
  cmdHelp->Move(Picture2->Left(), 0.8 * SH, 0.2 * SW, cmdHelp->Height());
  for (Schaltflaeche* k : {cmdStart, cmdStop, cmdLinLog, cmdHelp}) k->setSchrift(text);
  HScroll1->Move(0.742 * SW, 0.8 * SH + 0.1 * cmdStart->Height(), 0.24 * SW, 0.8 * cmdStart->Height());
  Label7->Move(HScroll1->Left(), Label5->Top(), 0.24 * SW, Label3->Height());
  Label7->setSchrift(text);

  Label3->setCaption(QStringLiteral(" N = 900       t = 0.00 s "));
  Label5->setCaption(QStringLiteral("Aufnahmedauer = 60 s"));
  // On a low screen the status lines and the help take the largest font
  // that shows them whole inside their borders.
  for (Bezeichnung* l : {Label3, Label5, Label7}) Schriftanpassung::Anpassen(*l, text);
  // The grid: cell 0 is designed, cells 1 to 899 are added here.
  Label1(0)->Move(0, 0, 5, 5);
  Label1(0)->setCaption(QStringLiteral("O"));
  for (int i = 1; i < Kernfeld::Zellen; ++i) {
    Bezeichnung* zelle = Label1.Laden(i);
    // The remainder gives the column and the quotient the row: cell 31 goes to (5, 5), cell 899 to
    // (145, 145).
    zelle->Move((i % Kernfeld::Seite) * 5, 5 * (i / Kernfeld::Seite));
    zelle->setCaption(QStringLiteral("O"));
    zelle->setVisible(true);
  }
  Feld.Fuellen();
  Textpanel::Zeige(*Label4, Hilfetext());
  Schriftanpassung::Anpassen(*Label4, Label4->font());
  // Here this value sets how far Zeitachse() puts its ticks. The recording loop tests Ende60
  // instead, and the axis line in Achsen() ends at a fixed 67, so a different duration means
  // changing all three and the captions.
  Aufnahmedauer = 60;
  HScroll1->setEnabled(true);
}

void Kernschwund::Feld_fuellen() {
  Feld.Fuellen();
  for (int i = 0; i < Kernfeld::Zellen; ++i) Label1(i)->setCaption(QStringLiteral("O"));
}

// A second start during a recording restarts it: the running recording ends
// at its next test (its delay included), then the new one begins.
void Kernschwund::cmdStart_Click() {
  Laeufe.Starte(Laufsteuerung::Neustart, [this] {
    Feld_fuellen();
    Textpanel::Verberge(*Label4);
    Zufallsgenerator::Randomize();
    Picture2->Cls();
    Lin_Diagramm();
    // Taken after the labels are refilled and the axes drawn, so that this work does not count as
    // recording time.
    Startsekunden = Uhr::SekundenSeitMitternacht();
    // The recording draws on linear axes, so the first Lin/Log click afterwards has to switch to
    // 2, the logarithmic view.
    Diagrammart = 1;
    Label5->setCaption(QStringLiteral("Aufnahmedauer = 60 s "));
    Aufnahme();
  });
}

void Kernschwund::Aufnahme() {
  // Lin/Log would clear the picture and could change the axes under a curve still being plotted in
  // linear heights. Locking the slider keeps the delay constant for the whole recording.
  cmdLinLog->setEnabled(false);
  HScroll1->setEnabled(false);
  // The test sees the time of the previous pass, so the last pass may plot a point slightly beyond
  // 60 s.
  while (Laufzeit <= Ende60) {
    // Asked before the pass changes anything, so a run that has been ended removes no further
    // nucleus and draws no further point.
    if (!Laeufe.Weiter()) break;
    // The difference is formed in double and narrowed only afterwards; it is small enough for
    // float to keep the fine steps.
    Laufzeit = float(Vergangen(Startsekunden, Uhr::SekundenSeitMitternacht()));
    const int a = Kernfeld::Ziehen();
    // An empty cell stays empty; the pass still draws its point.
    const bool zerfallen = Feld.Zerfall(a);
    Label1(a)->setCaption(QString());
    Punkt(Laufzeit, LinHoehe(Feld.N));
    // 450 is half of 900. N can stay at 450 for several passes that hit empty cells; without the
    // test of zerfallen each of them would beep and draw the mark again.
    if (zerfallen && Feld.N == 450) Halbwertszeit(Laufzeit, 450);
    Label3->setCaption(QStringLiteral(" N = ") + Zahlanzeige::Text(int(Feld.N)) + QStringLiteral("   t = ") +
                       Zahlanzeige::Muster00(Laufzeit) + QStringLiteral(" s "));
    // Passes that hit an empty cell overwrite the entry, so it ends up holding the last time at
    // which this count was seen.
    Zeiten[Feld.N] = Laufzeit;
    warten();
  }
  Ende();
}

void Kernschwund::Ende() {
  Nend = Feld.N;
  // The loop in Aufnahme() tests Laufzeit before it reads the clock; a leftover value above 60
  // would end the next recording before its first pass.
  Laufzeit = 0;
  cmdLinLog->setEnabled(true);
  HScroll1->setEnabled(true);
}

void Kernschwund::cmdStop_Click() {
  Laeufe.Stopp();
  // Unlocks the controls at once. A recording still in its loop calls Ende() again on leaving,
  // with the same count.
  Ende();
}

void Kernschwund::Punkt(float t, float y) { Picture2->PSet(t + 7, y, Palettenfarbe(12)); }

void Kernschwund::cmdLinLog_Click() {
  Picture2->Cls();
  Diagrammart = Diagrammart == 1 ? 2 : 1;
  if (Diagrammart == 1) {
    Lin_Diagramm();
    // Starts at 899 because the first pass always meets a full cell, so no time is ever stored for
    // 900. Entries below Nend were not reached in this recording and may be left from an earlier
    // one.
    for (int i = Kernfeld::Zellen - 1; i >= Nend; --i) {
      Punkt(Zeiten[i], LinHoehe(i));
      if (i == 450) Halbwertszeit(Zeiten[450], 450);
    }
  } else {
    Log_Diagramm();
    for (int i = Kernfeld::Zellen - 1; i >= Nend; --i) {
      // Zero nuclei have no logarithm, so a fully decayed field gets no point for its last count.
      if (i > 0) Punkt(Zeiten[i], LogHoehe(i));
      // Halbwertszeit() adds 50 to y, which is subtracted here beforehand: LogHoehe(450) is about
      // 154, so 104 is passed and the line lands on the curve. In the linear view 450 + 50 = 500
      // is already the height of N = 450.
      if (i == 450) Halbwertszeit(Zeiten[450], LogHoehe(450) - 50);
    }
  }
}

void Kernschwund::Lin_Diagramm() {
  Achsen();
  for (int n = 100; n <= 1000; n += 100) {
    Picture2->Line(6, 950 - n, 7, 950 - n, Palettenfarbe(0));
    Picture2->setCurrentX(1.6);
    Picture2->setCurrentY(932 - n);
    Picture2->Print(n);
  }
  Zeitachse();
}

void Kernschwund::Log_Diagramm() {
  Achsen();
  for (int v : {1, 2, 3, 4, 6, 8, 10, 20, 30, 40, 60, 80, 100, 200, 300, 400, 600, 800, 1000}) {
    const float y = LogHoehe(v);
    Picture2->Line(6, y, 7, y, Palettenfarbe(0));
    // Each further digit moves the label one unit left, so that numbers of different length end at
    // about the same distance from the axis.
    Picture2->setCurrentX(v < 10 ? 3.6 : v < 100 ? 2.6 : v < 1000 ? 1.6 : 0.6);
    Picture2->setCurrentY(y - 18);
    Picture2->Print(v);
  }
  Zeitachse();
}

// Font, pen and colour of the axes; the time axis and the N axis.
void Kernschwund::Achsen() {
  Picture2->setFontSize(8);
  Picture2->setDrawWidth(1);
  Picture2->setForeColor(Palettenfarbe(0));
  Picture2->Line(7, 950, 67, 950, Palettenfarbe(0));
  Picture2->Line(7, 50, 7, 950, Palettenfarbe(0));
}

// Ticks and labels of the time axis, then the pen of the points.
void Kernschwund::Zeitachse() {
  for (int s = 0; s <= Aufnahmedauer; s += 10) {
    Picture2->Line(s + 7, 950, s + 7, 960, Palettenfarbe(0));
    Picture2->setCurrentX(s + 5.5);
    Picture2->setCurrentY(962);
    Picture2->Print(s);
  }
  Picture2->setDrawWidth(3);
}

// Draws a horizontal line from the N axis to 2 units past the point and a vertical one down to the
// time axis. The pen goes back to width 3 because the caller carries on plotting points.
void Kernschwund::Halbwertszeit(float t, float y) {
  Piep::Piep();
  Picture2->setForeColor(Palettenfarbe(9));
  Picture2->setDrawWidth(1);
  Picture2->Line(7, y + 50, t + 9, y + 50, Palettenfarbe(9));
  Picture2->Line(t + 7, y + 20, t + 7, 950, Palettenfarbe(9));
  Picture2->setDrawWidth(3);
  Label5->setCaption(QStringLiteral("Halbwertszeit = ") + Zahlanzeige::Abgeschnitten3(t) + QStringLiteral(" s"));
}

void Kernschwund::warten() { wartenAbEinsImLauf(Verzoegerung); }

void Kernschwund::cmdHelp_Click() { Label4->setVisible(!Label4->Visible()); }

void Kernschwund::Label4_Click() { Textpanel::Verberge(*Label4); }

void Kernschwund::HScroll1_Change() {
  Verzoegerung = std::int32_t(VerzoegerungKubisch(HScroll1->Value()));
  Label7->setCaption(QStringLiteral("Verzögerung: ") + Zahlanzeige::Text(Verzoegerung));
}

}  // namespace Kernschwund
