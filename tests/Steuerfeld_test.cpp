// Control arrays completed at run time: a grid of 900 labels in a drawing
// surface (loaded, placed, captioned, shown, painted) and the loading rules.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <cmath>
#include <iostream>

#include "Bezeichnung.h"
#include "Einheiten.h"
#include "Farben.h"
#include "Form.h"
#include "Schrift.h"
#include "Steuerfeld.h"
#include "Zeichenflaeche.h"

namespace {
const QColor rot(255, 0, 0);

// A 30 x 30 grid of cells 5 units wide in a picture of scale 150 x 150;
// element 0 is designed.
struct Rasterform : Form {
  // Builds just element 0, as a child of Picture1. Its colours, alignment and font must be set
  // here, before Form_Load runs, because each later element takes its look from it.
  Rasterform() {
    Picture1 = new Zeichenflaeche(this);
    Label1.Setze(0, new Bezeichnung(Picture1, QStringLiteral("Label1")));
    Label1(0)->setForeColor(rot);
    Label1(0)->setBackColor(Fensterfarbe());
    Label1(0)->setAlignment(Bezeichnung::Mitte);
    Label1(0)->setSchrift(Schrift("Arial", 8.25, true));
  }
  void Form_Load() override {
    Bildschirmlayout();
    Picture1->Move(0.02 * SW, 0.02 * SH, 0.5 * SW, 0.7 * SH);
    // The scale comes before the labels are placed, since their coordinates are in picture units:
    // 30 cells of 5 units fill the 150 exactly.
    Picture1->Scale(0, 0, 150, 150);
    Label1(0)->Move(0, 0, 5, 5);
    Label1(0)->setCaption(QStringLiteral("O"));
    for (int i = 1; i <= 899; ++i) {
      Label1.Laden(i);
      // The remainder gives the column and the integer quotient the row: element 31 goes to (5,
      // 5), element 899 to (145, 145).
      Label1(i)->Move((i % 30) * 5, 5 * (i / 30));
      Label1(i)->setCaption(QStringLiteral("O"));
      // A loaded element starts hidden, so without this line only element 0 would be painted.
      Label1(i)->setVisible(true);
    }
  }
  Zeichenflaeche* Picture1;
  Steuerfeld<Bezeichnung> Label1;
};

// Fixes the screen at 15360 x 11520 twips with 15 twips per pixel, i.e. 1024 x 768 pixels, so that
// sizes do not depend on the machine.
struct Raster : ::testing::Test {
  void SetUp() override { Einheiten::SetzeBildschirm(15360, 11520, 15); }
  void TearDown() override { Einheiten::SetzeBildschirm(0, 0); }
};

// Counts clearly red pixels in r, whose right and bottom edges belong to it. Pale blends at the
// edges of a glyph fail the green limit. r must be in the coordinates of the image, which holds
// for a label's geometry in a grab of its parent.
int RotePixel(const QImage& bild, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      n += QColor(bild.pixel(x, y)).red() > 200 && QColor(bild.pixel(x, y)).green() < 80;
  return n;
}
}  // namespace

