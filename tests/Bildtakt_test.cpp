// One frame clock for the program: a loop that draws, moves a line and a
// shape control and lets events run at every step repaints at most once per
// frame; what a click draws is on the screen within a frame of its end.
#include <gtest/gtest.h>

#include <QTest>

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
#include "Schaltflaeche.h"
#include "hilfen/Nahtstellen.h"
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

namespace {
// A button whose handler clears a picture and draws an axis and a
// 900-segment curve, taking 'rechenzeit' ms on the frame clock, which the
// test steps by hand.
struct Klickfixture : Nahtfixture<> {
  void SetUp() override {
    Einheiten::SetzeBildschirm(0, 0, 15);
    Bildtakt::SetzeUhr([this] { return jetzt; });
    form.setGeometry(0, 0, 400, 400);
    bild = new Zeichenflaeche(&form);
    bild->setGeometry(0, 0, 300, 300);
    bild->Scale(0, 0, 900, 300);
    knopf = new Schaltflaeche(&form, QStringLiteral("&Berechnen"));
    knopf->setGeometry(0, 320, 100, 30);
    QObject::connect(knopf, &Schaltflaeche::Click, [this] {
      bild->Cls();
      bild->Line(0, 150, 900, 150, Palettenfarbe(0));
      bild->setDrawWidth(2);
      bild->setCurrentX(0);
      bild->setCurrentY(150);
      for (int i = 1; i <= 900; ++i) bild->LineTo(i, 150 - 100 * std::sin(i * 0.05), Palettenfarbe(12));
      jetzt += rechenzeit;
    });
    form.Show();
    Pumpen(50);
    bild->installEventFilter(&flaeche);
  }

  // Lets events run a few times at the clock's present time.
  void Laufen() {
    for (int i = 0; i < 5; ++i) DoEvents();
  }

  double jetzt = 1000;
  double rechenzeit = 0;
  Form form;
  Zeichenflaeche* bild = nullptr;
  Schaltflaeche* knopf = nullptr;
  Malzaehler flaeche;
};

struct Klickfall {
  double seitLetztem;  // ms since the last flush when the click comes
  double rechenzeit;   // ms the handler draws
};
}  // namespace

TEST_F(Klickfixture, TheClicksPictureIsFlushedWithinAFrameOfTheHandlersEnd) {
  const Klickfall faelle[] = {{100, 0}, {100, 40}, {5, 3}, {5, 30}, {15, 0.5}};
  for (const Klickfall& f : faelle) {
    // A flush at a known time: a point drawn and the events let run.
    bild->PSet(10, 10, Palettenfarbe(9));
    Laufen();
    const double letzte = jetzt;
    jetzt += f.seitLetztem;
    rechenzeit = f.rechenzeit;
    const int vorher = flaeche.anzahl;
    QTest::mouseClick(knopf, Qt::LeftButton);
    const double ende = jetzt;
    // At once after a quiet frame, else with the frame that follows the last flush.
    const double faellig = std::max(ende, letzte + Bildtakt::FrameMs);
    double gezeigt = -1;
    for (; jetzt <= ende + Bildtakt::FrameMs; jetzt += 0.5) {
      Laufen();
      if (flaeche.anzahl > vorher) {
        gezeigt = jetzt;
        break;
      }
    }
    const std::string fall = "click " + std::to_string(f.seitLetztem) + " ms after a flush, drawing " +
                             std::to_string(f.rechenzeit) + " ms";
    EXPECT_EQ(gezeigt, faellig) << fall;
    for (int i = 0; i < 3; ++i, jetzt += Bildtakt::FrameMs) Laufen();
    EXPECT_EQ(flaeche.anzahl, vorher + 1) << fall << ": one flush brings the whole picture";
    const QImage schirm = QGuiApplication::primaryScreen()->grabWindow(form.winId()).toImage();
    const QPointF kurve = bild->ZuPixel(450, 150 - 100 * std::sin(450 * 0.05));
    EXPECT_EQ(schirm.pixelColor(kurve.toPoint()), QColor(Qt::red)) << fall << ": the curve is on the screen";
    jetzt += 100;
  }
}

TEST_F(Klickfixture, AMillionSetPointsRepaintOncePerFrame) {
  // One microsecond per point and pump on the frame clock: a second in all.
  Laufen();
  const int vorher = flaeche.anzahl;
  for (int i = 0; i < 1000000; ++i) {
    bild->PSet(i % 900, (i / 900) % 300, Palettenfarbe(12));
    DoEvents();
    jetzt += 0.001;
  }
  Laufen();
  const int bilder = flaeche.anzahl - vorher;
  EXPECT_LE(bilder, 1000 / Bildtakt::FrameMs + 1);
  EXPECT_GE(bilder, 1000 / Bildtakt::FrameMs - 1) << "the picture keeps up with the loop";
}
