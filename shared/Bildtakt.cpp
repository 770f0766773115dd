/*
 * Filters a window's update requests: one that comes too early is swallowed and a single timer
 * replaces it, so several requests in a frame end in one repaint.
 */
#include "Bildtakt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

Bildtakt::Bildtakt(QWidget* fenster) : QObject(fenster), fenster_(fenster) {
  spaeter_.setSingleShot(true);
  spaeter_.setTimerType(Qt::PreciseTimer);
  connect(&spaeter_, &QTimer::timeout, this, &Bildtakt::Neuzeichnen);
  fenster->installEventFilter(this);
}

bool Bildtakt::eventFilter(QObject* objekt, QEvent* e) {
  // The request sent by Neuzeichnen must pass, or it would be held back again.
  if (objekt != fenster_ || e->type() != QEvent::UpdateRequest || eigenes_) return false;
  if (!seitLetztem_.isValid() || seitLetztem_.elapsed() >= FrameMs) {
    seitLetztem_.start();
    return false;
  }
  // Held back; the window keeps what is to be repainted meanwhile.
  if (!spaeter_.isActive()) spaeter_.start(int(FrameMs - seitLetztem_.elapsed()));
  return true;
}

void Bildtakt::Neuzeichnen() {
  seitLetztem_.start();
  eigenes_ = true;
  QEvent e(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(fenster_, &e);
  eigenes_ = false;
}
