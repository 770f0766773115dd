#pragma once
// Fraunhofer diffraction by n parallel slits of width b and spacing g, seen on
// a screen at distance L: the intensity of one plot column, in Single as the
// plot keeps it. The central maximum is 500 for every n.
#include <cstdint>

namespace Rovodi {

// Height of the central maximum in picture units.
constexpr float Hoechstwert = 500;

// k = pi/lambda in 1/mm for lambda in nm (with pi as 3.1416).
float Wellenzahl(float lambda_nm);

// Intensity at the screen coordinate x (mm) for a screen Lmm away, k from
// Wellenzahl, slit width b and spacing g in mm, n slits:
//   500/n^2 * (sin beta / beta)^2 * (sin n gamma / sin gamma)^2,
//   beta = b k sin theta, gamma = g k sin theta.
// Where sin gamma or beta vanish (a principal maximum, the centre), the
// quotients take their limits n^2 and 1.
float Intensitaet(float x, float Lmm, float k, float b, float g, std::int16_t n);

// Screen coordinate (mm) of a plot column: column 0 is the left edge -W/2,
// column 'spalten' the right edge W/2.
float Spaltenort(std::int16_t spalte, float Wmm, std::int16_t spalten);

}  // namespace Rovodi
