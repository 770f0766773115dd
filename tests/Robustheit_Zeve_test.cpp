// The throw program under the random user: its one form is the start form;
// it has no back button and ends when its window is closed.
#include "Zeve/Form1.h"
#include "hilfen/Robustheit.h"

namespace {

const Bedienung::Formfall Formen[] = {
    Bedienung::Startform<Zeve::Form1>("Zeve", 1, ""),
};

}  // namespace

ROBUSTHEIT_PROGRAMM(Zeve, Formen);
