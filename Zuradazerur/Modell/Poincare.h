// Poincare.h — geometry of the Poincaré-point steps: the orbit of a harmonic
// oscillator in the x-p plane (600 points per period T), the same orbit with a
// half-frequency term, their helices along an oblique time axis, and the five
// planes one period apart. Coordinates in the pictures' twips, y downwards.
// Plain C++, no widgets.
//
// Number rules: results are Singles (float); the expressions with decimal
// constants are evaluated in double and stored as float.
#pragma once

#include <cstdint>

namespace Zuradazerur {

namespace Poincare {

constexpr std::int16_t LetzterPunkt = 3000;      // points 0..3000: five periods
constexpr std::int16_t PunkteJePeriode = 600;

// A plane lies at every point n with n mod 600 = 150, where the phase is
// pi/2 + 2 pi k: points 150, 750, 1350, 1950, 2550.
bool IstEbene(std::int16_t n);

// Phase at point n: n / 300 * 3.1416.
float Phase(std::int16_t n);

// Offset of an orbit point from the origin: x across, p up.
struct Versatz {
    float X, P;
};

// Harmonic orbit (sin, cos) * Radius; with the half-frequency term
// (sin + 0.36 sin(phase/2), cos + 0.18 cos(phase/2)) * Radius.
Versatz Bahn(float phase, float Radius, bool halbeFrequenz);

struct Punkt {
    float x, y;
};

// Picture1 is W1 x H1, Picture2 (the time function) W2 x H2.
struct Geometrie {
    float W1, H1, W2, H2;

    float ZeitachseX() const;   // 0.3 W1 to the right
    float ZeitachseY() const;   // 0.5 H1 upwards

    Punkt Ursprung() const;                   // O = (0.2 W1, 0.7 H1)
    Punkt Bildpunkt(Versatz v) const;         // O + (X, -P)
    Punkt Zeitachse(std::int16_t n) const;    // T(n), n = 0..3000 along the time axis

    float Bahnradius() const;                        // W1 / 10
    float Schraubenradius(std::int16_t n) const;     // (1 - n/9000) W1/10: perspective
    float Ebenenradius(std::int16_t n) const;        // (1 - n/6000) 0.18 W1: half side

    // Helix point n as an offset from O: the shrunken orbit around T(n).
    Versatz Schraube(std::int16_t n, bool halbeFrequenz) const;

    // Time function: point n at x = W2 n / 3000, its value drawn up from mid-height.
    Punkt Zeitfunktion(std::int16_t n, float Hoehe) const;
};

}  // namespace Poincare

}  // namespace Zuradazerur
