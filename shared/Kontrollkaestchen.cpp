/*
 * Passes Qt's toggled signal on as Click, so a setValue that changes the state fires it too.
 */
#include "Kontrollkaestchen.h"

Kontrollkaestchen::Kontrollkaestchen(QWidget* container, const QString& caption, double breite, double hoehe)
    : Steuerelement<QCheckBox>(container) {
  setCaption(caption);
  Move(0, 0, breite, hoehe);
  connect(this, &QCheckBox::toggled, this, [this] { emit Click(); });
}
