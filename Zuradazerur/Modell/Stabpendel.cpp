#include "Stabpendel.h"

#include <cmath>

namespace Zuradazerur {

namespace Stabpendel {

namespace {
constexpr double h = 0.02;       // time step
constexpr double Massstab = 0.15;  // picture fraction per radian and per unit of velocity

// Nearest integer, halves to the even neighbour.
double Ganz(double x) { return std::nearbyint(x); }
}  // namespace

float Startgeschwindigkeit(int i) { return 0.2 * i + 0.798; }

void Pendel::Anstossen(int i)
{
    t = 0;
    omega = Startgeschwindigkeit(i);
    phi = 0;
    j = 0;
}

void Pendel::Schritt()
{
    t = t + h;
    a = -std::sin(static_cast<double>(phi));
    // a_prev is never exactly -0.00001 as a float, so the quotient stays finite.
    if (static_cast<float>(a / (a_prev + 0.00001)) < 0) j = j + 1;
    a_prev = a;
    omega = omega + a * h;
    phi = phi + omega * h;
}

long Durchlauf(Pendel& p, int i)
{
    p.Anstossen(i);
    long n = 0;
    while (!p.Fertig()) {
        p.Schritt();
        ++n;
    }
    return n;
}

Punkt Phasenpunkt(float W1, float H1, float phi, float omega)
{
    double px = Ganz(Massstab * W1 * phi);
    const double py = Ganz(Massstab * H1 * omega);
    if (phi > 3.1416) px = Ganz(px - 2 * Massstab * W1 * 3.1416);
    return {W1 / 2.0 + px, H1 / 2.0 - py};
}

Punkt Stabende(float W2, float H2, float L, float phi)
{
    const double w = phi;
    return {W2 / 2.0 + L * std::sin(w), H2 / 2.0 + L * std::cos(w)};
}

}  // namespace Stabpendel

}  // namespace Zuradazerur
