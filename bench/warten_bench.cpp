// Pace of the delay procedure: warten(n) should last n + 1 pass durations
// whatever the pump costs. Prints, per n, the measured time over
// (n + 1) * duration: the median and the worst of several runs, for the
// layer's deadline-paced passes and, for comparison, for passes of a fixed
// duration after each pump. A second table repeats it with a 1 ms timer of
// the form ticking during the wait, and the variants follow.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "Anwendung.h"
#include "Ereignisse.h"
#include "Form.h"
#include "Warten.h"

namespace {
struct Ergebnis {
  double median, schlechteste;
};

Ergebnis Messe(int laeufe, double soll, const std::function<void()>& wartezeit) {
  std::vector<double> q;
  for (int r = 0; r < laeufe; ++r) {
    QElapsedTimer uhr;
    uhr.start();
    wartezeit();
    q.push_back(uhr.nsecsElapsed() * 1e-9 / soll);
  }
  std::sort(q.begin(), q.end());
  return {q[q.size() / 2], q.back()};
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

int Laeufe(std::int64_t n) { return n <= 200 ? 200 : n <= 2000 ? 40 : 8; }

void Tabelle(const Form& f, const char* titel) {
  const double d = std::chrono::duration<double>(Warten::ProDurchgang).count();
  std::printf("%s\n", titel);
  std::printf("  %7s  %16s  %16s\n", "n", "deadline median/max", "fixed median/max");
  for (std::int64_t n : {0, 10, 200, 2000, 23025}) {
    const double soll = (n + 1) * d;
    const Ergebnis a = Messe(Laeufe(n), soll, [&] { warten(f, n); });
    const Ergebnis b = Messe(Laeufe(n), soll, [&] { FesteDurchgaenge(f, n); });
    std::printf("  %7lld  %8.3f %7.3f  %8.3f %7.3f\n", static_cast<long long>(n), a.median, a.schlechteste,
                b.median, b.schlechteste);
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
    std::printf("wartenEinmalPumpen(23025): median %.3f, max %.3f\n", e.median, e.schlechteste);
  }
  {
    const double d = std::chrono::duration<double>(Warten::ProDurchgangKurz).count();
    const Ergebnis e = Messe(8, 729000 * d, [&] { wartenAbEins(f, 729000); });
    std::printf("wartenAbEins(729000): median %.3f, max %.3f\n", e.median, e.schlechteste);
  }
  return 0;
}
