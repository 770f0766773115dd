// The flea program under the random user: its one form is the start form,
// and "&Ende" ends the program.
#include "Sprungtopf/Form1.h"
#include "hilfen/Robustheit.h"

namespace {

const Bedienung::Formfall Formen[] = {
    Bedienung::Startform<Sprungtopf::Form1>("Sprungtopf", 1, "&Ende"),
};

}  // namespace

ROBUSTHEIT_PROGRAMM(Sprungtopf, Formen);
