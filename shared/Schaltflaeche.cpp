#include "Schaltflaeche.h"

#include <QKeyEvent>
#include <QShortcutEvent>

Schaltflaeche::Schaltflaeche(QWidget* container, const QString& caption, double breite, double hoehe)
    : Steuerelement<QPushButton>(container) {
  setCaption(caption);
  setAutoDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  Move(0, 0, breite, hoehe);
  connect(this, &QPushButton::clicked, this, &Schaltflaeche::Click);
}

// The access key clicks now, not after a shown press of 100 ms: a window
// closed meanwhile would else get the click while hidden.
bool Schaltflaeche::event(QEvent* e) {
  if (e->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(e)->isAmbiguous()) {
    if (isEnabled()) click();
    return true;
  }
  return Steuerelement<QPushButton>::event(e);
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
