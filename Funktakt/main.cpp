/*
 * Starts the application and shows the Funktakt form as its window.
 */
#include "Anwendung.h"
#include "Funktakt.h"

int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Funktakt"));
  return app.Starte<Funktakt::Funktakt>();
}
