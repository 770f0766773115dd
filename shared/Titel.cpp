/*
 * Builds red title labels in two forms that share font, colour and centring and differ only in
 * sizing.
 */
#include "Titel.h"

#include "Bezeichnung.h"
#include "Schrift.h"

namespace {
// Returns the label it was given, so a new one can be styled within a single expression.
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
  return Gestalten(new Bezeichnung(container, text, breite, hoehe), punkte);
}
