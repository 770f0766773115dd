#include "Regentropfen.h"

#include <algorithm>
#include <limits>

#include "Lesung.h"

namespace Regenzahl {

bool ImKreis(float x, float y) {
  const double dx = double(x) - 500, dy = double(y) - 500;
  return dx * dx + dy * dy <= 500.0 * 500.0;
}

Eingabe AnzahlAusText(const QString& text) {
  // Held in 64 bits before it is narrowed; beyond them the reading holds the
  // bound on the number's side, so a huge negative stays negative.
  const std::int64_t wert = Zahl::LiesMitPunkt(text).Ganzzahlig<std::int64_t>().Wert();
  if (wert > HoechsteAnzahl) return {true, 0};
  return {false, std::int32_t(std::max<std::int64_t>(wert, std::numeric_limits<std::int32_t>::min()))};
}

double Schaetzwert(std::int32_t Treffer, std::int32_t n) {
  if (n <= 0) return 0;
  return 4.0 * Treffer / n;
}

}  // namespace Regenzahl
