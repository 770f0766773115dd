// The delay procedure: how long each variant lasts and how promptly events
// run meanwhile, its early end when the form goes, and the delay bars'
// mappings to n.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

#include "Ereignisse.h"
#include "Form.h"
#include "PauseKlick.h"
#include "Schaltflaeche.h"
#include "Warten.h"
#include "Zeitgeber.h"

namespace {
constexpr double e10 = 22026.465794806718;  // e^10
constexpr double e5 = 148.4131591025766;    // e^5

// A shown form; the waits' pump calls are counted, and 'beimPumpen' runs
// inside the k-th call.
struct Wartefixture : ::testing::Test {
  void SetUp() override {
    f.Show();
    Warten::SetzePumpe([this] {
      ++pumpen;
      if (beimPumpen) beimPumpen(pumpen);
      DoEvents();
    });
  }
  void TearDown() override {
    Warten::SetzePumpe({});
    Ereignisse::ZuruecksetzenFuerTest();
  }
  Form f;
  long pumpen = 0;
  std::function<void(long)> beimPumpen;
};

enum class Variante { Schlicht, EinmalPumpen, AbEins, AbEinsImLauf };

void Warte(Variante v, const Form& f, std::int64_t n) {
  switch (v) {
    case Variante::Schlicht: warten(f, n); break;
    case Variante::EinmalPumpen: wartenEinmalPumpen(f, n); break;
    case Variante::AbEins: wartenAbEins(f, n); break;
    case Variante::AbEinsImLauf: wartenAbEinsImLauf(f, n); break;
  }
}

const char* Name(Variante v) {
  switch (v) {
    case Variante::Schlicht: return "warten";
    case Variante::EinmalPumpen: return "wartenEinmalPumpen";
    case Variante::AbEins: return "wartenAbEins";
    case Variante::AbEinsImLauf: return "wartenAbEinsImLauf";
  }
  return "";
}
}  // namespace

// Through the seam a wait pumps at its start and at each whole millisecond
// after it before the deadline; the waits that pump once keep their one pump.
TEST_F(Wartefixture, EachVariantPumpsAtItsStartAndOnceAMillisecond) {
  constexpr std::int64_t kleinste = std::numeric_limits<std::int64_t>::min();
  struct {
    Variante v;
    std::int64_t n;
    long pumpen;
  } faelle[] = {
      // n + 1 passes of 20 us
      {Variante::Schlicht, 0, 1},
      {Variante::Schlicht, -1, 0},
      {Variante::Schlicht, kleinste, 0},
      {Variante::Schlicht, 49, 1},    // 1 ms
      {Variante::Schlicht, 50, 2},    // 1.02 ms
      {Variante::Schlicht, 1999, 40},  // 40 ms
      // once, then n + 1 passes of work
      {Variante::EinmalPumpen, 0, 1},
      {Variante::EinmalPumpen, 3999, 1},
      {Variante::EinmalPumpen, -1, 1},
      // n passes of 5 us
      {Variante::AbEins, 0, 0},
      {Variante::AbEins, 1, 1},
      {Variante::AbEins, 1000, 5},
      {Variante::AbEins, -5, 0},
      {Variante::AbEinsImLauf, 1000, 5},
      {Variante::AbEinsImLauf, 0, 0},
  };
  for (const auto& c : faelle) {
    pumpen = 0;
    Warte(c.v, f, c.n);
    EXPECT_EQ(pumpen, c.pumpen) << Name(c.v) << "(" << c.n << ")";
  }
}

TEST_F(Wartefixture, PlainWaitOfZeroRunsPendingEventsOnceAndOfMinusOneNot) {
  // Without the counting seam: the real event pump, observed by a posted call.
  Warten::SetzePumpe({});
  struct {
    std::int64_t n;
    int laeufe;
  } faelle[] = {{-1, 0}, {0, 1}};
  for (const auto& c : faelle) {
    int laeufe = 0;
    QTimer::singleShot(0, [&laeufe] { ++laeufe; });
    warten(f, c.n);
    EXPECT_EQ(laeufe, c.laeufe) << c.n;
    QCoreApplication::processEvents();  // the call left over after warten(-1)
  }
}

