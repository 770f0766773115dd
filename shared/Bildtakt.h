#pragma once
// Repaints of a window at most once per display frame: a loop that changes
// its drawings or moves its controls at every step, and lets events run after
// each, would otherwise repaint and flush the window at every step. A repaint
// asked for within a frame of the last one is held back to the frame's end;
// one after a quiet spell runs at once.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

class Bildtakt : public QObject {
 public:
  static constexpr int FrameMs = 16;

  explicit Bildtakt(QWidget* fenster);
  bool eventFilter(QObject* objekt, QEvent* e) override;

 private:
  void Neuzeichnen();

  QWidget* fenster_;
  QElapsedTimer seitLetztem_;
  QTimer spaeter_;
  bool eigenes_ = false;
};
