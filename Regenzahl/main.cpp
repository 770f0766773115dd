#include "Anwendung.h"
#include "Form1.h"

// Pi from random drops: one form with its end button.
int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Regenzahl"));
  return app.Starte<Regenzahl::Form1>();
}
