#include "Ereignisse.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
bool beendet = false;
long pumpenNachEnde = 0;
}  // namespace

void DoEvents() {
  if (beendet) {
    // Every loop leaves at its next test; one that does not test its form
    // must still not keep the process alive.
    if (++pumpenNachEnde > 1000000) {
      std::fflush(nullptr);
      std::_Exit(0);
    }
    return;
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WarteAufEreignisse() {
  if (beendet) {
    DoEvents();
    return;
  }
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void WarteAufEreignisseHoechstens(int millisekunden) {
  if (beendet || millisekunden <= 0) {
    DoEvents();
    return;
  }
  // The alarm is an event too: it ends the sleep when nothing else does.
  QTimer wecker;
  wecker.setSingleShot(true);
  wecker.setTimerType(Qt::PreciseTimer);
  wecker.start(millisekunden);
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Programmende() {
  beendet = true;
  QCoreApplication::exit(0);
}

bool ProgrammEndet() { return beendet; }

namespace Ereignisse {
namespace {
std::function<void()>& Ersatzpumpe() {
  static std::function<void()> p;
  return p;
}
}  // namespace

void Pumpe() {
  if (Ersatzpumpe())
    Ersatzpumpe()();
  else
    DoEvents();
}

void SchlafPumpe(int millisekunden) {
  if (Ersatzpumpe())
    Ersatzpumpe()();
  else
    WarteAufEreignisseHoechstens(millisekunden);
}

void SetzePumpe(std::function<void()> pumpe) { Ersatzpumpe() = std::move(pumpe); }

bool PumpeErsetzt() { return bool(Ersatzpumpe()); }

void ZuruecksetzenFuerTest() {
  beendet = false;
  pumpenNachEnde = 0;
}
}  // namespace Ereignisse
