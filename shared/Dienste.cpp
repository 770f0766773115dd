/*
 * Counts every beep, even a muted one, in state shared by the program.
 */
#include "Dienste.h"

#include <QApplication>

namespace Piep {
namespace {
long anzahl = 0;
bool stumm = false;
}  // namespace

void Piep() {
  ++anzahl;
  if (!stumm) QApplication::beep();
}
long Anzahl() { return anzahl; }
void SetzeStumm(bool s) { stumm = s; }
}  // namespace Piep
