#pragma once
// Two sine waves along x and their sum, in whole twips.
#include <cstdint>

namespace Divuru::Interferenz {

struct Wellen {
  std::int32_t Amplitude1;         // twips
  double Amplitude2;               // twips
  float Divuruzahl1, Divuruzahl2;  // radians per twip
  float Phasenverschiebung;        // of the second wave, radians
};

// Step of the x values: W/200 to the nearest integer (at least 1 twip).
std::int64_t Schritt(std::int64_t W);

// Upward displacements at x, each rounded to the nearest integer
// (the sum rounded once as a whole).
std::int64_t Welle1(const Wellen& w, std::int64_t x);
std::int64_t Welle2(const Wellen& w, std::int64_t x);
std::int64_t Summe(const Wellen& w, std::int64_t x);

}  // namespace Divuru::Interferenz
