#include "Schaltflaeche.h"

#include <QKeyEvent>

Schaltflaeche::Schaltflaeche(QWidget* container, const QString& caption, double breite, double hoehe)
    : Steuerelement<QPushButton>(container) {
  setCaption(caption);
  setAutoDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  Move(0, 0, breite, hoehe);
  connect(this, &QPushButton::clicked, this, &Schaltflaeche::Click);
}

void Schaltflaeche::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // Held down, the key repeats the press (stepping through a run).
    e->accept();
    click();
    return;
  }
  Steuerelement<QPushButton>::keyPressEvent(e);
}
