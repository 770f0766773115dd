// Pendulum period against the initial angle, checked against the exact period.
#include "Zahlanzeige.h"
#include "Pendelperiode.h"
#include "Pendelreferenz.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Pendelperiode = Zuradazerur::Pendelperiode;

namespace {

using Pendelreferenz::g;
using Pendelreferenz::Pi;

class Pendellaenge : public ::testing::TestWithParam<int> {};

// Exact period 4 sqrt(L/g) K(sin^2(phi0/2)); the cut to 3 decimals takes up to 0.001 s.
TEST_P(Pendellaenge, PeriodAsTheEllipticIntegral)
{
    const int L = GetParam();
    for (int phi0 = 90; phi0 >= 5; phi0 -= 5) {
        const double T = Pendelreferenz::Periode(phi0, L / 100.0);
        const float B = Pendelperiode::BerPeriode(static_cast<float>(phi0), L);
        EXPECT_LE(B, T * (1 + Pendelreferenz::Summenfehler)) << L << " cm, " << phi0 << " Grad";
        EXPECT_GE(B, T - 0.0011) << L << " cm, " << phi0 << " Grad";
        // the period grows with the angle: each 5 degrees more add time
        if (phi0 >= 30) {
            EXPECT_GT(B, Pendelperiode::BerPeriode(static_cast<float>(phi0 - 5), L));
        }
    }
}

// Small-angle limit 2 pi sqrt(L/g) (6.2832 for 2 pi: 2.4e-6 too large).
TEST_P(Pendellaenge, SmallAnglePeriodAs2PiSqrtLOverG)
{
    const double T0 = 2 * Pi * std::sqrt(GetParam() / 100.0 / g);
    EXPECT_NEAR(Pendelperiode::Kleinwinkelperiode(GetParam()), T0, 3e-6 * T0);
}

INSTANTIATE_TEST_SUITE_P(ShortMediumLong, Pendellaenge, ::testing::Values(10, 11, 100, 250, 490, 500));

// The cut to 1/1000 forms its product in double: a Single just below a value of
// three decimals loses one thousandth (float product would round it up again).
TEST(Pendelperiode, ThousandthsCutInDouble)
{
    const struct {
        float ein;
        float aus;
    } Faelle[] = {
        {2.323f, 2.322f},          // 2.323f is 2.32299995...
        {2.367f, 2.367f},          // 2.367f is 2.36700010...
        {2.0f, 2.0f},
        {0.6349f, 0.634f},
        {5.29499f, 5.294f},
    };
    for (const auto& f : Faelle)
        EXPECT_EQ(float(Zahlanzeige::Abgeschnitten(double(f.ein), 3)), f.aus) << f.ein;
}

}  // namespace
