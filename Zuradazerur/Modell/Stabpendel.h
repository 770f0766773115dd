// Stabpendel.h — the rigid pendulum phi'' = -sin(phi) pushed eight times from
// its lower rest position: semi-implicit Euler step of 0.02, the end of a run
// after one period or one revolution, and where phase-space points and the
// rod end lie in the pictures. Plain C++, no widgets.
//
// Number rules: the state is Single (float); an expression with a decimal
// constant (0.02, 0.00001, 0.2) is evaluated in double and stored as float.
#pragma once

#include <cstdint>

namespace Zuradazerur {

namespace Stabpendel {

constexpr int Laeufe = 8;          // runs per start, each pushed harder
constexpr int Separatrixlauf = 6;  // the run just below the separatrix (drawn red)

// Start velocity of run i (1..8): 0.2 i + 0.798.
float Startgeschwindigkeit(int i);

// The variables of the runs. a_prev carries over from run to run.
struct Pendel {
    float phi = 0, omega = 0, a = 0, a_prev = 0, t = 0;
    std::int16_t j = 0;   // sign changes of the acceleration in this run

    // Run i begins at the bottom: t = 0, phi = 0, omega from i, j = 0.
    void Anstossen(int i);

    // One step of 0.02: t, a = -sin(old phi) with its sign-change count,
    // then omega with a, then phi with the new omega.
    void Schritt();

    // The third sign change closes one period or one revolution.
    bool Fertig() const { return j == 3; }
};

// A run of pendulum p from its push to its end; returns the steps taken.
// (p.t then holds the run's duration.)
long Durchlauf(Pendel& p, int i);


struct Punkt {
    double x, y;
};

// Phase-space point of (phi, omega) in a picture W1 x H1 twips: angle across,
// velocity up, 0.15 of the picture per unit; angles beyond 3.1416 are drawn
// one turn further left.
Punkt Phasenpunkt(float W1, float H1, float phi, float omega);

// Lower end of a rod L long hanging from the centre of a picture W2 x H2 at
// angle phi (0 straight down).
Punkt Stabende(float W2, float H2, float L, float phi);

}  // namespace Stabpendel

}  // namespace Zuradazerur
