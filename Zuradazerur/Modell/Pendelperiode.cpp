#include "Pendelperiode.h"

#include <cmath>

#include "Zahlanzeige.h"

namespace Zuradazerur {

namespace Pendelperiode {


float BerPeriode(float phi0, int Laenge)
{
    const double L = Laenge / 100.0;                          // m
    const float a = static_cast<float>(phi0 * 3.1416 / 180.0);
    const float b = static_cast<float>(static_cast<double>(a) / Schritte);
    float sum = 0.0f;
    float vAlt = 0.0f;                                        // speed at the turning point
    for (int i = 1; i <= Schritte; ++i) {
        const float phi = static_cast<float>(a - static_cast<double>(i) * b);
        // speed in m/s at phi from energy conservation, 19.62 = 2 g
        const float v = static_cast<float>(
            std::sqrt((std::cos(static_cast<double>(phi)) - std::cos(static_cast<double>(a)))
                      * Laenge * 19.62 / 100.0));
        const float m = static_cast<float>((static_cast<double>(v) + vAlt) / 2.0);
        // arc length of the step over the mean speed
        sum = static_cast<float>(sum + static_cast<double>(b) * L / m);
        vAlt = v;
    }
    const float T = static_cast<float>(static_cast<double>(sum) * 4.0);
    return Zahlanzeige::AbgeschnittenAlsSingle(T, 3);  // cut with the product in double
}

float Kleinwinkelperiode(int Laenge)
{
    return static_cast<float>(6.2832 * std::sqrt(Laenge / 100.0 / 9.81));
}

}  // namespace Pendelperiode

}  // namespace Zuradazerur
