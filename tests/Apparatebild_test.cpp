#include "Apparatebild.h"

#include <gtest/gtest.h>

#include <QSet>

using Zuradazerur::Apparatebild;

namespace {

bool rot(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 70 && qBlue(c) < 70;
}

}  // namespace

// The stored picture: its size, a real coloured drawing, and the red label
// arrows on both sides of the wheel.
TEST(Apparatebild, SizeColoursAndArrows)
{
    const QImage bild = Apparatebild();
    ASSERT_EQ(bild.width(), 480);
    ASSERT_EQ(bild.height(), 356);

    QSet<QRgb> farben;
    int rotLinks = 0, rotRechts = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb c = bild.pixel(x, y) | 0xff000000u;
            farben.insert(c);
            if (rot(c))
                ++(x < bild.width() / 2 ? rotLinks : rotRechts);
        }
    EXPECT_GT(farben.size(), 1000);
    EXPECT_GT(rotLinks, 50);
    EXPECT_GT(rotRechts, 50);
}
