/*
 * Converts between pixels and twips and reports the primary screen's available area in twips. A
 * value set through SetzeBildschirm replaces what Qt reports for as long as it is above 0.
 */
#include "Einheiten.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace Einheiten {
namespace {
std::int64_t gesetztSW = 0, gesetztSH = 0;
double gesetztTpp = 0;

QRect Verfuegbar() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

double TwipsProPixel() {
  if (gesetztTpp > 0) return gesetztTpp;
  QScreen* s = QGuiApplication::primaryScreen();
  double dpi = s ? s->logicalDotsPerInchX() : 96.0;
  // Negated so that NaN falls back to 96 as well; the division below needs a positive value.
  if (!(dpi > 0)) dpi = 96.0;
  return 1440.0 / dpi;
}

std::int64_t SW() {
  if (gesetztSW > 0) return gesetztSW;
  // 1024 pixels at 96 DPI give 1024 * 15 = 15360.
  return std::llround(Verfuegbar().width() * TwipsProPixel());
}

std::int64_t SH() {
  if (gesetztSH > 0) return gesetztSH;
  return std::llround(Verfuegbar().height() * TwipsProPixel());
}

double PixelAusTwips(double twips) { return twips / TwipsProPixel(); }
double TwipsAusPixel(double pixel) { return pixel * TwipsProPixel(); }

void SetzeBildschirm(std::int64_t sw, std::int64_t sh, double tpp) {
  gesetztSW = sw;
  gesetztSH = sh;
  gesetztTpp = tpp;
}

}  // namespace Einheiten
