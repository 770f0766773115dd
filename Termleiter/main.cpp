/*
 * Creates the application object and starts it with the menu form.
 */
#include "Anwendung.h"
#include "Termleiter.h"

int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Termleiter"));
  return app.Starte<Termleiter::Termleiter>();
}
