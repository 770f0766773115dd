// Driven, damped torsion pendulum with an unbalance mass on its wheel.
//
// Equation of motion per unit moment of inertia (angle Phi from the position
// with the mass on top):
//   Phi'' = -k*Phi - Delta*Phi' - sgn(Phi')*mu + A*cos(Omega*t) + TG*sin(Phi)
// integrated by semi-implicit Euler with the fixed step 0.02 s (velocity
// first, then the angle with the new velocity); stops at +-PhiMax reflect.
//
// Pure computation without widgets: the form owns one Drehpendel, writes the
// parameters from its input boxes and calls Anfangswerte and Schritt.
#pragma once

#include <cstdint>

namespace Drallrad {

// Apparatus constants; the defaults are those of the real wheel. Tests may
// set the dry friction or the unbalance mass to zero.
struct DrehpendelKonstanten {
    float Dr = 0.0201f;     // spring constant, N*m/rad
    float J0 = 0.00214f;    // moment of inertia of the bare wheel, kg*m^2
    float r = 0.09f;        // distance of the unbalance mass from the axle, m
    float m = 0.027f;       // unbalance mass, kg
    float mu = 0.017f;      // dry friction as angular deceleration, rad/s^2
    double PhiMax = 2.618;  // stop angle, rad
};

// The four inputs of the form, already clamped by the form.
struct DrehpendelParameter {
    double Phi0 = 50;    // initial angle, degree (-150 to 150)
    float A0 = 5.2f;     // exciter amplitude, degree (0 to 45)
    float T0 = 4.2f;     // exciter period, s (0.1 to 10)
    float Delta = 0.2f;  // eddy-current damping, 1/s (0 to 10)
};

class Drehpendel {
public:
    static constexpr double Schrittweite = 0.02;  // s
    static constexpr double g = 9.81;             // m/s^2

    explicit Drehpendel(const DrehpendelKonstanten& Konstanten = {},
                        const DrehpendelParameter& Parameter = {});

    // Constants and inputs. Delta is read by every step, so a change during a
    // run applies from the next step; Phi0, A0 and T0 only through Anfangswerte.
    DrehpendelKonstanten K;
    DrehpendelParameter P;

    // Derived by Anfangswerte.
    double TrMom = 0;  // total moment of inertia r^2*m + J0, kg*m^2
    float k = 0;       // spring term Dr/TrMom, 1/s^2
    float TG = 0;      // unbalance term m*r*g/TrMom, 1/s^2
    float A = 0;       // drive amplitude as angular acceleration, rad/s^2
    float Omega = 0;   // drive angular frequency, rad/s

    // State.
    std::int64_t Schrittzahl = 0;  // steps since Anfangswerte; t = Schrittzahl*0.02
    double t = 0;                  // simulated time, s (never loses its step)
    double Phi = 0;                // angle, rad
    double Phi1 = 0;               // angular velocity, rad/s
    double Phi2 = 0;               // angular acceleration of the last step, rad/s^2
    float Treiber = 0;             // drive term A*cos(Omega*t) of the last step

    // Derived constants, t = 0, Phi from Phi0, Phi1 = 0, Treiber = A, and the
    // first kick: Phi1 gets one step of acceleration; Phi and t stay.
    void Anfangswerte();

    // One step of the main and comparison runs: t, Treiber (stored as float),
    // Phi2 from the old state, Phi1, Phi, then the stop test if asked for.
    void Schritt(bool mitAnschlag = true);

    // One step of the damping sweep: damping D in place of Delta, the drive
    // term unrounded, Treiber untouched, always with the stop test.
    void SchrittFeigenbaum(float D);

    // Mechanical energy per unit moment of inertia, (rad/s)^2:
    // Phi1^2/2 + k*Phi^2/2 + TG*cos(Phi).
    double Energie() const;

private:
    double Beschleunigung(double Daempfung, double Antrieb) const;
    void Integriere(double Daempfung, double Antrieb, bool mitAnschlag);
};

}  // namespace Drallrad
