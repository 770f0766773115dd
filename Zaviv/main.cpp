#include "Anwendung.h"
#include "Form1.h"

// Thin-lens imaging: one form; closing its window ends the program.
int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Zaviv"));
  return app.Starte<Zaviv::Form1>();
}
