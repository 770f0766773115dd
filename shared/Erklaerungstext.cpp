/*
 * Clears a drawing surface, then refills it with lines of text or through the caller's function.
 */
#include "Erklaerungstext.h"

#include "Schrift.h"
#include "Zeichenflaeche.h"

void Erklaerungstext(Zeichenflaeche& flaeche, const QString& schriftname, double punkte,
                     const QStringList& zeilen, bool fett) {
  flaeche.Cls();
  flaeche.setSchrift(Schrift(schriftname, punkte, fett));
  for (const QString& z : zeilen) flaeche.Print(z);
}

void KlickLoescht(Zeichenflaeche& flaeche, const std::function<void()>& achsen) {
  flaeche.Cls();
  // Calling an empty std::function would throw.
  if (achsen) achsen();
}
