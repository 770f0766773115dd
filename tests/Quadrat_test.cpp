// The form of the quadratic maps: entry, table, cobweb and Feigenbaum views.
#include "Quadrat.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>
#include <functional>
#include <map>

#include "Dienste.h"
#include "Farben.h"
#include "Feigenbaumzweige.h"
#include "Formlader.h"
#include "Zahlen.h"
#include "frmMenue.h"

using Zuradazerur::Quadrat;
using Zuradazerur::frmMenue;

namespace {

// Fixture for the form tests: recording is switched on once the form is loaded, and the tests then
// read back what the form drew. Neu and Gedruckt draw on the same record, so a call of either one
// uses up the operations for both; tests often call Neu just to drop what came before the step
// they examine.
struct QuadratForm : Formlader<Quadrat> {
  void Geladen() override { f->Grafik->Aufzeichnen(true); }
  Zeichnungen Neu() { return Zeichnungen::Neu(f->Grafik); }
  // Printed lines since the last call.
  QStringList Gedruckt() { return Neu().Textzeilen(); }
  // Map numbers and button names do not run in parallel: map 2 belongs to cmdF3 and map 3 to
  // cmdF2. The number must lie in 1 to 4, since it indexes the array unchecked.
  Schaltflaeche* Knopf(int funktion) {
    Schaltflaeche* k[] = {f->cmdF1, f->cmdF3, f->cmdF2, f->cmdF4};
    return k[funktion - 1];
  }
  void Waehle(int funktion) { Knopf(funktion)->click(); }
  // The table's entries by number.
  std::map<int, double> Eintraege() const {
    std::map<int, double> e;
    // Matches entries such as "12) 0,4800" wherever they stand in a line, so the padding between
    // columns does not matter. A value needs exactly the comma and at least four decimals; other
    // text in the table is passed over.
    static const QRegularExpression eintrag(QStringLiteral("(\\d+)\\) (\\d+,\\d{4})"));
    auto it = eintrag.globalMatch(f->Tabelle);
    while (it.hasNext()) {
      const auto m = it.next();
      e[m.captured(1).toInt()] = QString(m.captured(2)).replace(',', '.').toDouble();
    }
    return e;
  }
};

// A button counts as selected when its palette carries colour 11; the tests use this to see which
// map or view the form marks.
bool Gemalt(Schaltflaeche* k) { return k->palette().color(QPalette::Button) == Palettenfarbe(11); }

// Runs 'aktion' from inside the running loop after 'runden' passes of the event pump.
void WaehrendDerSchleife(int runden, std::function<void()> aktion) {
  auto* t = new QTimer;
  // The counter lives on the heap because the lambda outlives this function. With runden = 10 the
  // first nine timeouts return early and the tenth runs the action.
  auto zaehler = std::make_shared<int>(0);
  QObject::connect(t, &QTimer::timeout, [t, zaehler, runden, aktion] {
    if (++*zaehler < runden) return;
    // Stopped before the action runs, because the action may start a sweep that pumps events
    // itself; a timer still running would then fire again and repeat the action inside itself.
    t->stop();
    t->deleteLater();
    aktion();
  });
  t->start(0);
}

// Columns of the sweep drawn since the last clear, each with its values v in [0, 1].
std::map<double, std::vector<double>> Spalten(const Zeichnungen& ops) {
  std::map<double, std::vector<double>> spalten;
  for (const auto& op : ops) {
    if (op.art == Zeichenoperation::Loeschen) spalten.clear();
    // Inverts the drawing's y = 110 - 100 v: a point at y = 60 gives v = 0.5. Columns are keyed by
    // the exact x, so the points of one column must share the identical coordinate.
    if (op.art == Zeichenoperation::Punkt) spalten[op.x1].push_back((110 - op.y1) / 100);
  }
  return spalten;
}
}  // namespace

TEST_F(QuadratForm, AfterLoading) {
  EXPECT_EQ(f->Caption().toStdString(), "x=P*x*(1-x)");
  EXPECT_EQ(f->lblPXo->Caption().toStdString(), "X = P * X * (1 - X)  mit  P = 3  und  Xo = 0,2");
  EXPECT_EQ(f->P, 3.0f);
  EXPECT_EQ(f->Xo, 0.2f);
  EXPECT_EQ(f->Funktion, 1);
  // The view number is already 1 before a view is chosen, while none of the view buttons is
  // painted. The click on cmdWeiter at the end of this test shows that the number alone must not
  // let the table advance.
  EXPECT_EQ(f->Ansicht, 1);
  EXPECT_TRUE(Gemalt(f->cmdF1));
  for (Schaltflaeche* k :
       {f->cmdF2, f->cmdF3, f->cmdF4, f->cmdTabellarisch, f->cmdGrafisch, f->cmdFeigenbaum})
    EXPECT_FALSE(Gemalt(k));
  EXPECT_TRUE(f->frmAuswahl->Visible());
  EXPECT_TRUE(f->frmDarstellung->Visible());
  EXPECT_FALSE(f->frmParameter->Visible());
  EXPECT_FALSE(f->frmFunktionen->Visible());
  EXPECT_EQ(f->Grafik->ScaleWidth(), 140);
  EXPECT_EQ(f->Grafik->ScaleHeight(), 120);
  EXPECT_EQ(f->Grafik->cursor().shape(), Qt::CrossCursor);
  // Positions are fractions of a form 15360 wide and 11520 high, for example 0.25 * 15360 = 3840
  // for the left edge of the drawing, each within 15 units.
  EXPECT_NEAR(f->Grafik->Left(), 0.25 * 15360, 15);
  EXPECT_NEAR(f->Grafik->Width(), 0.7 * 15360, 15);
  EXPECT_NEAR(f->lblPXo->Top(), 0.8 * 11520, 15);
  EXPECT_NEAR(f->frmDarstellung->Top(), 0.52 * 11520, 15);
  EXPECT_NEAR(f->Label2->Left(), 55, 0.2);
  // A child that reaches beyond its parent's rectangle would be cut off on screen, so the whole
  // widget tree is checked.
  for (QWidget* w : f->findChildren<QWidget*>()) {
    if (qobject_cast<Textfeld*>(w->parentWidget())) continue;  // the box's own editor
    EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << w->metaObject()->className();
  }
  f->cmdWeiter->click();
  EXPECT_TRUE(f->Tabelle.isEmpty()) << "weiter does nothing before a view is chosen";
  EXPECT_TRUE(Neu().empty());
}

