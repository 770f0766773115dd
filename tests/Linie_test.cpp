// Line control: solid and dotted lines as they appear on the screen.
#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QWidget>

#include "Linie.h"

namespace {
// Pixels of the line's colour along its middle, and the longest gap between them.
struct Strich {
  int gesetzt = 0, laenge = 0, groessteLuecke = 0;
};

Strich Miss(Linie::Stil stil, int breite, bool senkrecht) {
  QWidget container;
  container.resize(200, 200);
  QPalette pal = container.palette();
  pal.setColor(QPalette::Window, Qt::white);
  container.setPalette(pal);
  container.setAutoFillBackground(true);
  // 15 twips per pixel: from pixel 10 to pixel 190 through pixel 100.
  auto* linie = senkrecht ? new Linie(&container, 1500, 150, 1500, 2850) : new Linie(&container, 150, 1500, 2850, 1500);
  linie->setBorderColor(Qt::blue);
  linie->setBorderWidth(breite);
  linie->setBorderStyle(stil);
  const QImage bild = container.grab().toImage();
  Strich s;
  int luecke = 0;
  for (int i = 20; i <= 180; ++i) {  // away from the ends
    const QColor c = senkrecht ? bild.pixelColor(100, i) : bild.pixelColor(i, 100);
    ++s.laenge;
    if (c == QColor(Qt::blue)) {
      ++s.gesetzt;
      luecke = 0;
    } else {
      EXPECT_EQ(c, QColor(Qt::white)) << "no blended pixels";
      s.groessteLuecke = std::max(s.groessteLuecke, ++luecke);
    }
  }
  return s;
}
}  // namespace

TEST(Linie, DottedAtEveryWidthSolidUnbroken) {
  for (int breite : {1, 3}) {
    for (bool senkrecht : {false, true}) {
      const Strich voll = Miss(Linie::Durchgezogen, breite, senkrecht);
      EXPECT_EQ(voll.gesetzt, voll.laenge) << breite << senkrecht;
      const Strich punkte = Miss(Linie::Gepunktet, breite, senkrecht);
      // A third of the line is dots, the gaps are two line widths.
      EXPECT_NEAR(double(punkte.gesetzt) / punkte.laenge, 1.0 / 3, 0.05) << breite << senkrecht;
      EXPECT_EQ(punkte.groessteLuecke, 2 * breite) << breite << senkrecht;
    }
  }
}
