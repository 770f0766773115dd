#pragma once
// A standing wave between two fixed ends as the sum of two waves of equal
// amplitude running in opposite directions: ten frames of one period.
#include <cstdint>

namespace Divuru::StehendeWelle {

inline constexpr int Bilder = 10;          // frames per period
inline constexpr int Schritte = 200;       // segments per curve (201 points)
inline constexpr double Amplitude = 1000;  // twips, each running wave

// x of point i (0..200) on a picture W twips wide: the last point lies on W.
double X(int i, double W);
// Wave number for Zahl wavelengths across W (radians per twip).
double Kappa(int Zahl, double W);
// Phase of frame j (0..9).
double Phase(int j);
// x of node line n (1 .. 2 Zahl - 1).
double Knoten(int n, int Zahl, double W);

// The three curves at x in picture coordinates (y down, axis at H/2):
// blue runs left, green runs right, red is their sum.
struct Punkt {
  double blau, gruen, rot;
};
Punkt Wellen(double x, int j, int Zahl, double W, double H);

}  // namespace Divuru::StehendeWelle
