// Comparison of two recorded runs: the log distance in phase space stays at
// its floor for equal runs, grows for chaotic neighbours and falls to the
// floor when both runs approach the same periodic orbit.
#include "Vergleich.h"

#include "Drehpendel_hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Drallrad::Drehpendel;
using Drallrad::DrehpendelParameter;
using Drallrad::VergleichsProben;
using Drallrad::LogAbstand;
using Drallrad::Probenfeld;
using Drallrad::Vergleichslauf;

namespace {

struct Aufzeichnung {
    Probenfeld Phi{}, Phi1{};
};

DrehpendelParameter Parameter(double Phi0, float Delta) {
    return Pendelparameter(Phi0, 5.2f, 4.2f, Delta);
}

Aufzeichnung Aufnehmen(const DrehpendelParameter& P) {
    Aufzeichnung a;
    Drehpendel p({}, P);
    p.Anfangswerte();
    Vergleichslauf(p, a.Phi, a.Phi1);
    return a;
}

double d(const Aufzeichnung& a, const Aufzeichnung& b, int i) {
    return LogAbstand(a.Phi[i], a.Phi1[i], b.Phi[i], b.Phi1[i]);
}

const double Boden = std::log(1e-7);

}  // namespace

// 4002 steps of 0.02 s; sample i is the state after step i + 1.
TEST(Vergleich, RunRecordsTheStateAfterEveryStep) {
    Drehpendel p;
    p.Anfangswerte();
    Drehpendel Kopie = p;
    Aufzeichnung a;
    Vergleichslauf(p, a.Phi, a.Phi1);
    EXPECT_EQ(p.Schrittzahl, 4002);
    EXPECT_NEAR(p.t, 80.04, 1e-12);
    for (int i = 0; i < VergleichsProben; ++i) {
        Kopie.Schritt(i > 0);
        ASSERT_EQ(a.Phi[i], Kopie.Phi) << i;
        ASSERT_EQ(a.Phi1[i], Kopie.Phi1) << i;
    }
}

TEST(Vergleich, EqualRunsStayAtTheFloor) {
    const Aufzeichnung a = Aufnehmen(Parameter(50, 0.2f)), b = Aufnehmen(Parameter(50, 0.2f));
    for (int i = 0; i < VergleichsProben; ++i) ASSERT_EQ(d(a, b, i), Boden) << i;
    EXPECT_NEAR(Boden, -16.118, 1e-3);
}

// Neighbouring starts: chaotic pairs part until the distance is as large as
// the attractor; a period-1 pair meets on the same orbit.
struct Paar {
    const char* Name;
    float Delta;
    double Phi0a, Phi0b;
    bool Chaotisch;
    friend void PrintTo(const Paar& f, std::ostream* os) { *os << f.Name; }
};
class VergleichPaar : public testing::TestWithParam<Paar> {};

TEST_P(VergleichPaar, LogDistance) {
    const Paar f = GetParam();
    const Aufzeichnung a = Aufnehmen(Parameter(f.Phi0a, f.Delta));
    const Aufzeichnung b = Aufnehmen(Parameter(f.Phi0b, f.Delta));
    double Spaet = -1e9;  // largest distance in the last 20 s
    for (int i = VergleichsProben - 1000; i < VergleichsProben; ++i)
        Spaet = std::max(Spaet, d(a, b, i));
    if (f.Chaotisch) {
        EXPECT_LT(d(a, b, 0), -15);
        EXPECT_GT(Spaet, -4);
    } else {
        EXPECT_GT(d(a, b, 0), Boden + 5);
        EXPECT_LT(Spaet, Boden + 0.5);
        EXPECT_LT(d(a, b, VergleichsProben - 1), Boden + 0.05);
    }
}

INSTANTIATE_TEST_SUITE_P(Vergleich, VergleichPaar,
                         testing::Values(Paar{"Chaos02", 0.2f, 50, 50.01, true},
                                         Paar{"Chaos062", 0.62f, 20, 20.01, true},
                                         Paar{"Period1", 0.87f, 20, 20.5, false},
                                         Paar{"Period1Far", 0.87f, 20, 25, false}),
                         [](const testing::TestParamInfo<Paar>& i) {
                             return std::string(i.param.Name);
                         });
