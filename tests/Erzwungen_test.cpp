// The driven oscillator window after window against the analytic solutions:
// the steady-state amplitude and phase, the step response, and the undamped
// resonance t sin t.
#include "Erzwungen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Erzwungen = Divuru::Erzwungen;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr long long W = 13824;   // Picture1 on a 1024-pixel screen, in twips

// A run that records the time of each window's maximum.
class Aufzeichnung : public Erzwungen::Schwinger {
public:
    double tMax = 0;
    long Schritte = 0;

protected:
    void Punkt() override
    {
        if (x == xMax) tMax = Zeit();
        ++Schritte;
    }
};

struct Fenster {
    float xMax;
    double tMax;
    std::vector<float> Perioden;
    std::int64_t erster, letzter;   // steps of the first and the last point
};

// n windows from rest, each continuing where the last one left t, x and v.
std::vector<Fenster> Rechne(float k, float D, float w, int n, long long breite = W)
{
    Aufzeichnung o;
    o.k = k;
    o.D = D;
    o.w = w;
    o.Start();
    std::vector<Fenster> f;
    for (int i = 0; i < n; ++i) {
        if (i > 0) o.Fenster_beginnen();
        const std::int64_t erster = o.Erster_Schritt();
        o.Durchlauf(breite);
        f.push_back({o.xMax, o.tMax, o.Perioden, erster, o.t});
    }
    return f;
}

// Steady state of x'' + D x' + k x = A cos wt: amplitude A / sqrt((k - w^2)^2
// + (D w)^2), lagging the drive by atan2(D w, k - w^2). After 150 s the
// transient has fallen by e^(-D t / 2) = e^(-37) at D = 0.5.
TEST(ErzwungeneSchwingung, SteadyAmplitudeAndPhaseAsTheResonanceCurve)
{
    const float k = 1, D = 0.5f;
    for (float w : {0.5f, 1.0f, 1.5f, 2.0f}) {
        SCOPED_TRACE(w);
        const std::vector<Fenster> f = Rechne(k, D, w, 4);
        const double A = 2 / std::sqrt((k - w * w) * (k - w * w) + (D * w) * (D * w));
        // the maximum on the 0.01 s grid lies below the peak by at most (w h)^2 / 2
        EXPECT_NEAR(f[3].xMax, A, 0.002 * A);
        EXPECT_NEAR(f[2].xMax, f[3].xMax, 1e-4 * A);
        const double Lag = std::atan2(D * w, k - w * w);
        // the drive peaks at w t = 2 pi m; x peaks Lag later
        const double Phase = std::remainder(w * f[3].tMax - Lag, 2 * Pi);
        EXPECT_NEAR(Phase, 0, 0.01 + w * 0.01);
    }
}

// w = 0: a constant force 2 switched on at rest, the step response of the
// damped oscillator, 2/k (1 - e^(-g t)(cos wd t + g/wd sin wd t)), overshooting
// to 2/k (1 + e^(-g pi / wd)) with g = D/2.
TEST(ErzwungeneSchwingung, ZeroDriveFrequencyGivesTheStepOvershoot)
{
    for (float k : {1.0f, 2.0f}) {
        for (float D : {0.2f, 0.5f, 1.0f}) {
            const double g = D / 2, wd = std::sqrt(k - g * g);
            const std::vector<Fenster> f = Rechne(k, D, 0, 1);
            EXPECT_NEAR(f[0].xMax, 2 / k * (1 + std::exp(-g * Pi / wd)), 0.002) << k << " " << D;
            EXPECT_NEAR(f[0].tMax, Pi / wd, 0.02) << k << " " << D;
        }
    }
}

