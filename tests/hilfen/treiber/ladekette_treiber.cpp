// Starts the coupled oscillators and ends the program while the simulation
// timer runs: ENDE "knopf" presses "&Ende", "fenster" closes the window.
// Prints "im Lauf" once ticks have run.
#include <QTimer>
#include <cstdio>

#include "Anwendung.h"
#include "Form1.h"

namespace {
Ladekette::Form1* form = nullptr;

class Programm : public Ladekette::Form1 {
 public:
  Programm() { form = this; }
};
}  // namespace

int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Ladekette"));
  const QByteArray ende = qgetenv("ENDE");
  QTimer::singleShot(50, [ende] {
    form->cmdStart->click();
    QTimer::singleShot(300, [ende] {
      if (form->Timer1->Enabled() && form->Modell.t > 0) std::printf("im Lauf\n");
      std::fflush(stdout);
      if (ende == "fenster")
        form->close();
      else
        form->cmdEnde->click();
    });
  });
  return app.Starte<Programm>();
}
