// Picture sizes read back after the layout: the platform rounds a size to
// whole pixels, and the form draws with the rounded size in its own type.
#include <gtest/gtest.h>

#include <QWidget>
#include <cstdint>

#include "Bildgroesse.h"
#include "Einheiten.h"
#include "Zeichenflaeche.h"

TEST(Bildgroesse, ReadsTheWholePixelSizeBackInTheFormsType) {
  Einheiten::SetzeBildschirm(12000, 9000, 15);
  QWidget form;
  Zeichenflaeche bild(&form);
  const struct {
    double breite, hoehe;
    std::int64_t pixelBreite, pixelHoehe;
  } faelle[] = {{3000, 1500, 200, 100}, {1000, 1007, 67, 67}, {40000.4, 7, 2667, 0}};
  for (const auto& f : faelle) {
    bild.Move(0, 0, f.breite, f.hoehe);
    float W = 0, H = 0;
    std::int64_t W1 = 0, H1 = 0;
    BildgroesseLesen(bild, W, H);
    BildgroesseLesen(bild, W1, H1);
    EXPECT_EQ(W1, f.pixelBreite * 15) << f.breite;
    EXPECT_EQ(H1, f.pixelHoehe * 15) << f.hoehe;
    EXPECT_EQ(W, float(W1));
    EXPECT_EQ(H, float(H1));
  }
  Einheiten::SetzeBildschirm(0, 0);
}
