#pragma once
// Line control: a line between two end points in its container's units,
// drawn over the container, solid or dotted; mouse clicks pass through it.
#include <QColor>
#include <QWidget>

class Linie : public QWidget {
  Q_OBJECT
 public:
  enum Stil { Durchgezogen, Gepunktet };

  Linie(QWidget* container, double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0);

  double X1() const { return x1_; }
  double Y1() const { return y1_; }
  double X2() const { return x2_; }
  double Y2() const { return y2_; }
  void setEndpunkte(double x1, double y1, double x2, double y2);
  void setX1(double v) { setEndpunkte(v, y1_, x2_, y2_); }
  void setY1(double v) { setEndpunkte(x1_, v, x2_, y2_); }
  void setX2(double v) { setEndpunkte(x1_, y1_, v, y2_); }
  void setY2(double v) { setEndpunkte(x1_, y1_, x2_, v); }
  void setBorderColor(const QColor& c);
  void setBorderWidth(int px);
  // Dotted at every width: dots as long as the line is wide, two widths apart.
  void setBorderStyle(Stil s);
  Stil BorderStyle() const { return stil_; }
  QColor BorderColor() const { return farbe_; }
  // Places the widget anew (after the container's scale changed).
  void Neu();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  double x1_, y1_, x2_, y2_;
  QColor farbe_ = Qt::black;
  int breite_ = 1;
  Stil stil_ = Durchgezogen;
  QPointF p1_, p2_;  // end points in own pixels
};
