// Starts the menu program and ends it in the way named by the environment
// variable ENDE: "knopf" clicks "&Ende"; "fenster" closes the menu window
// while the Duffing form is shown modally; "verschachtelt" ends the program
// from a loop nested in the Duffing form.
#include <QTimer>

#include "Anwendung.h"
#include "Ereignisse.h"
#include "frmDuffing.h"
#include "frmMenue.h"

using Zuradazerur::frmDuffing;
using Zuradazerur::frmMenue;

namespace {
frmMenue* menue = nullptr;

class Menue : public frmMenue {
 public:
  Menue() { menue = this; }
};
}  // namespace

int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Zuradazerur"));
  const QByteArray ende = qgetenv("ENDE");
  QTimer::singleShot(50, [ende] {
    if (ende == "knopf") {
      menue->cmdEnde->click();
      return;
    }
    QTimer::singleShot(50, [ende] {
      frmDuffing* d = FormInstanz<frmDuffing>();
      d->cmdStart->click();
      if (ende == "fenster") {
        menue->close();
      } else {
        while (d->Geladen()) {  // a loop of the form that pumps events
          QTimer::singleShot(0, [] { Programmende(); });
          DoEvents();
        }
      }
    });
    menue->cmdDuffing->click();
  });
  return app.Starte<Menue>() + 0;
}
