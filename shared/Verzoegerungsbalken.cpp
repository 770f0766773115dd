/*
 * Turns a delay bar's position into a pass count and hands the same number to the label and to the
 * caller.
 */
#include "Verzoegerungsbalken.h"

#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Warten.h"
#include "Zahlanzeige.h"

namespace Verzoegerungsbalken {
QString Text(std::int64_t n, Beschriftung art) {
  const QString zahl = Zahlanzeige::Text(n);
  return art == Dreizeilig ? QStringLiteral("zeitl.\r\nVerzögerung:\r\n") + zahl
                           : QStringLiteral("Verzögerung: ") + zahl;
}

std::int64_t Uebernehmen(const Bildlaufleiste& balken, Bezeichnung& label, double c, double abzug,
                         Beschriftung art) {
  // With v = 0 and abzug = 0 this gives 0 + e^0 = 1.
  const std::int64_t n = VerzoegerungAus(balken.Value(), c, abzug);
  label.setCaption(Text(n, art));
  return n;
}
}  // namespace Verzoegerungsbalken
