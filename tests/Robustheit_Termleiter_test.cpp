// The forms of the eigenvalue menu under the random user.
#include "Termleiter/Termleiter.h"
#include "Termleiter/frmH_Atom.h"
#include "Termleiter/frmOszillator.h"
#include "hilfen/Robustheit.h"

namespace {

using Bedienung::AusMenue;
using Bedienung::Verbergend;
using Termleiter::Termleiter;

const Bedienung::Formfall Formen[] = {
    Verbergend(AusMenue<Termleiter, ::Termleiter::frmH_Atom>("frmH_Atom", &Termleiter::Command1, 1)),
    Verbergend(AusMenue<Termleiter, ::Termleiter::frmOszillator>("frmOszillator", &Termleiter::Command2, 1)),
};

}  // namespace

ROBUSTHEIT_PROGRAMM(Termleiter, Formen);
