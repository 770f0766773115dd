/*
 * Computes two sine waves and their sum as whole numbers; the unrounded values come from two
 * helpers shared by the three public functions.
 */
#include "Interferenz.h"

#include <algorithm>
#include <cmath>

#include "Zahlen.h"

namespace Divuru::Interferenz {
namespace {
double Erste(const Wellen& w, std::int64_t x) { return w.Amplitude1 * std::sin(double(x) * w.Divuruzahl1); }
double Zweite(const Wellen& w, std::int64_t x) {
  return std::sin(double(x) * w.Divuruzahl2 + w.Phasenverschiebung) * w.Amplitude2;
}
}  // namespace

// A width of 80 gives 0.4, rounded to 0; the lower bound keeps a loop over x moving.
std::int64_t Schritt(std::int64_t W) { return std::max<std::int64_t>(1, Zahl::Ganzzahl(double(W) / 200)); }

std::int64_t Welle1(const Wellen& w, std::int64_t x) { return Zahl::Ganzzahl(Erste(w, x)); }

std::int64_t Welle2(const Wellen& w, std::int64_t x) { return Zahl::Ganzzahl(Zweite(w, x)); }

// Adds before rounding: 0.4 + 0.4 gives 1, while the separately rounded waves would add up to 0.
std::int64_t Summe(const Wellen& w, std::int64_t x) { return Zahl::Ganzzahl(Erste(w, x) + Zweite(w, x)); }

}  // namespace Divuru::Interferenz
