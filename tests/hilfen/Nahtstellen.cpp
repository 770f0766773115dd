/*
 * Overwrites global test settings with fixed or empty values, saving nothing to restore.
 */
#include "hilfen/Nahtstellen.h"

#include <QLocale>

#include "Bildtakt.h"
#include "Einheiten.h"
#include "Ereignisse.h"

namespace Nahtstellen {

void Zuruecksetzen() {
  Einheiten::SetzeBildschirm(0, 0);
  // Affects only QLocale objects default-constructed afterwards; existing ones keep their decimal
  // sign.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Uhr::SetzeUhr({});
  Uhr::SetzeMonoton({});
  Bildtakt::SetzeUhr({});
  Zufallsgenerator::SetzeQuelle({});
  Zufallsgenerator::Saat(5489u);  // the generator's start state: the unseeded sequence
  Ereignisse::SetzePumpe({});
  Ereignisse::ZuruecksetzenFuerTest();
  Piep::SetzeStumm(true);
}

}  // namespace Nahtstellen
