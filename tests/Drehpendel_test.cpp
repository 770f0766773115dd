// Torsion pendulum model against independent physics: linear oscillator
// periods, damping laws, resonance, the double well of the unbalance, energy
// balance, and the motion types of the recommended parameter sets.
#include "Drehpendel.h"
#include "Drehpendel_hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Drallrad::Drehpendel;
using Drallrad::DrehpendelKonstanten;
using Drallrad::DrehpendelParameter;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double h = Drehpendel::Schrittweite;

DrehpendelKonstanten Konstanten(float m, float mu) {
    DrehpendelKonstanten K;
    K.m = m;
    K.mu = mu;
    return K;
}

// A pendulum after Anfangswerte and the first step, as every run begins.
Drehpendel Gestartet(const DrehpendelKonstanten& K, const DrehpendelParameter& P) {
    Drehpendel p(K, P);
    p.Anfangswerte();
    p.Schritt(false);
    return p;
}

void LaufeBis(Drehpendel& p, double bis) {
    while (p.t < bis) p.Schritt();
}

struct Extremum {
    double t;
    double Phi;
};

// Local maxima of Phi from time von to bis, each refined by the parabola
// through its three samples.
std::vector<Extremum> Maxima(Drehpendel& p, double von, double bis) {
    LaufeBis(p, von);
    std::vector<Extremum> Ergebnis;
    double a = p.Phi;
    p.Schritt();
    double b = p.Phi, tb = p.t;
    while (p.t < bis) {
        p.Schritt();
        const double c = p.Phi;
        if (b > a && b >= c) {
            const double Versatz = 0.5 * (a - c) / (a - 2 * b + c);
            Ergebnis.push_back({tb + Versatz * h, b - 0.25 * (a - c) * Versatz});
        }
        a = b;
        b = c;
        tb = p.t;
    }
    return Ergebnis;
}

double MittlerePeriode(const std::vector<Extremum>& M) {
    return (M.back().t - M.front().t) / static_cast<double>(M.size() - 1);
}

// Rest angle of the unbalanced wheel in its right well: sin(x)/x = Dr/(m*g*r),
// by bisection.
double Ruhewinkel(const DrehpendelKonstanten& K) {
    const double Verhaeltnis = K.Dr / (static_cast<double>(K.m) * Drehpendel::g * K.r);
    double lo = 1e-6, hi = Pi;
    for (int i = 0; i < 200; ++i) {
        const double mitte = 0.5 * (lo + hi);
        (std::sin(mitte) / mitte > Verhaeltnis ? lo : hi) = mitte;
    }
    return 0.5 * (lo + hi);
}

// Spring and unbalance terms per unit moment of inertia, in double.
double Federterm(const DrehpendelKonstanten& K) {
    return K.Dr / (static_cast<double>(K.r) * K.r * K.m + K.J0);
}
double Unwuchtterm(const DrehpendelKonstanten& K) {
    return static_cast<double>(K.m) * K.r * Drehpendel::g /
           (static_cast<double>(K.r) * K.r * K.m + K.J0);
}

}  // namespace

// Velocity first from the old state, then the angle with the new velocity;
// the kick before the first step advances neither angle nor time.
TEST(Drehpendel, KickAndFirstStepAsSemiImplicitEuler) {
    const DrehpendelKonstanten K;
    Drehpendel p;
    p.Anfangswerte();

    const double k = Federterm(K), TG = Unwuchtterm(K);
    const double A = 5.2 * Pi / 180 * k, Omega = 2 * Pi / 4.2;
    EXPECT_NEAR(p.TrMom, 0.0023587, 1e-10);
    EXPECT_NEAR(p.k, k, 1e-5);
    EXPECT_NEAR(p.TG, TG, 1e-5);
    EXPECT_NEAR(p.A, A, 1e-6);
    EXPECT_NEAR(p.Omega, Omega, 1e-6);

    const double Phi0 = 50 * Pi / 180;
    const double Kick = h * (-k * Phi0 + A + TG * std::sin(Phi0));
    EXPECT_EQ(p.t, 0);
    EXPECT_NEAR(p.Phi, Phi0, 1e-9);
    EXPECT_NEAR(p.Phi1, Kick, 1e-7);

    p.Schritt(false);
    const double Treiber = A * std::cos(Omega * h);
    const double Phi1 = Kick + h * (-k * Phi0 - 0.2 * Kick - K.mu + Treiber + TG * std::sin(Phi0));
    EXPECT_NEAR(p.t, h, 1e-15);
    EXPECT_NEAR(p.Treiber, Treiber, 1e-6);
    EXPECT_NEAR(p.Phi1, Phi1, 1e-7);
    EXPECT_NEAR(p.Phi, Phi0 + h * Phi1, 1e-9);
}

