// Pendelperiode.h — period of the mathematical pendulum against its initial
// angle, summed over 50 angle steps. Plain C++, no widgets.
//
// Named values are Singles (float); the expressions between them, with their
// decimal constants, are evaluated in double.
#pragma once

namespace Zuradazerur {

namespace Pendelperiode {

constexpr int Schritte = 50;   // angle steps of the quarter period

// Full period in s of a pendulum Laenge cm long released at phi0 degrees,
// cut to 3 decimals.
float BerPeriode(float phi0, int Laenge);

// Small-angle period 6.2832 * sqrt(Laenge / 100 / 9.81) in s.
float Kleinwinkelperiode(int Laenge);

}  // namespace Pendelperiode

}  // namespace Zuradazerur
