// The flea form: labels follow the fleas, captions of the means, bars of the
// time series and histograms, the Gauss curves after the last jump, the
// start-distribution bar, the buttons and the timer.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Dienste.h"
#include "Ereignisse.h"
#include "Farben.h"
#include "Formlader.h"
#include "Sprungtopf/Form1.h"
#include "hilfen/Pruefschirme.h"

using Sprungtopf::Flohstatistik;

namespace {
// Drives the form through its controls and checks three things against each other: the flea model
// (Floehe), the labels on screen and the drawing operations recorded by the three pictures.
struct SprungtopfForm : Formlader<Sprungtopf::Form1> {
  void Geladen() override {
    // Ops and Linien read these recordings, so recording must be on before a test draws.
    for (Zeichenflaeche* p : {f->Picture1, f->Picture2, f->Picture3}) p->Aufzeichnen(true);
  }
  void TearDown() override {
    Zufallsgenerator::SetzeQuelle({});
    Formlader::TearDown();
  }
  // The flea labels' dogs as the layout shows them.
  int AufA() const {
    // Counts by label position, not by the model, so that comparing it with Floehe.NA tests the
    // display. The tolerance tpp absorbs the rounding of label positions to pixels. It cannot mix
    // up the dogs: at a width of 15360 they stand at 2150 and 3072 twips.
    int n = 0;
    for (int i = 0; i < 10; ++i) n += std::abs(f->Label1(i)->Left() - double(f->PosA)) < Formlader::tpp;
    return n;
  }
  // A failed ASSERT leaves just this helper; a caller that must stop as well has to wrap the call
  // in ASSERT_NO_FATAL_FAILURE.
  void LabelsFolgenDenFloehen() const {
    for (int i = 0; i < 10; ++i) {
      const double soll = double(f->Floehe.Platz(i) == Flohstatistik::A ? f->PosA : f->PosB);
      ASSERT_NEAR(f->Label1(i)->Left(), soll, Formlader::tpp) << "flea " << i;
      ASSERT_NEAR(f->Label1(i)->Top(), (0.28 + 0.05 * i) * double(f->SH), Formlader::tpp);
    }
  }
  // Joins the three captions so that one comparison covers both means and the jump count,
  // including their padding.
  std::string Mittel() const {
    return (f->Label17->Caption() + '|' + f->Label18->Caption() + '|' + f->Label25->Caption()).toStdString();
  }
  // Called before a step whose drawing is to be examined alone, without the operations of earlier
  // jumps.
  void Leeren() {
    for (Zeichenflaeche* p : {f->Picture1, f->Picture2, f->Picture3}) p->AufzeichnungLeeren();
  }
};

// Keeps the order of the recording, so an index into the result is the order of drawing among the
// matching operations.
std::vector<Zeichenoperation> Ops(const Zeichenflaeche& p, Zeichenoperation::Art art, const QColor& farbe) {
  std::vector<Zeichenoperation> v;
  for (const auto& op : p.Aufzeichnung())
    if (op.art == art && op.farbe == farbe) v.push_back(op);
  return v;
}
std::vector<Zeichenoperation> Linien(const Zeichenflaeche& p, const QColor& farbe) {
  return Ops(p, Zeichenoperation::Linie, farbe);
}
}  // namespace

TEST_F(SprungtopfForm, LoadsWithAllFleasOnAAndEmptyStatistics) {
  EXPECT_EQ(f->Caption().toStdString(), "Grundlagen der Statistik");
  // 0.14 * 15360 = 2150.4 rounds to 2150; 0.2 * 15360 gives 3072.
  EXPECT_EQ(f->PosA, std::llround(0.14 * 15360));
  EXPECT_EQ(f->PosB, std::llround(0.2 * 15360));
  EXPECT_EQ(AufA(), 10);
  EXPECT_EQ(Mittel(), "A: |B: |n: ");
  EXPECT_FALSE(f->Timer1->Enabled());
  EXPECT_EQ(f->Timer1->Interval(), 50);
  EXPECT_EQ(f->VScroll1->Value(), 10);
  EXPECT_FALSE(f->Label26->Visible());
  EXPECT_FALSE(f->Label27->Visible());
  // Three line breaks, hence four lines of text.
  EXPECT_EQ(f->Label5->Caption().count(QStringLiteral("\r\n")), 3);
  EXPECT_NEAR(f->Picture1->Left(), 0.26 * 15360, 15);
  EXPECT_NEAR(f->Picture1->Top(), 0.512 * 11520, 15);
  EXPECT_NEAR(f->Command2->Left() + f->Command2->Width(), 0.96 * 15360, 15);
  EXPECT_NEAR(f->Line9->Y1(), 120, 1e-9);
  for (QWidget* w : f->findChildren<QWidget*>())
    EXPECT_TRUE(f->rect().contains(w->geometry())) << w->metaObject()->className();
}

