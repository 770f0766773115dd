// Starts the decay program with the longest delay, starts a recording and,
// inside its first delay, closes the window. Prints "schliesse" at the close;
// the test measures from there to the end of the process.
#include <QTimer>
#include <cstdio>

#include "Anwendung.h"
#include "Kernschwund.h"

namespace {
Kernschwund::Kernschwund* form = nullptr;

class Programm : public Kernschwund::Kernschwund {
 public:
  Programm() { form = this; }
};
}  // namespace

int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Kernschwund"));
  QTimer::singleShot(50, [] {
    form->HScroll1->setValue(90);
    QTimer::singleShot(500, [] {
      std::printf("schliesse\n");
      std::fflush(stdout);
      form->close();
    });
    form->cmdStart->click();
  });
  return app.Starte<Programm>();
}
