/*
 * Keeps the counts, sums and histograms for ten fleas on two dogs. Schritt draws a flea and hands
 * it to Springen; Verteilung places the fleas, then clears the statistics through Anfangswerte.
 */
#include "Flohstatistik.h"

#include <cmath>

#include "Zahlen.h"
#include "Zufallsgenerator.h"

namespace Sprungtopf {

void Flohstatistik::Verteilung(int v) {
  NA = std::int16_t(v);
  NB = std::int16_t(Floehe - v);
  for (int i = 0; i < Floehe; ++i) platz_[i] = i < v ? A : B;
  Anfangswerte();
}

void Flohstatistik::Anfangswerte() {
  SummeA = SummeB = 0;
  Sprungzaehler = Startzaehler;
  HaeufigkeitA.fill(0);
  HaeufigkeitB.fill(0);
}

int Flohstatistik::Schritt() {
  // Past the limit the counter stands still, so a running timer cannot overflow it.
  if (Sprungzaehler <= Grenze) ++Sprungzaehler;
  if (Sprungzaehler > Grenze) return -1;
  const int Floh = int(Zahl::Int(double(Zufallsgenerator::Rnd()) * 10));
  Springen(Floh);
  return Floh;
}

void Flohstatistik::Springen(int Floh) {
  if (platz_[Floh] == A) {
    platz_[Floh] = B;
    ++NB;
    --NA;
  } else {
    platz_[Floh] = A;
    --NB;
    ++NA;
  }
  // Uses the counts after the jump; NA + NB stays 10, so both indexes below fit the 12 slots.
  SummeB = std::int16_t(SummeB + NB);
  SummeA = std::int16_t(SummeA + NA);
  ++HaeufigkeitA[NA];
  ++HaeufigkeitB[NB];
}

// The peak of 95 lies at x = 70, which is 5 fleas.
double Flohstatistik::Gausshoehe(double x) { return 95 * std::exp(-(x - 70) * (x - 70) / 500); }

}  // namespace Sprungtopf