TEST_F(SprungtopfForm, ExplanationFontIsLargeAbove12500Twips) {
  // 12500 and 12501 pin the limit: a width of exactly 12500 still gets the 10 point font.
  const struct {
    std::int64_t sw;
    double punkte;
  } faelle[] = {{12000, 10}, {12500, 10}, {12501, 12}, {28800, 12}};
  for (const auto& fall : faelle) {
    Schliessen();
    Laden(fall.sw, fall.sw * 3 / 4);
    EXPECT_DOUBLE_EQ(f->Label5->font().pointSizeF(), fall.punkte) << fall.sw;
  }
}

TEST_F(SprungtopfForm, FirstSingleJumpMovesAFleaToBAndShowsTheMeans) {
  // With ten fleas on A the first jump must lead to B whichever flea is drawn, so the expected
  // values don't depend on the random number.
  f->Command1->click();
  EXPECT_EQ(Mittel(), "A:  9|B:  1|n:  1");
  EXPECT_EQ(AufA(), 9);
  LabelsFolgenDenFloehen();
  // The bars of the time series from x = 16 / 2 to the next jump's, in blue: A from its
  // zero line 120 up to 121 - 90.
  auto balken = Ops(*f->Picture1, Zeichenoperation::VollerRahmen, Palettenfarbe(9));
  ASSERT_EQ(balken.size(), 2u);
  EXPECT_DOUBLE_EQ(balken[0].x1, 8);
  // The jump counter starts at 15, so the first jump is number 16 and its bar runs from 16 / 2 to
  // 17 / 2.
  EXPECT_DOUBLE_EQ(balken[0].x2, 8.5);
  EXPECT_DOUBLE_EQ(balken[0].y1, 120);
  EXPECT_DOUBLE_EQ(balken[0].y2, 31);
  EXPECT_DOUBLE_EQ(balken[1].y1, 250);
  EXPECT_DOUBLE_EQ(balken[1].y2, 241);
  EXPECT_EQ(balken[0].stift, 1);
  // Histograms: eleven bars each, pen 2; bin 9 of A and bin 1 of B are one unit high.
  for (auto [bild, bin] : {std::pair{f->Picture2, 9}, {f->Picture3, 1}}) {
    auto bins = Linien(*bild, Palettenfarbe(12));
    ASSERT_EQ(bins.size(), 11u);
    for (int k = 0; k <= 10; ++k) {
      EXPECT_DOUBLE_EQ(bins[k].x1, 10 * k + 20);
      // One count raises a bin by one unit, and y grows downward: 120 - 1 = 119. Empty bins are
      // drawn too, ending on the zero line.
      EXPECT_DOUBLE_EQ(bins[k].y2, k == bin ? 119 : 120);
      EXPECT_EQ(bins[k].stift, 2);
    }
  }
}

// At 1280 px the flea column of A lies at 2688 twips = 179.2 px, which a
// label cannot stand at: its position reads back as 2685.
TEST_F(SprungtopfForm, FleasKeepTheirDogsWhereLabelPositionsAreRoundedToPixels) {
  Schliessen();
  Laden(19200, 15360);
  ASSERT_EQ(f->PosA, 2688);
  ASSERT_NE(f->Label1(0)->Left(), double(f->PosA)) << "the case needs a rounded position";
  // 400 clicks run past the end of the series at 375, so the last 25 also check that labels and
  // model still agree when no flea jumps any more.
  for (int i = 0; i < 400; ++i) {
    f->Command1->click();
    ASSERT_EQ(f->Floehe.NA + f->Floehe.NB, 10);
    ASSERT_GE(f->Floehe.NB, 0);
    ASSERT_NO_FATAL_FAILURE(LabelsFolgenDenFloehen());
    ASSERT_EQ(AufA(), f->Floehe.NA);
  }
  EXPECT_EQ(f->Floehe.Spruenge(), 375);
}

