#pragma once
// Clock, random source and beep, each behind a seam that tests can set.
#include "Uhr.h"
#include "Zufallsgenerator.h"

namespace Piep {
void Piep();
// Tests count beeps and keep the machine silent.
long Anzahl();
void SetzeStumm(bool stumm);
}  // namespace Piep
