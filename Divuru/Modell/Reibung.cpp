/*
 * Advances the oscillator with viscous and dry friction by one step and gives the viscous
 * envelope.
 */
#include "Reibung.h"

#include <cmath>

namespace Divuru {

namespace Reibung {

namespace {

float Vorzeichen(float v)
{
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

}  // namespace

void Euler_Schritt(float& x, float& v, float& a, float& t, float k, float D, float R)
{
    // Time advances before the sticking test, so it runs on while the mass is held.
    t = static_cast<float>(t + 0.01);
    const float aNeu = -k * x - D * v - Vorzeichen(v) * R;
    const float vNeu = static_cast<float>(v + 0.01 * aNeu);
    // Rest alone does not hold the mass: released at x = 10 with k = 1, D = 0 and R = 1, the
    // spring force 10 exceeds R, so v becomes -0.1 and x 9.999.
    const bool wendet = v == 0 || (v > 0) != (vNeu > 0) || vNeu == 0;
    if (R > 0 && wendet && std::fabs(k * x) <= R) {
        // static friction holds the mass
        a = 0;
        v = 0;
        return;
    }
    a = aNeu;
    v = vNeu;
    x = static_cast<float>(x + 0.01 * v);
}

float Huelle(float t, float D)
{
    return static_cast<float>(10.0 * std::exp(-D / 2.0 * t));
}

}  // namespace Reibung

}  // namespace Divuru