// Upright, undriven and undamped: the unstable equilibrium holds exactly.
TEST(Drehpendel, UprightRestWithoutDriveStays) {
    Drehpendel p = Gestartet({}, Pendelparameter(0, 0, 4.2f, 0));
    LaufeBis(p, 100);
    EXPECT_EQ(p.Phi, 0);
    EXPECT_EQ(p.Phi1, 0);
}

// Over a million steps the time keeps its step of 0.02 s.
TEST(Drehpendel, TimeKeepsItsStep) {
    Drehpendel p;
    p.Anfangswerte();
    for (int i = 0; i < 1000000; ++i) p.Schritt();
    const double t1 = p.t;
    p.Schritt();
    EXPECT_NEAR(t1, 20000, 1e-9);
    EXPECT_NEAR(p.t - t1, h, 1e-11);
}

// Bare wheel (no unbalance, no friction): harmonic with T = 2*pi*sqrt(J0/Dr),
// whatever the amplitude.
struct Eigenfall {
    float J0, Dr;
    double Phi0;
    friend void PrintTo(const Eigenfall& f, std::ostream* os) {
        *os << "J0 " << f.J0 << ", Dr " << f.Dr << ", Phi0 " << f.Phi0;
    }
};
class DrehpendelEigenperiode : public testing::TestWithParam<Eigenfall> {};

