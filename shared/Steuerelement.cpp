/*
 * Converts between container units and the pixel geometry Qt holds. The getters and Setze take the
 * scale from the parent widget at each call, and no unit values are stored, so positions read back
 * are those of whole pixels. The setters for a single side go through Setze, which also tells
 * controls with inner parts to lay them out.
 */
#include "Steuerelement.h"

#include <QPalette>
#include <cmath>

#include "Einheiten.h"
#include "Zeichenflaeche.h"

namespace Lage {

Massstab MassstabVon(const QWidget* container) {
  // A drawing surface supplies its own scale and origin; other containers, and a null one, count
  // in twips from 0.
  if (auto z = dynamic_cast<const Zeichenflaeche*>(container)) return z->MassstabFuerKinder();
  Massstab m;
  m.proPixelX = m.proPixelY = Einheiten::TwipsProPixel();
  return m;
}

namespace {
Massstab Von(const QWidget* w) { return MassstabVon(w->parentWidget()); }
int Px(double v) { return int(std::lround(v)); }
}  // namespace

double Links(const QWidget* w) {
  const Massstab m = Von(w);
  return m.linksEinheit + w->x() * m.proPixelX;
}
double Oben(const QWidget* w) {
  const Massstab m = Von(w);
  return m.obenEinheit + w->y() * m.proPixelY;
}
double Breite(const QWidget* w) { return w->width() * Von(w).proPixelX; }
double Hoehe(const QWidget* w) { return w->height() * Von(w).proPixelY; }

void Setze(QWidget* w, double links, double oben, double breite, double hoehe) {
  const Massstab m = Von(w);
  // Rounds to the nearest pixel: at 15 units per pixel and origin 0, 100 becomes pixel 7 and reads
  // back as 105.
  const int x = Px((links - m.linksEinheit) / m.proPixelX);
  const int y = Px((oben - m.obenEinheit) / m.proPixelY);
  // The absolute value keeps the size positive even where the scale runs negative, as on an axis
  // pointing up.
  const int b = std::max(0, Px(std::fabs(breite / m.proPixelX)));
  const int h = std::max(0, Px(std::fabs(hoehe / m.proPixelY)));
  w->setGeometry(x, y, b, h);
  // A hidden widget gets its resize event only when shown; controls that lay
  // out inner parts do it now.
  if (auto* g = dynamic_cast<Geometriefolger*>(w)) g->GeometrieGeaendert();
}
// The other three values are read back from the current pixels, so they must be in the same scale
// that Setze uses.
void SetzeLinks(QWidget* w, double v) { Setze(w, v, Oben(w), Breite(w), Hoehe(w)); }
void SetzeOben(QWidget* w, double v) { Setze(w, Links(w), v, Breite(w), Hoehe(w)); }
void SetzeBreite(QWidget* w, double v) { Setze(w, Links(w), Oben(w), v, Hoehe(w)); }
void SetzeHoehe(QWidget* w, double v) { Setze(w, Links(w), Oben(w), Breite(w), v); }

void SetzeVordergrund(QWidget* w, const QColor& c) {
  // Widget classes draw their text with different palette roles, so all three are set.
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::ButtonText, c);
  w->setPalette(p);
}

void SetzeHintergrund(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Base, c);
  p.setColor(QPalette::Button, c);
  w->setPalette(p);
  // Without this, a plain child widget would let its parent's background show through.
  w->setAutoFillBackground(true);
}

QString Zeilenumbrueche(QString text) {
  // Pairs go first; otherwise "\r\n" would turn into two line breaks.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace('\r', '\n');
  return text;
}

}  // namespace Lage
