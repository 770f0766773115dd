// The bounded sleeping wait of polling loops: it sleeps (the core stays idle)
// until an event comes or the time is up, and never past the program end.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <ctime>

#include "Ereignisse.h"
#include "Form.h"
#include "Zeitgeber.h"

namespace {
using Uhrzeit = std::chrono::steady_clock;

double MsSeit(Uhrzeit::time_point t) { return std::chrono::duration<double, std::milli>(Uhrzeit::now() - t).count(); }

struct Schlafwaechter : ::testing::Test {
  void SetUp() override { QCoreApplication::processEvents(); }  // nothing left over from other tests
  void TearDown() override {
    Ereignisse::SetzePumpe(nullptr);
    Ereignisse::ZuruecksetzenFuerTest();
  }
};
}  // namespace

TEST_F(Schlafwaechter, WithoutEventsSleepsTheWholeTimeAndLeavesTheCoreIdle) {
  constexpr int polls = 10, ms = 30;
  const auto start = Uhrzeit::now();
  const std::clock_t cpuStart = std::clock();
  for (int i = 0; i < polls; ++i) WarteAufEreignisseHoechstens(ms);
  const double wand = MsSeit(start);
  const double cpu = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  EXPECT_GE(wand, polls * ms * 0.9);
  EXPECT_LT(wand, polls * ms * 3.0);
  EXPECT_LT(cpu, 0.2 * wand) << "a sleeping poll must not spin";
}

TEST_F(Schlafwaechter, AnEventEndsTheSleepAndRunsFirst) {
  struct Fall {
    const char* name;
    int nachMs;  // the event comes after this time (-1: already pending)
  } faelle[] = {{"timer after 5 ms", 5}, {"posted before the call", -1}};
  for (const Fall& f : faelle) {
    bool gelaufen = false;
    QTimer t;
    t.setSingleShot(true);
    QObject::connect(&t, &QTimer::timeout, [&] { gelaufen = true; });
    if (f.nachMs >= 0)
      t.start(f.nachMs);
    else
      QMetaObject::invokeMethod(
          &t, [&] { gelaufen = true; }, Qt::QueuedConnection);
    const auto start = Uhrzeit::now();
    WarteAufEreignisseHoechstens(2000);
    EXPECT_TRUE(gelaufen) << f.name;
    EXPECT_LT(MsSeit(start), 1000) << f.name;
  }
}

TEST_F(Schlafwaechter, NoSleepAtZeroOrAfterTheProgramEnd) {
  for (bool ende : {false, true}) {
    if (ende) Programmende();
    const auto start = Uhrzeit::now();
    WarteAufEreignisseHoechstens(ende ? 2000 : 0);
    EXPECT_LT(MsSeit(start), 500) << ende;
  }
}

// A running timer of the start form ticks no more once the program ends, also
// where its events still run before the process leaves.
TEST_F(Schlafwaechter, NoTimerTicksAfterTheProgramEnd) {
  Form f;
  Zeitgeber takt(&f, 2, true);
  int ticks = 0;
  QObject::connect(&takt, &Zeitgeber::Timer, [&] { ++ticks; });
  const auto start = Uhrzeit::now();
  while (ticks == 0 && MsSeit(start) < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  ASSERT_GT(ticks, 0);
  Programmende();
  const int bisEnde = ticks;
  const auto danach = Uhrzeit::now();
  while (MsSeit(danach) < 50) QCoreApplication::processEvents();
  EXPECT_EQ(ticks, bisEnde);
}

TEST_F(Schlafwaechter, PollingRunGoesThroughThePumpSeamAndEndsWithItsForm) {
  // A run polls with either sleeping step; under the test's pump it does not
  // sleep, each poll is one pump, and the run ends at the first test after
  // the form is unloaded, hidden (where the run ends on hiding) or stopped.
  enum Was { Entladen, Verbergen, Stoppen };
  for (int fall = 0; fall < 6; ++fall) {
    const bool imTakt = fall >= 3;
    const Was was = Was(fall % 3);
    Form f;
    f.Show();
    int pumpen = 0, schritte = 0;
    Ereignisse::SetzePumpe([&] {
      if (++pumpen != 3) return;
      if (was == Entladen) f.Unload();
      if (was == Verbergen) f.Hide();
      if (was == Stoppen) f.Laeufe.Stopp();
    });
    const auto start = Uhrzeit::now();
    f.Laeufe.Starte(
        Laufsteuerung::Ignorieren,
        [&] {
          while (schritte < 100) {
            ++schritte;
            if (!(imTakt ? f.Laeufe.WeiterImTakt(1000) : f.Laeufe.WeiterSchlafend(1000))) return;
          }
        },
        Laufsteuerung::EndetBeimVerbergen);
    EXPECT_EQ(pumpen, 3) << was << imTakt;
    EXPECT_EQ(schritte, 3) << was << imTakt;
    EXPECT_LT(MsSeit(start), 500) << was << imTakt;
  }
}

TEST_F(Schlafwaechter, SteadyPollIsNotHurriedByEventsAndStaysIdle) {
  // A timer every 2 ms stands for the loop's own repaints: the sleeping step
  // returns at each of them, the steady one only when its time is up.
  constexpr int polls = 10, ms = 30;
  Form f;
  f.Show();
  QTimer unruhe;
  int ereignisse = 0;
  QObject::connect(&unruhe, &QTimer::timeout, [&] { ++ereignisse; });
  unruhe.start(2);
  const auto start = Uhrzeit::now();
  const std::clock_t cpuStart = std::clock();
  int schritte = 0;
  f.Laeufe.Starte(Laufsteuerung::Ignorieren, [&] {
    while (schritte < polls && f.Laeufe.WeiterImTakt(ms)) ++schritte;
  });
  const double wand = MsSeit(start);
  const double cpu = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  EXPECT_EQ(schritte, polls);
  EXPECT_GE(wand, polls * ms * 0.95);
  EXPECT_LT(wand, polls * ms * 3.0);
  EXPECT_GT(ereignisse, polls * 2) << "the events ran meanwhile";
  EXPECT_LT(cpu, 0.3 * wand) << "a steady poll must not spin";
}