TEST_F(QuadratForm, FormulaLineUsesTheUsersSeparator) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  Quadrat g;
  g.Laden();
  // The German default comes back before the comparison, as the other tests expect the decimal
  // comma. The caption still shows "0.2" afterwards, so its text was formed while the form loaded.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(g.lblPXo->Caption().toStdString(), "X = P * X * (1 - X)  mit  P = 3  und  Xo = 0.2");
}

TEST_F(QuadratForm, KeyFilterOfBothBoxesForEveryMap) {
  struct Taste {
    QChar zeichen;
    bool durch;
  };
  // The filter judges the character and not the resulting text: a second comma behind "0," passes
  // as well. A refused key leaves the text as it was and beeps once.
  const Taste tasten[] = {{'0', true},  {'5', true},  {'9', true},  {',', true},  {'.', false},
                          {'-', false}, {'a', false}, {'e', false}, {' ', false}, {'+', false}};
  // Typed behind "0," so that every passing key leaves a value both boxes accept.
  for (int funktion = 1; funktion <= 4; ++funktion) {
    Waehle(funktion);
    for (Textfeld* box : {f->txtP, f->txtXo}) {
      for (const Taste& t : tasten) {
        box->setText(QStringLiteral("0,"));
        // The beep count is a running total, so each check takes the difference. It is read after
        // setText so that only the typed key is measured.
        const long piep = Piep::Anzahl();
        box->Tippe(t.zeichen);
        EXPECT_EQ(box->Text(), QStringLiteral("0,") + (t.durch ? QString(t.zeichen) : QString()))
            << funktion << " " << t.zeichen.toLatin1();
        EXPECT_EQ(Piep::Anzahl() - piep, t.durch ? 0 : 1) << funktion << " " << t.zeichen.toLatin1();
      }
      box->setText(QStringLiteral("0,5"));
      const long piep = Piep::Anzahl();
      // Character 8 is the backspace; it must pass the filter, delete the last character and stay
      // silent.
      box->Tippe(QChar(8));
      EXPECT_EQ(box->Text().toStdString(), "0,");
      EXPECT_EQ(Piep::Anzahl(), piep);
    }
  }
}

TEST_F(QuadratForm, AcceptanceOfPPerMap) {
  // This is 1e39, above the largest Single of about 3.4e38 but still a valid Double; the next
  // text, 1e400, exceeds the Double range too. The two reach the refusal from different number
  // ranges.
  const QString zuGross = QStringLiteral("1") + QString(39, '0');
  const QString jenseitsDouble = QStringLiteral("1") + QString(400, '0');  // refused as well, not read as 0
  struct Fall {
    int funktion;
    QString text;
    float P;  // afterwards, from P = 2 before
    int piepe;
  };
  // The limit itself is accepted and the next larger value is not: 3,6 passes on map 3, 3,7 does
  // not. A refusal keeps the former P = 2 and beeps once, whereas empty or unreadable text counts
  // as 0 without a beep.
  const Fall faelle[] = {
      {1, "4", 4, 0},      {1, "4,01", 2, 1}, {1, "3,7", 3.7f, 0},   {2, "4", 4, 0},    {2, "4,01", 2, 1},
      {3, "3,6", 3.6f, 0}, {3, "3,7", 2, 1},  {4, "3,5", 3.5f, 0},   {4, "3,51", 2, 1}, {4, "0", 0, 0},
      {1, "", 0, 0},       {3, "", 0, 0},     {1, "-1", 2, 1},       {4, "-0,5", 2, 1}, {1, zuGross, 2, 1},
      {3, zuGross, 2, 1},  {1, "abc", 0, 0},  {2, "0,25", 0.25f, 0},  {1, jenseitsDouble, 2, 1},
  };
  for (const Fall& c : faelle) {
    Waehle(c.funktion);
    // 2 lies below the limit of all four maps, so P is known to be 2 before the text under test
    // arrives.
    f->txtP->setText(QStringLiteral("2"));
    const long piep = Piep::Anzahl();
    f->txtP->setText(c.text);
    EXPECT_EQ(f->P, c.P) << c.funktion << " '" << c.text.toStdString() << "'";
    EXPECT_EQ(Piep::Anzahl() - piep, c.piepe) << c.funktion << " '" << c.text.toStdString() << "'";
    // The caption must show the P in force and not the refused text, which may still stand in the
    // box.
    EXPECT_TRUE(f->lblPXo->Caption().contains(QStringLiteral("mit  P = ") + Zahl::Text(c.P) + "  und"));
  }
}

