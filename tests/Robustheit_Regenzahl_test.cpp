// The drop program under the random user: its one form is the start form,
// and its "&Ende" ends the program.
#include "Regenzahl/Form1.h"
#include "hilfen/Robustheit.h"

namespace {

const Bedienung::Formfall Formen[] = {
    Bedienung::StartformMitEnde<Regenzahl::Form1>("Regenzahl", 1, "&Ende"),
};

}  // namespace

ROBUSTHEIT_PROGRAMM(Regenzahl, Formen);
