// The coupled oscillators' form: load state, start and continue on fresh
// sheets, the plot of a tick, the lamps, the start-voltage bar, help and
// listing, the program end.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

#include "Farben.h"
#include "Formlader.h"
#include "Ladekette/Form1.h"
#include "Schrift.h"
#include "hilfen/Programmtreiber.h"

namespace {
// Drives the loaded form by simulated clicks and hand-called timer ticks, then compares the model,
// the controls and the drawing recorded from Picture1. Recording is switched on as soon as the
// form is loaded; Zeichnungen::Neu fetches what was drawn since its last call, so a test calls it
// once to discard old strokes and again after the action. Ticks are mostly run with the timer off
// to keep their number exact. The program end is tested in a process of its own.
struct LadeketteForm : Formlader<Ladekette::Form1> {
  void Geladen() override { f->Picture1->Aufzeichnen(true); }
  // Runs ticks by hand with the timer off until 'bis' says stop (at most n).
  template <class Bis>
  int Ticks(int n, Bis bis) {
    // The result is the tick, counted from 1, at which 'bis' stopped. Since n also means "never
    // stopped", callers pass a limit above the tick they expect, such as 200 for 138.
    for (int i = 1; i <= n; ++i) {
      f->Timer1_Timer();
      if (bis()) return i;
    }
    return n;
  }
};
const QColor Grau = RGBFarbe(128, 128, 128);
}  // namespace

TEST_F(LadeketteForm, LoadsIdleWithGreyLampsAndWeiterDisabled) {
  for (Zeitgeber* z : {f->Timer1, f->TimerA, f->TimerB}) EXPECT_FALSE(z->Enabled());
  EXPECT_EQ(f->Timer1->Interval(), 10);
  EXPECT_EQ(f->TimerA->Interval(), 200);
  EXPECT_EQ(f->Shape1->FillColor(), Grau);
  EXPECT_EQ(f->Shape2->FillColor(), Grau);
  EXPECT_FALSE(f->cmdWeiter->Enabled());
  EXPECT_FLOAT_EQ(f->Modell.Vbo, 4.6f);
  EXPECT_EQ(f->Modell.Vtrig, 0.0f);
  // The bar counts down from 4.8 V in steps of 0.1 V: position 2 gives 4.8 - 0.2 = 4.6, position
  // 45 gives 0.3.
  EXPECT_EQ(f->VScroll1->Value(), 2);
  EXPECT_EQ(f->Label2->Caption(), "Vbo = 4.6");
  EXPECT_TRUE(f->Picture1->Aufzeichnung().empty());
  EXPECT_NEAR(f->Picture1->Left(), 0.15 * 15360, tpp);
  EXPECT_NEAR(f->Picture1->Width(), 0.75 * 15360, tpp);
  EXPECT_NEAR(f->cmdEnde->Left(), 0.82 * 15360, tpp);
  for (QWidget* w : f->findChildren<QWidget*>())
    EXPECT_TRUE(f->rect().contains(w->geometry())) << w->metaObject()->className();
}

TEST_F(LadeketteForm, StartDrawsTheScaleAndRunsTheTimer) {
  f->Modell.Vbo = 1;  // no firing for a while
  // Discards what was recorded so far, so that the next call returns the strokes of the click
  // alone.
  Zeichnungen::Neu(f->Picture1);
  QTest::mouseClick(f->cmdStart, Qt::LeftButton);
  const Zeichnungen z = Zeichnungen::Neu(f->Picture1);
  EXPECT_TRUE(z.BeginntMitLoeschen());
  EXPECT_TRUE(f->Timer1->Enabled());
  EXPECT_TRUE(f->cmdWeiter->Enabled());
  EXPECT_FLOAT_EQ(f->Modell.Vtrig, 4.9f);
  EXPECT_EQ(f->Modell.Vb, 1.0f);
  // Threshold and zero line, nine time ticks, twenty voltage ticks.
  EXPECT_EQ(z.Linien().size(), 2u + 9u + 20u);
  EXPECT_EQ(z.Texte().Textzeilen(), QStringList({" 2 ", " 4 ", " 6 ", " 8 ", " 10 ", " 12 ", " 14 ", " 16 ", " 18 ",
                                                 " 1 ", " 2 ", " 3 ", " 4 ", " 5 ", "S"}));
  f->Timer1->setEnabled(false);
  f->Timer1_Timer();
  const Zeichnungen tick = Zeichnungen::Neu(f->Picture1);
  ASSERT_EQ(tick.size(), 2u);
  EXPECT_EQ(tick[0].farbe, Palettenfarbe(9));
  EXPECT_NEAR(tick[0].x1, 0.01, 1e-6);
  // The y axis points down with 0 V at 5.5, and a tick adds (5 - V) * 0.01: A goes from 0 to 0.05
  // V, drawn at 5.45, and B from 1 to 1.04 V, drawn at 4.46.
  EXPECT_NEAR(tick[0].y1, 5.5 - 0.05, 1e-6);
  EXPECT_EQ(tick[1].farbe, Palettenfarbe(12));
  EXPECT_NEAR(tick[1].y1, 5.5 - (1 + 4 * 0.01), 1e-6);
}

