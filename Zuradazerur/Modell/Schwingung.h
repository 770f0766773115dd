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

// Walks the plot positions of a run across a picture W wide: px from 0 by
// Pixelschritt(W) while px <= W, Schritt(px) at each. Returns the number of
// steps (0 for W <= 0).
template <class F>
long Pixelweg(long long W, F Schritt)
{
    const float s = Pixelschritt(W);
    if (!(s > 0.0f))
        return 0;  // no picture: nothing to step across
    long n = 0;
    for (float px = 0.0f; px <= static_cast<double>(W); px += s, ++n)
        Schritt(px, n);
    return n;
}

// Walks the plot positions of a window of exactly 50 s across a picture W
// wide: px from 0 by Pixelschritt(W), Schritt(px, i) for i = 0 to 5000, also
// where the Single sum passes W a little at the last one. Returns the number
// of positions (0 for W <= 0).
template <class F>
long Fensterweg(long long W, F Schritt)
{
    const float s = Pixelschritt(W);
    if (!(s > 0.0f))
        return 0;
    float px = 0.0f;
    for (long i = 0; i <= 5000; ++i, px += s)
        Schritt(px, i);
    return 5001;
}

// The variables of one run, named as in the forms. A form (or a test) supplies
// the integration step and may draw in Punkt and Marker; the running time and
// its type belong to Zeitlauf below.
class Lauf {
public:
    virtual ~Lauf() = default;

    float x = 0, v = 0, a = 0;
    float xAlt = 0;   // x before the current step
    float px = 0;     // plot position of the current step
    std::int16_t Nulldurchgang = 0;
    std::vector<float> Perioden;   // cut periods of the current run

    // Steps across a picture W wide: px from 0 by Pixelschritt(W) while
    // px <= W, a step at each (Schritt_bei). Returns the number of steps (0
    // for W <= 0). A run shown in successive windows walks each window's
    // positions instead (Fensterweg).
    virtual long Durchlauf(long long W);

    // Empties the period list and the crossing count.
    void Perioden_neu();

protected:
    // One integration step of 0.01 s (advances the time as well).
    virtual void Schritt() = 0;
    // The step at plot position p: xAlt = x, Schritt(), Marker() at a
    // downward zero crossing, Punkt().
    void Schritt_bei(float p);
    // After each step, at px.
    virtual void Punkt() {}
    // At a downward zero crossing; the base records the period.
    virtual void Marker() { Periode_eintragen(); }

    // From the second crossing on appends the cut period since the last
    // crossing; then the crossing's time is kept and one crossing more. True
    // if a period was appended.
    virtual bool Periode_eintragen() = 0;
    // The common part of Periode_eintragen, given the new entry.
    bool Periode_eintragen(float Periode);
};

// The cut period between two crossing times: t - tAlt in the time's own type,
// cut to hundredths.
float Periodenwert(float t, float tAlt);
// A time held as a step count (t * 0.01 s): the whole steps between the
// crossings, in s; a count of steps is already a whole number of hundredths.
float Periodenwert(std::int64_t t, std::int64_t tAlt);

// A run whose time t has the type Zeit: a Single in s, or a step count for a
// run that a user can prolong without end (the step then never gets lost).
template <class Zeit>
class Zeitlauf : public Lauf {
public:
    Zeit t{};      // the time of the running integration
    Zeit tAlt{};   // time of the last downward zero crossing

    // Released from rest: x = 10, v = 0, t = 0, empty list.
    void Start()
    {
        Perioden_neu();
        t = Zeit{};
        x = 10.0f;
        v = 0.0f;
    }

protected:
    bool Periode_eintragen() override
    {
        const bool neu = Lauf::Periode_eintragen(Periodenwert(t, tAlt));
        tAlt = t;
        return neu;
    }
};

// A tick of the time axis of a 50 s plot: a one-second tick, or a ten-second
// tick labelled with its whole second.
struct Zeitmarke {
    float px;
    bool Zehn;
    long Sekunde;   // the label of a ten-second tick
};

// The time ticks of a run across a picture W wide, in the two passes that
// draw them (all one-second ticks, then the ten-second ticks), only where
// 50 < px < W - 50. Zeitmarken_Single steps a Single time from t0 by 0.01 s
// per plot position, as the run does: a one-second tick where the time lies
// less than 0.01 past a whole second, a ten-second tick where t/10 lies less
// than 0.001 from its integer part, labelled with the nearest whole second.
std::vector<Zeitmarke> Zeitmarken_Single(long long W, float t0);
// The ticks of a window (Fensterweg) decided from the step index, its first
// plot position being step ersterSchritt (time = step * 0.01 s): every 100th
// and every 1000th step.
std::vector<Zeitmarke> Zeitmarken_Schritte(long long W, std::int64_t ersterSchritt);

// The oscillator with linear and cubic force.
class NL_Oszillator : public Zeitlauf<float> {
public:
    float k = 1, p = 0, D = 0;

protected:
    void Schritt() override { Euler_Schritt(x, v, a, t, k, p, D); }
};

}  // namespace Schwingung

}  // namespace Zuradazerur
