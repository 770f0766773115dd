#pragma once
// The 16 palette colours and colours mixed from red, green and blue.
#include <QColor>

// Palette colour 0-15 (0 black, 8 dark grey, 9 blue, 12 red, 15 white ...).
QColor Palettenfarbe(int n);

// Mixed colour; a component above 255 counts as 255, below 0 as 0.
QColor RGBFarbe(int rot, int gruen, int blau);

// The colour as one number: red + 256 * green + 65536 * blue.
long Farbwert(const QColor& c);
QColor FarbeAusWert(long wert);

// The system's window colour (back colour of text boxes and pictures).
QColor Fensterfarbe();
