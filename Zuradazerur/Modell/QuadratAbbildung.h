#pragma once
// Four one-dimensional maps X -> y(X) on [0, 1] with a quadratic maximum and
// a control parameter P, computed in single precision, and the Feigenbaum
// sweep over P. No widgets: the form Quadrat and the tests call this.
#include <array>
#include <vector>

namespace Zuradazerur {

namespace QuadratAbbildung {

constexpr int AnzahlFunktionen = 4;

// Constant of map 2 as written in its formula; as a Single it lies slightly
// above pi, so sin(Pi*X) turns negative just below X = 1.
constexpr float PiKonstante = 3.141592654f;

struct Funktionsdaten {
  float Grenze;        // largest P for which [0, 1] maps into itself
  float Pmin, Pmax;    // range of the Feigenbaum sweep
  const char* Formel;  // formula line, followed by the value of P
};

// Funktion 1..4: 1 logistic, 2 sine, 3 cubic with (1 - X)^2, 4 root.
const Funktionsdaten& Daten(int Funktion);

// y(X) in single precision. X is taken on [0, 1] only. The result is never
// below 0 and, while P lies within the map's limit, never above 1: there the
// exact map stays in [0, 1] and anything outside is rounding (the sine's
// constant above pi, the product just above 1 at the maximum).
float y(int Funktion, float P, float X);

// Acceptance of a value for P: 0 <= P <= the map's limit.
bool PZulaessig(int Funktion, float P);
// Acceptance of a start value: 0 <= Xo < 1.
bool XoZulaessig(float Xo);

// The sweep: P runs from Pmin in steps of (Pmax - Pmin)/400, accumulated in
// single precision, while P <= Pmax.
constexpr int Spaltenteilung = 400;
std::vector<float> FeigenbaumWerte(int Funktion);

// One column: X starts at Xo, Vorlauf iterations are not shown, then the next
// Anzeige iterates are returned. The column iterates its own X.
constexpr int Vorlauf = 200;
constexpr int Anzeige = 600;
std::array<float, Anzeige> FeigenbaumSpalte(int Funktion, float P, float Xo);

}  // namespace QuadratAbbildung

}  // namespace Zuradazerur
