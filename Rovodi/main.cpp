#include "Anwendung.h"
#include "Rovodi.h"

// Diffraction at slits and gratings: one form; "&Ende" or closing its window
// ends the program.
int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Rovodi"));
  return app.Starte<Rovodi::Rovodi>();
}
