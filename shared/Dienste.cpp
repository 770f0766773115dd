#include "Dienste.h"

#include <QApplication>
#include <QElapsedTimer>
#include <random>

namespace Uhr {
namespace {
std::function<QDateTime()>& Quelle() {
  static std::function<QDateTime()> q;
  return q;
}
}  // namespace

QDateTime Jetzt() { return Quelle() ? Quelle()() : QDateTime::currentDateTime(); }

double SekundenSeitMitternacht() {
  const QTime t = Jetzt().time();
  return t.msecsSinceStartOfDay() / 1000.0;
}

double Monoton() {
  static QElapsedTimer uhr = [] {
    QElapsedTimer u;
    u.start();
    return u;
  }();
  return uhr.nsecsElapsed() * 1e-9;
}

void SetzeUhr(std::function<QDateTime()> jetzt) { Quelle() = std::move(jetzt); }
}  // namespace Uhr

namespace Zufallsgenerator {
namespace {
// Fixed default seed: an unseeded program repeats its sequence on every start.
std::mt19937& Generator() {
  static std::mt19937 g(5489u);
  return g;
}
}  // namespace

float Rnd() {
  // 24 random bits give every float in [0, 1) on a grid of 2^-24.
  return float(Generator()() >> 8) * (1.0f / 16777216.0f);
}

void Randomize() {
  const QDateTime t = Uhr::Jetzt();
  Saat(static_cast<std::uint32_t>(t.toMSecsSinceEpoch() ^ (t.toMSecsSinceEpoch() >> 32)));
}

void Saat(std::uint32_t wert) { Generator().seed(wert); }
}  // namespace Zufallsgenerator

namespace Piep {
namespace {
long anzahl = 0;
bool stumm = false;
}  // namespace

void Piep() {
  ++anzahl;
  if (!stumm) QApplication::beep();
}
long Anzahl() { return anzahl; }
void SetzeStumm(bool s) { stumm = s; }
}  // namespace Piep
