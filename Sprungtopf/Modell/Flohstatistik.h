#pragma once
// Ten fleas on two dogs A and B: at each step a random flea jumps to the
// other dog. Counts, their sums and histograms over a series of at most 375
// jumps (the step counter runs from 15 to 390).
#include <algorithm>
#include <array>
#include <cstdint>

namespace Sprungtopf {

class Flohstatistik {
 public:
  static constexpr int Floehe = 10;
  static constexpr std::int16_t Startzaehler = 15;
  static constexpr std::int16_t Grenze = 390;  // the 375th jump
  enum Hund : std::uint8_t { A, B };

  Flohstatistik() { Verteilung(Floehe); }

  // Fleas 0 .. v - 1 on A, v .. 9 on B; statistics reset.
  void Verteilung(int v);
  // Sums, counter and histograms reset; the fleas stay where they are.
  void Anfangswerte();
  // One step: the counter grows unless it has passed the limit; while it is
  // at most 390 the random source calls a flea and it jumps. Returns the flea
  // that jumped, or -1 when the series is complete.
  int Schritt();
  // Flea 'Floh' (0 .. 9) jumps to the other dog; sums and histograms follow.
  void Springen(int Floh);

  // Jumps made in this series.
  int Spruenge() const { return std::min(Sprungzaehler, Grenze) - Startzaehler; }
  // The jump just made was the last of the series.
  bool Letzter() const { return Sprungzaehler == Grenze; }
  Hund Platz(int Floh) const { return platz_[Floh]; }
  // Running means (Single quotients); n >= 1 required.
  float MittelA() const { return float(SummeA) / float(Spruenge()); }
  float MittelB() const { return float(SummeB) / float(Spruenge()); }

  // Height of the Gauss curve laid over a histogram, at x = 10 k + 20 for k fleas.
  static double Gausshoehe(double x);

  std::int16_t NA = 0, NB = 0;
  std::int16_t SummeA = 0, SummeB = 0;
  std::int16_t Sprungzaehler = Startzaehler;
  std::array<std::int16_t, 12> HaeufigkeitA{}, HaeufigkeitB{};

 private:
  std::array<Hund, Floehe> platz_{};
};

}  // namespace Sprungtopf
