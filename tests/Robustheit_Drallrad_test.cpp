// The torsion pendulum program under the random user: its one form is the
// start form, and its back button ends the program.
#include "frmDrallrad.h"
#include "hilfen/Robustheit.h"

using Drallrad::frmDrallrad;

namespace {

const Bedienung::Formfall Formen[] = {
    Bedienung::Startform<frmDrallrad>("frmDrallrad", 1, "&Zurück", false),
};

}  // namespace

ROBUSTHEIT_PROGRAMM(Drallrad, Formen);
