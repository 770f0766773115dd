#include "Schiessverfahren.h"

#include <limits>

#include "Lesung.h"

namespace Termleiter {

Energie EnergieAusText(const QString& text, double faktor) {
  // Beyond the double range the reading gives the double's bound.
  const double v = Zahl::LiesMitPunkt(text).Wert();
  const double grenze = std::numeric_limits<float>::max();
  const double gespeichert = faktor * v;
  if (std::fabs(gespeichert) <= grenze) return {v, float(gespeichert)};
  const double gehalten = std::copysign(grenze, gespeichert);
  return {gehalten / faktor, float(gehalten)};
}

}  // namespace Termleiter
