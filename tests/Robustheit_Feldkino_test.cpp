// The LC film under the random user: its one form is the start form, and
// "&Ende" ends the program.
#include "Feldkino/Form1.h"
#include "hilfen/Robustheit.h"

namespace {

const Bedienung::Formfall Formen[] = {
    Bedienung::StartformMitEnde<Feldkino::Form1>("Feldkino", 1, "&Ende"),
};

}  // namespace

ROBUSTHEIT_PROGRAMM(Feldkino, Formen);
