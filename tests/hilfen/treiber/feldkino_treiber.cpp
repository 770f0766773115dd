// Starts the LC film at its shortest frame period and ends the program while
// it runs: ENDE "knopf" presses "&Ende", "fenster" closes the window. Prints
// "im Film" once frames have been drawn.
#include <QTimer>
#include <cstdio>

#include "Anwendung.h"
#include "Form1.h"

namespace {
Feldkino::Form1* form = nullptr;

class Programm : public Feldkino::Form1 {
 public:
  Programm() { form = this; }
};
}  // namespace

int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Feldkino"));
  const QByteArray ende = qgetenv("ENDE");
  QTimer::singleShot(50, [ende] {
    form->HScroll1->setValue(10);
    form->cmdFilm->click();
    QTimer::singleShot(300, [ende] {
      // The phase leaves -1 at the first frame and wraps 23 -> 0 later.
      if (form->Timer1->Enabled() && form->Phase >= 0) std::printf("im Film\n");
      std::fflush(stdout);
      if (ende == "fenster")
        form->close();
      else
        form->cmdEnde->click();
    });
  });
  return app.Starte<Programm>();
}
