// Comparison of two recorded runs of the torsion pendulum: each run stores
// its states 0.02 s apart, and the distance of the two in phase space is
// shown on a logarithmic scale.
#pragma once

#include "Drehpendel.h"

#include <array>

namespace Drallrad {

constexpr int VergleichsProben = 4002;  // samples 0 to 4001 of one run
using Probenfeld = std::array<double, 4005>;

// Records one run from the state after Anfangswerte: a first step without the
// stop test, then 4001 steps with it; PhiFeld[i], Phi1Feld[i] hold the state
// after step i + 1. Lets no events run.
void Vergleichslauf(Drehpendel& Pendel, Probenfeld& PhiFeld, Probenfeld& Phi1Feld);

// ln of the squared phase-space distance, kept finite by 1e-7:
// ln((Phi1A - Phi1B)^2 + (PhiA - PhiB)^2 + 1e-7).
double LogAbstand(double PhiA, double Phi1A, double PhiB, double Phi1B);

}  // namespace Drallrad