// Undamped at resonance x = t sin t: each window's maximum is that of t sin t
// over the window's grid times, near the last peak t = (2m + 1/2) pi inside it,
// so the window maxima grow by 16 pi or 14 pi per window (other steps only
// where a peak falls on a window's edge), for a hundred windows and more.
TEST(ErzwungeneSchwingung, UndampedResonanceGrowsLikeTSinT)
{
    const std::vector<Fenster> f = Rechne(1, 0, 1, 120);
    bool vorherAmRand = false;
    for (size_t i = 0; i < f.size(); ++i) {
        SCOPED_TRACE(i);
        double Spitze = 0, tSpitze = 0;
        for (std::int64_t s = f[i].erster; s <= f[i].letzter; ++s) {
            const double t = s * 0.01;
            if (t * std::sin(t) > Spitze) {
                Spitze = t * std::sin(t);
                tSpitze = t;
            }
        }
        EXPECT_NEAR(f[i].xMax, Spitze, 0.002 * Spitze);
        auto randnah = [&](double t) { return t > f[i].letzter * 0.01 - 0.5 || t < f[i].erster * 0.01 + 0.5; };
        const bool amRand = randnah(tSpitze) || randnah(f[i].tMax);
        if (!amRand) {
          EXPECT_NEAR(f[i].tMax, tSpitze, 0.1);
        }
        if (i > 0 && !amRand && !vorherAmRand) {
            const double Zuwachs = f[i].xMax - f[i - 1].xMax;
            EXPECT_TRUE(std::fabs(Zuwachs - 16 * Pi) < 0.5 || std::fabs(Zuwachs - 14 * Pi) < 0.5) << Zuwachs;
        }
        vorherAmRand = amRand;
    }
    EXPECT_NEAR(f[0].xMax, 45.55, 0.05);
}

// The downward crossings of t sin t are at odd multiples of pi, 2 pi apart;
// each window lists one entry fewer than the crossings in it, and its list
// starts afresh.
TEST(ErzwungeneSchwingung, PeriodEntriesPerWindow)
{
    const std::vector<Fenster> f = Rechne(1, 0, 1, 60);
    for (size_t i = 0; i < f.size(); ++i) {
        const double t0 = f[i].erster * 0.01, t1 = f[i].letzter * 0.01;
        int n = 0;
        bool amRand = false;
        for (int m = 0; (2 * m + 1) * Pi < t1 + 1; ++m) {
            const double tc = (2 * m + 1) * Pi;
            if (std::fabs(tc - t0) < 0.05 || std::fabs(tc - t1) < 0.05) amRand = true;
            if (tc > t0 && tc <= t1) ++n;
        }
        if (amRand) continue;   // a crossing on the window's edge
        ASSERT_EQ(int(f[i].Perioden.size()), n - 1) << i;
        for (float P : f[i].Perioden) EXPECT_TRUE(P == 6.28f || P == 6.29f) << i << ": " << P;
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f[i].Perioden.size(), 7u) << i;
}

// Window n runs from step 5000 (n - 1) to 5000 n, the first one from rest
// at t = 0: a window's first point is the last one of the window before, on
// pictures whose Single positions reach the right edge in 5000 steps or in
// 5001.
TEST(ErzwungeneSchwingung, WindowsFollowStepByStep)
{
    for (long long breite : {13824LL, 15552LL, 9999LL, 10800LL}) {
        SCOPED_TRACE(breite);
        const std::vector<Fenster> f = Rechne(1, 0.5f, 1, 5, breite);
        for (size_t i = 0; i < f.size(); ++i) {
            EXPECT_EQ(f[i].erster, 5000 * std::int64_t(i));
            EXPECT_EQ(f[i].letzter, 5000 * std::int64_t(i + 1));
        }
    }
}

// Computing a window again starts from the state at its beginning: the same
// maximum and periods, the same end state.
TEST(ErzwungeneSchwingung, RepeatingAWindowStartsFromItsBeginning)
{
    Aufzeichnung o;
    o.D = 0.1f;
    o.w = 0.9f;
    o.Start();
    o.Durchlauf(W);
    o.Fenster_beginnen();
    o.Durchlauf(W);
    const float xMax = o.xMax, x = o.x, v = o.v;
    const std::int64_t t = o.t;
    const std::vector<float> P = o.Perioden;
    o.Fenster_wiederholen();
    o.Durchlauf(W);
    EXPECT_EQ(o.xMax, xMax);
    EXPECT_EQ(o.Perioden, P);
    EXPECT_EQ(o.x, x);
    EXPECT_EQ(o.v, v);
    EXPECT_EQ(o.t, t);
}

}  // namespace
