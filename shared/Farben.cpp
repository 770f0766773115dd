/*
 * Makes colours from a palette index, from components or from a packed number, which holds red in
 * its lowest byte, while the QRgb table holds blue there.
 */
#include "Farben.h"

#include <algorithm>

QColor Palettenfarbe(int n) {
  static const QRgb tabelle[16] = {
      0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
      0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  // % keeps the sign in C++: -1 stays -1, then becomes 15.
  return QColor(tabelle[((n % 16) + 16) % 16]);
}

QColor RGBFarbe(int rot, int gruen, int blau) {
  auto k = [](int v) { return std::clamp(v, 0, 255); };
  return QColor(k(rot), k(gruen), k(blau));
}

long Farbwert(const QColor& c) { return c.red() + 256L * c.green() + 65536L * c.blue(); }

QColor FarbeAusWert(long wert) {
  return QColor(int(wert & 0xFF), int((wert >> 8) & 0xFF), int((wert >> 16) & 0xFF));
}

QColor Fensterfarbe() { return QColor(Qt::white); }
