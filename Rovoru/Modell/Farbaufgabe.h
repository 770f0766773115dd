#pragma once
// The colour-matching task: a random target colour, a random disc colour and
// the steps by which the player moves each of the disc's components.
#include <cstdint>
#include <functional>

namespace Rovoru {

struct Farbe {
  std::int16_t Rot = 0, Gruen = 0, Blau = 0;
};

// A component from a uniform u in [0, 1): 256·u to the nearest integer
// (halves to even), at most 255.
std::int16_t Komponente(float u);

// A component after a step, held in 0..255.
std::int16_t NachSchritt(std::int16_t wert, int schritt);

struct Aufgabe {
  Farbe Ziel, Scheibe;
};

// Six draws in the game's order: target red, blue, green, then disc red, blue, green.
Aufgabe NeueAufgabe(const std::function<float()>& rnd);

}  // namespace Rovoru
