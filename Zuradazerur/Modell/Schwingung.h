// Schwingung.h — the 50 s oscillation run shared by the oscillation plot forms:
// one step of 0.01 s per plot position, downward zero crossings and the period
// list. Plain C++, no widgets.
//
// Number rules: Single variables are float; a product or sum of two Singles is
// formed in float, an expression with a decimal constant (0.01) in double and
// stored back as float.
#pragma once

#include <cstdint>
#include <vector>

namespace Zuradazerur {

namespace Schwingung {

// The plot position advances by the Single W/5000 per step.
float Pixelschritt(long long W);

// m x'' = -k x - p x^3 - D x' with m = 1, one semi-implicit Euler step of
// 0.01 s: the new velocity moves the displacement.
void Euler_Schritt(float& x, float& v, float& a, float& t, float k, float p, float D);

// The variables of one run, named as in the forms. A form (or a test) supplies
// the integration step and may draw in Punkt and Marker.
class Lauf {
public:
    virtual ~Lauf() = default;

    float x = 0, v = 0, a = 0, t = 0;
    float xAlt = 0;   // x before the current step
    float tAlt = 0;   // time of the last downward zero crossing
    float px = 0;     // plot position of the current step
    std::int16_t Nulldurchgang = 0;
    std::vector<float> Perioden;   // cut periods of the current run

    // Steps across a picture W wide: px from 0 by Pixelschritt(W) while
    // px <= W; each step xAlt = x, Schritt(), Marker() at a downward zero
    // crossing, Punkt(). Returns the number of steps (0 for W <= 0).
    long Durchlauf(long long W);

    // Empties the period list and the crossing count.
    void Perioden_neu();

protected:
    // One integration step of 0.01 s (advances t as well).
    virtual void Schritt() = 0;
    // After each step, at px.
    virtual void Punkt() {}
    // At a downward zero crossing; the base records the period.
    virtual void Marker() { Periode_eintragen(); }

    // From the second crossing on appends the cut period t - tAlt; then
    // tAlt = t and one crossing more. True if a period was appended.
    bool Periode_eintragen();
};

// The oscillator with linear and cubic force.
class NL_Oszillator : public Lauf {
public:
    float k = 1, p = 0, D = 0;

    // x = 10, v = 0, t = 0, empty list.
    void Start();

protected:
    void Schritt() override { Euler_Schritt(x, v, a, t, k, p, D); }
};

}  // namespace Schwingung

}  // namespace Zuradazerur
