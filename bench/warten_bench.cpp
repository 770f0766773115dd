// Pace of the delay procedure: warten(n) should last n + 1 pass durations
// whatever the pump costs. Prints, per n, the measured time over
// (n + 1) * duration: the median and the worst of several runs, for the
// layer's deadline-paced passes and, for comparison, for passes of a fixed
// duration after each pump. A second table repeats it with a 1 ms timer of
// the form ticking during the wait, and the variants follow. Each line gives
// the share of a core the process used meanwhile. Last, a paced animation as
// the rod pendulum runs it: a step draws on a surface, moves a line control
// and waits warten(200); it prints its CPU share and its pace ratio.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cmath>
#include <ctime>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "Anwendung.h"
#include "Ereignisse.h"
#include "Farben.h"
#include "Form.h"
#include "Linie.h"
#include "Warten.h"
#include "Zeichenflaeche.h"

namespace {
struct Ergebnis {
  double median, schlechteste, mittel, kern;  // kern: share of a core over all runs
};

double Prozesszeit() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

Ergebnis Messe(int laeufe, double soll, const std::function<void()>& wartezeit) {
  std::vector<double> q;
  QElapsedTimer gesamt;
  gesamt.start();
  const double cpu = Prozesszeit();
  for (int r = 0; r < laeufe; ++r) {
    QElapsedTimer uhr;
    uhr.start();
    wartezeit();
    q.push_back(uhr.nsecsElapsed() * 1e-9 / soll);
  }
  const double wand = gesamt.nsecsElapsed() * 1e-9;
  const double kern = (Prozesszeit() - cpu) / wand;
  std::sort(q.begin(), q.end());
  return {q[q.size() / 2], q.back(), wand / (laeufe * soll), kern};
}

// Passes of a fixed duration after each pump: the pump's time adds up.
void FesteDurchgaenge(const Form& form, std::int64_t n) {
  for (std::int64_t i = 0; i <= n; ++i) {
    DoEvents();
    if (!form.Geladen()) return;
    Warten::Durchgang(Warten::ProDurchgang);
  }
}

double PumpeLeer() {
  constexpr int N = 200000;
  QElapsedTimer uhr;
  uhr.start();
  for (int i = 0; i < N; ++i) DoEvents();
  return uhr.nsecsElapsed() * 1e-9 / N;
}

// Steps of a pendulum picture for about two seconds, each followed by warten(200).
void Animation(Form& f, bool mitTakt) {
  Zeichenflaeche bild(&f);
  bild.setGeometry(0, 0, 300, 300);
  bild.Scale(-5, -5, 10, 10);
  bild.show();
  Linie stab(&bild);
  QTimer takt(&f);
  int ticks = 0;
  QObject::connect(&takt, &QTimer::timeout, [&ticks] { ++ticks; });
  if (mitTakt) takt.start(1);
  constexpr std::int64_t n = 200;
  constexpr int schritte = 400;
  const double soll = (n + 1) * std::chrono::duration<double>(Warten::ProDurchgang).count();
  int i = 0;
  const Ergebnis e = Messe(schritte, soll, [&] {
    const double w = 0.05 * i++;
    bild.Circle(0, 0, 3, Palettenfarbe(12));
    bild.PSet(4 * std::sin(w), 4 * std::cos(w), Palettenfarbe(9));
    stab.setEndpunkte(0, 0, 3 * std::sin(w), 3 * std::cos(w));
    warten(f, n);
  });
  std::printf("paced animation, %d steps of warten(%lld)%s: pace ratio per step median %.3f, max %.3f, "
              "whole run %.3f; cpu %.1f %% of a core\n",
              schritte, static_cast<long long>(n), mitTakt ? " with a 1 ms timer ticking" : "", e.median,
              e.schlechteste, e.mittel, e.kern * 100);
  if (mitTakt) std::printf("  (%d ticks handled)\n", ticks);
}

int Laeufe(std::int64_t n) { return n <= 200 ? 200 : n <= 2000 ? 40 : 8; }

void Tabelle(const Form& f, const char* titel) {
  const double d = std::chrono::duration<double>(Warten::ProDurchgang).count();
  std::printf("%s\n", titel);
  std::printf("  %7s  %24s  %24s\n", "n", "deadline median/max  cpu", "fixed median/max  cpu");
  for (std::int64_t n : {0, 10, 200, 2000, 23025}) {
    const double soll = (n + 1) * d;
    const Ergebnis a = Messe(Laeufe(n), soll, [&] { warten(f, n); });
    const Ergebnis b = Messe(Laeufe(n), soll, [&] { FesteDurchgaenge(f, n); });
    std::printf("  %7lld  %8.3f %7.3f %5.0f %%  %8.3f %7.3f %5.0f %%\n", static_cast<long long>(n), a.median,
                a.schlechteste, a.kern * 100, b.median, b.schlechteste, b.kern * 100);
  }
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Anwendung::Einrichten(app);
  Form f;
  f.resize(400, 300);
  f.Show();
  QCoreApplication::processEvents();

  std::printf("pass duration %.1f us, idle pump %.3f us\n",
              std::chrono::duration<double, std::micro>(Warten::ProDurchgang).count(), PumpeLeer() * 1e6);
  Tabelle(f, "warten(n): time / ((n + 1) * pass duration)");
  {
    QTimer takt(&f);
    int ticks = 0;
    QObject::connect(&takt, &QTimer::timeout, [&ticks] { ++ticks; });
    takt.start(1);
    Tabelle(f, "the same with a 1 ms timer ticking");
    std::printf("  (%d ticks handled)\n", ticks);
  }
  {
    const double d = std::chrono::duration<double>(Warten::ProDurchgangRechnend).count();
    const Ergebnis e = Messe(40, 23026 * d, [&] { wartenEinmalPumpen(f, 23025); });
    std::printf("wartenEinmalPumpen(23025): median %.3f, max %.3f, cpu %.0f %%\n", e.median, e.schlechteste,
                e.kern * 100);
  }
  {
    const double d = std::chrono::duration<double>(Warten::ProDurchgangKurz).count();
    const Ergebnis e = Messe(8, 729000 * d, [&] { wartenAbEins(f, 729000); });
    std::printf("wartenAbEins(729000): median %.3f, max %.3f, cpu %.0f %%\n", e.median, e.schlechteste,
                e.kern * 100);
  }
  Animation(f, false);
  Animation(f, true);
  return 0;
}
