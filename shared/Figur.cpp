/*
 * Paints one geometric shape in a widget that lets mouse events pass through; the setters store a
 * property and request a repaint, and paintEvent draws from the stored state.
 */
#include "Figur.h"

#include <QPainter>

Figur::Figur(QWidget* container, Gestalt form, double breite, double hoehe)
    : Steuerelement<QWidget>(container), form_(form) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  Move(0, 0, breite, hoehe);
}

void Figur::setShape(Gestalt f) { form_ = f; update(); }
void Figur::setFillColor(const QColor& c) { fuellfarbe_ = c; update(); }
void Figur::setFillSolid(bool voll) { voll_ = voll; update(); }
void Figur::setBorderColor(const QColor& c) { randfarbe_ = c; update(); }
void Figur::setBorderWidth(int px) { randbreite_ = std::max(1, px); update(); }

void Figur::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(randfarbe_, randbreite_));
  p.setBrush(voll_ ? QBrush(fuellfarbe_) : Qt::NoBrush);
  const int d = randbreite_;
  // The pen is centred on the outline, so half its width stays free on each side: width 4 in a
  // 100-pixel widget spans 2 to 98.
  QRectF r(d / 2.0, d / 2.0, width() - d, height() - d);
  if (form_ == Quadrat || form_ == Kreis || form_ == AbgerundetesQuadrat) {
    // The equal-sided forms take the shorter side and stay centred: 100 x 60 becomes 60 x 60, 20
    // in from the left.
    const double s = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
  }
  switch (form_) {
    case Oval:
    case Kreis: p.drawEllipse(r); break;
    case AbgerundetesRechteck:
    case AbgerundetesQuadrat: p.drawRoundedRect(r, r.width() / 8, r.height() / 8); break;
    default: p.drawRect(r); break;
  }
}
