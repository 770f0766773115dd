/*
 * Records the angle and velocity of one run step by step, and turns two states into a logarithmic
 * distance, about -16.1 when they coincide.
 */
#include "Vergleich.h"

#include <cmath>

namespace Drallrad {

void Vergleichslauf(Drehpendel& Pendel, Probenfeld& PhiFeld, Probenfeld& Phi1Feld) {
    Pendel.Schritt(false);
    for (int i = 0;; ++i) {
        PhiFeld[i] = Pendel.Phi;
        Phi1Feld[i] = Pendel.Phi1;
        if (i + 1 >= VergleichsProben) break;
        Pendel.Schritt();
    }
}

double LogAbstand(double PhiA, double Phi1A, double PhiB, double Phi1B) {
    const double dPhi = PhiA - PhiB;
    const double dPhi1 = Phi1A - Phi1B;
    return std::log(dPhi1 * dPhi1 + dPhi * dPhi + 1e-7);
}

}  // namespace Drallrad