// The bars of a series form a filled band along both zero lines on every
// screen width, though half a unit is 1.4 to 3.4 pixels wide (in the
// unseeded series no dog is left without fleas, so every bar reaches above
// its zero line).
TEST_F(SprungtopfForm, TheBarsOfASeriesFormAFilledBand) {
  for (const Pruefschirm& s : Pruefschirme) {
    Schliessen();
    Laden(s.sw, s.sh);
    // Emitting the signal directly runs the whole series without waiting for the real timer.
    for (int i = 0; i < 375; ++i) emit f->Timer1->Timer();
    const QImage& bild = f->Picture1->Abbild();
    // Rounds the left end up to skip a partly covered pixel. The right end is the left edge of the
    // last bar: (15 + 375) / 2 = 195.
    const int von = int(std::ceil(f->Picture1->ZuPixel(8, 0).x())), bis = int(f->Picture1->ZuPixel(195, 0).x());
    for (const double null : {120, 250}) {
      // Half a unit above the zero line, where a bar of at least one flea has colour.
      const int y = int(f->Picture1->ZuPixel(0, null - 0.5).y());
      int luecken = 0;
      for (int x = von; x <= bis; ++x) luecken += bild.pixelColor(x, y) != Palettenfarbe(9);
      EXPECT_EQ(luecken, 0) << s.name << " along " << null;
    }
  }
}

TEST_F(SprungtopfForm, The375thJumpDrawsBothGaussCurvesAndLaterTicksChangeNothing) {
  for (int i = 0; i < 374; ++i) emit f->Timer1->Timer();
  EXPECT_FALSE(f->Label26->Visible());
  EXPECT_TRUE(Linien(*f->Picture2, Palettenfarbe(0)).empty());
  // Leaves just the operations of the 375th jump in the recordings.
  Leeren();
  emit f->Timer1->Timer();
  EXPECT_EQ(f->Label25->Caption().toStdString(), "n:  375");
  EXPECT_TRUE(f->Label26->Visible());
  EXPECT_TRUE(f->Label27->Visible());
  for (Zeichenflaeche* bild : {f->Picture2, f->Picture3}) {
    auto kurve = Linien(*bild, Palettenfarbe(0));
    // One segment per x from 20 to 120. The first goes from the base line at (20, 120) up to the
    // curve, 95 * exp(-5) = 0.64 units higher; the peak at x = 70 reaches y = 25.
    ASSERT_EQ(kurve.size(), 101u);
    EXPECT_DOUBLE_EQ(kurve.front().x1, 20);
    EXPECT_DOUBLE_EQ(kurve.front().y1, 120);
    for (int i = 0; i <= 100; ++i) {
      const double x = 20 + i;
      EXPECT_DOUBLE_EQ(kurve[i].x2, x);
      EXPECT_NEAR(kurve[i].y2, 120 - 95 * std::exp(-(x - 70) * (x - 70) / 500), 1e-9);
      EXPECT_EQ(kurve[i].stift, 1);
    }
  }
  const std::string mittel = Mittel();
  Leeren();
  for (int i = 0; i < 30000; ++i) emit f->Timer1->Timer();  // 25 minutes of ticks
  f->Command1->click();
  EXPECT_EQ(Mittel(), mittel);
  for (Zeichenflaeche* p : {f->Picture1, f->Picture2, f->Picture3}) EXPECT_TRUE(p->Aufzeichnung().empty());
  // 15 + 375 = 390; the counter comes to rest one higher, however many ticks follow.
  EXPECT_EQ(f->Floehe.Sprungzaehler, 391);
}

TEST_F(SprungtopfForm, StartDistributionBarPlacesFleasAndClearsTheStatistics) {
  // Neighbouring values differ, and the first differs from the initial 10, because a Qt slider set
  // to its present value reports no change.
  const struct { int wert, aufA; } faelle[] = {{5, 5}, {0, 0}, {7, 7}, {10, 10}};
  f->cmdDauer->click();
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.wert);
    for (int i = 0; i < 20; ++i) f->Command1->click();
    // The single jumps above have stopped the timer, so this click switches it on again for the
    // check that the series goes on.
    f->cmdDauer->click();
    Leeren();
    f->VScroll1->setValue(fall.wert);
    EXPECT_EQ(f->Floehe.NA, fall.aufA);
    // The bar's value fills A from flea 0 upward: at 7, fleas 0 to 6 sit on A and 7 to 9 on B.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(f->Floehe.Platz(i) == Flohstatistik::A, i < fall.wert) << i;
    LabelsFolgenDenFloehen();
    EXPECT_EQ(Mittel(), "A: |B: |n: ");
    EXPECT_EQ(f->Floehe.Sprungzaehler, 15);
    for (Zeichenflaeche* p : {f->Picture1, f->Picture2, f->Picture3}) {
      ASSERT_FALSE(p->Aufzeichnung().empty());
      EXPECT_EQ(p->Aufzeichnung().front().art, Zeichenoperation::Loeschen);
    }
    EXPECT_TRUE(f->Timer1->Enabled()) << "a running series goes on";
    emit f->Timer1->Timer();
    EXPECT_EQ(f->Floehe.NA + f->Floehe.NB, 10);
    // One jump shifts the count by exactly one, even from the ends: 0 can only become 1, and 10
    // only 9.
    EXPECT_EQ(std::abs(f->Floehe.NA - fall.aufA), 1);
  }
}

