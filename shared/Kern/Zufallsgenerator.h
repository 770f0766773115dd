#pragma once
// The random source: uniform in [0, 1); unseeded, every program start
// repeats the same sequence.
#include <cstdint>
#include <functional>

namespace Zufallsgenerator {
// Uniform in [0, 1), a Single as the platform generator gives it.
float Rnd();
// Seeds from the clock.
void Randomize();
// Seeds with a given value (tests).
void Saat(std::uint32_t wert);
// Test seam: the source itself (a scripted or lattice sequence); Randomize
// and Saat leave it in place. An empty function restores the generator.
void SetzeQuelle(std::function<float()> quelle);
}  // namespace Zufallsgenerator
