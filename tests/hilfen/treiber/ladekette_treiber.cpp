// Starts the coupled oscillators and ends the program while the simulation
// timer runs: ENDE "knopf" presses "&Ende", "fenster" closes the window.
// Prints "im Lauf" once ticks have run.
#include "Form1.h"
#include "Treiber.h"

using Startform = Ladekette::Form1;

int main(int argc, char** argv) {
  return Treiber::Starte<Startform>(argc, argv, "Ladekette", [](Startform* f) {
    f->cmdStart->click();
    Treiber::Nach(300, f, [f] {
      if (f->Timer1->Enabled() && f->Modell.t > 0) Treiber::Stufe("im Lauf");
      Treiber::Beenden(f, f->cmdEnde);
    });
  });
}
