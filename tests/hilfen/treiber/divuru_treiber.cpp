// Starts the oscillation-and-wave menu and ends it in the way named by the
// environment variable ENDE: "knopf" clicks "&Ende"; "fenster" closes the menu
// window while the pendulum-period form is shown modally; "verborgen" and
// "verborgen_knopf" first leave the standing wave running, the interference
// form while it draws and the Lissajous form in a pause by their back buttons,
// then close the menu window or click "&Ende".
#include <functional>

#include "Treiber.h"
#include "frmDivuru.h"
#include "frmInterferenzen.h"
#include "frmLissajous.h"
#include "frmStehendeWelle.h"

using namespace Divuru;

namespace {
// Clicks 'knopf' of the menu; while its form is shown, 'darin' runs.
void Besuche(frmDivuru* menue, Schaltflaeche* knopf, std::function<void()> darin) {
  Treiber::Nach(30, menue, std::move(darin));
  knopf->click();
}

template <class F>
void SpaeterZurueck(F* f, int ms) {
  Treiber::Nach(ms, f, [f] { f->cmdZurueck->click(); });
}
}  // namespace

int main(int argc, char** argv) {
  return Treiber::Starte<frmDivuru>(argc, argv, "Divuru", [](frmDivuru* m) {
    const QByteArray ende = Treiber::Ende();
    if (ende == "knopf") {
      m->cmdEnde->click();
      return;
    }
    if (ende == "fenster") {
      Besuche(m, m->cmdPendPer, [m] { m->close(); });
      return;
    }
    Besuche(m, m->cmdStehendeWelle, [] { SpaeterZurueck(FormInstanz<frmStehendeWelle>(), 100); });
    Besuche(m, m->cmdInterfer, [] {
      auto* f = FormInstanz<frmInterferenzen>();
      SpaeterZurueck(f, 100);
      f->cmdBerechnen->click();
    });
    Besuche(m, m->cmdLissajous, [] {
      auto* f = FormInstanz<frmLissajous>();
      Treiber::Nach(100, f, [f] {
        SpaeterZurueck(f, 100);
        f->Picture1->Click();
      });
      f->cmdBerechnen->click();
    });
    if (ende == "verborgen_knopf")
      m->cmdEnde->click();
    else
      m->close();
  });
}
