// Small helpers shared by the torsion pendulum's model tests.
#pragma once

#include "Drehpendel.h"

#include <algorithm>
#include <vector>

using Drallrad::DrehpendelParameter;

inline DrehpendelParameter Pendelparameter(double Phi0, float A0, float T0, float Delta) {
    DrehpendelParameter P;
    P.Phi0 = Phi0;
    P.A0 = A0;
    P.T0 = T0;
    P.Delta = Delta;
    return P;
}

// How many values differ by more than Toleranz from their sorted neighbour,
// plus one: the branches of a periodic orbit.
inline int VerschiedeneWerte(std::vector<double> Werte, double Toleranz = 1e-3) {
    if (Werte.empty()) return 0;
    std::sort(Werte.begin(), Werte.end());
    int n = 1;
    for (size_t i = 1; i < Werte.size(); ++i) n += Werte[i] - Werte[i - 1] > Toleranz;
    return n;
}
