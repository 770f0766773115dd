/*
 * Both RoterTitel overloads style a new label through Gestalten and differ only in sizing: one
 * follows its text, the other keeps the given size unless a line needs more height.
 */
#include "Titel.h"

#include <QFontMetricsF>
#include <cmath>

#include "Bezeichnung.h"
#include "Schrift.h"

namespace {
Bezeichnung* Gestalten(Bezeichnung* l, double punkte) {
  l->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), punkte, true));
  l->setForeColor(Qt::red);
  l->setAlignment(Bezeichnung::Mitte);
  return l;
}
}  // namespace

Bezeichnung* RoterTitel(QWidget* container, const QString& text, double punkte) {
  Bezeichnung* l = Gestalten(new Bezeichnung(container, text), punkte);
  l->setAutoSize(true);
  return l;
}

Bezeichnung* RoterTitel(QWidget* container, const QString& text, double punkte, double breite, double hoehe) {
  Bezeichnung* l = Gestalten(new Bezeichnung(container, text, breite, hoehe), punkte);
  // A designed height below one line of the font would cut its descenders.
  const int zeile = int(std::ceil(QFontMetricsF(l->font()).height()));
  if (l->height() < zeile) l->resize(l->width(), zeile);
  return l;
}
