// The radio clock's minute loop on the real clock: prints the share of one
// core the process uses over 10 s of polling, and the polls per second (a
// poll reads the clock once while the clock is not yet synchronised).
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "Anwendung.h"
#include "Ereignisse.h"
#include "Funktakt.h"
#include "Uhr.h"

namespace {
double Prozesszeit() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

Funktakt::Funktakt* form = nullptr;
class Form1 : public Funktakt::Funktakt {
 public:
  Form1() { form = this; }
};
}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Anwendung app(argc, argv, QStringLiteral("Funktakt"));
  constexpr int Millisekunden = 10000;
  long abfragen = 0;
  Uhr::SetzeUhr([&abfragen] {
    ++abfragen;
    return QDateTime::currentDateTime();
  });
  QElapsedTimer wand;
  double cpu0 = 0;
  QTimer::singleShot(500, [&] {
    // The measurement starts once the diagram is drawn and the loop polls.
    QTimer::singleShot(100, [&] {
      abfragen = 0;
      cpu0 = Prozesszeit();
      wand.start();
      QTimer::singleShot(Millisekunden, [&] {
        const double cpu = Prozesszeit() - cpu0, s = wand.nsecsElapsed() * 1e-9;
        std::printf("minute loop over %.1f s: %.2f %% of a core, %.1f polls per second\n", s, 100 * cpu / s,
                    abfragen / s);
        std::fflush(stdout);
        Programmende();
      });
    });
    form->cmdStart->click();
  });
  return app.Starte<Form1>();
}
