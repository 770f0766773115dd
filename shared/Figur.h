#pragma once
// Shape control: rectangle, square, oval, circle or rounded forms with a
// border colour and a fill colour, placed in its container's units.
#include <QColor>
#include <QWidget>

#include "Steuerelement.h"

class Figur : public Steuerelement<QWidget> {
  Q_OBJECT
 public:
  enum Gestalt { Rechteck = 0, Quadrat = 1, Oval = 2, Kreis = 3, AbgerundetesRechteck = 4, AbgerundetesQuadrat = 5 };

  Figur(QWidget* container, Gestalt form = Rechteck, double breite = 500, double hoehe = 500);

  void setShape(Gestalt f);
  void setFillColor(const QColor& c);
  void setFillSolid(bool voll);
  void setBorderColor(const QColor& c);
  void setBorderWidth(int px);
  QColor FillColor() const { return fuellfarbe_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Gestalt form_;
  QColor fuellfarbe_ = Qt::black, randfarbe_ = Qt::black;
  bool voll_ = false;
  int randbreite_ = 1;
};
