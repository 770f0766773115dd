#pragma once
// The pause toggle with a flag of its own (a halt/continue button, a click on
// a drawing). A form that pauses on its start/stop state uses
// Laeufe.PauseKlick() instead (Laufsteuerung.h).
#include "Ereignisse.h"
#include "Form.h"

// A click negates the flag (true = -1); while it is true the click waits,
// sleeping, until the next click (running nested) clears it; the interrupted
// loop then goes on where it stood. Hiding or unloading the form, or the
// program's end, ends the pause too and leaves the flag cleared, so that the
// next click pauses again.
class PauseKlick {
 public:
  int Pause = 0;

  void Klick(const Form& form) {
    Pause = ~Pause;
    while (Pause != 0 && form.Aktiv()) WarteAufEreignisse();
    if (!form.Aktiv()) Pause = 0;
  }
};
