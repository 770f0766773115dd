/*
 * Advances the pendulum in fixed steps from the state that Anfangswerte derives from K and P.
 * Schritt and SchrittFeigenbaum count the step, set t and the drive, then share Integriere, which
 * takes its acceleration from Beschleunigung. Anfangswerte has to run before the first step,
 * because k, TG, A and Omega are zero until then.
 */
#include "Drehpendel.h"

#include <cmath>

namespace Drallrad {

namespace {
double sgn(double x) { return (x > 0) - (x < 0); }
}  // namespace

Drehpendel::Drehpendel(const DrehpendelKonstanten& Konstanten, const DrehpendelParameter& Parameter)
    : K(Konstanten), P(Parameter) {}

void Drehpendel::Anfangswerte() {
    const double rd = K.r;
    TrMom = rd * rd * K.m + K.J0;
    k = static_cast<float>(K.Dr / TrMom);
    // With the default constants TrMom is 0.0023587, which gives k about 8.52 and TG about 10.11.
    // Because TG exceeds k, the balance at Phi = 0 is unstable and the wheel settles to one side.
    TG = static_cast<float>(static_cast<double>(K.m) * K.r * g / TrMom);
    A = static_cast<float>(static_cast<double>(P.A0) * k / 180 * 3.141592654);
    Omega = static_cast<float>(6.283185308 / P.T0);

    Phi1 = 0;
    Schrittzahl = 0;
    t = 0;
    Phi = P.Phi0 / 180 * 3.141592654;
    Treiber = A;

    // First kick, with sgn(0) = 0 for the dry friction.
    Phi2 = Beschleunigung(P.Delta, Treiber);
    Phi1 = Phi1 + Phi2 * Schrittweite;
}

double Drehpendel::Beschleunigung(double Daempfung, double Antrieb) const {
    return -static_cast<double>(k) * Phi - Daempfung * Phi1 - sgn(Phi1) * K.mu + Antrieb +
           static_cast<double>(TG) * std::sin(Phi);
}

void Drehpendel::Integriere(double Daempfung, double Antrieb, bool mitAnschlag) {
    Phi2 = Beschleunigung(Daempfung, Antrieb);
    Phi1 = Phi1 + Phi2 * Schrittweite;
    Phi = Phi + Phi1 * Schrittweite;
    if (!mitAnschlag) return;
    if (Phi > K.PhiMax) {
        Phi = K.PhiMax;
        Phi1 = -Phi1;
    }
    if (Phi < -K.PhiMax) {
        Phi = -K.PhiMax;
        Phi1 = -Phi1;
    }
}

void Drehpendel::Schritt(bool mitAnschlag) {
    ++Schrittzahl;
    // Multiplied from the count instead of summed, so rounding does not build up over a long run.
    t = static_cast<double>(Schrittzahl) * Schrittweite;
    Treiber = static_cast<float>(static_cast<double>(A) * std::cos(static_cast<double>(Omega) * t));
    Integriere(P.Delta, Treiber, mitAnschlag);
}

void Drehpendel::SchrittFeigenbaum(float D) {
    ++Schrittzahl;
    t = static_cast<double>(Schrittzahl) * Schrittweite;
    Integriere(D, static_cast<double>(A) * std::cos(static_cast<double>(Omega) * t), true);
}

double Drehpendel::Energie() const {
    return 0.5 * Phi1 * Phi1 + 0.5 * static_cast<double>(k) * Phi * Phi +
           static_cast<double>(TG) * std::cos(Phi);
}

}  // namespace Drallrad
