/*
 * A scroll bar whose range may run either way: min_ and max_ keep the ends as given, while Qt gets
 * them in ascending order plus an inversion.
 */
#include "Bildlaufleiste.h"

#include <algorithm>

Bildlaufleiste::Bildlaufleiste(QWidget* container, Qt::Orientation richtung, int min, int max, int wert,
                               int klein, int gross)
    : Steuerelement<QScrollBar>(richtung, container), min_(min), max_(max) {
  // Without tracking, a drag changes the value only on release.
  setTracking(false);
  setBereich(min, max);
  setSingleStep(klein);
  setPageStep(gross);
  QScrollBar::setValue(wert);
  if (richtung == Qt::Horizontal)
    Move(0, 0, 1215, 255);
  else
    Move(0, 0, 255, 1215);
  connect(this, &QScrollBar::valueChanged, this, [this] { emit Change(); });
}

void Bildlaufleiste::setBereich(int min, int max) {
  min_ = min;
  max_ = max;
  // A bar may run from a larger to a smaller value.
  setInvertedAppearance(min > max);
  setInvertedControls(min > max);
  setRange(std::min(min, max), std::max(min, max));
}