TEST_F(QuadratForm, AcceptanceOfXoPerMap) {
  struct Fall {
    QString text;
    float Xo;  // afterwards, from Xo = 0.3 before
    int piepe;
  };
  // Xo must lie in [0, 1), for all maps alike. Values outside this range are dropped silently,
  // unlike a P above its limit; a number too large for a Single keeps the old Xo too, but beeps.
  const Fall faelle[] = {
      {"0,5", 0.5f, 0},  {"0,9999", 0.9999f, 0},
      {"0", 0, 0},       {"", 0, 0},
      {"1", 0.3f, 0},    {"1,5", 0.3f, 0},
      {"-0,1", 0.3f, 0}, {QStringLiteral("9") + QString(40, '9'), 0.3f, 1},
      {QStringLiteral("9") + QString(400, '9'), 0.3f, 1},  // beyond the Double range too
  };
  for (int funktion = 1; funktion <= 4; ++funktion) {
    Waehle(funktion);
    for (const Fall& c : faelle) {
      f->txtXo->setText(QStringLiteral("0,3"));
      const long piep = Piep::Anzahl();
      f->txtXo->setText(c.text);
      EXPECT_EQ(f->Xo, c.Xo) << funktion << " '" << c.text.toStdString() << "'";
      EXPECT_EQ(Piep::Anzahl() - piep, c.piepe) << funktion << " '" << c.text.toStdString() << "'";
      EXPECT_TRUE(f->lblPXo->Caption().endsWith(QStringLiteral("  und  Xo = ") + Zahl::Text(c.Xo)));
    }
  }
}

TEST_F(QuadratForm, MapButtonsSelectTheirMapAndKeepP) {
  struct Fall {
    Schaltflaeche* Quadrat::*knopf;
    int funktion;
    const char* formel;
  };
  // The order starts with map 4 because map 1 is selected after loading; that way each click
  // really changes the map.
  const Fall faelle[] = {
      {&Quadrat::cmdF4, 4, "X = P * Sqr(X*(1 - X)) / 1.75  mit  P = 4  und  Xo = 0,2"},
      {&Quadrat::cmdF2, 3, "X = P * X* (1 - X)² * 1.75  mit  P = 4  und  Xo = 0,2"},
      {&Quadrat::cmdF3, 2, "X = P * sin(Pi*X)/4  mit  P = 4  und  Xo = 0,2"},
      {&Quadrat::cmdF1, 1, "X = P * X * (1 - X)  mit  P = 4  und  Xo = 0,2"},
  };
  // 4 is typed while map 1 is selected, whose limit it just meets. Maps 3 and 4 have lower limits,
  // 3.6 and 3.5, so keeping P shows that a change of map does not check it again.
  f->txtP->setText(QStringLiteral("4"));
  // Opening the cobweb sets the view to 2 and enables cmdWeiter, so the loop can show that a map
  // button leaves both alone.
  f->cmdGrafisch->click();
  for (const Fall& c : faelle) {
    Neu();
    (f->*c.knopf)->click();
    EXPECT_EQ(f->Funktion, c.funktion);
    EXPECT_EQ(f->P, 4.0f) << "kept also above the new map's limit";
    EXPECT_EQ(f->Ansicht, 2);
    EXPECT_TRUE(f->WeiterAktiv);
    EXPECT_EQ(f->lblPXo->Caption().toStdString(), c.formel);
    for (Schaltflaeche* k : {f->cmdF1, f->cmdF2, f->cmdF3, f->cmdF4}) EXPECT_EQ(Gemalt(k), k == f->*c.knopf);
    QStringList erwartet;
    if (c.funktion == 1) erwartet << QStringLiteral("  Dies ist die Logistische Abbildung.");
    erwartet << QStringLiteral("  Bitte wählen Sie anschließend 'Darstellung'.");
    EXPECT_EQ(Gedruckt(), erwartet);
    EXPECT_EQ(f->Grafik->Schriftart().pointSizeF(), 12);
  }
}

