/*
 * Starts the application with frmDivuru and returns its result as exit code.
 */
#include "Anwendung.h"
#include "frmDivuru.h"

int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Divuru"));
  return app.Starte<Divuru::frmDivuru>();
}
