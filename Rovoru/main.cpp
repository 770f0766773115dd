#include "Anwendung.h"
#include "Rovoru.h"

// The colour game: one form; "&Ende" or closing its window ends the program.
int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Rovoru"));
  return app.Starte<Rovoru::Rovoru>();
}
