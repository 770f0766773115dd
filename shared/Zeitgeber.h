#pragma once
// Timer control: interval in milliseconds, enabled or not. It ticks also
// while its form is hidden; an interval set in its tick handler applies from
// the next tick. Interval 0 stops it. Once the program ends it never ticks
// again, also in the events still pending before the process leaves.
#include <QObject>
#include <QTimer>

class Zeitgeber : public QObject {
  Q_OBJECT
 public:
  explicit Zeitgeber(QObject* form, int intervall = 0, bool aktiv = true);

  int Interval() const { return intervall_; }
  void setInterval(int ms);
  bool Enabled() const { return aktiv_; }
  void setEnabled(bool an);

 signals:
  void Timer();

 private:
  void Neu();
  QTimer uhr_;
  int intervall_;
  bool aktiv_;
};
