#pragma once
// Two oscillations of equal frequency as rotating phasors, the second leading
// the first by 0.9 rad, and the time plot of their projections.

namespace Divuru::Zeiger {

// Phasor components in twips (y up): the first 0.18·L long at the angle, the
// second 0.28·L long at the angle + 0.9.
struct Paar {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
Paar Zeiger(float winkel, double L);

// Advances the time plot's position by a 400th of the picture's width W2;
// past W2 it starts again at 0 and the call returns true (the plot is cleared).
bool Zeitschritt(float& ZeitX, double W2);

}  // namespace Divuru::Zeiger
