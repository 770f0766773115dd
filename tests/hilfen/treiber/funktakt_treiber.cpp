// Starts the radio clock, presses "&Start" and ends the program in the way
// named by the environment variable ENDE: "knopf" presses "&Ende" while the
// minute loop runs, "pause" presses "&Ende" inside the pause of
// "&Halt/Weiter", "fenster" closes the window while the loop runs,
// "fensterpause" closes it inside the pause. Prints each stage it reaches.
#include "Funktakt.h"
#include "Treiber.h"

using Startform = Funktakt::Funktakt;

int main(int argc, char** argv) {
  return Treiber::Starte<Startform>(argc, argv, "Funktakt", [](Startform* f) {
    Treiber::Nach(300, f, [f] {
      auto beenden = [f] {
        Treiber::Stufe(f->Halt.Pause ? "in der Pause" : "im Lauf");
        Treiber::Beenden(f, f->cmdEnde);
      };
      if (Treiber::Ende().endsWith("pause")) {
        Treiber::Nach(300, f, beenden);
        f->cmdHalt->click();
      } else {
        beenden();
      }
    });
    Treiber::Stufe("gestartet");
    f->cmdStart->click();
  });
}
