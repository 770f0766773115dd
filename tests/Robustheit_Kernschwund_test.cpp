// The decay program under the random user: its one form is the start form;
// it has no end button and ends when its window is closed.
#include "Kernschwund.h"
#include "hilfen/Robustheit.h"

namespace {

const Bedienung::Formfall Formen[] = {
    Bedienung::Startform<Kernschwund::Kernschwund>("Kernschwund", 1, ""),
};

}  // namespace

ROBUSTHEIT_PROGRAMM(Kernschwund, Formen);
