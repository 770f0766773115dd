/*
 * Drives a QTimer that is started or stopped afresh after construction and each property change.
 */
#include "Zeitgeber.h"

#include "Ereignisse.h"

Zeitgeber::Zeitgeber(QObject* form, int intervall, bool aktiv)
    : QObject(form), intervall_(intervall), aktiv_(aktiv) {
  uhr_.setTimerType(Qt::PreciseTimer);
  connect(&uhr_, &QTimer::timeout, this, [this] {
    if (ProgrammEndet())
      uhr_.stop();
    else
      emit Timer();
  });
  Neu();
}

void Zeitgeber::setInterval(int ms) {
  intervall_ = ms;
  Neu();
}

void Zeitgeber::setEnabled(bool an) {
  aktiv_ = an;
  Neu();
}

void Zeitgeber::Neu() {
  // At 0 QTimer would fire on every event loop pass; start() on a running timer begins the wait
  // anew.
  if (aktiv_ && intervall_ > 0)
    uhr_.start(intervall_);
  else
    uhr_.stop();
}