TEST_F(QuadratForm, SelectionButtonsShowOneFrameAndPrintTheirHelp) {
  struct Fall {
    Schaltflaeche* Quadrat::*knopf;
    Rahmen* Quadrat::*rahmen;
    int zeilen;
    const char* erste;
  };
  // The row order matters: the explanation switches no frame, so its expected frame is the one
  // left visible by cmdDarstellung in the row before.
  const Fall faelle[] = {
      {&Quadrat::cmdFunktionen, &Quadrat::frmFunktionen, 1, "  Bitte wählen Sie eine dieser Funktionen :"},
      {&Quadrat::cmdParameter, &Quadrat::frmParameter, 6,
       "  Bitte wählen Sie den Anfangswert Xo und den Kontrollparameter P :"},
      {&Quadrat::cmdDarstellung, &Quadrat::frmDarstellung, 5, "  Bitte wählen Sie die Darstellungsart aus :"},
      {&Quadrat::cmdErklaerung, &Quadrat::frmDarstellung, 13,  // the title and 7 + 5 lines
       "  Iterationsabbildungen, Rückabbildung und Bifurkationsszenario"},
  };
  // An open table gives the view number and WeiterAktiv values to lose; without it the resets
  // checked below would prove nothing.
  f->cmdTabellarisch->click();
  for (const Fall& c : faelle) {
    Neu();
    (f->*c.knopf)->click();
    EXPECT_EQ(f->Ansicht, 0);
    for (Rahmen* r : {f->frmFunktionen, f->frmParameter, f->frmDarstellung})
      EXPECT_EQ(r->Visible(), r == f->*c.rahmen);
    const QStringList zeilen = Gedruckt();
    ASSERT_FALSE(zeilen.isEmpty());
    EXPECT_EQ(zeilen.front().toStdString(), c.erste);
    EXPECT_EQ(zeilen.size(), c.zeilen);
    for (const QString& z : zeilen) {
      EXPECT_TRUE(z.startsWith(QStringLiteral("  "))) << z.toStdString();
      // 140 is the width of the drawing's scale, so a longer line would be cut at the right edge.
      EXPECT_LE(f->Grafik->TextWidth(z), 140) << "fits the drawing: " << z.toStdString();
    }
  }
  EXPECT_FALSE(f->WeiterAktiv) << "cleared by Darstellung";
  f->cmdParameter->click();
  EXPECT_TRUE(Gedruckt().contains(QStringLiteral("  X = P * X* (1 - X)² * 1.75            : P <= 3,6")));
  f->cmdErklaerung->click();
  EXPECT_TRUE(Gedruckt().contains(
      QStringLiteral("  Üblicherweise wird hierzu die logistische Abbildung Xneu=P*Xalt*(1-Xalt)")));
  EXPECT_TRUE(f->frmParameter->Visible()) << "the explanation changes no frame";
}

TEST_F(QuadratForm, TableLayoutFiveToALineAndItsEndAfterEntry89) {
  f->cmdTabellarisch->click();
  EXPECT_TRUE(Gemalt(f->cmdTabellarisch));
  // Entry 0 is the start value itself and appears as soon as the view opens, before the first
  // click on cmdWeiter.
  EXPECT_EQ(f->Tabelle.toStdString(), "     0) 0,2000    ");
  EXPECT_EQ(f->X, f->Xo);
  // 89 clicks fill the table and the remaining 31 must have no effect. Entries 0 to 89 at five to
  // a line make 90 / 5 = 18 lines.
  for (int i = 0; i < 120; ++i) f->cmdWeiter->click();
  EXPECT_EQ(f->Schritt, 89);
  const QStringList zeilen = f->Tabelle.split(QStringLiteral("\r\n"));
  ASSERT_EQ(zeilen.size(), 18);
  EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("     0) 0,2000        1) 0,4800        2) ")));
  EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("     5) "))) << zeilen[1].toStdString();
  EXPECT_TRUE(zeilen[2].startsWith(QStringLiteral("   10) "))) << zeilen[2].toStdString();
  EXPECT_TRUE(zeilen[17].startsWith(QStringLiteral("   85) ")));
  // Comparing the last entry with X shows that the surplus clicks did not go on iterating behind a
  // full table.
  EXPECT_TRUE(zeilen[17].endsWith(QStringLiteral("89) ") + Zahl::Muster(f->X, 4) + QStringLiteral("    ")));
  EXPECT_FALSE(f->Tabelle.contains(QStringLiteral("abgebrochen")));
  EXPECT_EQ(Eintraege().size(), 90u);
  const QStringList gedruckt = Gedruckt();
  ASSERT_GE(gedruckt.size(), 18);
  // Each step prints the table anew, so the record holds many copies; its last 18 lines are the
  // final state.
  EXPECT_EQ(gedruckt.mid(gedruckt.size() - 18), zeilen) << "the last print shows the whole table";
  for (const QString& z : zeilen) EXPECT_LE(f->Grafik->TextWidth(z), 140) << z.toStdString();
}

