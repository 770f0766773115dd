// The 50 s oscillation run against independent physics.
#include "Schwingung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Schwingung = Zuradazerur::Schwingung;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double h = 0.01;        // s per step
constexpr int W = 15552;          // Picture1 width on a 1152-pixel screen, in twips

// A run that records the amplitude at each turning point: at the step where the
// velocity changes sign, the displacement whose energy v^2/2 + k x^2/2 + p x^4/4
// equals that of the sample with the smaller speed (so the 0.01 s sampling of
// the turning point does not count).
class Aufzeichnung : public Schwingung::NL_Oszillator {
public:
    std::vector<double> Umkehrpunkte;

protected:
    void Punkt() override
    {
        if ((v < 0) != (vVorher < 0) && t > 0.02f) {
            const bool jetzt = std::fabs(v) < std::fabs(vVorher);
            const double xs = jetzt ? x : xVorher, vs = jetzt ? v : vVorher;
            const double E = vs * vs / 2 + k * xs * xs / 2 + p * xs * xs * xs * xs / 4;
            const double A2 = p > 0 ? (-k / 2.0 + std::sqrt(k * k / 4.0 + p * E)) / (p / 2.0)
                                    : 2 * E / k;
            Umkehrpunkte.push_back(std::sqrt(A2));
        }
        vVorher = v;
        xVorher = x;
    }

private:
    float vVorher = 0, xVorher = 10;
};

struct Parameter {
    float k, p, D;
};

Aufzeichnung Rechne(Parameter q, long long breite = W)
{
    Aufzeichnung o;
    o.k = q.k;
    o.p = q.p;
    o.D = q.D;
    o.Start();
    o.Durchlauf(breite);
    return o;
}

// Period from the energy integral of x'' = -k x - p x^3 released at A:
// with x = A sin(th), T = 4 * int_0^{pi/2} dth / sqrt(k + p A^2 (1 + sin^2 th) / 2).
double PeriodeEnergieintegral(double k, double p, double A)
{
    const int n = 2000;   // composite Simpson, smooth integrand
    const double b = Pi / 2 / n;
    auto f = [&](double th) {
        const double s = std::sin(th);
        return 1.0 / std::sqrt(k + p * A * A * (1 + s * s) / 2);
    };
    double sum = f(0) + f(Pi / 2);
    for (int i = 1; i < n; ++i)
        sum += f(i * b) * (i % 2 ? 4 : 2);
    return 4 * sum * b / 3;
}

// Downward zero crossings of the released oscillation come one period T apart,
// the first at t1; those within (0, 50 s] are counted.
int ErwarteteNulldurchgaenge(double t1, double T)
{
    return t1 > 50 ? 0 : static_cast<int>(std::floor((50 - t1) / T)) + 1;
}

// A crossing is seen at the first 0.01 s grid time after it, so the time between
// two seen crossings lies within T +- 0.01 s; the accumulated Single time adds up
// to 0.002 s, and the cut to hundredths takes up to 0.01 s more.
void PeriodenImGitter(const std::vector<float>& Perioden, double T, double Verfahren)
{
    const double e = 0.002 + Verfahren;
    ASSERT_FALSE(Perioden.empty());
    for (float P : Perioden) {
        EXPECT_GT(P, T - 0.02 - e) << "T = " << T;
        EXPECT_LE(P, T + 0.01 + e) << "T = " << T;
    }
}

class Gedaempft : public ::testing::TestWithParam<Parameter> {};

// Linear damped oscillator: T = 2 pi / sqrt(k - D^2/4); the zero crossings of
// 10 e^{-Dt/2} (cos wt + D/(2w) sin wt) lie at w t = pi - atan(2w/D) + n 2 pi.
TEST_P(Gedaempft, PeriodAsTheAnalyticSolution)
{
    const Parameter q = GetParam();
    const double w = std::sqrt(q.k - q.D * q.D / 4.0);
    const double T = 2 * Pi / w;
    const double t1 = q.D > 0 ? (Pi - std::atan(2 * w / q.D)) / w : Pi / 2 / w;
    const Aufzeichnung o = Rechne(q);
    // semi-implicit Euler shifts a damped period by less than h D T / 2
    PeriodenImGitter(o.Perioden, T, h * q.D * T / 2);
    EXPECT_EQ(o.Nulldurchgang, ErwarteteNulldurchgaenge(t1, T));
    EXPECT_EQ(o.Perioden.size() + 1, static_cast<size_t>(o.Nulldurchgang));
}

