// Starts the radio clock, presses "&Start" and ends the program in the way
// named by the environment variable ENDE: "knopf" presses "&Ende" while the
// minute loop runs, "pause" presses "&Ende" inside the pause of
// "&Halt/Weiter", "fenster" closes the window while the loop runs,
// "fensterpause" closes it inside the pause. Prints each stage it reaches.
#include <QTimer>
#include <cstdio>

#include "Anwendung.h"
#include "Funktakt.h"

namespace {
Funktakt::Funktakt* form = nullptr;

class Form1 : public Funktakt::Funktakt {
 public:
  Form1() { form = this; }
};

void Stufe(const char* name) {
  std::printf("%s\n", name);
  std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
  Anwendung app(argc, argv, QStringLiteral("Funktakt"));
  const QByteArray ende = qgetenv("ENDE");
  QTimer::singleShot(50, [ende] {
    QTimer::singleShot(300, [ende] {
      auto beenden = [ende] {
        Stufe(form->Halt.Pause ? "in der Pause" : "im Lauf");
        if (ende.startsWith("fenster"))
          form->close();
        else
          form->cmdEnde->click();
      };
      if (ende.endsWith("pause")) {
        QTimer::singleShot(300, beenden);
        form->cmdHalt->click();
      } else {
        beenden();
      }
    });
    Stufe("gestartet");
    form->cmdStart->click();
  });
  return app.Starte<Form1>();
}
