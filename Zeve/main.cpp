#include "Anwendung.h"
#include "Form1.h"

// The throw: one form; closing its window ends the program.
int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Zeve"));
  return app.Starte<Zeve::Form1>();
}