// Logistic map: fixed point 1 - 1/P below 3; above 3 the 2-cycle
// (P + 1 +- sqrt((P + 1)(P - 3)))/(2P); at P = 4 the orbit sin^2(2^n asin sqrt(x0)).
TEST_F(QuadratForm, TableOfTheLogisticMapAgainstClosedForms) {
  struct Fall {
    const char* P;
    const char* Xo;
    int ab, bis;  // entries compared
    std::function<double(int n)> wert;
  };
  // The even entries take the upper point because of the start at 0.2. For P = 3.2 the root is
  // sqrt(4.2 * 0.2) = 0.9165, which gives 0.7995 for even n and 0.5130 for odd n; the orbit runs
  // 0.2, 0.512, 0.7995.
  const auto zyklus = [](double p, int n) {
    const double w = std::sqrt((p + 1) * (p - 3));
    return (p + 1 + (n % 2 == 0 ? w : -w)) / (2 * p);
  };
  const double winkel = std::asin(std::sqrt(0.2));
  // The first entry compared leaves time for the start to fade: at P = 2.8 the distance to the
  // fixed point shrinks by about 0.8 per step, hence entry 70. At P = 4 the comparison ends at
  // entry 9, because errors there double on average with every step and the computed orbit leaves
  // the formula.
  const Fall faelle[] = {
      {"2", "0,2", 6, 89, [](int) { return 1 - 1 / 2.0; }},
      {"2,8", "0,2", 70, 89, [](int) { return 1 - 1 / 2.8; }},
      {"3,2", "0,2", 30, 89, [&](int n) { return zyklus(3.2, n); }},
      {"4", "0,2", 0, 9, [&](int n) { return std::pow(std::sin(std::ldexp(winkel, n)), 2); }},
  };
  for (const Fall& c : faelle) {
    f->txtP->setText(QString::fromUtf8(c.P));
    f->txtXo->setText(QString::fromUtf8(c.Xo));
    f->cmdTabellarisch->click();
    for (int i = 0; i < 89; ++i) f->cmdWeiter->click();
    const auto e = Eintraege();
    // The table shows four decimals, so rounding alone may use up 0.5e-4 of the tolerance.
    for (int n = c.ab; n <= c.bis; ++n)
      EXPECT_NEAR(e.at(n), c.wert(n), 0.7e-4) << "P = " << c.P << ", n = " << n;
  }
}

TEST_F(QuadratForm, TableStopsAtTheFirstIterateAboveOne) {
  f->txtXo->setText(QStringLiteral("0,5"));
  const long piep = Piep::Anzahl();
  f->txtP->setText(QStringLiteral("5"));
  EXPECT_EQ(Piep::Anzahl() - piep, 1);
  EXPECT_EQ(f->P, 3.0f);
  f->cmdTabellarisch->click();
  EXPECT_EQ(f->P, 5.0f) << "the table takes P from the box without the limit";
  // 5 * 0.5 * 0.5 = 1.25 is still entered in the table; the stop comes with the following step,
  // which finds X above 1 and writes the message in place of entry 2. Schritt counts that step
  // too.
  f->cmdWeiter->click();
  EXPECT_TRUE(f->Tabelle.endsWith(QStringLiteral("    1) 1,2500    ")));
  f->cmdWeiter->click();
  EXPECT_TRUE(f->Tabelle.endsWith(QStringLiteral("\r\n    Iteration wird abgebrochen!")));
  EXPECT_EQ(f->Schritt, 2);
  EXPECT_FALSE(f->WeiterAktiv);
  EXPECT_EQ(Gedruckt().back().toStdString(), "    Iteration wird abgebrochen!");
  // Once stopped, the table must ignore further clicks until cmdTabellarisch starts it again.
  const QString vorher = f->Tabelle;
  f->cmdWeiter->click();
  EXPECT_EQ(f->Tabelle, vorher);
  // At the limit the maximum maps to 1 and then to 0, and the table goes on.
  f->txtP->setText(QStringLiteral("4"));
  f->cmdTabellarisch->click();
  f->cmdWeiter->click();
  f->cmdWeiter->click();
  f->cmdWeiter->click();
  EXPECT_TRUE(f->Tabelle.endsWith(QStringLiteral("1) 1,0000        2) 0,0000        3) 0,0000    ")));
  EXPECT_TRUE(f->WeiterAktiv);
}

TEST_F(QuadratForm, TableFromZeroAfterTheBoxWasEmptied) {
  f->txtXo->setText(QString());
  f->cmdTabellarisch->click();
  for (int i = 0; i < 10; ++i) f->cmdWeiter->click();
  // 0 is a fixed point of the map, so an empty box, read as 0, gives a table of zeros.
  for (const auto& [n, x] : Eintraege()) EXPECT_EQ(x, 0.0) << n;
}