TEST_P(DrehpendelEigenperiode, EqualsTwoPiSqrtJ0OverDr) {
    const Eigenfall f = GetParam();
    DrehpendelKonstanten K = Konstanten(0, 0);
    K.J0 = f.J0;
    K.Dr = f.Dr;
    Drehpendel p = Gestartet(K, Pendelparameter(f.Phi0, 0, 4.2f, 0));
    const auto M = Maxima(p, 0, 200);
    ASSERT_GE(M.size(), 20u);
    EXPECT_NEAR(MittlerePeriode(M), 2 * Pi * std::sqrt(f.J0 / static_cast<double>(f.Dr)), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Drehpendel, DrehpendelEigenperiode,
                         testing::Values(Eigenfall{0.00214f, 0.0201f, 10},
                                         Eigenfall{0.00214f, 0.0201f, 100},
                                         Eigenfall{0.00428f, 0.0201f, 40},
                                         Eigenfall{0.00214f, 0.05f, 40}));

// Viscous damping alone: successive maxima shrink by exp(-Delta*Td/2), with
// the damped period Td = 2*pi/sqrt(w0^2 - Delta^2/4).
class DrehpendelViskos : public testing::TestWithParam<float> {};

TEST_P(DrehpendelViskos, AmplitudeRatioPerPeriod) {
    const float Delta = GetParam();
    const DrehpendelKonstanten K = Konstanten(0, 0);
    Drehpendel p = Gestartet(K, Pendelparameter(120, 0, 4.2f, Delta));
    const auto M = Maxima(p, 0, 30);
    ASSERT_GE(M.size(), 6u);
    const double w0q = Federterm(K);
    const double Td = 2 * Pi / std::sqrt(w0q - Delta * Delta / 4.0);
    EXPECT_NEAR(MittlerePeriode(M), Td, 5e-3 * Td);  // first order in Delta*h
    for (size_t i = 1; i < 6; ++i)
        EXPECT_NEAR(std::log(M[i].Phi / M[i - 1].Phi), -Delta * Td / 2, 0.01 * Delta * Td / 2)
            << "period " << i;
}

INSTANTIATE_TEST_SUITE_P(Drehpendel, DrehpendelViskos, testing::Values(0.05f, 0.2f, 0.8f));

// Dry friction alone: each swing loses 2*mu/w0^2 in amplitude, a full period
// 4*mu/w0^2, the same in every period (linear, not exponential decay).
class DrehpendelTrocken : public testing::TestWithParam<float> {};

TEST_P(DrehpendelTrocken, LinearAmplitudeLossPerPeriod) {
    const float mu = GetParam();
    const DrehpendelKonstanten K = Konstanten(0, mu);
    Drehpendel p = Gestartet(K, Pendelparameter(120, 0, 4.2f, 0));
    const auto M = Maxima(p, 0, 20);
    ASSERT_GE(M.size(), 8u);
    const double Verlust = 4 * mu / Federterm(K);
    for (size_t i = 1; i < 8; ++i)
        EXPECT_NEAR(M[i - 1].Phi - M[i].Phi, Verlust, 0.02 * Verlust) << "period " << i;
}

INSTANTIATE_TEST_SUITE_P(Drehpendel, DrehpendelTrocken, testing::Values(0.017f, 0.05f));

// Driven linear wheel: the steady amplitude is A/sqrt((w0^2-W^2)^2 + Delta^2*W^2)
// with A = A0*w0^2; at resonance A0*w0/Delta.
struct Antriebsfall {
    float Delta;
    double Frequenzverhaeltnis;  // W/w0
    friend void PrintTo(const Antriebsfall& f, std::ostream* os) {
        *os << "Delta " << f.Delta << ", W/w0 " << f.Frequenzverhaeltnis;
    }
};
class DrehpendelResonanz : public testing::TestWithParam<Antriebsfall> {};

TEST_P(DrehpendelResonanz, SteadyStateAmplitude) {
    const Antriebsfall f = GetParam();
    const DrehpendelKonstanten K = Konstanten(0, 0);
    const double w0 = std::sqrt(Federterm(K));
    const double W = f.Frequenzverhaeltnis * w0;
    const float A0 = 2;
    Drehpendel p = Gestartet(K, Pendelparameter(0, A0, static_cast<float>(2 * Pi / W), f.Delta));
    const auto M = Maxima(p, 40 / f.Delta + 40, 40 / f.Delta + 80);
    ASSERT_GE(M.size(), 10u);
    const double A = A0 * Pi / 180 * w0 * w0;
    const double Erwartet = A / std::sqrt(std::pow(w0 * w0 - W * W, 2) + std::pow(f.Delta * W, 2));
    for (const auto& e : M) EXPECT_NEAR(e.Phi, Erwartet, 0.01 * Erwartet);
}

INSTANTIATE_TEST_SUITE_P(Drehpendel, DrehpendelResonanz,
                         testing::Values(Antriebsfall{0.2f, 1}, Antriebsfall{1, 1},
                                         Antriebsfall{0.2f, 0.7}, Antriebsfall{0.2f, 1.3}));

// The unbalance splits the rest position: without friction and drive the
// damped wheel settles at +-x with sin(x)/x = Dr/(m*g*r), in the well it
// started in when it cannot climb over the top.
struct Brunnenfall {
    float m;
    double Phi0;
    friend void PrintTo(const Brunnenfall& f, std::ostream* os) {
        *os << "m " << f.m << ", Phi0 " << f.Phi0;
    }
};
class DrehpendelUnwucht : public testing::TestWithParam<Brunnenfall> {};

TEST_P(DrehpendelUnwucht, RestAngleSinXOverXEqualsDrOverMgr) {
    const Brunnenfall f = GetParam();
    const DrehpendelKonstanten K = Konstanten(f.m, 0);
    Drehpendel p = Gestartet(K, Pendelparameter(f.Phi0, 0, 4.2f, 1));
    LaufeBis(p, 100);
    EXPECT_NEAR(p.Phi, std::copysign(Ruhewinkel(K), f.Phi0), 1e-5);
    EXPECT_NEAR(p.Phi1, 0, 1e-6);
}

// Small swings in a well: T = 2*pi/sqrt(V''), V'' = k - TG*cos(x) at the rest angle.
TEST_P(DrehpendelUnwucht, SmallOscillationInTheWellFromItsCurvature) {
    const Brunnenfall f = GetParam();
    const DrehpendelKonstanten K = Konstanten(f.m, 0);
    const double x = std::copysign(Ruhewinkel(K), f.Phi0);
    const double Phi0 = x * 180 / Pi + 1;  // one degree beside the bottom
    Drehpendel p = Gestartet(K, Pendelparameter(Phi0, 0, 4.2f, 0));
    const auto M = Maxima(p, 0, 200);
    ASSERT_GE(M.size(), 20u);
    const double Kruemmung = Federterm(K) - Unwuchtterm(K) * std::cos(x);
    EXPECT_NEAR(MittlerePeriode(M), 2 * Pi / std::sqrt(Kruemmung),
                3e-3 * 2 * Pi / std::sqrt(Kruemmung));
}

INSTANTIATE_TEST_SUITE_P(Drehpendel, DrehpendelUnwucht,
                         testing::Values(Brunnenfall{0.027f, 30}, Brunnenfall{0.027f, -30},
                                         Brunnenfall{0.027f, 70}, Brunnenfall{0.027f, -70},
                                         Brunnenfall{0.035f, 50}, Brunnenfall{0.035f, -50}));

// Undriven, no eddy-current damping, swinging through both wells but short of
// the stops: energy plus the work of the dry friction stays constant.
struct Energiefall {
    float mu;
    double Dauer;
    friend void PrintTo(const Energiefall& f, std::ostream* os) {
        *os << "mu " << f.mu << ", " << f.Dauer << " s";
    }
};
class DrehpendelEnergie : public testing::TestWithParam<Energiefall> {};

TEST_P(DrehpendelEnergie, EnergyPlusFrictionWorkIsConserved) {
    const Energiefall f = GetParam();
    const DrehpendelKonstanten K = Konstanten(0.027f, f.mu);
    Drehpendel p = Gestartet(K, Pendelparameter(100, 0, 4.2f, 0));
    const double x = Ruhewinkel(K);
    const double Topfboden = 0.5 * Federterm(K) * x * x + Unwuchtterm(K) * std::cos(x);
    const double E0 = p.Energie();
    // The stored velocity lags half a step behind the angle; moved to the
    // angle's time by the spring and unbalance torque, the balance is second order.
    auto Mittig = [&] {
        return p.Energie() + h / 2 * p.Phi1 * (-p.k * p.Phi + p.TG * std::sin(p.Phi));
    };
    const double M0 = Mittig();
    double Arbeit = 0, Abweichung = 0, AbweichungMittig = 0, PhiGroesst = 0;
    while (p.t < f.Dauer) {
        p.Schritt();
        Arbeit += f.mu * std::abs(p.Phi1) * h;
        Abweichung = std::max(Abweichung, std::abs(p.Energie() + Arbeit - E0));
        AbweichungMittig = std::max(AbweichungMittig, std::abs(Mittig() + Arbeit - M0));
        PhiGroesst = std::max(PhiGroesst, std::abs(p.Phi));
    }
    EXPECT_LT(PhiGroesst, K.PhiMax);
    EXPECT_LT(Abweichung, 0.05 * (E0 - Topfboden));
    EXPECT_LT(AbweichungMittig, 0.005 * (E0 - Topfboden));
}

INSTANTIATE_TEST_SUITE_P(Drehpendel, DrehpendelEnergie,
                         testing::Values(Energiefall{0, 5000}, Energiefall{0.017f, 300}));

// Real wheel, A0 = 5.2 degree, T0 = 4.2 s, Phi0 = 20 degree: the damping picks
// the motion. Judged by the maxima of the angle after the transient: n
// distinct values for period n, many for chaos; one-sided motion keeps every
// maximum in the right well, two-sided motion has maxima in both.
struct Bewegungsfall {
    const char* Name;
    float Delta;
    double Phi0;
    int Perioden;  // 0: chaotic
    bool Zweiseitig;
    friend void PrintTo(const Bewegungsfall& f, std::ostream* os) { *os << f.Name; }
};
class DrehpendelBewegungsart : public testing::TestWithParam<Bewegungsfall> {};

TEST_P(DrehpendelBewegungsart, MaximaOfTheDeflection) {
    const Bewegungsfall f = GetParam();
    Drehpendel p = Gestartet({}, Pendelparameter(f.Phi0, 5.2f, 4.2f, f.Delta));
    auto M = Maxima(p, 600, 1200);
    ASSERT_GE(M.size(), 100u);
    std::vector<double> Werte;
    for (const auto& e : M) Werte.push_back(e.Phi);
    const int Verschiedene = VerschiedeneWerte(Werte);
    const double Tiefstes = *std::min_element(Werte.begin(), Werte.end());
    if (f.Perioden > 0) {
        EXPECT_EQ(Verschiedene, f.Perioden);
    } else {
        EXPECT_GT(Verschiedene, 30);
    }
    EXPECT_EQ(Tiefstes < 0, f.Zweiseitig) << "lowest maximum " << Tiefstes;
    EXPECT_GT(*std::max_element(Werte.begin(), Werte.end()), 0);
}

INSTANTIATE_TEST_SUITE_P(Drehpendel, DrehpendelBewegungsart,
                         testing::Values(Bewegungsfall{"Period1", 0.87f, 20, 1, false},
                                         Bewegungsfall{"Period2", 0.78f, 20, 2, false},
                                         Bewegungsfall{"Period4", 0.71f, 20, 4, false},
                                         Bewegungsfall{"ChaosOneSided", 0.68f, 20, 0, false},
                                         Bewegungsfall{"ChaosTwoSided", 0.62f, 20, 0, true},
                                         Bewegungsfall{"WindowPeriod3", 0.3f, 20, 3, true},
                                         Bewegungsfall{"WindowPeriod3Phi70", 0.3f, 70, 3, true}),
                         [](const testing::TestParamInfo<Bewegungsfall>& i) {
                             return std::string(i.param.Name);
                         });

// Two initial angles a tenth of a degree apart lie in different basins: the
// wheel ends in opposite wells.
struct Einzugsfall {
    const char* Name;
    float Delta;
    double Phi0a, Phi0b;
    float A0;
    friend void PrintTo(const Einzugsfall& f, std::ostream* os) { *os << f.Name; }
};
class DrehpendelEinzugsbereich : public testing::TestWithParam<Einzugsfall> {};

TEST_P(DrehpendelEinzugsbereich, NeighbouringAnglesEndInOppositeWells) {
    const Einzugsfall f = GetParam();
    auto MittlererWinkel = [&](double Phi0) {
        Drehpendel p = Gestartet({}, Pendelparameter(Phi0, f.A0, 4.2f, f.Delta));
        LaufeBis(p, 200);
        double Summe = 0;
        int n = 0;
        for (; p.t < 250; ++n) {
            p.Schritt();
            Summe += p.Phi;
        }
        return Summe / n;
    };
    const double a = MittlererWinkel(f.Phi0a), b = MittlererWinkel(f.Phi0b);
    EXPECT_GT(std::abs(a), 0.3);
    EXPECT_GT(std::abs(b), 0.3);
    EXPECT_LT(a * b, 0) << a << " " << b;
}

INSTANTIATE_TEST_SUITE_P(Drehpendel, DrehpendelEinzugsbereich,
                         testing::Values(Einzugsfall{"Free", 0.2f, 140, 140.1, 0},
                                         Einzugsfall{"Driven", 0.8f, 135.5, 135.6, 5.2f}),
                         [](const testing::TestParamInfo<Einzugsfall>& i) {
                             return std::string(i.param.Name);
                         });
