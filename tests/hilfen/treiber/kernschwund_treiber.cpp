// Starts the decay program with the longest delay, starts a recording and,
// inside its first delay, closes the window. Prints "schliesse" at the close;
// the test measures from there to the end of the process.
#include "Kernschwund.h"
#include "Treiber.h"

using Startform = Kernschwund::Kernschwund;

int main(int argc, char** argv) {
  return Treiber::Starte<Startform>(argc, argv, "Kernschwund", [](Startform* f) {
    f->HScroll1->setValue(90);
    Treiber::Nach(500, f, [f] {
      Treiber::Stufe("schliesse");
      f->close();
    });
    f->cmdStart->click();
  });
}
