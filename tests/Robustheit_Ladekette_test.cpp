// The coupled oscillators under the random user: its one form is the start form, and
// "&Ende" ends the program.
#include "Ladekette/Form1.h"
#include "hilfen/Robustheit.h"

namespace {

const Bedienung::Formfall Formen[] = {
    Bedienung::StartformMitEnde<Ladekette::Form1>("Ladekette", 1, "&Ende"),
};

}  // namespace

ROBUSTHEIT_PROGRAMM(Ladekette, Formen);
