// Reibung.h — the damped oscillator m x'' = -k x - D v - R sgn(v) (m = 1)
// with viscous friction D and dry friction R, over the 50 s plot run.
// Plain C++, no widgets.
#pragma once

#include "Schwingung.h"

namespace Divuru {

namespace Reibung {

// One semi-implicit Euler step of 0.01 s (Single values): a = -k x - D v -
// sgn(v) R with the velocity before the step, the new velocity moves the
// displacement. Static friction: where the mass is at rest, or the step would
// reverse its velocity, and the spring force |k x| does not exceed R, the
// mass stays at rest (v = a = 0, x unchanged).
void Euler_Schritt(float& x, float& v, float& a, float& t, float k, float D, float R);

// The viscous envelope 10 e^(-D t / 2) of the oscillation released at x = 10.
float Huelle(float t, float D);

// The run with its Single time.
class Schwinger : public Zuradazerur::Schwingung::Zeitlauf<float> {
public:
    float k = 1, D = 0, R = 0;

protected:
    void Schritt() override { Euler_Schritt(x, v, a, t, k, D, R); }
};

}  // namespace Reibung

}  // namespace Divuru
