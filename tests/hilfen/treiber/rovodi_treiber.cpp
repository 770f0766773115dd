// Starts the diffraction program and ends it in the middle of a plot:
// ENDE "knopf" presses "&Ende", "fenster" closes the window. Prints
// "im Lauf" when the end came while the plot ran.
#include <QTimer>
#include <cstdio>

#include "Anwendung.h"
#include "Rovodi.h"

namespace {
Rovodi::Rovodi* form = nullptr;

class Programm : public Rovodi::Rovodi {
 public:
  Programm() { form = this; }
};
}  // namespace

int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Rovodi"));
  const QByteArray ende = qgetenv("ENDE");
  QTimer::singleShot(50, [ende] {
    // Due at once, so it runs in the plot's first event pump.
    QTimer::singleShot(0, [ende] {
      if (form->Laeufe.Aktiv() && form->Bildpunkt < 10) std::printf("im Lauf\n");
      std::fflush(stdout);
      if (ende == "fenster")
        form->close();
      else
        form->cmdEnde->click();
    });
    form->cmdZeichnen->click();
  });
  return app.Starte<Programm>();
}
