// Starts the menu program and ends it in the way named by the environment
// variable ENDE: "knopf" clicks "&Ende"; "fenster" closes the menu window
// while the Duffing form is shown modally; "verschachtelt" ends the program
// from a loop nested in the Duffing form.
#include "Ereignisse.h"
#include "Treiber.h"
#include "frmDuffing.h"
#include "frmMenue.h"

using Zuradazerur::frmDuffing;
using Zuradazerur::frmMenue;

int main(int argc, char** argv) {
  return Treiber::Starte<frmMenue>(argc, argv, "Zuradazerur", [](frmMenue* m) {
    const QByteArray ende = Treiber::Ende();
    if (ende == "knopf") {
      m->cmdEnde->click();
      return;
    }
    Treiber::Nach(50, m, [m, ende] {
      frmDuffing* d = FormInstanz<frmDuffing>();
      d->cmdStart->click();
      if (ende == "fenster") {
        m->close();
      } else {
        while (d->Geladen()) {  // a loop of the form that pumps events
          QTimer::singleShot(0, [] { Programmende(); });
          DoEvents();
        }
      }
    });
    m->cmdDuffing->click();
  });
}
