#pragma once
// The rotating vectors of the circular-wave and phasor animations: the turn
// per frame and the length their sizes are taken from.
#include "Drehwinkel.h"

namespace Divuru::Umlauf {

// 3.1416/100 rad per frame: one turn takes 200 frames.
inline constexpr double Schritt = 3.1416 / 100;

// One frame's turn; the angle stays within one turn, so its step never
// shrinks into the rounding of a Single however long the animation runs.
inline void Weiter(Drehwinkel& winkel) { winkel.Drehen(Schritt); }

// The length the vectors are scaled by: the picture's width W on a screen up
// to 4:3; on a wider screen (SW·3 > SH·4) the width the picture would have on
// a 4:3 screen of the same height, so that the figure stays inside it.
double Bezugslaenge(double W, double SW, double SH);

}  // namespace Divuru::Umlauf
