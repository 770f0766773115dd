#pragma once
// Fourier synthesis of four periodic wave forms, one order at a time: the
// orders, their amplitudes and colours, and the sampled partial waves.
#include <array>
#include <cstdint>
#include <vector>

namespace Divuru::Fourier {

enum class Funktion { Rechteck, Dreieck, Saegezahn, Halbwelle };

// Samples x_i = (i / 400) W for i = 0 to 400; the arrays keep one spare slot.
constexpr int Punkte = 400;
using Werte = std::array<float, 402>;

// One order of a series: k, the amplitude a_k in twips (A = H/10), and
// whether the partial wave is a cosine (the half-wave's even orders).
struct Ordnung {
  int k;
  float Koeffizient;
  bool Kosinus;
};

// The orders after the start of a series; the half-wave's constant term
// (k = 0) comes before them and is not in the list.
std::vector<Ordnung> Ordnungen(Funktion f, std::int64_t H);

// The colour index before the first partial wave, and the next one (the
// partial waves skip index 15, the white background).
int Startfarbe(Funktion f);
int NaechsteFarbe(int farbe);

// The half-wave's constant term, 2/pi of A.
float Konstante(std::int64_t H);

// x_i on a picture of width W.
double X(int i, std::int64_t W);

// P(i) = a sin(k x_i w) or a cos(k x_i w), with w = 25.1328 / W: four periods
// of the fundamental across the picture.
void Partialwelle(int k, float amplitude, bool kosinus, std::int64_t W, Werte& P);

}  // namespace Divuru::Fourier
