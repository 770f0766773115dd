#pragma once
// What the drivers share: the program started with its start form, a first
// step once the form shows, the way of ending the test asks for (the
// environment variable ENDE), and the stages printed for the test to find.
//
//   return Treiber::Starte<Form1>(argc, argv, "Ladekette", [](Form1* f) {
//     f->cmdStart->click();
//     Treiber::Nach(300, f, [f] { Treiber::Beenden(f, f->cmdEnde); });
//   });
#include <QByteArray>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <utility>

#include "Anwendung.h"
#include "Schaltflaeche.h"

namespace Treiber {

// The way of ending that the test asks for.
inline QByteArray Ende() { return qgetenv("ENDE"); }

// A stage the test looks for in the output.
inline void Stufe(const char* name) {
  std::printf("%s\n", name);
  std::fflush(stdout);
}

// 'schritt' after ms, while 'form' lives.
template <class F, class Schritt>
void Nach(int ms, F* form, Schritt schritt) {
  QTimer::singleShot(ms, form, std::move(schritt));
}

// Ends the program: a way starting with "fenster" closes the form's window,
// any other presses 'knopf'.
template <class F>
void Beenden(F* form, Schaltflaeche* knopf) {
  if (Ende().startsWith("fenster"))
    form->close();
  else
    knopf->click();
}

// Runs the program with the start form F, made from 'args' as the program's
// main does; 'los' gets the form 50 ms after it was made, when it shows and
// the events run. The program's exit status.
template <class F, class... Args>
int Starte(int& argc, char** argv, const char* programm, std::function<void(F*)> los, Args&&... args) {
  struct Start : F {
    explicit Start(std::function<void(F*)> los, Args&&... a) : F(std::forward<Args>(a)...) {
      Nach(50, this, [this, los] { los(this); });
    }
  };
  Anwendung app(argc, argv, QString::fromLatin1(programm));
  return app.Starte<Start>(std::move(los), std::forward<Args>(args)...);
}

}  // namespace Treiber
