#include "Anwendung.h"
#include "Kernschwund.h"

// No end button: the program ends when its window is closed.
int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Kernschwund"));
  return app.Starte<Kernschwund::Kernschwund>();
}
