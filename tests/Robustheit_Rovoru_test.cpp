// The colour game under the random user: its one form is the start form;
// "&Ende" or closing the window ends the program.
#include "Rovoru/Rovoru.h"
#include "hilfen/Robustheit.h"

namespace {

const Bedienung::Formfall Formen[] = {
    Bedienung::StartformMitEnde<Rovoru::Rovoru>("Rovoru", 1, "&Ende"),
};

}  // namespace

ROBUSTHEIT_PROGRAMM(Rovoru, Formen);
