#pragma once
// The thin lens 1/g + 1/b = 1/f in Single, the principal rays of the scene
// (1000 units per metre, lens at x = 0, axis y = 0, y downward, the object
// 100 units high) and the records of (g/f, b/f).
#include <QString>

namespace Zaviv {

constexpr float Sammelbrennweite = 0.5f;      // m
constexpr float Zerstreuungsbrennweite = -0.5f;
constexpr float Brennband = 0.11f;            // no image while |g - f| < this

// Image distance in m (negative: virtual image left of the lens).
float Bildweite(float f, float g);
// Within the band around the focal point where no image is shown.
bool ImBrennband(float g, float f);

struct Strecke {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool sichtbar = false;
};

// The lines of the scene for an object at g (lens f); b and V as solved.
struct Szene {
  bool bild = false;  // false in the focal band: image and rays hidden
  float b = 0, V = 0;
  bool reell = false;
  Strecke Objekt, Bild, Strahl_M, Horizontale_O, Strahl_B, Strahl_O, Horizontale_B;
};

// The start scene of each lens: g = 1 m.
Szene Anfangsszene(bool sammellinse);
// The scene after the object moved to x = X (g = -X/1000); 'vorher' keeps the
// lines a move leaves alone (and b, V in the focal band).
Szene Bewege(const Szene& vorher, bool sammellinse, float X);

// The records: at most 100, counted from 1.
class Aufnahmen {
 public:
  static constexpr int Hoechstzahl = 100;
  // Records (g, b) of lens f; refused in the focal band and once full.
  bool Aufnehmen(float g, float b, float f, bool sammellinse);
  int Anzahl() const { return anzahl_; }
  float GdurchF(int i) const { return gdurchf_[i]; }
  float BdurchF(int i) const { return bdurchf_[i]; }
  int Art(int i) const { return art_[i]; }  // 1 converging, -1 diverging

 private:
  int anzahl_ = 0;
  float gdurchf_[Hoechstzahl + 1] = {};
  float bdurchf_[Hoechstzahl + 1] = {};
  int art_[Hoechstzahl + 1] = {};
};

// "Aufnahme n :  g = .. m     b = .. m   f = .." with g, b cut to 0.01.
QString Aufnahmezeile(int n, float g, float b, float f);

}  // namespace Zaviv
