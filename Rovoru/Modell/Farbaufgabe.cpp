/*
 * Turns random numbers into colour components and keeps stepped components within 0 to 255.
 */
#include "Farbaufgabe.h"

#include <algorithm>

#include "Zahlen.h"

namespace Rovoru {

std::int16_t Komponente(float u) {
  // For u = 0.999 the product 255.744 rounds to 256 and is cut to 255.
  return std::int16_t(std::min<std::int64_t>(Zahl::Ganzzahl(256.0 * double(u)), 255));
}

std::int16_t NachSchritt(std::int16_t wert, int schritt) {
  return std::int16_t(std::clamp(int(wert) + schritt, 0, 255));
}

Aufgabe NeueAufgabe(const std::function<float()>& rnd) {
  Aufgabe a;
  for (std::int16_t* k : {&a.Ziel.Rot, &a.Ziel.Blau, &a.Ziel.Gruen, &a.Scheibe.Rot, &a.Scheibe.Blau,
                          &a.Scheibe.Gruen})
    *k = Komponente(rnd());
  return a;
}

}  // namespace Rovoru
