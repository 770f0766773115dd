#pragma once
// Horizontal and vertical scroll bars (a vertical bar has its minimum at the
// top). Change fires per step, per page and on release of a drag, and for
// values set by the program; values set before a handler is connected raise none.
#include <QScrollBar>

#include "Steuerelement.h"

class Bildlaufleiste : public Steuerelement<QScrollBar> {
  Q_OBJECT
 public:
  Bildlaufleiste(QWidget* container, Qt::Orientation richtung, int min, int max, int wert = 0,
                 int kleineAenderung = 1, int grosseAenderung = 1);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value(); }
  void setMin(int v) { setBereich(v, max_); }
  void setMax(int v) { setBereich(min_, v); }
  void setValue(int v) { QScrollBar::setValue(v); }
  void setSmallChange(int v) { setSingleStep(v); }
  void setLargeChange(int v) { setPageStep(v); }

 signals:
  void Change();

 private:
  void setBereich(int min, int max);
  int min_, max_;
};

class HBildlaufleiste : public Bildlaufleiste {
 public:
  HBildlaufleiste(QWidget* container, int min, int max, int wert = 0, int klein = 1, int gross = 1)
      : Bildlaufleiste(container, Qt::Horizontal, min, max, wert, klein, gross) {}
};

class VBildlaufleiste : public Bildlaufleiste {
 public:
  VBildlaufleiste(QWidget* container, int min, int max, int wert = 0, int klein = 1, int gross = 1)
      : Bildlaufleiste(container, Qt::Vertical, min, max, wert, klein, gross) {}
};
