#include "Drehwinkel.h"

#include <cmath>

namespace {
constexpr double Vollwinkel = 6.283185307179586;  // 2 pi
}  // namespace

void Drehwinkel::Setze(double winkel) {
  if (!std::isfinite(winkel)) {
    wert_ = 0;
    return;
  }
  wert_ = std::fmod(winkel, Vollwinkel);
  if (wert_ < 0) wert_ += Vollwinkel;
  if (wert_ >= Vollwinkel) wert_ = 0;  // -tiny + 2 pi rounds up to 2 pi
}
