#pragma once
// One frame clock for the whole program: every repaint of every window and
// every change of a drawing surface waits for the next frame, and all that
// is pending then is brought onto the screen together, one flush per frame.
// When nothing was flushed in the last frame, the flush runs at once (at the
// next pass of the event loop, that is when the handler that drew returns or
// its loop lets events run). A loop that draws or moves its controls at every
// step and lets events run after each so flushes about 60 times a second.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

class QWidget;

class Bildtakt : public QObject {
 public:
  static constexpr int FrameMs = 16;

  // Something that draws outside the widgets' own repaints (a drawing
  // surface into its image): it asks once for the next frame and is told
  // then to hand its changes to its window (update()); it returns the widget
  // it updated, or nothing.
  class Teilnehmer {
   public:
    virtual QWidget* ZumBild() = 0;

   protected:
    ~Teilnehmer();
  };

  // A window whose repaints wait for the frame (every form).
  static void Fenster(QWidget* fenster);
  // The participant has changed; ZumBild runs with the next frame.
  static void Anfordern(Teilnehmer* t);

  // Test seam: the clock in milliseconds (an empty function restores the
  // system's). Under a set clock the frame is due when that clock says so, at
  // the next pass of the event loop, so that a test steps time by hand.
  static void SetzeUhr(std::function<double()> millisekunden);

  bool eventFilter(QObject* objekt, QEvent* e) override;

 private:
  Bildtakt();
  static Bildtakt& Programm();
  double Jetzt() const;
  void Wecken();
  void Faellig();
  void Spuelen();
  void Abmelden(Teilnehmer* t);

  std::vector<QPointer<QWidget>> fenster_;  // windows with a repaint held back
  std::vector<Teilnehmer*> teilnehmer_;
  QTimer wecker_;
  double letzte_ = 0;  // time of the last flush
  bool gespuelt_ = false, eigenes_ = false;
};
