#pragma once
// Run loops inside a click handler and the pause toggle.
#include "Ereignisse.h"
#include "Form.h"

// Start/stop flag: -1 stopped, 0 running. The start button's handler:
//   if (lauf.Umschalten()) while (...) { step; if (!lauf.Weiter(*this)) break; }
class Laufschleife {
 public:
  static constexpr int Gestoppt = -1;
  static constexpr int Laeuft = 0;
  int Flag = Gestoppt;

  // True when the caller is to run the loop now; otherwise the flag is set to
  // stopped and the running loop leaves at its next test.
  bool Umschalten() {
    if (Flag == Gestoppt) {
      Flag = Laeuft;
      return true;
    }
    Flag = Gestoppt;
    return false;
  }
  void Stopp() { Flag = Gestoppt; }
  bool LaeuftGerade() const { return Flag == Laeuft; }

  // After each step: lets events run; false when the loop must leave (stopped,
  // form unloaded or program ending).
  bool Weiter(const Form& form) {
    DoEvents();
    return Flag == Laeuft && form.Geladen();
  }
};

// Pause toggle: a click negates the flag (true = -1); while it is true the
// click waits, letting events run, until the next click (running nested)
// clears it; the interrupted loop then goes on where it stood. Hiding or
// unloading the form, or the program's end, ends the pause too.
class PauseKlick {
 public:
  int Pause = 0;

  // With the toggle's own flag: a pause ended by the form going away leaves
  // the flag cleared, so that the next click pauses again.
  void Klick(const Form& form) {
    Klick(form, Pause);
    if (!form.Aktiv()) Pause = 0;
  }

  // With a flag the form shares with other handlers (a start/stop flag): a
  // pause ended by the form going away leaves it as the other handlers set it.
  static void Klick(const Form& form, int& flag) {
    flag = ~flag;
    while (flag != 0 && form.Aktiv()) WarteAufEreignisse();
  }
};
