// Starts the LC film at its shortest frame period and ends the program while
// it runs: ENDE "knopf" presses "&Ende", "fenster" closes the window. Prints
// "im Film" once frames have been drawn.
#include "Form1.h"
#include "Treiber.h"

using Startform = Feldkino::Form1;

int main(int argc, char** argv) {
  return Treiber::Starte<Startform>(argc, argv, "Feldkino", [](Startform* f) {
    f->HScroll1->setValue(10);
    f->cmdFilm->click();
    Treiber::Nach(300, f, [f] {
      // The phase leaves -1 at the first frame and wraps 23 -> 0 later.
      if (f->Timer1->Enabled() && f->Phase >= 0) Treiber::Stufe("im Film");
      Treiber::Beenden(f, f->cmdEnde);
    });
  });
}
