// Repaints at most once per display frame: a loop that draws, moves a line
// and a shape control and lets events run at every step.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "Bildtakt.h"
#include "Einheiten.h"
#include "Ereignisse.h"
#include "Farben.h"
#include "Figur.h"
#include "Form.h"
#include "Linie.h"
#include "Zeichenflaeche.h"

namespace {
struct Malzaehler : QObject {
  int anzahl = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++anzahl;
    return false;
  }
};

void Pumpen(int ms) {
  QElapsedTimer u;
  u.start();
  while (u.elapsed() < ms) DoEvents();
}

// A pendulum-like picture: a surface with a line control and a shape control.
struct Bildtaktfixture : ::testing::Test {
  void SetUp() override {
    Einheiten::SetzeBildschirm(0, 0, 15);
    form.setGeometry(0, 0, 400, 400);
    bild = new Zeichenflaeche(&form);
    bild->setGeometry(0, 0, 300, 300);
    bild->Scale(-5, -5, 10, 10);
    zeiger = new Linie(bild);
    marke = new Figur(bild, Figur::Kreis, 1, 1);
    marke->setFillSolid(true);
    form.Show();
    Pumpen(50);
    bild->installEventFilter(&flaeche);
  }
  void TearDown() override { Einheiten::SetzeBildschirm(0, 0); }

  void Schritt(double w) {
    bild->Circle(0, 0, 3, Palettenfarbe(12));
    zeiger->setEndpunkte(2 * std::sin(w), -2 * std::cos(w), 4 * std::sin(w), -4 * std::cos(w));
    marke->Move(4 * std::sin(w) - 0.5, -4 * std::cos(w) - 0.5, 1, 1);
  }

  Form form;
  Zeichenflaeche* bild = nullptr;
  Linie* zeiger = nullptr;
  Figur* marke = nullptr;
  Malzaehler flaeche;
};
}  // namespace

TEST_F(Bildtaktfixture, AStepLoopRepaintsAtMostOncePerFrame) {
  QElapsedTimer u;
  u.start();
  for (int i = 0; i < 2000; ++i) {
    Schritt(i * 0.01);
    DoEvents();
    const auto t = u.nsecsElapsed();
    while (u.nsecsElapsed() - t < 50000) {
    }
  }
  const double frames = double(u.elapsed()) / Bildtakt::FrameMs;
  EXPECT_GT(flaeche.anzahl, 0);
  EXPECT_LE(flaeche.anzahl, frames + 3) << u.elapsed() << " ms";
}

TEST_F(Bildtaktfixture, TheLastStepIsOnTheScreenWithinAFrame) {
  // What the window shows (its backing store), after the loop ends.
  for (int i = 0; i <= 100; ++i) {
    Schritt(i * M_PI / 200);  // a quarter turn: from the top to the right
    DoEvents();
  }
  Pumpen(3 * Bildtakt::FrameMs);
  const QImage schirm = QGuiApplication::primaryScreen()->grabWindow(form.winId()).toImage();
  const QPointF rechts = bild->ZuPixel(3, 0), oben = bild->ZuPixel(0, -3);
  EXPECT_EQ(schirm.pixelColor(rechts.toPoint()), QColor(Qt::black)) << "the line at its last place";
  EXPECT_NE(schirm.pixelColor(oben.toPoint()), QColor(Qt::black)) << "and not left at its first";
  const QPointF m = bild->ZuPixel(4, 0);
  EXPECT_EQ(schirm.pixelColor(m.toPoint()), QColor(Qt::black)) << "the shape at its last place";
}
