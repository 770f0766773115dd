/*
 * Starts the application and shows Form1 as its window.
 */
#include "Anwendung.h"
#include "Form1.h"

int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Ladekette"));
  return app.Starte<Ladekette::Form1>();
}
