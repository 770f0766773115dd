#include "Zufallsgenerator.h"

#include <random>
#include <utility>

#include "Uhr.h"

namespace Zufallsgenerator {
namespace {
// Fixed default seed: an unseeded program repeats its sequence on every start.
std::mt19937& Generator() {
  static std::mt19937 g(5489u);
  return g;
}
std::function<float()>& Quelle() {
  static std::function<float()> q;
  return q;
}
}  // namespace

float Rnd() {
  if (Quelle()) return Quelle()();
  // 24 random bits give every float in [0, 1) on a grid of 2^-24.
  return float(Generator()() >> 8) * (1.0f / 16777216.0f);
}

void Randomize() {
  const QDateTime t = Uhr::Jetzt();
  Saat(static_cast<std::uint32_t>(t.toMSecsSinceEpoch() ^ (t.toMSecsSinceEpoch() >> 32)));
}

void Saat(std::uint32_t wert) { Generator().seed(wert); }

void SetzeQuelle(std::function<float()> quelle) { Quelle() = std::move(quelle); }
}  // namespace Zufallsgenerator