TEST_F(Raster, NineHundredLabelsLoadLayOutAndPaintFast) {
  QElapsedTimer uhr;
  uhr.start();
  Rasterform f;
  f.Show();
  const QImage bild = f.Picture1->grab().toImage();
  const double ms = uhr.nsecsElapsed() / 1e6;
  std::cout << "900 labels loaded, laid out and painted in " << ms << " ms\n";
  EXPECT_LT(ms, 1500) << "the grid must load at once";

  ASSERT_EQ(f.Label1.Anzahl(), 900);
  EXPECT_EQ(f.Label1.LBound(), 0);
  EXPECT_EQ(f.Label1.UBound(), 899);
  // One pixel in picture units, the rounding allowed for each position. The picture is about 7680
  // / 15 = 512 pixels wide, which makes it about 0.29 units.
  const double einheitProPixel = 150.0 / f.Picture1->width();
  for (int i = 0; i < 900; ++i) {
    Bezeichnung* z = f.Label1(i);
    ASSERT_NE(z, nullptr) << i;
    EXPECT_NEAR(z->Left(), (i % 30) * 5, einheitProPixel) << i;
    EXPECT_NEAR(z->Top(), 5 * (i / 30), einheitProPixel) << i;
    EXPECT_NEAR(z->Width(), 5, einheitProPixel) << i;
    EXPECT_NEAR(z->Height(), 5, einheitProPixel) << i;
    EXPECT_EQ(z->Caption(), QStringLiteral("O")) << i;
    EXPECT_TRUE(z->isVisible()) << i;
    EXPECT_EQ(z->font(), f.Label1(0)->font()) << i;
    EXPECT_EQ(z->palette().color(QPalette::WindowText), rot) << i;
    // Masked, because the alignment may also carry vertical flags.
    EXPECT_EQ(z->alignment() & Qt::AlignHCenter, Qt::AlignHCenter) << i;
  }
  // Every cell shows its red "O", the last one too; an emptied cell shows none.
  for (int i : {0, 31, 899}) EXPECT_GT(RotePixel(bild, f.Label1(i)->geometry()), 0) << i;
  f.Label1(31)->setCaption(QString());
  const QImage danach = f.Picture1->grab().toImage();
  EXPECT_EQ(RotePixel(danach, f.Label1(31)->geometry()), 0);
  // The neighbour must keep its red, otherwise a picture that painted nothing at all would pass
  // the line above.
  EXPECT_GT(RotePixel(danach, f.Label1(32)->geometry()), 0);
  f.Hide();
}

TEST_F(Raster, ANewElementIsAHiddenCopyOfTheLowestDesignedOne) {
  Form f;
  auto* picture = new Zeichenflaeche(&f);
  picture->Scale(0, 0, 100, 100);
  Steuerfeld<Bezeichnung> Label2;
  EXPECT_EQ(Label2.Laden(1), nullptr) << "nothing to copy";
  EXPECT_EQ(Label2.LBound(), -1);
  // The designed element sits at index 3, so the load of index 0 below shows that the source need
  // not be the first index.
  auto* vorlage = Label2.Setze(3, new Bezeichnung(picture, QStringLiteral("Vorlage")));
  vorlage->Move(10, 20, 30, 5);
  vorlage->setRahmen(true);
  vorlage->setWordWrap(true);
  vorlage->setKlickDurchlassen(true);
  vorlage->setToolTipText(QStringLiteral("Tipp"));
  vorlage->setBackColor(RGBFarbe(0, 0, 255));
  // With the form on screen, an invisible copy cannot be blamed on a hidden parent.
  f.Show();

  Bezeichnung* neu = Label2.Laden(0);
  ASSERT_NE(neu, nullptr);
  EXPECT_EQ(neu->parentWidget(), picture);
  EXPECT_FALSE(neu->Visible()) << "hidden until shown";
  EXPECT_EQ(neu->Caption(), QStringLiteral("Vorlage"));
  EXPECT_EQ(neu->geometry(), vorlage->geometry());
  EXPECT_EQ(neu->frameStyle(), vorlage->frameStyle());
  EXPECT_TRUE(neu->wordWrap());
  EXPECT_TRUE(neu->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_EQ(neu->toolTip(), QStringLiteral("Tipp"));
  EXPECT_EQ(neu->palette().color(QPalette::Window), RGBFarbe(0, 0, 255));
  EXPECT_TRUE(neu->autoFillBackground());
  // The copy is a control of its own: changing it leaves the designed one.
  neu->setCaption(QStringLiteral("O"));
  EXPECT_EQ(vorlage->Caption(), QStringLiteral("Vorlage"));

  EXPECT_EQ(Label2.Laden(0), neu) << "a loaded element is given back unchanged";
  EXPECT_EQ(neu->Caption(), QStringLiteral("O"));
  EXPECT_EQ(Label2.Laden(-1), nullptr);
  EXPECT_EQ(Label2.Laden(Steuerfeld<Bezeichnung>::HoechsterIndex + 1), nullptr);
  // Asking for a missing index gives null and creates nothing: the count below stays at 2, with a
  // gap between indices 0 and 3.
  EXPECT_EQ(Label2(7), nullptr);
  EXPECT_EQ(Label2.Anzahl(), 2);
  EXPECT_EQ(Label2.LBound(), 0);
  EXPECT_EQ(Label2.UBound(), 3);
  f.Hide();
}
