/*
 * Steps the pendulum past its settling time for one damping value, then reports the angles where
 * the velocity changes sign; FeigenbaumExtrema chains these pieces, which a caller can also drive
 * singly, settling first.
 */
#include "FeigenbaumLauf.h"

namespace Drallrad {

std::vector<float> FeigenbaumDaempfungen() {
    std::vector<float> Werte;
    for (float D = 1; D >= 0; D -= 0.005f) Werte.push_back(D);
    return Werte;
}

void FeigenbaumEinschwingen(Drehpendel& Pendel, float D) {
    while (Pendel.t <= Einschwingzeit) Pendel.SchrittFeigenbaum(D);
}

bool FeigenbaumAufzeichnungLaeuft(const Drehpendel& Pendel) {
    return Pendel.t <= Einschwingzeit + Registrierzeit;
}

bool FeigenbaumSchritt(Drehpendel& Pendel, float D, double& PhiAlt1) {
    Pendel.SchrittFeigenbaum(D);
    const bool Umkehr = (Pendel.Phi1 > 0 && PhiAlt1 < 0) || (Pendel.Phi1 < 0 && PhiAlt1 > 0);
    PhiAlt1 = Pendel.Phi1;
    return Umkehr;
}

std::vector<double> FeigenbaumExtrema(Drehpendel& Pendel, float D) {
    FeigenbaumEinschwingen(Pendel, D);
    std::vector<double> Extrema;
    // Taken after settling, so the first recorded step is compared with the velocity just before
    // it.
    double PhiAlt1 = Pendel.Phi1;
    while (FeigenbaumAufzeichnungLaeuft(Pendel))
        if (FeigenbaumSchritt(Pendel, D, PhiAlt1)) Extrema.push_back(Pendel.Phi);
    return Extrema;
}

}  // namespace Drallrad
