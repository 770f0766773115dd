// The radio clock under the random user: its one form is the start form, and
// its "&Ende" ends the program.
#include "Funktakt.h"
#include "hilfen/Robustheit.h"

namespace {

const Bedienung::Formfall Formen[] = {
    Bedienung::StartformMitEnde<Funktakt::Funktakt>("Funktakt", 1, "&Ende"),
};

}  // namespace

ROBUSTHEIT_PROGRAMM(Funktakt, Formen);