TEST_F(QuadratForm, CobwebFrameCurveAndFirstStep) {
  f->cmdGrafisch->click();
  EXPECT_TRUE(Gemalt(f->cmdGrafisch));
  EXPECT_FALSE(Gemalt(f->cmdTabellarisch));
  auto ops = Neu();
  int linksTicks = 0, untenTicks = 0, kurve = 0, diagonale = 0;
  // The frame, curve and diagonal are told apart by position and colour. The square spans x = 20
  // to 120 and y = 110 up to 10, with v drawn at 20 + 100 v and 110 - 100 v.
  for (const auto& op : ops) {
    if (op.art != Zeichenoperation::Linie) continue;
    if (op.x1 == 19 && op.x2 == 21) {
      ++linksTicks;
      EXPECT_GT(op.y1, 9.99) << "no tick above the box";
    }
    if (op.y1 == 109 && op.y2 == 111) {
      ++untenTicks;
      // std::remainder measures the distance to the nearest multiple of 10 on either side, so a
      // tick at 29.9999 passes as well as one at 30.0001; std::fmod would give almost 10 for the
      // first.
      EXPECT_NEAR(std::remainder(op.x1 - 20, 10), 0, 1e-3) << "at 100 v + 20";
    }
    if (op.farbe == Palettenfarbe(12)) {
      ++kurve;
      EXPECT_EQ(op.stift, 2);
      // The curve is checked at the end of each segment against 3 v (1 - v): at x = 70, v = 0.5
      // and y = 110 - 75 = 35.
      EXPECT_NEAR(op.y2, 110 - 100 * 3 * ((op.x2 - 20) / 100) * (1 - (op.x2 - 20) / 100), 1e-3);
    }
    if (op.farbe == Palettenfarbe(9)) ++diagonale;
  }
  EXPECT_EQ(linksTicks, 11);
  EXPECT_EQ(untenTicks, 9);
  EXPECT_EQ(kurve, 101);
  EXPECT_EQ(diagonale, 1);
  EXPECT_EQ(ops.Textzeilen(), QStringList({"0/0", "Xalt = 1", "Xneu = 1"}));

  f->cmdWeiter->click();
  ops = Neu();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].y1, 110);  // along the lower edge to Xo
  EXPECT_EQ(ops[0].y2, 110);
  EXPECT_NEAR(ops[0].x2, 40, 1e-4);
  EXPECT_NEAR(ops[1].x1, 40, 1e-4);  // up to the curve: 3 * 0.2 * 0.8
  EXPECT_NEAR(ops[1].x2, 40, 1e-4);
  EXPECT_NEAR(ops[1].y2, 110 - 48, 1e-4);
  EXPECT_EQ(ops[1].farbe, Palettenfarbe(0));
  EXPECT_EQ(ops[1].stift, 1);

  // A click clears and redraws; the next step goes on from the last point.
  f->Grafik->Click();
  ops = Neu();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.front().art, Zeichenoperation::Loeschen);
  f->cmdWeiter->click();
  ops = Neu();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_NEAR(ops[0].x1, 40, 1e-4);  // from the previous point to the diagonal at 0.48
  // The horizontal line turns the last result into the next argument: the height 0.48 meets the
  // diagonal at x = 20 + 48 = 68.
  EXPECT_NEAR(ops[0].x2, 68, 1e-4);
  EXPECT_NEAR(ops[1].y2, 110 - 100 * 3 * 0.48 * 0.52, 1e-3);
}

TEST_F(QuadratForm, ClickOnTheDrawingOutsideTheCobwebChangesNothing) {
  f->cmdTabellarisch->click();
  Neu();
  f->Grafik->Click();
  EXPECT_TRUE(Neu().empty());
  f->cmdFeigenbaum->click();
  Neu();
  f->Grafik->Click();
  EXPECT_TRUE(Neu().empty());
}

// A P above the selected map's limit (kept from another map, or typed and
// refused) never reaches the cobweb; every point drawn stays in the square.
TEST_F(QuadratForm, CobwebStaysInTheSquareForEveryMap) {
  for (int funktion = 1; funktion <= 4; ++funktion) {
    // Map 1 must be selected while 4 is typed, since maps 3 and 4 would refuse it. Switching
    // afterwards leaves P above their limits, and opening the cobweb has to lower it, with one
    // beep.
    Waehle(1);
    f->txtP->setText(QStringLiteral("4"));
    f->txtXo->setText(QStringLiteral("0,5"));
    Waehle(funktion);
    const float grenze = funktion == 3 ? 3.6f : funktion == 4 ? 3.5f : 4.0f;
    const long piep = Piep::Anzahl();
    f->cmdGrafisch->click();
    EXPECT_EQ(f->P, grenze) << funktion;
    EXPECT_EQ(Piep::Anzahl() - piep, funktion >= 3 ? 1 : 0) << funktion;
    f->txtXo->setText(QStringLiteral("-0,5"));  // pasted: refused
    EXPECT_EQ(f->Xo, 0.5f);
    for (int i = 0; i < 300; ++i) f->cmdWeiter->click();
    for (const auto& op : Neu()) {
      if (op.art != Zeichenoperation::Linie) continue;
      // The bounds reach one unit beyond the square at the left, right and bottom, where ticks end
      // at 19 and 111. At the top there is no such margin: y = 10 is X = 1, which Xo = 0.5 reaches
      // at the limit on maps 1, 2 and 4.
      for (double x : {op.x1, op.x2}) ASSERT_TRUE(x >= 19 && x <= 121) << funktion << ": x = " << x;
      for (double y : {op.y1, op.y2}) ASSERT_TRUE(y > 9.99 && y <= 111) << funktion << ": y = " << y;
    }
  }
}

