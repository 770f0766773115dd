/*
 * Solves the lens equation and turns the result into endpoints and visibility for the lines of the
 * scene. Anfangsszene() supplies the first Szene, and each result of Bewege() serves as 'vorher'
 * of the next move, because some lines are set just once at the start. V = b / g takes the sign of
 * b, so with y downward a real image hangs below the axis and a virtual one stands upright.
 */
#include "Linse.h"

#include <cmath>

#include "Zahlanzeige.h"
#include "Zahlen.h"

namespace Zaviv {

// Neither f nor g may be zero, nor may they be equal. f = 0.5 and g = 1 give 1, f = -0.5 and g = 1
// give -1/3.
float Bildweite(float f, float g) { return 1.0f / (1.0f / f - 1.0f / g); }

bool ImBrennband(float g, float f) { return std::fabs(g - f) < Brennband; }

Szene Anfangsszene(bool sammellinse) {
  Szene s;
  s.bild = true;
  s.Objekt = {-1000, 0, -1000, -100, true};
  s.Horizontale_O = {-1000, -100, 0, -100, true};
  s.Strahl_M = {-1000, -100, 1000, 100, true};
  if (sammellinse) {
    s.b = 1;
    s.V = 1;
    s.reell = true;
    s.Strahl_O = {-1000, -100, 0, 100, true};
    s.Strahl_B = {0, -100, 1000, 100, true};
    s.Horizontale_B = {0, 100, 1000, 100, true};
    s.Bild = {1000, 0, 1000, 100, true};
  } else {
    const float f = Zerstreuungsbrennweite;
    s.b = float(-1.0 / 3);
    s.V = s.b / 1.0f;
    // Leaves the lens at object height, (0, -100), and is extended back to the focal point at x =
    // -500. It does not depend on g, so Bewege() never recalculates it.
    s.Strahl_B = {1000, -300, 1000 * f, 0, true};
    s.Bild = {1000 * s.b, 0, 1000 * s.b, 100 * s.V, true};
  }
  return s;
}

Szene Bewege(const Szene& vorher, bool sammellinse, float X) {
  Szene s = vorher;
  const float f = sammellinse ? Sammelbrennweite : Zerstreuungsbrennweite;
  s.Objekt.x1 = s.Objekt.x2 = X;
  s.Horizontale_O.x1 = X;
  const float g = -X / 1000;
  // For f = 0.5 this hides the rays between about X = -610 and X = -390.
  if (ImBrennband(g, f)) {
    s.bild = false;
    for (Strecke* l : {&s.Strahl_M, &s.Strahl_O, &s.Strahl_B, &s.Horizontale_O, &s.Horizontale_B, &s.Bild})
      l->sichtbar = false;
    return s;
  }
  s.bild = true;
  const float b = Bildweite(f, g);
  s.b = b;
  for (Strecke* l : {&s.Strahl_M, &s.Strahl_B, &s.Horizontale_O, &s.Bild}) l->sichtbar = true;
  s.Horizontale_B.sichtbar = s.Strahl_O.sichtbar = sammellinse;
  const float V = b / g;
  s.V = V;
  s.Bild.x1 = s.Bild.x2 = 1000 * b;
  s.Bild.y2 = 100 * V;
  s.reell = b > 0;
  if (s.reell) {
    s.Strahl_M = {X, -100, 1000 * b, 100 * V, true};
    s.Strahl_O = {X, -100, 0, 100 * V, true};
    s.Strahl_B = {0, -100, 1000 * b, 100 * V, true};
    s.Horizontale_B.x2 = 1000 * b;
    s.Horizontale_B.y1 = s.Horizontale_B.y2 = 100 * V;
  } else {
    if (sammellinse) {
      s.Strahl_M = {-1000 * b, -100 * V, 1000 * b, 100 * V, true};
      // Line from the image tip through the focal point: g = 0.25 gives b = -0.5, V = -2 and the
      // end (500, 0).
      s.Strahl_B = {-1000 * b, (f + b) / (f - b) * 100 * V, 1000 * b, 100 * V, true};
    } else {
      s.Strahl_M = {1000, 100 / g, -1000 * g, -100, true};
    }
    s.Horizontale_B.sichtbar = s.Strahl_O.sichtbar = false;
  }
  return s;
}

bool Aufnahmen::Aufnehmen(float g, float b, float f, bool sammellinse) {
  if (ImBrennband(g, f) || anzahl_ >= Hoechstzahl) return false;
  // Incremented first, so slot 0 stays unused and the last record sits at index 100.
  ++anzahl_;
  gdurchf_[anzahl_] = g / f;
  bdurchf_[anzahl_] = b / f;
  art_[anzahl_] = sammellinse ? 1 : -1;
  return true;
}

QString Aufnahmezeile(int n, float g, float b, float f) {
  return QStringLiteral("Aufnahme ") + Zahl::Text(n) + QStringLiteral(" :  g = ") + Zahlanzeige::Abgeschnitten2(g) +
         QStringLiteral(" m     b = ") + Zahlanzeige::Abgeschnitten2(b) + QStringLiteral(" m   f = ") + Zahl::Text(f);
}

}  // namespace Zaviv
