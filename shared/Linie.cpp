/*
 * Keeps a line's end points in container units and sizes a widget around them. Neu derives both
 * the geometry and the local pixel points that paintEvent draws, so new end points or a new width
 * go through it, while colour and style only need a repaint.
 */
#include "Linie.h"

#include <QPainter>
#include <cmath>

#include "Steuerelement.h"

Linie::Linie(QWidget* container, double x1, double y1, double x2, double y2)
    : QWidget(container), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  Neu();
}

void Linie::setEndpunkte(double x1, double y1, double x2, double y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  Neu();
}

void Linie::setBorderColor(const QColor& c) {
  farbe_ = c;
  update();
}

void Linie::setBorderWidth(int px) {
  breite_ = std::max(1, px);
  Neu();
}

void Linie::setBorderStyle(Stil s) {
  stil_ = s;
  update();
}

void Linie::Neu() {
  const Lage::Massstab m = Lage::MassstabVon(parentWidget());
  const QPointF a((x1_ - m.linksEinheit) / m.proPixelX, (y1_ - m.obenEinheit) / m.proPixelY);
  const QPointF b((x2_ - m.linksEinheit) / m.proPixelX, (y2_ - m.obenEinheit) / m.proPixelY);
  // The margin leaves room for the pen's width and caps. At 15 units per pixel and origin 0, a
  // line (0,0)-(150,0) of width 1 gets margin 2, position (-2,-2), size 15 x 5 and local points
  // (2,2) and (12,2).
  const int rand = breite_ + 1;
  const int links = int(std::floor(std::min(a.x(), b.x()))) - rand;
  const int oben = int(std::floor(std::min(a.y(), b.y()))) - rand;
  const int rechts = int(std::ceil(std::max(a.x(), b.x()))) + rand;
  const int unten = int(std::ceil(std::max(a.y(), b.y()))) + rand;
  setGeometry(links, oben, rechts - links + 1, unten - oben + 1);
  p1_ = a - QPointF(links, oben);
  p2_ = b - QPointF(links, oben);
  update();
}

void Linie::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Flat caps keep a dot one line width long; round caps would lengthen it.
  if (stil_ == Gepunktet)
    p.setPen(QPen(farbe_, breite_, Qt::DotLine, Qt::FlatCap));
  else
    p.setPen(QPen(farbe_, breite_, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(p1_, p2_);
}