// B fires first at tick 138: its lamp lights, its discharge and A's jump are drawn.
TEST_F(LadeketteForm, FiringLightsTheLampAndDrawsDischargeAndJump) {
  QTest::mouseClick(f->cmdStart, Qt::LeftButton);
  f->Timer1->setEnabled(false);
  Zeichnungen::Neu(f->Picture1);
  float vorher = 0;
  // A firing sets Vb to exactly 0, which ends the loop. Until then the predicate notes Va and
  // empties the recording, so that afterwards 'vorher' is A's value one tick earlier and the
  // recording holds the firing tick alone.
  const int n = Ticks(200, [&] {
    if (f->Modell.Vb == 0) return true;
    vorher = f->Modell.Va;
    Zeichnungen::Neu(f->Picture1);
    return false;
  });
  // B starts 0.4 V below 5 V and fires when less than 0.1 V is left: 0.4 * 0.99^n drops below 0.1
  // first at n = 138.
  EXPECT_EQ(n, 138);
  EXPECT_EQ(f->Shape2->FillColor(), Palettenfarbe(14));
  EXPECT_EQ(f->Shape1->FillColor(), Grau);
  EXPECT_TRUE(f->TimerB->Enabled());
  const Zeichnungen linien = Zeichnungen::Neu(f->Picture1).Linien();
  ASSERT_EQ(linien.size(), 2u);
  EXPECT_EQ(linien[0].farbe, Palettenfarbe(12));
  EXPECT_NEAR(linien[0].y1, 5.5 - 4.9, 1e-6);
  EXPECT_NEAR(linien[0].y2, 5.5, 1e-9);
  EXPECT_EQ(linien[1].farbe, Palettenfarbe(9));
  // A's jump from its value at the end of the previous tick: one charging step and 0.1 V.
  EXPECT_NEAR(linien[1].y2, 5.5 - vorher, 1e-6);
  // In numbers: A stood at about 3.738 V, charges by 0.013 V and jumps by 0.1 V to about 3.851 V.
  EXPECT_NEAR(linien[1].y1, 5.5 - (vorher + (5 - vorher) * 0.01 + 0.1), 1e-5);
  // The flash ends with its timer's tick.
  QTRY_COMPARE_WITH_TIMEOUT(f->Shape2->FillColor(), Grau, 2000);
  // The lamp's timer switches itself off in its tick, so one firing gives one flash.
  EXPECT_FALSE(f->TimerB->Enabled());
}

TEST_F(LadeketteForm, SheetStopsAfter20SecondsAndWeiterGoesOnFromThere) {
  QTest::mouseClick(f->cmdStart, Qt::LeftButton);
  f->Timer1->setEnabled(true);
  // The tick handler itself turns the timer off when the sheet is full, after 2000 ticks of 0.01
  // s; the limit of 3000 makes a missing stop show up as a wrong count.
  const int n = Ticks(3000, [&] { return !f->Timer1->Enabled(); });
  EXPECT_EQ(n, 2000);
  const float va = f->Modell.Va, vb = f->Modell.Vb;
  Zeichnungen::Neu(f->Picture1);
  QTest::mouseClick(f->cmdWeiter, Qt::LeftButton);
  EXPECT_TRUE(Zeichnungen::Neu(f->Picture1).BeginntMitLoeschen());
  EXPECT_EQ(f->Modell.t, 0.0f);
  EXPECT_EQ(f->Modell.Va, va);
  EXPECT_EQ(f->Modell.Vb, vb);
  EXPECT_TRUE(f->Timer1->Enabled());
}

