#include "Schwingung.h"

#include <cmath>

#include "Zahlanzeige.h"

namespace Zuradazerur {

namespace Schwingung {

float Pixelschritt(long long W)
{
    return static_cast<float>(static_cast<double>(W) / 5000.0);
}


void Euler_Schritt(float& x, float& v, float& a, float& t, float k, float p, float D)
{
    t = static_cast<float>(t + 0.01);
    a = -k * x - p * x * x * x - D * v;
    v = static_cast<float>(v + a * 0.01);
    x = static_cast<float>(x + v * 0.01);
}

long Lauf::Durchlauf(long long W)
{
    const float s = Pixelschritt(W);
    if (!(s > 0.0f))
        return 0;  // no picture: nothing to step across
    long n = 0;
    for (px = 0.0f; px <= static_cast<double>(W); px += s) {
        xAlt = x;
        Schritt();
        if (x < 0.0f && xAlt >= 0.0f)
            Marker();
        Punkt();
        ++n;
    }
    return n;
}

void Lauf::Perioden_neu()
{
    Nulldurchgang = 0;
    Perioden.clear();
}

bool Lauf::Periode_eintragen()
{
    const bool neu = Nulldurchgang > 0;
    if (neu)
        Perioden.push_back(Zahlanzeige::AbgeschnittenAlsSingle(t - tAlt, 2));
    tAlt = t;
    if (Nulldurchgang < INT16_MAX)
        ++Nulldurchgang;
    return neu;
}

void NL_Oszillator::Start()
{
    Perioden_neu();
    t = 0.0f;
    x = 10.0f;
    v = 0.0f;
}

}  // namespace Schwingung

}  // namespace Zuradazerur
