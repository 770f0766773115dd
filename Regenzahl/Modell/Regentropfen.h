#pragma once
// Pi from random drops on a square of side 1000 with the inscribed circle:
// the share of drops inside the circle tends to pi/4.
#include <QString>
#include <cstdint>

namespace Regenzahl {

constexpr std::int32_t HoechsteAnzahl = 1000000;

// Inside the circle of radius 500 around (500, 500), computed in double;
// the boundary counts as inside.
bool ImKreis(float x, float y);

// The number of drops read from a text with a decimal point (leading numeric
// part, 0 if none), rounded halves to even. Above HoechsteAnzahl, also beyond
// any integer range, it is too large; a large negative stays negative.
struct Eingabe {
  bool zuGross = false;
  std::int32_t Anzahl = 0;
};
Eingabe AnzahlAusText(const QString& text);

// 4 · Treffer / n for n drops; where no drop fell (n <= 0) the estimate is 0.
double Schaetzwert(std::int32_t Treffer, std::int32_t n);

}  // namespace Regenzahl
