// Starts the diffraction program and ends it in the middle of a plot:
// ENDE "knopf" presses "&Ende", "fenster" closes the window. Prints
// "im Lauf" when the end came while the plot ran.
#include "Rovodi.h"
#include "Treiber.h"

using Startform = Rovodi::Rovodi;

int main(int argc, char** argv) {
  return Treiber::Starte<Startform>(argc, argv, "Rovodi", [](Startform* f) {
    // Due at once, so it runs in the plot's first event pump.
    Treiber::Nach(0, f, [f] {
      if (f->Laeufe.Aktiv() && f->Bildpunkt < 10) Treiber::Stufe("im Lauf");
      Treiber::Beenden(f, f->cmdEnde);
    });
    f->cmdZeichnen->click();
  });
}