TEST_F(SprungtopfForm, ButtonsSwitchTheTimerAndNeuResetsToAllOnA) {
  f->cmdDauer->click();
  EXPECT_TRUE(f->Timer1->Enabled());
  f->cmdDauer->click();
  EXPECT_FALSE(f->Timer1->Enabled());
  f->cmdDauer->click();
  f->Command1->click();
  EXPECT_FALSE(f->Timer1->Enabled()) << "a single jump stops the series";
  EXPECT_EQ(f->Floehe.Spruenge(), 1);
  f->cmdDauer->click();
  f->VScroll1->setValue(3);
  for (int i = 0; i < 5; ++i) emit f->Timer1->Timer();
  f->Command3->click();
  EXPECT_FALSE(f->Timer1->Enabled());
  EXPECT_EQ(f->VScroll1->Value(), 10);
  EXPECT_EQ(AufA(), 10);
  EXPECT_EQ(f->Floehe.NA, 10);
  EXPECT_EQ(Mittel(), "A: |B: |n: ");
  // "&Neu" with the bar already at 10 still resets.
  f->Command1->click();
  // The bar is at 10 already and reports no change, so the reset must not hang on its change
  // signal alone.
  f->Command3->click();
  EXPECT_EQ(AufA(), 10);
  EXPECT_EQ(f->Floehe.Sprungzaehler, 15);
}

TEST_F(SprungtopfForm, TheTimerRunsASeriesOfOneJumpPer50Milliseconds) {
  f->cmdDauer->click();
  QElapsedTimer uhr;
  uhr.start();
  while (f->Floehe.Spruenge() < 10 && uhr.elapsed() < 5000) WarteAufEreignisse();
  EXPECT_EQ(f->Floehe.Spruenge(), 10);
  // Only a lower bound, with 20 ms of slack for early ticks; a busy machine may deliver them late.
  EXPECT_GE(uhr.elapsed(), 9 * 50 - 20);
}

namespace {
const char* const Kind = "SPRUNGTOPF_KIND";
}

// The generator is never seeded: a fresh program calls the same fleas.
TEST_F(SprungtopfForm, TwoProgramStartsCallTheSameFleas) {
  // The test starts its own program twice. The variable marks the child, which prints its fleas
  // and returns before it could start children itself.
  if (qEnvironmentVariableIsSet(Kind)) {
    QString zeile = QStringLiteral("Floehe:");
    for (int i = 0; i < 375; ++i) {
      std::array<Flohstatistik::Hund, 10> vorher;
      for (int k = 0; k < 10; ++k) vorher[k] = f->Floehe.Platz(k);
      f->Command1->click();
      // A jump moves one flea, so it adds one digit, 0 to 9, to the line.
      for (int k = 0; k < 10; ++k)
        if (f->Floehe.Platz(k) != vorher[k]) zeile += QString::number(k);
    }
    std::printf("%s\n", zeile.toUtf8().constData());
    return;
  }
  auto start = [] {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(Kind), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    // On Linux this path names the running test program; the filter limits the child to this test.
    p.start(QStringLiteral("/proc/self/exe"),
            {QStringLiteral("--gtest_filter=SprungtopfForm.TwoProgramStartsCallTheSameFleas")});
    if (!p.waitForFinished(60000)) return QString();
    // The prefix picks the result out of the other output of the test run.
    for (const QString& z : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
      if (z.startsWith(QStringLiteral("Floehe:"))) return z;
    return QString();
  };
  const QString erster = start(), zweiter = start();
  // Seven characters of prefix and one digit per jump. A child that timed out or printed no such
  // line returned an empty string and fails here, before two empty results could compare equal.
  ASSERT_EQ(erster.size(), 7 + 375);
  EXPECT_EQ(erster.toStdString(), zweiter.toStdString());
  // The unseeded generator's first number is 3499211612 / 2^32 = 0.81...: flea 8.
  EXPECT_EQ(erster[7], QChar('8'));
}
