// The wave packet under the random user: its one form is the start form;
// "&Ende" or closing the window ends the program.
#include "Wogenbund/Form1.h"
#include "hilfen/Robustheit.h"

namespace {

const Bedienung::Formfall Formen[] = {
    Bedienung::StartformMitEnde<Wogenbund::Form1>("Wogenbund", 1, "&Ende"),
};

}  // namespace

ROBUSTHEIT_PROGRAMM(Wogenbund, Formen);
