/*
 * Integrates the driven oscillator in steps of 0.01 s: Durchlauf walks the plot positions and
 * calls Schritt where one is due, which passes Zeit() to RK_Schritt and then counts t up. Start,
 * Fenster_beginnen or Fenster_wiederholen must set the window beforehand.
 */
#include "Erzwungen.h"

#include <cmath>

namespace Divuru {

namespace Erzwungen {

float Antrieb(double t, float w)
{
    return static_cast<float>(2.0 * std::cos(static_cast<double>(w) * t));
}

void RK_Schritt(float& x, float& v, float& a, Stufen& s, double t, float k, float D, float w)
{
    const double xh = x + 0.005 * v;  // the stage positions, from the old v
    const double xe = x + 0.01 * v;
    s.a1 = static_cast<float>(-k * x - D * v + 2.0 * std::cos(w * t));
    s.a2 = static_cast<float>(-k * xh - D * (v + 0.005 * s.a1) + 2.0 * std::cos(w * (t + 0.005)));
    s.a3 = static_cast<float>(-k * xh - D * (v + 0.005 * s.a2) + 2.0 * std::cos(w * (t + 0.005)));
    s.a4 = static_cast<float>(-k * xe - D * (v + 0.01 * s.a3) + 2.0 * std::cos(w * (t + 0.01)));
    a = static_cast<float>((s.a1 + 2 * s.a2 + 2 * s.a3 + s.a4) / 6.0);
    x = static_cast<float>(x + 0.01 * v + 0.5 * a * std::pow(0.01, 2));
    v = static_cast<float>(v + 0.01 * a);
}

void Schwinger::Start()
{
    Perioden_neu();
    t = -1;
    tAlt = -1;
    x = 0.0f;
    v = 0.0f;
    a = 0.0f;
    Fenster_beginnen();
}

void Schwinger::Fenster_beginnen()
{
    // The acceleration is not kept, because RK_Schritt overwrites it without reading it.
    anfang_ = {t, x, v};
    Perioden_neu();
    xMax = 0;
}

void Schwinger::Fenster_wiederholen()
{
    t = anfang_.t;
    x = anfang_.x;
    v = anfang_.v;
    Perioden_neu();
    xMax = 0;
}

long Schwinger::Durchlauf(long long W)
{
    const std::int64_t erster = Erster_Schritt();
    long n = 0;
    Zuradazerur::Schwingung::Fensterweg(W, [&](float p, long i) {
        // In the first window t = -1 lies below 0 at i = 0, so a step is taken; a later window
        // starting at t = 5000 plots that state without one.
        if (t < erster + i) {
            Schritt_bei(p);
            ++n;
        }
    });
    return n;
}

void Schwinger::Schritt()
{
    RK_Schritt(x, v, a, Stufe, Zeit(), k, D, w);
    ++t;
    // xMax starts at 0, so only positive displacements count.
    if (x > xMax)
        xMax = x;
}

}  // namespace Erzwungen

}  // namespace Divuru
