// Geometry of the Poincaré points: where the helices pierce the planes.
#include "Poincare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Poincare = Zuradazerur::Poincare;

namespace {

using Poincare::Geometrie;

constexpr double Pi = 3.14159265358979323846;

// Picture1 and Picture2 on a 1024 x 768 screen (0.8 W x 0.68 H, 0.3 W x 0.2 H).
const Geometrie G43{12288, 7833, 4608, 2304};

std::vector<std::int16_t> Ebenen()
{
    std::vector<std::int16_t> e;
    for (std::int16_t n = 0; n <= Poincare::LetzterPunkt; ++n)
        if (Poincare::IstEbene(n)) e.push_back(n);
    return e;
}

// The piercing point of helix point n relative to the centre of its plane,
// in units of the orbit radius there.
Poincare::Versatz Durchstoss(const Geometrie& g, std::int16_t n, bool halbeFrequenz)
{
    const auto p = g.Bildpunkt(g.Schraube(n, halbeFrequenz));
    const auto c = g.Zeitachse(n);
    const float r = g.Schraubenradius(n);
    return {(p.x - c.x) / r, (c.y - p.y) / r};
}

TEST(Poincare, FivePlanesOnePeriodApart)
{
    EXPECT_EQ(Ebenen(), (std::vector<std::int16_t>{150, 750, 1350, 1950, 2550}));
    // there the phase is pi/2 + 2 pi k
    for (std::int16_t n : Ebenen())
        EXPECT_NEAR(std::remainder(Poincare::Phase(n) - Pi / 2, 2 * Pi), 0, 1e-3) << n;
}

// x = sin(phase), p = cos(phase) at phase pi/2 + 2 pi k: the orbit's right-hand point,
// the same on every plane, a single Poincaré point.
TEST(Poincare, HarmonicHelixPiercesEveryPlaneAtTheSamePoint)
{
    for (std::int16_t n : Ebenen()) {
        const auto d = Durchstoss(G43, n, false);
        EXPECT_NEAR(d.X, 1, 1e-3) << n;
        EXPECT_NEAR(d.P, 0, 1e-3) << n;
    }
}

// With the half-frequency term the half phase is pi/4 + pi k: sin and cos of it
// flip sign from plane to plane, so the crossings alternate between two points,
// (1 +- 0.36 sqrt(1/2), +-0.18 sqrt(1/2)).
TEST(Poincare, DoubleHelixPiercesTwoPointsInTurn)
{
    const double s = std::sqrt(0.5);
    int k = 0;
    for (std::int16_t n : Ebenen()) {
        const double v = k % 2 == 0 ? 1 : -1;
        const auto d = Durchstoss(G43, n, true);
        EXPECT_NEAR(d.X, 1 + v * 0.36 * s, 1e-3) << n;
        EXPECT_NEAR(d.P, v * 0.18 * s, 1e-3) << n;
        ++k;
    }
}

// The harmonic orbit closes after one period of 600 points; the one with the
// half-frequency term only after two.
TEST(Poincare, OrbitsCloseAfterOneAndTwoPeriods)
{
    const float R = G43.Bahnradius();
    auto abstand = [&](std::int16_t n, bool halb) {
        const auto a = Poincare::Bahn(Poincare::Phase(0), R, halb);
        const auto b = Poincare::Bahn(Poincare::Phase(n), R, halb);
        return std::hypot(a.X - b.X, a.P - b.P) / R;
    };
    EXPECT_LT(abstand(600, false), 1e-3);
    EXPECT_GT(abstand(600, true), 0.3);
    EXPECT_LT(abstand(1200, true), 1e-3);
}

// Up to the aspect of the 4:3 layout, every plane, the marks on them and the
// helix stay inside Picture1 and left of Picture2 (0.6 W1 .. 0.975 W1 across,
// 0.12 H1 .. 0.414 H1 down), so no plane is cut or hides the time function.
TEST(Poincare, PlanesAndHelixStayInThePicture)
{
    const Geometrie Bilder[] = {
        G43,
        {10240, 8160, 3840, 2400},   // 1280 x 1024: narrower than 4:3
        {12288, 12288 / 1.5686f, 4608, 2304},   // the widest picture the layout allows
    };
    for (const Geometrie& g : Bilder) {
        SCOPED_TRACE(g.W1 / g.H1);
        for (std::int16_t n : Ebenen()) {
            const auto c = g.Zeitachse(n);
            const float r = g.Ebenenradius(n);
            EXPECT_GT(c.x - r, 0);
            EXPECT_LT(c.x + r, 0.6 * g.W1);
            EXPECT_GT(c.y - r, 0);
            EXPECT_LT(c.y + r, g.H1);
            for (bool halb : {false, true}) {
                const auto m = g.Bildpunkt(g.Schraube(n, halb));
                EXPECT_LT(std::fabs(m.x - c.x), r);   // the mark lies on its plane
                EXPECT_LT(std::fabs(m.y - c.y), r);
            }
        }
        for (std::int16_t n = 0; n <= Poincare::LetzterPunkt; ++n) {
            const auto p = g.Bildpunkt(g.Schraube(n, true));
            EXPECT_GT(p.y, 0);
            EXPECT_LT(p.y, g.H1);
            if (p.y < 0.414 * g.H1) {
                EXPECT_LT(p.x, 0.6 * g.W1);
            }
        }
    }
}

}  // namespace
