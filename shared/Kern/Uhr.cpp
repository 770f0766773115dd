/*
 * Each time query asks a replaceable function held in a function-local static first; while that is
 * empty, the system's clock answers.
 */
#include "Uhr.h"

#include <QElapsedTimer>
#include <utility>

namespace Uhr {
namespace {
std::function<QDateTime()>& Quelle() {
  static std::function<QDateTime()> q;
  return q;
}
std::function<double()>& MonotonQuelle() {
  static std::function<double()> q;
  return q;
}
}  // namespace

QDateTime Jetzt() { return Quelle() ? Quelle()() : QDateTime::currentDateTime(); }

double SekundenSeitMitternacht() {
  const QTime t = Jetzt().time();
  return t.msecsSinceStartOfDay() / 1000.0;
}

double Monoton() {
  if (MonotonQuelle()) return MonotonQuelle()();
  // Starts at the first call that finds no scripted source, so that call returns nearly 0; only
  // differences between readings carry meaning.
  static QElapsedTimer uhr = [] {
    QElapsedTimer u;
    u.start();
    return u;
  }();
  return uhr.nsecsElapsed() * 1e-9;
}

void SetzeUhr(std::function<QDateTime()> jetzt) { Quelle() = std::move(jetzt); }
void SetzeMonoton(std::function<double()> sekunden) { MonotonQuelle() = std::move(sekunden); }
}  // namespace Uhr