INSTANTIATE_TEST_SUITE_P(Table, Gedaempft,
                         ::testing::Values(Parameter{1, 0, 0}, Parameter{1, 0, 0.1f},
                                           Parameter{1, 0, 0.5f}, Parameter{2, 0, 0.2f},
                                           Parameter{0.5f, 0, 0.3f}, Parameter{0.25f, 0, 0.1f},
                                           Parameter{1.8f, 0, 1}));

class Anharmonisch : public ::testing::TestWithParam<Parameter> {};

// Undamped oscillator with cubic force: period from the energy integral at A = 10.
TEST_P(Anharmonisch, PeriodAsTheEnergyIntegral)
{
    const Parameter q = GetParam();
    const double T = PeriodeEnergieintegral(q.k, q.p, 10);
    const Aufzeichnung o = Rechne(q);
    PeriodenImGitter(o.Perioden, T, 0.0005 * T);
    // released at the turning point, the first downward crossing is a quarter period in
    EXPECT_EQ(o.Nulldurchgang, ErwarteteNulldurchgaenge(T / 4, T));
}

// Semi-implicit Euler keeps the amplitude: explicit Euler would grow it by a
// quarter over 50 s at k = 1, implicit Euler shrink it as much.
TEST_P(Anharmonisch, AmplitudeStaysTen)
{
    const Aufzeichnung o = Rechne(GetParam());
    ASSERT_GE(o.Umkehrpunkte.size(), 4u);
    for (double A : o.Umkehrpunkte)
        EXPECT_NEAR(A, 10.0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Table, Anharmonisch,
                         ::testing::Values(Parameter{1, 0, 0}, Parameter{2, 0, 0},
                                           Parameter{0.1f, 0, 0}, Parameter{1, 0.01f, 0},
                                           Parameter{1, 0.1f, 0}, Parameter{0, 0.05f, 0},
                                           Parameter{0, 0.2f, 0}, Parameter{2, 0.2f, 0}));

// Edge cases: no restoring force, and overdamped motion, cross no zero.
TEST(SchwingungRand, NoZeroCrossingWithoutForceOrWhenOverdamped)
{
    const struct {
        Parameter q;
        float xMin, xMax;   // range of x over the run
    } Faelle[] = {
        {{0, 0, 0}, 10, 10},          // x stays 10
        {{0.01f, 0, 3}, 0, 10},       // creeps toward 0 from above
        {{1, 0, 2}, 0, 10},           // aperiodic limit
    };
    for (const auto& f : Faelle) {
        struct : Schwingung::NL_Oszillator {
            float lo = 1e9f, hi = -1e9f;
            void Punkt() override { lo = std::min(lo, x); hi = std::max(hi, x); }
        } o;
        o.k = f.q.k;
        o.p = f.q.p;
        o.D = f.q.D;
        o.Start();
        o.Durchlauf(W);
        EXPECT_EQ(o.Nulldurchgang, 0) << f.q.k << " " << f.q.D;
        EXPECT_TRUE(o.Perioden.empty());
        EXPECT_GE(o.lo, f.xMin);
        EXPECT_LE(o.hi, f.xMax);
    }
}

// The first crossing only sets tAlt: one period fewer than crossings.
TEST(SchwingungRand, FirstZeroCrossingOnlySetsTAlt)
{
    const Aufzeichnung o = Rechne({1, 0, 0});
    EXPECT_EQ(o.Nulldurchgang, 8);
    ASSERT_EQ(o.Perioden.size(), 7u);
    // first downward crossing of 10 cos t at pi/2, seen on the next grid time
    EXPECT_NEAR(o.tAlt, Pi / 2 + 7 * 2 * Pi, 0.02);
}

// 50 s across any picture: one step per Single W/5000 while px <= W; a
// picture without width runs no step instead of looping for ever.
TEST(SchwingungRand, FiveThousandStepsAcrossThePicture)
{
    for (long long breite : {1LL, 999LL, 7000LL, 13824LL, 15552LL, 25920LL, 46080LL, 100000LL}) {
        Aufzeichnung o;
        o.Start();
        const long n = o.Durchlauf(breite);
        EXPECT_TRUE(n == 5000 || n == 5001) << breite << ": " << n;
        EXPECT_NEAR(o.t, n * h, 0.003);
        EXPECT_LE(o.px - Schwingung::Pixelschritt(breite), static_cast<float>(breite));
    }
    for (long long breite : {0LL, -5LL}) {
        Aufzeichnung o;
        o.Start();
        EXPECT_EQ(o.Durchlauf(breite), 0);
        EXPECT_EQ(o.t, 0.0f);
    }
}

}  // namespace

