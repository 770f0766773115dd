// Damping sweep of the torsion pendulum: for each damping value the wheel
// settles for 300 s, then every turning point of the angle during the next
// 300 s is recorded. Pure computation; the form draws and lets events run.
#pragma once

#include "Drehpendel.h"

#include <vector>

namespace Drallrad {

constexpr double Einschwingzeit = 300;  // s
constexpr double Registrierzeit = 300;  // s

// The damping values 1, 0.995, ... down to about 8e-7: a float accumulated by
// adding -0.005 while it stays >= 0 (201 values).
std::vector<float> FeigenbaumDaempfungen();

// Settling: sweep steps with damping D while t <= 300 s.
void FeigenbaumEinschwingen(Drehpendel& Pendel, float D);

// True while the recording lasts (t <= 600 s).
bool FeigenbaumAufzeichnungLaeuft(const Drehpendel& Pendel);

// One recording step; PhiAlt1 is the angular velocity before it and is
// updated. True at a turning point: both velocities non-zero and of opposite
// sign (a reflection at a stop counts too); Pendel.Phi is then the extremum.
bool FeigenbaumSchritt(Drehpendel& Pendel, float D, double& PhiAlt1);

// Settling and the whole recording from the state after Anfangswerte: the
// angles of all turning points in order.
std::vector<double> FeigenbaumExtrema(Drehpendel& Pendel, float D);

}  // namespace Drallrad
