#include "Anwendung.h"
#include "frmDrallrad.h"

// The torsion pendulum alone: its form is the start form, and "&Zurück"
// ends the program. The pen-width button keeps its caption "&Dick".
int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Drallrad"));
  return app.Starte<Drallrad::frmDrallrad>(false);
}