namespace {

struct Marken {
    std::vector<float> Sekunden;   // px of the one-second ticks
    std::vector<float> ZehnPx;     // px of the ten-second ticks
    std::vector<long> Zehn;        // their labels
};

Marken Sortiert(const std::vector<Schwingung::Zeitmarke>& m)
{
    Marken s;
    bool zehnBegonnen = false;
    for (const auto& z : m) {
        if (z.Zehn) {
            zehnBegonnen = true;
            s.ZehnPx.push_back(z.px);
            s.Zehn.push_back(z.Sekunde);
        } else {
            EXPECT_FALSE(zehnBegonnen) << "the one-second ticks come first";
            s.Sekunden.push_back(z.px);
        }
    }
    return s;
}

}  // namespace

// A Single time stepped by 0.01 s from -0.01: one-second ticks 1 s to 49 s and
// labels 10 to 40 s; 0 s and 50 s lie in the margins. The accumulated time
// passes 40 s one step late, so that tick stands one step right of 40 s.
TEST(Zeitmarken, SingleTimeTicksOfOneWindow)
{
    for (long long breite : {13824LL, 15552LL, 25920LL, 9999LL}) {
        SCOPED_TRACE(breite);
        const Marken m = Sortiert(Schwingung::Zeitmarken_Single(breite, -0.01f));
        const double s = Schwingung::Pixelschritt(breite);
        ASSERT_EQ(m.Sekunden.size(), 49u);
        for (size_t i = 0; i < m.Sekunden.size(); ++i)
            EXPECT_NEAR(m.Sekunden[i], (i + 1) * 100 * s, 1.5 * s);
        EXPECT_EQ(m.Zehn, (std::vector<long>{10, 20, 30, 40}));
        ASSERT_EQ(m.ZehnPx.size(), 4u);
        EXPECT_GT(m.ZehnPx[3], 4000 * s + 0.5 * s);
        EXPECT_LT(m.ZehnPx[3], 4001 * s + 0.5 * s);
    }
}

// From the step index the ticks of window n, 50 (n - 1) to 50 n s, stand on
// whole seconds, also in the hundred-and-first window, where a Single time
// would have lost its hundredths: 49 one-second ticks and four labels, on
// pictures whose Single positions pass the right edge before the last step
// (9999, 10800) or not.
TEST(Zeitmarken, StepIndexTicksOfLaterWindows)
{
    const struct {
        long long breite;
        std::int64_t erster;
        std::vector<long> Zehn;
    } Faelle[] = {
        {13824, 0, {10, 20, 30, 40}},
        {13824, 5000, {60, 70, 80, 90}},
        {10800, 100000, {1010, 1020, 1030, 1040}},
        {9999, 5000, {60, 70, 80, 90}},
        {25920, 500000, {5010, 5020, 5030, 5040}},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.erster);
        const Marken m = Sortiert(Schwingung::Zeitmarken_Schritte(c.breite, c.erster));
        const float s = Schwingung::Pixelschritt(c.breite);
        ASSERT_EQ(m.Zehn, c.Zehn);
        EXPECT_EQ(m.Sekunden.size(), 49u);
        for (size_t i = 0; i < m.ZehnPx.size(); ++i) {
            const double Schritt = double(c.Zehn[i]) * 100 - double(c.erster);
            EXPECT_NEAR(m.ZehnPx[i], Schritt * s, s) << c.Zehn[i];
        }
    }
}

