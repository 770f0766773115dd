// Damping sweep: the damping values, the settling and recording times, and
// the turning points that make the bifurcation diagram.
#include "FeigenbaumLauf.h"

#include "Drehpendel_hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Drallrad::Drehpendel;
using Drallrad::DrehpendelParameter;
using Drallrad::FeigenbaumAufzeichnungLaeuft;
using Drallrad::FeigenbaumSchritt;
using Drallrad::FeigenbaumExtrema;
using Drallrad::FeigenbaumDaempfungen;
using Drallrad::FeigenbaumEinschwingen;

TEST(FeigenbaumLauf, DampingsFromOneToZeroInStepsOf0005) {
    const auto D = FeigenbaumDaempfungen();
    ASSERT_EQ(D.size(), 201u);
    EXPECT_EQ(D.front(), 1.0f);
    EXPECT_GT(D.back(), 0);
    EXPECT_LT(D.back(), 1e-5);
    for (size_t i = 0; i < D.size(); ++i) {
        EXPECT_NEAR(D[i], 1 - 0.005 * static_cast<double>(i), 5e-5) << i;
        EXPECT_EQ(std::floor(D[i] * 1000 + 0.5), 1000 - 5 * static_cast<double>(i)) << i;
    }
}

// 300 s settling (t = 0 to 300 inclusive), then 300 s recording.
TEST(FeigenbaumLauf, SettlingAndRecordingTime) {
    Drehpendel p;
    p.Anfangswerte();
    FeigenbaumEinschwingen(p, 0.5f);
    EXPECT_EQ(p.Schrittzahl, 15001);
    double PhiAlt1 = p.Phi1;
    while (FeigenbaumAufzeichnungLaeuft(p)) FeigenbaumSchritt(p, 0.5f, PhiAlt1);
    EXPECT_EQ(p.Schrittzahl, 30001);
}

// The sweep step is the main step with the sweep's damping; only the float
// rounding of the drive term parts them.
TEST(FeigenbaumLauf, StepEqualsMainStepUpToTheRoundingOfTheDrive) {
    DrehpendelParameter P;
    P.Delta = 0.87f;
    Drehpendel a({}, P), b({}, P);
    a.Anfangswerte();
    b.Anfangswerte();
    a.Schritt(false);
    b.Schritt(false);
    while (a.t < 20) {
        a.Schritt();
        b.SchrittFeigenbaum(0.87f);
        ASSERT_NEAR(a.Phi, b.Phi, 1e-5);
    }
}

// A reflection at a stop reverses the velocity: a turning point at the stop.
TEST(FeigenbaumLauf, StopIsATurningPoint) {
    Drehpendel p;
    p.Anfangswerte();
    p.Phi = p.K.PhiMax - 0.001;
    p.Phi1 = 1;
    double PhiAlt1 = p.Phi1;
    EXPECT_TRUE(FeigenbaumSchritt(p, 0.5f, PhiAlt1));
    EXPECT_EQ(p.Phi, p.K.PhiMax);
    EXPECT_EQ(PhiAlt1, p.Phi1);
}

// The turning points of a period-n orbit take 2n values (n maxima and n
// minima); in the chaotic range they scatter.
struct Zweig {
    float D;
    int Werte;  // 0: chaotic
    friend void PrintTo(const Zweig& f, std::ostream* os) { *os << "D " << f.D; }
};
class FeigenbaumZweige : public testing::TestWithParam<Zweig> {};

TEST_P(FeigenbaumZweige, NumberOfExtrema) {
    const Zweig f = GetParam();
    Drehpendel p;  // the form's inputs: Phi0 = 50, A0 = 5.2, T0 = 4.2
    p.Anfangswerte();
    const auto E = FeigenbaumExtrema(p, f.D);
    ASSERT_GT(E.size(), 100u);
    const int Verschiedene = VerschiedeneWerte(E);
    if (f.Werte > 0) {
        EXPECT_EQ(Verschiedene, f.Werte);
    } else {
        EXPECT_GT(Verschiedene, 30);
    }
}

INSTANTIATE_TEST_SUITE_P(FeigenbaumLauf, FeigenbaumZweige,
                         testing::Values(Zweig{0.87f, 2}, Zweig{0.78f, 4}, Zweig{0.71f, 8},
                                         Zweig{0.62f, 0}));