enum class Weg { Entladen, Programmende, Verbergen };

TEST_F(Wartefixture, WaitEndsAtThePumpWhereItsFormWasUnloadedOrTheProgramEnded) {
  // A wait of about a day; the form goes inside the third pump call.
  for (Variante v : {Variante::Schlicht, Variante::EinmalPumpen, Variante::AbEins, Variante::AbEinsImLauf}) {
    for (Weg w : {Weg::Entladen, Weg::Programmende}) {
      Form g;
      g.Show();
      const long beiPumpe = v == Variante::EinmalPumpen ? 1 : 3;
      beimPumpen = [&](long k) {
        if (k != beiPumpe) return;
        if (w == Weg::Entladen)
          g.Unload();
        else
          Programmende();
      };
      pumpen = 0;
      Warte(v, g, 4000000000LL);
      EXPECT_EQ(pumpen, beiPumpe) << Name(v) << " " << int(w);
      Ereignisse::ZuruecksetzenFuerTest();
    }
  }
}

namespace {
double Prozesszeit() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}
}  // namespace

TEST_F(Wartefixture, WaitsLastTheirPassesAndSleepThroughThem) {
  // The real event loop. At least the passes' time, also for the shortest
  // waits; through the long ones (200 ms) the process is mostly asleep.
  Warten::SetzePumpe({});
  struct {
    Variante v;
    std::int64_t n;
    double sekunden;
  } faelle[] = {
      {Variante::Schlicht, 0, 20e-6},
      {Variante::Schlicht, 10, 11 * 20e-6},
      {Variante::Schlicht, 9999, 10000 * 20e-6},
      {Variante::EinmalPumpen, 0, 10e-6},
      {Variante::EinmalPumpen, 19999, 20000 * 10e-6},
      {Variante::AbEins, 1, 5e-6},
      {Variante::AbEins, 40000, 40000 * 5e-6},
  };
  for (const auto& c : faelle) {
    const auto start = std::chrono::steady_clock::now();
    const double cpu = Prozesszeit();
    Warte(c.v, f, c.n);
    const double wand = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(wand, c.sekunden) << Name(c.v) << "(" << c.n << ")";
    if (c.sekunden >= 0.1) {
      EXPECT_LT(Prozesszeit() - cpu, 0.08 * wand) << Name(c.v) << "(" << c.n << ")";
    }
  }
}

// A pause clicked during a wait (the Lissajous figure's) sleeps in the event
// loop nested in the wait: the wait's wake-ups must not keep it busy.
TEST_F(Wartefixture, APauseClickedDuringAWaitSleepsUndisturbed) {
  Warten::SetzePumpe({});
  PauseKlick pause;
  double cpu = 0, wand = 0;
  QTimer::singleShot(2, [&] {
    QTimer::singleShot(200, [&] { pause.Klick(f); });  // the second click
    const auto start = std::chrono::steady_clock::now();
    const double c = Prozesszeit();
    pause.Klick(f);
    cpu = Prozesszeit() - c;
    wand = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  });
  warten(f, 499);  // 10 ms
  EXPECT_EQ(pause.Pause, 0);
  EXPECT_GE(wand, 0.19);
  EXPECT_LT(cpu, 0.01 * wand);
}

namespace {
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 1e9 : v[v.size() / 2];
}
}  // namespace

