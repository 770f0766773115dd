#pragma once
// Runs an action from inside the event pump of a running loop, once a
// condition holds (checked every millisecond while events run).
#include <QTimer>
#include <functional>

class Waehrenddessen {
 public:
  Waehrenddessen(std::function<bool()> wann, std::function<void()> tat) {
    t_.setInterval(1);
    QObject::connect(&t_, &QTimer::timeout, [this, wann, tat] {
      if (!wann()) return;
      t_.stop();
      tat();
    });
    t_.start();
  }

 private:
  QTimer t_;
};
