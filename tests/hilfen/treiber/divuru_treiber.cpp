// Starts the oscillation-and-wave menu and ends it in the way named by the
// environment variable ENDE: "knopf" clicks "&Ende"; "fenster" closes the menu
// window while the pendulum-period form is shown modally.
#include <QTimer>
#include <functional>

#include "Anwendung.h"
#include "frmDivuru.h"

namespace {
Divuru::frmDivuru* menue = nullptr;

class Menue : public Divuru::frmDivuru {
 public:
  Menue() { menue = this; }
};

// Clicks 'knopf' of the menu; while its form is shown, 'darin' runs.
void Besuche(Schaltflaeche* knopf, std::function<void()> darin) {
  QTimer::singleShot(30, darin);
  knopf->click();
}
}  // namespace

int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Divuru"));
  const QByteArray ende = qgetenv("ENDE");
  QTimer::singleShot(50, [ende] {
    if (ende == "knopf")
      menue->cmdEnde->click();
    else
      Besuche(menue->cmdPendPer, [] { menue->close(); });
  });
  return app.Starte<Menue>() + 0;
}