TEST_F(QuadratForm, MouseReadOutInBothDiagrams) {
  f->cmdGrafisch->click();
  f->Grafik_MouseMove(0, 0, 70, 60);
  EXPECT_EQ(f->Label2->Caption().toStdString(), "Xalt = 0,5    Xneu = 0,5");
  EXPECT_EQ(f->Label3->Caption().toStdString(), "Klick löscht Daten; Iteration geht weiter");
  f->Grafik_MouseMove(0, 0, 20, 60);  // on the border: kept
  EXPECT_EQ(f->Label2->Caption().toStdString(), "Xalt = 0,5    Xneu = 0,5");
  f->Grafik_MouseMove(0, 0, 10, 60);
  EXPECT_TRUE(f->Label2->Caption().isEmpty());
  EXPECT_TRUE(f->Label3->Caption().isEmpty());
  // Both readings are rounded to two decimals: (44.6 - 20) / 100 = 0.246 gives 0,25 and (110 -
  // 87.4) / 100 = 0.226 gives 0,23.
  f->Grafik_MouseMove(0, 0, 44.6f, 87.4f);
  EXPECT_EQ(f->Label2->Caption().toStdString(), "Xalt = 0,25    Xneu = 0,23");
  EXPECT_NEAR(f->Label3->Left() + f->Label3->Width() / 2, 70, 1) << "the hint is centred";

  f->cmdFeigenbaum->click();
  f->Grafik_MouseMove(0, 0, 70, 60);
  EXPECT_EQ(f->Label2->Caption().toStdString(), "P = 3,4    X = 0,5");
  // The horizontal axis now carries P from 2.8 to 4: 2.8 + 0.99 * 1.2 = 3.988, shown as 3,99.
  f->Grafik_MouseMove(0, 0, 119, 11);
  EXPECT_EQ(f->Label2->Caption().toStdString(), "P = 3,99    X = 0,99");
  f->Grafik_MouseMove(0, 0, 70, 115);
  EXPECT_TRUE(f->Label2->Caption().isEmpty());
}

TEST_F(QuadratForm, FeigenbaumLabelsAndColumnsPerMap) {
  struct Fall {
    int funktion;
    const char* links;
    const char* rechts;
    std::size_t spalten;
  };
  const Fall faelle[] = {{1, "P = 2,8 ", "P = 4 ", 400},
                         {2, "P = 2,8 ", "P = 4 ", 400},
                         {3, "P = 2 ", "P = 3,6 ", 401},
                         {4, "P = 2,8 ", "P = 3,5 ", 401}};
  for (const Fall& c : faelle) {
    Waehle(c.funktion);
    Neu();
    f->cmdFeigenbaum->click();
    EXPECT_EQ(f->lblPXo->Caption().toStdString(),
              "Vorlauf: 200 Iterationen.  Dann Anzeige von 600 Iterationen");
    const auto ops = Neu();
    EXPECT_EQ(ops.Textzeilen(), QStringList({"X = 1", c.links, c.rechts})) << c.funktion;
    const auto spalten = Spalten(ops);
    EXPECT_EQ(spalten.size(), c.spalten) << c.funktion;
    EXPECT_NEAR(spalten.begin()->first, 20, 1e-6);
    EXPECT_LE(spalten.rbegin()->first, 120);
    for (const auto& [x, werte] : spalten) {
      // 600 is the number of iterations shown after the 200 that are skipped. The count also
      // proves that the points of a column share one x, or the column would fall apart into
      // several.
      ASSERT_EQ(werte.size(), 600u);
      for (double v : werte) ASSERT_TRUE(v >= 0 && v <= 1) << c.funktion << " at x = " << x;
    }
    for (const auto& op : ops.Punkte()) ASSERT_EQ(op.farbe, Palettenfarbe(12));
    EXPECT_EQ(f->P, 3.0f) << "P from the box after the last column";
  }
}

// Branches of the logistic map's diagram away from the period doublings at 3,
// 1 + sqrt(6), 3.5441 and inside the period-3 window from 1 + sqrt(8).
TEST_F(QuadratForm, FeigenbaumBranchesOfTheLogisticMap) {
  f->cmdFeigenbaum->click();
  const auto spalten = Spalten(Neu());
  struct Fall {
    double P;
    int zweige;
  };
  const Fall faelle[] = {{2.9, 1},  {2.99, 1}, {3.01, 2}, {3.3, 2},   {3.44, 2},
                         {3.46, 4}, {3.53, 4}, {3.55, 8}, {3.832, 3}, {3.838, 3}};
  for (const Fall& c : faelle) {
    const double x = (c.P - 2.8) / 1.2 * 100 + 20;
    // 400 steps over 100 units put the columns 0.25 apart, so starting half a step to the left
    // finds the nearest one. P = 3.3 lies at 61.67; the search from 61.54 finds the column at
    // 61.75.
    const auto spalte = spalten.lower_bound(x - 0.125);
    ASSERT_NE(spalte, spalten.end());
    EXPECT_EQ(Feigenbaumzweige(spalte->second), c.zweige) << "P = " << c.P;
  }
  // P = 3.82 lies at x = 105, and the first column from there on is still left of the window,
  // which opens at 3.8284 or about 105.7.
  const auto chaos = spalten.lower_bound((3.82 - 2.8) / 1.2 * 100 + 20);
  EXPECT_GT(Feigenbaumzweige(chaos->second), 50) << "chaos just below the window";
}

// After a complete sweep P is the box's value even where the box holds one
// above the map's limit (typed and refused); the cobweb's guard then holds
// it at the limit, and no view goes on with the sweep's last column.
TEST_F(QuadratForm, AfterTheSweepPIsTheBoxsValueAndTheCobwebGuardsIt) {
  Waehle(3);
  f->txtP->setText(QStringLiteral("3,7"));
  ASSERT_EQ(f->P, 3.0f) << "refused at typing";
  f->cmdFeigenbaum->click();
  EXPECT_EQ(f->P, 3.7f);
  const long piep = Piep::Anzahl();
  f->cmdGrafisch->click();
  EXPECT_EQ(f->P, 3.6f);
  EXPECT_EQ(Piep::Anzahl() - piep, 1);
  EXPECT_TRUE(f->lblPXo->Caption().contains(QStringLiteral("3,6  und"))) << f->lblPXo->Caption().toStdString();
}

