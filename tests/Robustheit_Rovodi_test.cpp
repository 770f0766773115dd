// The diffraction program under the random user: its one form is the start
// form; it ends by its "&Ende" button or when its window is closed.
#include "Rovodi/Rovodi.h"
#include "hilfen/Robustheit.h"

namespace {

const Bedienung::Formfall Formen[] = {
    Bedienung::StartformMitEnde<Rovodi::Rovodi>("Rovodi", 1, "&Ende"),
};

}  // namespace

ROBUSTHEIT_PROGRAMM(Rovodi, Formen);