TEST_F(LadeketteForm, BarSetsTheStartVoltageForTheNextStart) {
  const struct {
    int wert;
    float vbo;
    const char* text;
  } faelle[] = {{0, 4.8f, "Vbo = 4,8"}, {45, 0.3f, "Vbo = 0,3"}, {20, 2.8f, "Vbo = 2,8"}};
  QTest::mouseClick(f->cmdStart, Qt::LeftButton);
  for (const auto& c : faelle) {
    f->VScroll1->setValue(c.wert);
    EXPECT_FLOAT_EQ(f->Modell.Vbo, c.vbo);
    EXPECT_EQ(f->Label2->Caption().toStdString(), c.text);
    // Start copies Vbo into Vb, so moving the bar during a run changes nothing until the next
    // start.
    EXPECT_FLOAT_EQ(f->Modell.Vb, 4.6f) << "the running sheet goes on";
  }
  QTest::mouseClick(f->cmdStart, Qt::LeftButton);
  EXPECT_FLOAT_EQ(f->Modell.Vb, 2.8f);
}

TEST_F(LadeketteForm, HelpPausesAndClearsThenTheListingAndWeiterHidesIt) {
  QTest::mouseClick(f->cmdStart, Qt::LeftButton);
  Zeichnungen::Neu(f->Picture1);
  QTest::mouseClick(f->cmdHelp, Qt::LeftButton);
  EXPECT_FALSE(f->Timer1->Enabled());
  EXPECT_TRUE(Zeichnungen::Neu(f->Picture1).BeginntMitLoeschen());
  ASSERT_TRUE(f->lblErklaerung->Visible());
  EXPECT_TRUE(f->lblErklaerung->Caption().endsWith("<Algorithmus: hier klicken!>"));
  // Both sides go through Schrift, so the check holds whichever family it yields for the requested
  // name.
  EXPECT_EQ(f->lblErklaerung->font().family(), Schrift(QStringLiteral("Arial"), 12).family());
  EXPECT_LE(f->lblErklaerung->x() + f->lblErklaerung->width(), f->Picture1->width());
  QTest::mouseClick(f->lblErklaerung, Qt::LeftButton);
  const QStringList zeilen = f->lblErklaerung->Caption().split("\r\n");
  ASSERT_EQ(zeilen.size(), 20);
  EXPECT_TRUE(zeilen[0].startsWith("t = 0"));
  // The listing's remarks begin in one column, checked in its first and last lines.
  EXPECT_EQ(zeilen[0].indexOf('\''), 37);
  EXPECT_EQ(zeilen[19].indexOf('\''), 37);
  EXPECT_TRUE(zeilen[19].endsWith("'Ende der Zeitschleife"));
  EXPECT_EQ(f->lblErklaerung->font().family(), Schrift(QStringLiteral("Courier"), 10).family());
  QTest::mouseClick(f->cmdWeiter, Qt::LeftButton);
  EXPECT_FALSE(f->lblErklaerung->Visible());
  EXPECT_TRUE(f->Timer1->Enabled());
}

TEST_F(LadeketteForm, HelpFontsAreLargeAbove12000Twips) {
  const struct {
    // 12015 is one step of 15 above the limit, so the two rows test both sides of it. The sizes
    // are upper bounds: the test accepts a smaller font, for the help text down to 6 points.
    std::int64_t sw;
    int hilfe, listing;
  } faelle[] = {{12000, 12, 10}, {12015, 14, 16}};
  for (const auto& c : faelle) {
    Schliessen();
    Laden(c.sw, c.sw * 3 / 4);
    f->Modell.Vtrig = 0;
    f->cmdHelp_Click();
    EXPECT_LE(f->lblErklaerung->font().pointSizeF(), c.hilfe) << c.sw;
    EXPECT_GE(f->lblErklaerung->font().pointSizeF(), 6) << c.sw;
    f->lblErklaerung_Click();
    EXPECT_LE(f->lblErklaerung->font().pointSizeF(), c.listing) << c.sw;
  }
}

namespace {
class LadeketteEnde : public ::testing::TestWithParam<const char*> {};
}  // namespace

// The simulation timer runs while the end comes.
TEST_P(LadeketteEnde, EndsTheProcessWithStatusZero) {
  // The program end needs a separate process, as it would otherwise take the test runner with it.
  QProcess p;
  StarteTreiber(p, QStringLiteral("ladekette_treiber"), QString::fromLatin1(GetParam()));
  ASSERT_TRUE(p.waitForStarted(10000));
  ASSERT_TRUE(p.waitForFinished(30000)) << "the program did not end";
  // Without this sign of a running simulation, a driver that quit early with status 0 would pass.
  EXPECT_TRUE(p.readAllStandardOutput().contains("im Lauf")) << "the run did not go";
  // Checked before the exit code, which means something only after a normal exit.
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}
INSTANTIATE_TEST_SUITE_P(Ways, LadeketteEnde, ::testing::Values("knopf", "fenster"));
