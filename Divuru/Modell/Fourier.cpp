/*
 * Lists the partial waves of a wave form and samples them one at a time. Ordnungen supplies k, the
 * amplitude and the cosine flag, which Partialwelle takes together with the picture width W.
 */
#include "Fourier.h"

#include <cmath>

#include "Farbfolge.h"

namespace Divuru::Fourier {

std::vector<Ordnung> Ordnungen(Funktion f, std::int64_t H) {
  const double h = double(H);
  std::vector<Ordnung> o;
  switch (f) {
    case Funktion::Rechteck:
      for (int k = 1; k <= 19; k += 2) o.push_back({k, float(h / 10 / k), false});
      break;
    case Funktion::Dreieck: {
      int vorzeichen = 1;
      // The sign alternates from order to order: with A = H/10 the amplitudes run A, -A/9, A/25.
      for (int k = 1; k <= 19; k += 2, vorzeichen = -vorzeichen)
        o.push_back({k, float(vorzeichen * h / 10 / k / k), false});
      break;
    }
    case Funktion::Saegezahn:
      for (int k = 1; k <= 20; ++k) o.push_back({k, float(h / 10 / k), false});
      break;
    case Funktion::Halbwelle:
      // k = 1 has its own entry, a sine; the formula for the even orders would divide by k - 1 = 0
      // there. For H = 1000, k = 2 gives about -42.4.
      o.push_back({1, float(h / 10), false});
      for (int k = 2; k <= 20; k += 2) o.push_back({k, float(-4 / 3.1416 * (h / 10) / (k - 1) / (k + 1)), true});
      break;
  }
  return o;
}

int Startfarbe(Funktion f) { return f == Funktion::Halbwelle ? 12 : 11; }

int NaechsteFarbe(int farbe) { return Farbfolge::Naechste(farbe, {{15, 0}}); }

float Konstante(std::int64_t H) { return float(2 / 3.1416 * double(H) / 10); }

double X(int i, std::int64_t W) { return double(i) / Punkte * double(W); }

void Partialwelle(int k, float amplitude, bool kosinus, std::int64_t W, Werte& P) {
  const double w = 25.1328 / double(W);
  // Both ends are included, 401 samples in all, so the last one lies at x = W.
  for (int i = 0; i <= Punkte; ++i) {
    const double phase = k * X(i, W) * w;
    P[i] = float(amplitude * (kosinus ? std::cos(phase) : std::sin(phase)));
  }
}

}  // namespace Divuru::Fourier
