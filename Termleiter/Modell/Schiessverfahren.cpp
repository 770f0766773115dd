#include "Schiessverfahren.h"

#include <limits>

#include "Lesung.h"

namespace Termleiter {

std::optional<Energie> EnergieAusText(const QString& text, double faktor) {
  const Zahl::Lesung<double> l = Zahl::LiesMitPunkt(text);
  if (l.AusserhalbBereich()) return std::nullopt;
  const double v = l.Wert();
  const double gespeichert = faktor * v;
  // Converting a double beyond the float range to float is undefined.
  if (!(std::fabs(gespeichert) <= std::numeric_limits<float>::max())) return std::nullopt;
  return Energie{v, float(gespeichert)};
}

}  // namespace Termleiter