// A click that arrives from outside (as the windowing system posts it, from
// another thread) and the ticks of a form's timer run within 2 ms during a
// long wait: the wait wakes for them, it does not wait for its end.
TEST_F(Wartefixture, ClicksAndTicksDuringALongWaitRunWithinTwoMilliseconds) {
  Warten::SetzePumpe({});
  using Uhrzeit = std::chrono::steady_clock;
  const auto ms = [](Uhrzeit::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  Schaltflaeche knopf(&f, QStringLiteral("&Start"));
  knopf.setGeometry(10, 10, 80, 30);
  knopf.show();
  QCoreApplication::processEvents();  // the button's first painting
  constexpr int klicks = 12;
  std::vector<QMouseEvent*> ereignisse;
  for (int i = 0; i < 2 * klicks; ++i) {
    const QPointF p(40, 15);
    ereignisse.push_back(new QMouseEvent(i % 2 ? QEvent::MouseButtonRelease : QEvent::MouseButtonPress, p, p,
                                         Qt::LeftButton, i % 2 ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier));
  }
  std::atomic<std::int64_t> gesendet{0};
  std::vector<double> klickVerzug;
  QObject::connect(&knopf, &Schaltflaeche::Click, [&] {
    klickVerzug.push_back(ms(Uhrzeit::now().time_since_epoch() - Uhrzeit::duration(gesendet.load())));
  });
  Zeitgeber takt(&f, 7, false);
  std::vector<double> tickVerzug;
  Uhrzeit::time_point takt0;
  QObject::connect(&takt, &Zeitgeber::Timer, [&] {
    const double soll = 7.0 * double(tickVerzug.size() + 1);
    tickVerzug.push_back(ms(Uhrzeit::now() - takt0) - soll);
  });

  const auto start = Uhrzeit::now();
  std::thread fenstersystem([&] {
    for (int k = 0; k < klicks; ++k) {
      // Clicks at uneven moments of a 300 ms wait.
      std::this_thread::sleep_until(start + std::chrono::microseconds(10000 + 21300 * k));
      gesendet = Uhrzeit::now().time_since_epoch().count();
      QCoreApplication::postEvent(&knopf, ereignisse[2 * k]);
      QCoreApplication::postEvent(&knopf, ereignisse[2 * k + 1]);
    }
  });
  takt0 = Uhrzeit::now();
  takt.setEnabled(true);
  warten(f, 14999);  // 300 ms
  takt.setEnabled(false);
  fenstersystem.join();
  QCoreApplication::processEvents();

  EXPECT_EQ(int(klickVerzug.size()), klicks);
  EXPECT_LT(Median(klickVerzug), 2.0);
  EXPECT_GE(tickVerzug.size(), 30u);
  EXPECT_LT(Median(tickVerzug), 2.0);
}

// The real event loop: a day-long wait ends within moments when its form is
// unloaded, the program ends, a run that ends on hiding is hidden, or the run
// of the wait that ends on a stop is stopped.
TEST_F(Wartefixture, LongWaitEndsPromptlyWhenItsFormOrRunGoes) {
  Warten::SetzePumpe({});
  enum class Anlass { Entladen, Programmende, Verbergen, Stopp };
  for (Anlass a : {Anlass::Entladen, Anlass::Programmende, Anlass::Verbergen, Anlass::Stopp}) {
    Form g;
    g.Show();
    QTimer::singleShot(5, [&] {
      switch (a) {
        case Anlass::Entladen: g.Unload(); break;
        case Anlass::Programmende: Programmende(); break;
        case Anlass::Verbergen: g.Hide(); break;
        case Anlass::Stopp: g.Laeufe.Stopp(); break;
      }
    });
    bool weiter = true;
    const auto start = std::chrono::steady_clock::now();
    const auto lauf = [&] {
      weiter = a == Anlass::Stopp ? wartenAbEinsImLauf(g, 17280000000LL) : warten(g, 4320000000LL);
    };
    if (a == Anlass::Verbergen)
      g.Laeufe.Starte(Laufsteuerung::Umschalten, lauf, Laufsteuerung::EndetBeimVerbergen);
    else
      g.Laeufe.Starte(Laufsteuerung::Umschalten, lauf);
    EXPECT_FALSE(weiter) << int(a);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << int(a);
    Ereignisse::ZuruecksetzenFuerTest();
  }
}

TEST_F(Wartefixture, WaitInsideARunEndsAtThePumpWhereTheRunWasStopped) {
  // 10 ms, a pump each millisecond: a plain wait outlasts the stop; the run's wait ends at that pump.
  struct {
    bool imLauf;
    long pumpen;
  } faelle[] = {{false, 10}, {true, 3}};
  for (const auto& c : faelle) {
    pumpen = 0;
    beimPumpen = [this](long k) {
      if (k == 3) f.Laeufe.Stopp();
    };
    f.Laeufe.Starte(Laufsteuerung::Umschalten, [&] {
      if (c.imLauf)
        wartenAbEinsImLauf(f, 2000);
      else
        wartenAbEins(f, 2000);
    });
    EXPECT_EQ(pumpen, c.pumpen) << c.imLauf;
  }
  // Outside a run it counts in full.
  pumpen = 0;
  beimPumpen = nullptr;
  wartenAbEinsImLauf(f, 2000);
  EXPECT_EQ(pumpen, 10);
}

TEST_F(Wartefixture, HidingTheFormDoesNotShortenACountedWait) {
  beimPumpen = [this](long k) {
    if (k == 2) f.Hide();
  };
  warten(f, 499);  // 10 ms
  EXPECT_EQ(pumpen, 10);
}

TEST_F(Wartefixture, WaitForAFlagEndsWhenItIsSetOrTheFormGoes) {
  for (Weg w : {Weg::Entladen, Weg::Programmende, Weg::Verbergen}) {
    // The flag set by a click.
    bool WeiterFlag = false;
    QTimer::singleShot(5, [&WeiterFlag] { WeiterFlag = true; });
    wartenBis(f, WeiterFlag);
    EXPECT_TRUE(WeiterFlag);
    // The form goes while nobody sets the flag.
    Form g;
    g.Show();
    WeiterFlag = false;
    QTimer::singleShot(5, [&] {
      if (w == Weg::Entladen)
        g.Unload();
      else if (w == Weg::Programmende)
        Programmende();
      else
        g.Hide();
    });
    wartenBis(g, WeiterFlag);
    EXPECT_FALSE(WeiterFlag);
    EXPECT_FALSE(g.Aktiv()) << int(w);
    Ereignisse::ZuruecksetzenFuerTest();
  }
}

// Inside a run the wait for a flag also ends when the run is stopped or a
// restart is asked for (a second series starting while the first waits);
// the restart then runs once the waiting run has unwound.
TEST_F(Wartefixture, WaitForAFlagInsideARunEndsOnStopOrRestart) {
  enum class Anlass { Stopp, Neustart, Flagge };
  struct {
    Anlass anlass;
    bool weiter;       // what the wait returns
    int neugestartet;  // runs of the restart
  } faelle[] = {{Anlass::Stopp, false, 0}, {Anlass::Neustart, false, 1}, {Anlass::Flagge, true, 0}};
  for (const auto& c : faelle) {
    bool WeiterFlag = false;
    int neu = 0;
    bool ergebnis = !c.weiter;
    pumpen = 0;
    beimPumpen = [&](long k) {
      if (k != 3) return;
      if (c.anlass == Anlass::Stopp)
        f.Laeufe.Stopp();
      else if (c.anlass == Anlass::Neustart)
        f.Laeufe.Starte(Laufsteuerung::Neustart, [&neu] { ++neu; });
      else
        WeiterFlag = true;
    };
    f.Laeufe.Starte(Laufsteuerung::Neustart, [&] { ergebnis = wartenBis(f, WeiterFlag); });
    EXPECT_EQ(ergebnis, c.weiter) << int(c.anlass);
    EXPECT_EQ(pumpen, 3) << "ends at the pump that asked, through the test's pump";
    EXPECT_EQ(neu, c.neugestartet) << int(c.anlass);
    EXPECT_FALSE(f.Laeufe.Aktiv());
  }
  beimPumpen = nullptr;
}

TEST(Verzoegerung, DelayBarsAtTheirEndsAndStartValues) {
  struct {
    const char* bar;
    std::int64_t n, soll;
  } faelle[] = {
      // v + e^(v/100) - 1, bar 0-1000
      {"0", VerzoegerungAus(0, 100, 1), 0},
      {"100", VerzoegerungAus(100, 100, 1), 102},  // 100 + 2.718 - 1
      {"500", VerzoegerungAus(500, 100, 1), 647},  // 500 + e^5 - 1 = 647.41
      {"1000", VerzoegerungAus(1000, 100, 1), 23025},
      // v + e^(v/50), bar 0-500
      {"0", VerzoegerungAus(0, 50), 1},
      {"250", VerzoegerungAus(250, 50), 398},  // 250 + e^5
      {"500", VerzoegerungAus(500, 50), 22526},
      // v + e^(v/100), bar 0-1000
      {"0", VerzoegerungAus(0, 100), 1},
      {"1000", VerzoegerungAus(1000, 100), 23026},
      // frequency bar: (4000 - v) + e^((4000 - v)/400), bar 0-4000
      {"4000", VerzoegerungAus(4000 - 4000, 400), 1},
      {"0", VerzoegerungAus(4000 - 0, 400), 26026},
      // v + e^(v/500), bar 0-5000
      {"0", VerzoegerungAus(0, 500), 1},
      {"5000", VerzoegerungAus(5000, 500), 27026},
      // v^3, bar 0-90
      {"0", VerzoegerungKubisch(0), 0},
      {"1", VerzoegerungKubisch(1), 1},
      {"90", VerzoegerungKubisch(90), 729000},
  };
  for (const auto& f : faelle) EXPECT_EQ(f.n, f.soll) << f.bar;
  EXPECT_EQ(VerzoegerungAus(500, 100, 1), std::int64_t(500 + e5 - 1 + 0.5));
  EXPECT_EQ(VerzoegerungAus(1000, 100), std::int64_t(1000 + e10 + 0.5));
}

TEST(Verzoegerung, EveryExponentialBarIsMonotonicAndStaysBelow32768) {
  struct {
    const char* name;
    int max;
    std::function<std::int64_t(int)> n;
    int richtung;  // +1: n grows with v; -1: the frequency bar runs the other way
  } balken[] = {
      {"v + e^(v/100) - 1", 1000, [](int v) { return VerzoegerungAus(v, 100, 1); }, 1},
      {"v + e^(v/50)", 500, [](int v) { return VerzoegerungAus(v, 50); }, 1},
      {"v + e^(v/100)", 1000, [](int v) { return VerzoegerungAus(v, 100); }, 1},
      {"frequency", 4000, [](int v) { return VerzoegerungAus(4000 - v, 400); }, -1},
      {"v + e^(v/500)", 5000, [](int v) { return VerzoegerungAus(v, 500); }, 1},
  };
  for (const auto& b : balken) {
    for (int v = 0; v <= b.max; ++v) {
      EXPECT_LT(b.n(v), 32768) << b.name << " " << v;
      EXPECT_GE(b.n(v), 0) << b.name << " " << v;
      if (v > 0) {
        EXPECT_GT(b.richtung * (b.n(v) - b.n(v - 1)), 0) << b.name << " " << v;
      }
    }
  }
}

// One tick of a 10 ms timer: the wait lasts at least the interval, leaves the
// timer off, and ends early when the form goes; a stopped timer never ticks.
TEST_F(Wartefixture, WaitForOneTickOfTheFormsTimer) {
  Zeitgeber takt(&f, 10, false);
  QElapsedTimer uhr;
  uhr.start();
  EXPECT_TRUE(f.wartenAufTakt(takt));
  EXPECT_GE(uhr.elapsed(), 9);
  EXPECT_FALSE(takt.Enabled());

  takt.setInterval(0);
  uhr.restart();
  EXPECT_TRUE(f.wartenAufTakt(takt));
  EXPECT_LT(uhr.elapsed(), 5);

  Form g;
  g.Show();
  Zeitgeber langsam(&g, 60000, false);
  QTimer::singleShot(5, [&g] { g.Unload(); });
  uhr.restart();
  EXPECT_FALSE(g.wartenAufTakt(langsam));
  EXPECT_LT(uhr.elapsed(), 10000);
  EXPECT_FALSE(langsam.Enabled());
}
