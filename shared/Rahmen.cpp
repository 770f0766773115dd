/*
 * Sets up the captioned group box at 0, 0 in container units.
 */
#include "Rahmen.h"

Rahmen::Rahmen(QWidget* container, const QString& caption, double breite, double hoehe)
    : Steuerelement<QGroupBox>(container) {
  setCaption(caption);
  Move(0, 0, breite, hoehe);
}