TEST_F(QuadratForm, TableButtonDuringTheSweepEndsItAndTheTableStartsAtXo) {
  // The action has to be queued beforehand, because the click on cmdFeigenbaum returns only when
  // the sweep has ended; the table button is then pressed from within that click.
  WaehrendDerSchleife(10, [this] { f->cmdTabellarisch->click(); });
  f->cmdFeigenbaum->click();
  EXPECT_EQ(f->Ansicht, 1);
  EXPECT_EQ(f->P, 3.0f) << "P from the box again";
  EXPECT_EQ(f->X, f->Xo);
  f->cmdWeiter->click();
  EXPECT_TRUE(f->Tabelle.endsWith(QStringLiteral("    1) 0,4800    ")));
  const auto spalten = Spalten(Zeichnungen::Von(f->Grafik));
  EXPECT_TRUE(spalten.empty()) << "the table cleared the drawing";
  // Spalten forgets everything before the last clear, while this count covers the whole record. It
  // shows that the sweep had begun, and 60000 is a quarter of the 400 * 600 points of a full one.
  const std::size_t punkte = Zeichnungen::Von(f->Grafik).Punkte().size();
  EXPECT_GT(punkte, 0u);
  EXPECT_LT(punkte, 100u * 600u) << "the sweep ended early";
}

TEST_F(QuadratForm, SecondSweepInsideTheFirstEndsTheFirst) {
  WaehrendDerSchleife(5, [this] { f->cmdFeigenbaum->click(); });
  f->cmdFeigenbaum->click();
  const auto spalten = Spalten(Neu());
  EXPECT_EQ(spalten.size(), 400u) << "the inner sweep complete, nothing after it";
  // The inner sweep clears the drawing, so the outer one's columns are gone. Had the outer one
  // gone on afterwards, its points would land on the same x and push a column above 600.
  for (const auto& [x, werte] : spalten) EXPECT_EQ(werte.size(), 600u);
  EXPECT_EQ(f->P, 3.0f);
  EXPECT_EQ(f->Ansicht, 3);
}

TEST_F(QuadratForm, OtherViewsEndTheSweep) {
  for (Schaltflaeche* Quadrat::*knopf :
       {&Quadrat::cmdFunktionen, &Quadrat::cmdParameter, &Quadrat::cmdDarstellung, &Quadrat::cmdErklaerung,
        &Quadrat::cmdGrafisch}) {
    // The count below reads the whole record, so the points of the previous round must be dropped
    // first.
    f->Grafik->AufzeichnungLeeren();
    WaehrendDerSchleife(3, [this, knopf] { (f->*knopf)->click(); });
    f->cmdFeigenbaum->click();
    const std::size_t punkte = Zeichnungen::Von(f->Grafik).Punkte().size();
    EXPECT_LT(punkte, 100u * 600u);
    EXPECT_NE(f->Ansicht, 3);
  }
}

// Leaving the form while a sweep runs ends the sweep, and the form goes.
TEST_F(QuadratForm, ZurueckOrClosingDuringTheSweep) {
  f = nullptr;  // the test unloads the fixture's form itself
  for (bool schliessen : {false, true}) {
    // A QPointer turns null when the form is deleted, which lets the end of the loop tell an
    // unloaded form from a freed one.
    QPointer<Quadrat> g = FormInstanz<Quadrat>();
    std::size_t punkte = 0;
    QTimer::singleShot(0, g, [&] {
      WaehrendDerSchleife(5, [&] {
        // Counted before the form is left, while its drawing certainly still exists.
        punkte += Zeichnungen::Von(g->Grafik).Punkte().size();
        if (schliessen) {
          g->close();
        } else {
          g->cmdEnde->click();
        }
      });
      g->Grafik->Aufzeichnen(true);
      g->cmdFeigenbaum->click();
    });
    MenueAufruf<Quadrat>();
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->Entladen());
    EXPECT_GT(punkte, 0u);
    EXPECT_LT(punkte, 100u * 600u);
    // No event loop is running at this point, so the pending deletion is carried out by hand.
    // Before it the form is unloaded but still there, after it the pointer is null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(g) << "freed after the sweep has left";
  }
}

TEST_F(QuadratForm, MenuButtonShowsTheForm) {
  frmMenue m;
  m.Laden();
  bool gezeigt = false;
  // The click on the menu button returns only after the form is left, so the check is queued first
  // and must press cmdEnde itself. The flag also proves that the check ran at all.
  QTimer::singleShot(0, [&] {
    Quadrat* q = FormInstanz<Quadrat>();
    gezeigt = q->Aktiv() && q->Caption() == QStringLiteral("x=P*x*(1-x)");
    q->cmdEnde->click();
  });
  m.cmdQuadrAbb->click();
  EXPECT_TRUE(gezeigt);
}
