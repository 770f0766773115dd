#include "Schaltflaeche.h"

Schaltflaeche::Schaltflaeche(QWidget* container, const QString& caption, double breite, double hoehe)
    : Steuerelement<QPushButton>(container) {
  setCaption(caption);
  setAutoDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  Move(0, 0, breite, hoehe);
  connect(this, &QPushButton::clicked, this, &Schaltflaeche::Click);
}
