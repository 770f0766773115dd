/*
 * Advances an oscillation by 0.01 s per plot position, records the time between downward zero
 * crossings and finds the ticks of the time axis. Durchlauf hands Schritt_bei to Pixelweg; there
 * the derived class's Schritt moves the state, then Marker and Punkt respond to it. Perioden_neu
 * has to precede a fresh run, or its first crossing is paired with one from the run before.
 */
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
    return Pixelweg(W, [this](float p, long) { Schritt_bei(p); });
}

void Lauf::Schritt_bei(float p)
{
    px = p;
    xAlt = x;
    Schritt();
    // A step landing exactly on 0 is not yet a crossing; the next one below 0 is, so it counts
    // once.
    if (x < 0.0f && xAlt >= 0.0f)
        Marker();
    Punkt();
}

void Lauf::Perioden_neu()
{
    Nulldurchgang = 0;
    Perioden.clear();
}

bool Lauf::Periode_eintragen(float Periode)
{
    // The first crossing has no predecessor and only starts the count.
    const bool neu = Nulldurchgang > 0;
    if (neu)
        Perioden.push_back(Periode);
    // Holding at 32767 keeps the count from turning negative, which would end the recording above.
    if (Nulldurchgang < INT16_MAX)
        ++Nulldurchgang;
    return neu;
}

float Periodenwert(float t, float tAlt)
{
    return Zahlanzeige::AbgeschnittenAlsSingle(t - tAlt, 2);
}

float Periodenwert(std::int64_t t, std::int64_t tAlt)
{
    return static_cast<float>(static_cast<double>(t - tAlt) / 100.0);
}

namespace {

bool ImInneren(float px, long long W)
{
    return 50 < px && px < static_cast<double>(W) - 50;
}

}  // namespace

std::vector<Zeitmarke> Zeitmarken_Single(long long W, float t0)
{
    std::vector<Zeitmarke> m;
    float t = t0;
    Pixelweg(W, [&](float px, long) {
        t = static_cast<float>(t + 0.01);
        const float Rest = std::fabs(t - std::floor(t));
        if (Rest < 0.01 && ImInneren(px, W))
            m.push_back({px, false, 0});
    });
    t = t0;
    Pixelweg(W, [&](float px, long) {
        t = static_cast<float>(t + 0.01);
        const float q = static_cast<float>(t / 10.0);
        const float Abstand = static_cast<float>(std::fabs(q - std::floor(t / 10.0)));
        // At t = 20.004 the distance is about 0.0004, so a tick is set with the label
        // floor(20.504) = 20.
        if (Abstand < 0.001 && ImInneren(px, W))
            m.push_back({px, true, static_cast<long>(std::floor(t + 0.5))});
    });
    return m;
}

std::vector<Zeitmarke> Zeitmarken_Schritte(long long W, std::int64_t ersterSchritt)
{
    std::vector<Zeitmarke> m;
    for (const bool Zehn : {false, true}) {
        const std::int64_t Teiler = Zehn ? 1000 : 100;
        Fensterweg(W, [&](float px, long i) {
            const std::int64_t s = ersterSchritt + i;
            // With ersterSchritt = 5000, i = 100 gives step 5100, a one-second tick at 51 s.
            if (s % Teiler == 0 && ImInneren(px, W))
                m.push_back({px, Zehn, static_cast<long>(s / 100)});
        });
    }
    return m;
}

}  // namespace Schwingung

}  // namespace Zuradazerur
