#pragma once
// Twips (1/1440 inch) and the screen size SW x SH in twips.
#include <cstdint>

namespace Einheiten {

// Twips per device-independent pixel: 1440 / logical DPI (15 at 96 DPI).
double TwipsProPixel();

// Available screen area (without panels) in twips.
std::int64_t SW();
std::int64_t SH();

double PixelAusTwips(double twips);
double TwipsAusPixel(double pixel);

// Test seam: a screen of sw x sh twips (0, 0 restores the real screen);
// tpp > 0 also fixes the twips per pixel.
void SetzeBildschirm(std::int64_t sw, std::int64_t sh, double tpp = 0);

}  // namespace Einheiten
