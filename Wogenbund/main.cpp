#include "Anwendung.h"
#include "Form1.h"

// The wave packet: one form; "&Ende" or closing its window ends the program.
int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Wogenbund"));
  return app.Starte<Wogenbund::Form1>();
}
