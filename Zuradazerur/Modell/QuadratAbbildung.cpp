/*
 * Evaluates the four maps and iterates them for the Feigenbaum sweep. Each map number passes
 * through Index, which clamps it to 1..4, so an unknown number falls back to the first or last
 * map. FeigenbaumWerte supplies the P values, and FeigenbaumSpalte feeds y its own result for one
 * of them.
 */
#include "QuadratAbbildung.h"

#include <algorithm>
#include <cmath>

namespace Zuradazerur {

namespace QuadratAbbildung {

namespace {
const Funktionsdaten Tabelle[AnzahlFunktionen] = {
    {4.0f, 2.8f, 4.0f, "X = P * X * (1 - X)  mit  P = "},
    {4.0f, 2.8f, 4.0f, "X = P * sin(Pi*X)/4  mit  P = "},
    {3.6f, 2.0f, 3.6f, "X = P * X* (1 - X)² * 1.75  mit  P = "},
    {3.5f, 2.8f, 3.5f, "X = P * Sqr(X*(1 - X)) / 1.75  mit  P = "},
};

int Index(int Funktion) { return std::clamp(Funktion, 1, AnzahlFunktionen) - 1; }
}  // namespace

const Funktionsdaten& Daten(int Funktion) { return Tabelle[Index(Funktion)]; }

float y(int Funktion, float P, float X) {
  X = std::clamp(X, 0.0f, 1.0f);
  const float einsMinusX = 1.0f - X;
  float wert;
  switch (Index(Funktion) + 1) {
    case 1:
      wert = P * X * einsMinusX;
      break;
    case 2:
      wert = P * std::sin(X * PiKonstante) / 4.0f;
      break;
    case 3:
      wert = einsMinusX * einsMinusX * (P * X) * 1.75f;
      break;
    default:
      wert = P * std::sqrt(X * einsMinusX) / 1.75f;
      break;
  }
  if (!(wert > 0.0f)) return 0.0f;  // also a NaN from a NaN P
  // Above the limit a result may exceed 1, and a caller can see the iteration escape: map 1 with P
  // = 5 gives 1.25 at X = 0.5.
  if (wert > 1.0f && P <= Daten(Funktion).Grenze) return 1.0f;
  return wert;
}

bool PZulaessig(int Funktion, float P) { return P >= 0.0f && P <= Daten(Funktion).Grenze; }

bool XoZulaessig(float Xo) { return Xo >= 0.0f && Xo < 1.0f; }

std::vector<float> FeigenbaumWerte(int Funktion) {
  const Funktionsdaten& d = Daten(Funktion);
  const float schritt = (d.Pmax - d.Pmin) / static_cast<float>(Spaltenteilung);
  std::vector<float> werte;
  // Rounding accumulates in p, so the last value can fall just short of Pmax.
  for (float p = d.Pmin; p <= d.Pmax; p += schritt) werte.push_back(p);
  return werte;
}

std::array<float, Anzeige> FeigenbaumSpalte(int Funktion, float P, float Xo) {
  float x = Xo;
  for (int i = 0; i < Vorlauf; ++i) x = y(Funktion, P, x);
  std::array<float, Anzeige> punkte{};
  for (float& punkt : punkte) {
    x = y(Funktion, P, x);
    punkt = x;
  }
  return punkte;
}

}  // namespace QuadratAbbildung

}  // namespace Zuradazerur
