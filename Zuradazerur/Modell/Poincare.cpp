/*
 * Turns a point number n into picture coordinates. Phase and a radius that shrinks with n feed
 * Bahn, Schraube adds the resulting offset to the oblique time axis, and Bildpunkt moves an offset
 * to the origin and flips its sign, because y grows downwards. Nothing is stored beyond the
 * picture sizes, so points can be computed in any order.
 */
#include "Poincare.h"

#include <cmath>

namespace Zuradazerur {

namespace Poincare {

bool IstEbene(std::int16_t n) { return n % PunkteJePeriode == 150; }

float Phase(std::int16_t n) { return n / 300.0 * 3.1416; }

Versatz Bahn(float phase, float Radius, bool halbeFrequenz)
{
    const double phi = phase;
    if (!halbeFrequenz) return {float(Radius * std::sin(phi)), float(Radius * std::cos(phi))};
    return {float((std::sin(phi) + 0.36 * std::sin(phi / 2)) * Radius),
            float((std::cos(phi) + 0.18 * std::cos(phi / 2)) * Radius)};
}

float Geometrie::ZeitachseX() const { return 0.3 * W1; }
float Geometrie::ZeitachseY() const { return 0.5 * H1; }

Punkt Geometrie::Ursprung() const { return {float(0.2 * W1), float(0.7 * H1)}; }

Punkt Geometrie::Bildpunkt(Versatz v) const
{
    const Punkt O = Ursprung();
    return {O.x + v.X, O.y - v.P};
}

Punkt Geometrie::Zeitachse(std::int16_t n) const
{
    return Bildpunkt({float(ZeitachseX() * n / 3000.0), float(ZeitachseY() * n / 3000.0)});
}

float Geometrie::Bahnradius() const { return W1 / 10; }

// At the last point, n = 3000, the factor is 1 - 3000/9000 = 2/3, so the helix never closes to a
// line.
float Geometrie::Schraubenradius(std::int16_t n) const { return (1 - n / 9000.0) * W1 / 10; }

float Geometrie::Ebenenradius(std::int16_t n) const { return (1 - n / 6000.0) * 0.18 * W1; }

Versatz Geometrie::Schraube(std::int16_t n, bool halbeFrequenz) const
{
    const Versatz b = Bahn(Phase(n), Schraubenradius(n), halbeFrequenz);
    return {float(ZeitachseX() * n / 3000.0 + b.X), float(ZeitachseY() * n / 3000.0 + b.P)};
}

Punkt Geometrie::Zeitfunktion(std::int16_t n, float Hoehe) const
{
    return {float(W2 * n / 3000.0), H2 / 2 - Hoehe};
}

}  // namespace Poincare

}  // namespace Zuradazerur
