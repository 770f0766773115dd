/*
 * Creates the application and runs it with frmMenue as start form.
 */
#include "Anwendung.h"
#include "frmMenue.h"

int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Zuradazerur"));
  return app.Starte<Zuradazerur::frmMenue>();
}
