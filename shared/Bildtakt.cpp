#include "Bildtakt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
QPointer<Bildtakt>& Instanz() {
  static QPointer<Bildtakt> takt;
  return takt;
}
std::function<double()>& Uhrquelle() {
  static std::function<double()> quelle;
  return quelle;
}
}  // namespace

Bildtakt::Teilnehmer::~Teilnehmer() {
  if (Instanz()) Instanz()->Abmelden(this);
}

Bildtakt::Bildtakt() : QObject(QCoreApplication::instance()) {
  wecker_.setSingleShot(true);
  wecker_.setTimerType(Qt::PreciseTimer);
  connect(&wecker_, &QTimer::timeout, this, &Bildtakt::Faellig);
}

Bildtakt& Bildtakt::Programm() {
  if (!Instanz()) Instanz() = new Bildtakt;
  return *Instanz();
}

void Bildtakt::Fenster(QWidget* fenster) { fenster->installEventFilter(&Programm()); }

void Bildtakt::Anfordern(Teilnehmer* t) {
  Bildtakt& takt = Programm();
  takt.teilnehmer_.push_back(t);
  takt.Wecken();
}

void Bildtakt::SetzeUhr(std::function<double()> millisekunden) {
  Uhrquelle() = std::move(millisekunden);
  if (!Instanz()) return;
  // Another clock: the last flush counts as long past.
  Instanz()->gespuelt_ = false;
  if (Instanz()->wecker_.isActive()) Instanz()->wecker_.start(0);
}

double Bildtakt::Jetzt() const {
  if (Uhrquelle()) return Uhrquelle()();
  static QElapsedTimer uhr;
  if (!uhr.isValid()) uhr.start();
  return uhr.nsecsElapsed() * 1e-6;
}

bool Bildtakt::eventFilter(QObject* objekt, QEvent* e) {
  if (e->type() != QEvent::UpdateRequest || eigenes_ || !objekt->isWidgetType()) return false;
  // Held back to the frame; the window keeps what is to be repainted meanwhile.
  QWidget* fenster = static_cast<QWidget*>(objekt);
  if (std::find(fenster_.begin(), fenster_.end(), fenster) == fenster_.end()) fenster_.emplace_back(fenster);
  Wecken();
  return true;
}

// The timer runs to the next frame, or to the next pass of the event loop
// when nothing was flushed in the last frame.
void Bildtakt::Wecken() {
  if (wecker_.isActive()) return;
  const double rest = gespuelt_ ? letzte_ + FrameMs - Jetzt() : 0;
  wecker_.start(rest <= 0 || Uhrquelle() ? 0 : int(std::ceil(rest)));
}

void Bildtakt::Faellig() {
  // A timer may fire a little before its millisecond; the set clock of a
  // test is taken as it stands.
  const double frueh = Uhrquelle() ? 0 : 0.5;
  if (gespuelt_ && Jetzt() < letzte_ + FrameMs - frueh) {
    Wecken();
    return;
  }
  Spuelen();
}

void Bildtakt::Spuelen() {
  letzte_ = Jetzt();
  gespuelt_ = true;
  std::vector<Teilnehmer*> teilnehmer;
  std::vector<QPointer<QWidget>> fenster;
  std::swap(teilnehmer, teilnehmer_);
  std::swap(fenster, fenster_);
  for (Teilnehmer* t : teilnehmer) {
    QWidget* w = t->ZumBild();
    if (!w) continue;
    w = w->window();
    if (std::find(fenster.begin(), fenster.end(), w) == fenster.end()) fenster.emplace_back(w);
  }
  for (const QPointer<QWidget>& w : fenster) {
    if (!w) continue;
    eigenes_ = true;
    QEvent e(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(w, &e);
    eigenes_ = false;
    // What Qt posted for the same changes is done with.
    if (w) QCoreApplication::removePostedEvents(w, QEvent::UpdateRequest);
  }
}

void Bildtakt::Abmelden(Teilnehmer* t) {
  teilnehmer_.erase(std::remove(teilnehmer_.begin(), teilnehmer_.end(), t), teilnehmer_.end());
}
