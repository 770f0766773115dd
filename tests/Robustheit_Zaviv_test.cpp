// The lens program under the random user: its one form is the start form;
// it ends by its "&Ende" button or when its window is closed.
#include "Zaviv/Form1.h"
#include "hilfen/Robustheit.h"

namespace {

const Bedienung::Formfall Formen[] = {
    Bedienung::StartformMitEnde<Zaviv::Form1>("Zaviv", 1, "&Ende"),
};

}  // namespace

ROBUSTHEIT_PROGRAMM(Zaviv, Formen);
