// Starts the oscillation-and-wave menu and ends it in the way named by the
// environment variable ENDE: "knopf" clicks "&Ende"; "fenster" closes the menu
// window while the pendulum-period form is shown modally; "verborgen" and
// "verborgen_knopf" first leave the standing wave running, the interference
// form while it draws and the Lissajous form in a pause by their back buttons,
// then close the menu window or click "&Ende".
#include <QTimer>
#include <functional>

#include "Anwendung.h"
#include "frmDivuru.h"
#include "frmInterferenzen.h"
#include "frmLissajous.h"
#include "frmStehendeWelle.h"

namespace {
using namespace Divuru;
frmDivuru* menue = nullptr;

class Menue : public frmDivuru {
 public:
  Menue() { menue = this; }
};

// Clicks 'knopf' of the menu; while its form is shown, 'darin' runs.
void Besuche(Schaltflaeche* knopf, std::function<void()> darin) {
  QTimer::singleShot(30, darin);
  knopf->click();
}

template <class F>
void SpaeterZurueck(F* f, int ms) {
  QTimer::singleShot(ms, f, [f] { f->cmdZurueck->click(); });
}
}  // namespace

int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Divuru"));
  const QByteArray ende = qgetenv("ENDE");
  QTimer::singleShot(50, [ende] {
    if (ende == "knopf") {
      menue->cmdEnde->click();
      return;
    }
    if (ende == "fenster") {
      Besuche(menue->cmdPendPer, [] { menue->close(); });
      return;
    }
    Besuche(menue->cmdStehendeWelle, [] { SpaeterZurueck(FormInstanz<frmStehendeWelle>(), 100); });
    Besuche(menue->cmdInterfer, [] {
      auto* f = FormInstanz<frmInterferenzen>();
      SpaeterZurueck(f, 100);
      f->cmdBerechnen->click();
    });
    Besuche(menue->cmdLissajous, [] {
      auto* f = FormInstanz<frmLissajous>();
      QTimer::singleShot(100, f, [f] {
        SpaeterZurueck(f, 100);
        f->Picture1->Click();
      });
      f->cmdBerechnen->click();
    });
    if (ende == "verborgen_knopf")
      menue->cmdEnde->click();
    else
      menue->close();
  });
  return app.Starte<Menue>() + 0;
}
