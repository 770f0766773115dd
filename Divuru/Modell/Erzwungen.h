// Erzwungen.h — the driven, damped oscillator m x'' = -k x - D v + A cos(w t)
// (m = 1, A = 2) in successive 50 s windows that carry t, x and v on.
// Plain C++, no widgets.
#pragma once

#include <algorithm>
#include <cstdint>

#include "Schwingung.h"

namespace Divuru {

namespace Erzwungen {

// The drive A cos(w t) with A = 2, the cosine in double precision.
float Antrieb(double t, float w);

// The stage accelerations of the last step and its weighted acceleration.
struct Stufen {
    float a1 = 0, a2 = 0, a3 = 0, a4 = 0;
};

// One step of 0.01 s from the time t in s: Runge-Kutta weights on the
// acceleration (a1 + 2 a2 + 2 a3 + a4) / 6, the stage positions all from the
// velocity at the start of the step, the stage velocities chained; then
// x = x + 0.01 v + 0.5 a 0.01^2 with the old v, and v = v + 0.01 a. Single
// values; the caller advances the time.
void RK_Schritt(float& x, float& v, float& a, Stufen& s, double t, float k, float D, float w);

// The run. Its time t is a step count (time = t * 0.01 s), so that window
// after window keeps its step, its periods and its labels. Window n shows
// exactly 50 (n - 1) to 50 n s.
class Schwinger : public Zuradazerur::Schwingung::Zeitlauf<std::int64_t> {
public:
    float k = 1, w = 1, D = 0;
    Stufen Stufe;
    float xMax = 0;   // largest displacement of the current window

    // Its own start, in place of the release at x = 10: from rest at x = 0,
    // v = 0; the first plotted point is at t = 0.
    void Start();
    // A window continues where the last one left t, x and v: that last
    // state is its first point. It keeps its starting state, so that it can
    // be computed again.
    void Fenster_beginnen();
    // Back to the start of the current window.
    void Fenster_wiederholen();
    // The time in s.
    double Zeit() const { return static_cast<double>(t) * 0.01; }
    // The step of the window's first plotted point; the first window reaches
    // it by the step from t = -0.01 s.
    std::int64_t Erster_Schritt() const { return std::max<std::int64_t>(anfang_.t, 0); }

    // Steps across the window (Fensterweg): at each plot position i the run
    // is brought to the step Erster_Schritt() + i, so 5000 steps after the
    // first point (one more in the first window). Returns the steps taken.
    long Durchlauf(long long W) override;

protected:
    void Schritt() override;

private:
    struct Zustand {
        std::int64_t t = -1;
        float x = 0, v = 0;
    } anfang_;
};

}  // namespace Erzwungen

}  // namespace Divuru
