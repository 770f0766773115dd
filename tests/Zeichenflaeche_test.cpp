// Drawing surface: scale, arcs, erasing, persistent image, print, recording,
// the kept pen and what reaches the screen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "Bildtakt.h"
#include "Einheiten.h"
#include "Farben.h"
#include "Form.h"
#include "Zeichenflaeche.h"

namespace {
// A shown form holding a 200 x 200 pixel surface.
struct Flaeche : ::testing::Test {
  // The third argument sets 15 twips to a pixel, so the 200 pixel surface measures 3000 units a
  // side under its default scale. White is the ground on which NichtWeiss counts.
  void SetUp() override {
    Einheiten::SetzeBildschirm(0, 0, 15);
    form.resize(400, 400);
    bild = new Zeichenflaeche(&form);
    bild->setGeometry(0, 0, 200, 200);
    bild->setBackColor(Qt::white);
    form.show();
    // The show events are handled here, before a test draws: with the persistent image off, a show
    // handled later would wipe what the test had drawn.
    QCoreApplication::processEvents();
  }
  // The screen setting is held outside the fixture and outlives the form, so it is set back before
  // the next test.
  void TearDown() override { Einheiten::SetzeBildschirm(0, 0); }

  // Counts each pixel that is not pure white, so a half-shaded edge or a single left-over pixel
  // shows up too. Zero means a blank surface only while the back colour is white.
  int NichtWeiss() const {
    const QImage& b = bild->Abbild();
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x)
        if (b.pixel(x, y) != qRgb(255, 255, 255)) ++n;
    return n;
  }
  QRgb Pixel(int x, int y) const { return bild->Abbild().pixel(x, y); }

  Form form;
  Zeichenflaeche* bild = nullptr;
};
}  // namespace

TEST_F(Flaeche, TwipsScaleFollowsTheSize) {
  EXPECT_DOUBLE_EQ(bild->ScaleWidth(), 3000);
  EXPECT_DOUBLE_EQ(bild->ScaleHeight(), 3000);
  EXPECT_DOUBLE_EQ(bild->Width(), 3000);
  bild->Line(0, 1500, 3000, 1500, Palettenfarbe(12));
  EXPECT_EQ(Pixel(100, 100), qRgb(255, 0, 0));
}

TEST_F(Flaeche, ArcWithStartAboveEndWrapsThroughZero) {
  // One unit is one pixel with the origin at pixel (100, 100), so radius 80 puts angle 0 at (180,
  // 100), pi at (20, 100) and pi/2 at (100, 20). Angles turn counter-clockwise although y grows
  // downwards.
  bild->Scale(-100, -100, 200, 200);
  // The start, 7/4 pi, is above the end, pi/4: the arc must run on through 0 and cover a quarter
  // turn. Swapping the two angles instead would draw the other three quarters and mark the two
  // pixels that must stay white.
  bild->Circle(0, 0, 80, Palettenfarbe(0), 7 * M_PI / 4, M_PI / 4);
  EXPECT_EQ(Pixel(180, 100), qRgb(0, 0, 0)) << "angle 0 lies on the arc";
  EXPECT_EQ(Pixel(20, 100), qRgb(255, 255, 255)) << "angle pi does not";
  EXPECT_EQ(Pixel(100, 20), qRgb(255, 255, 255)) << "angle pi/2 does not";
  bild->Cls();
  // Counter-clockwise on screen: from 0 to pi/2 passes the top, not the bottom.
  bild->Circle(0, 0, 80, Palettenfarbe(0), 0.1, M_PI / 2 - 0.1);
  EXPECT_GT(NichtWeiss(), 0);
  int oben = 0, unten = 0;
  const QImage& b = bild->Abbild();
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      if (b.pixel(x, y) != qRgb(255, 255, 255)) (y < 100 ? oben : unten)++;
  EXPECT_GT(oben, 0);
  EXPECT_EQ(unten, 0);
}

TEST_F(Flaeche, CircleIsTrueUnderNonSquareScale) {
  bild->Scale(0, 0, 100, 50);  // 2 px per x unit, 4 px per y unit
  bild->Circle(50, 25, 25, Palettenfarbe(0));  // radius 25 x units = 50 px
  EXPECT_EQ(Pixel(150, 100), qRgb(0, 0, 0));
  EXPECT_EQ(Pixel(100, 50), qRgb(0, 0, 0)) << "vertical radius is 50 px too";
  // A radius applied in y units as well would reach 25 * 4 = 100 pixels up, to row 0, which is why
  // that pixel has to stay white.
  EXPECT_EQ(Pixel(100, 0), qRgb(255, 255, 255));
  const auto& ops = bild->Aufzeichnung();
  EXPECT_TRUE(ops.empty()) << "recording is off by default";
}

TEST_F(Flaeche, DrawingAgainInWhiteLeavesNoPixel) {
  // At 20 pixels to the unit several coordinates below fall between pixels (0.37 is 7.4), where
  // smoothed edges would blend with the ground and leave a tint after the white pass.
  bild->Scale(0, 0, 10, 10);
  for (int breite : {1, 2, 3, 6}) {
    for (int art : {Zeichenflaeche::Durchgezogen, Zeichenflaeche::Gepunktet}) {
      bild->setDrawWidth(breite);
      bild->setDrawStyle(art);
      // Both passes must make the same calls with the same numbers; only the colour may differ.
      // The cursor is set by hand because LineTo starts there.
      auto zeichne = [&](QColor f) {
        bild->Line(0.37, 0.91, 9.13, 7.77, f);
        bild->setCurrentX(1.1);
        bild->setCurrentY(8.3);
        bild->LineTo(5.55, 2.22, f);
        bild->PSet(3.3, 3.3, f);
        bild->Box(1, 1, 4, 2, f);
        bild->Circle(6, 6, 2.5, f);
        bild->Circle(6, 6, 1.5, f, 1, 4);
      };
      zeichne(Palettenfarbe(12));
      EXPECT_GT(NichtWeiss(), 0);
      zeichne(Palettenfarbe(15));
      EXPECT_EQ(NichtWeiss(), 0) << "pen " << breite << " style " << art;
    }
  }
}

TEST_F(Flaeche, PersistentImageOffLosesTheDrawingOnTheNextShow) {
  bild->Line(0, 0, 3000, 3000, Palettenfarbe(0));
  form.hide();
  form.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(NichtWeiss(), 0);

  bild->setAutoRedraw(true);
  bild->Line(0, 0, 3000, 3000, Palettenfarbe(0));
  form.hide();
  form.show();
  QCoreApplication::processEvents();
  EXPECT_GT(NichtWeiss(), 0);
}

TEST_F(Flaeche, PrintSpacesNumbersAndEndsTheLine) {
  bild->Aufzeichnen(true);
  bild->Scale(0, 0, 100, 100);
  bild->setCurrentX(10);
  bild->setCurrentY(20);
  // A number gets a blank in front where a minus sign would stand, and one behind; a text gets
  // none. Hence "x =" + " 5 " + "y =" + "-2,5 " + "z" + " 0,25 ", with a comma as decimal sign.
  bild->Print({"x =", 5, "y =", -2.5f, QStringLiteral("z"), 0.25});
  ASSERT_EQ(bild->Aufzeichnung().size(), 1u);
  const Zeichenoperation& op = bild->Aufzeichnung()[0];
  EXPECT_EQ(op.art, Zeichenoperation::Text);
  EXPECT_EQ(op.text.toStdString(), "x = 5 y =-2,5 z 0,25 ");
  EXPECT_DOUBLE_EQ(op.x1, 10);
  EXPECT_DOUBLE_EQ(bild->CurrentX(), 0);
  EXPECT_NEAR(bild->CurrentY(), 20 + bild->TextHeight(), 1e-9);
  EXPECT_GT(NichtWeiss(), 0);
}

TEST_F(Flaeche, RecordsOperationsInScaleUnitsAndMovesTheCursor) {
  bild->Aufzeichnen(true);
  bild->Scale(-1, -1, 2, 2);
  bild->setDrawWidth(2);
  bild->Line(-0.5, 0.25, 0.5, -0.25, Palettenfarbe(12));
  EXPECT_DOUBLE_EQ(bild->CurrentX(), 0.5);
  EXPECT_DOUBLE_EQ(bild->CurrentY(), -0.25);
  bild->LineTo(0, 0);
  bild->PSet(0.1, 0.2, Palettenfarbe(9));
  bild->Cls();
  const auto& ops = bild->Aufzeichnung();
  // Line, LineTo, PSet and Cls make four entries; Scale and setDrawWidth make none. Cls adds an
  // entry of its own and keeps the earlier ones, though it empties the image.
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0].art, Zeichenoperation::Linie);
  EXPECT_EQ(ops[0].farbe, Palettenfarbe(12));
  EXPECT_EQ(ops[0].stift, 2);
  EXPECT_DOUBLE_EQ(ops[1].x1, 0.5);
  EXPECT_EQ(ops[1].farbe, QColor(Qt::black)) << "no colour: the foreground";
  EXPECT_EQ(ops[2].art, Zeichenoperation::Punkt);
  EXPECT_EQ(ops[3].art, Zeichenoperation::Loeschen);
  EXPECT_DOUBLE_EQ(bild->CurrentX(), 0);
  EXPECT_EQ(NichtWeiss(), 0);
}

TEST_F(Flaeche, NonFiniteCoordinatesDrawNothing) {
  bild->Line(0, 0, NAN, 10);
  bild->PSet(INFINITY, 0);
  bild->Circle(0, 0, NAN);
  bild->Line(0, 0, 1e300, -1e300, Palettenfarbe(0));  // huge but finite: clipped
  EXPECT_GT(NichtWeiss(), 0);
}

TEST(Farben, PaletteAndMixedColours) {
  EXPECT_EQ(Palettenfarbe(0), QColor(0, 0, 0));
  EXPECT_EQ(Palettenfarbe(8), QColor(128, 128, 128));
  EXPECT_EQ(Palettenfarbe(9), QColor(0, 0, 255));
  EXPECT_EQ(Palettenfarbe(11), QColor(0, 255, 255));
  EXPECT_EQ(Palettenfarbe(12), QColor(255, 0, 0));
  EXPECT_EQ(Palettenfarbe(15), QColor(255, 255, 255));
  // Parts above 255 are cut to 255, not wrapped: 300 would wrap to 44 and 256 to 0.
  EXPECT_EQ(RGBFarbe(300, 128, 256), QColor(255, 128, 255));
  // Red is the lowest byte here, the reverse of QRgb: 1 + 512 + 196608 = 197121.
  EXPECT_EQ(Farbwert(RGBFarbe(1, 2, 3)), 1 + 256 * 2 + 65536 * 3);
}

TEST_F(Flaeche, PrintStartsANewLineAtEachLineBreak) {
  bild->Aufzeichnen(true);
  bild->Scale(0, 0, 100, 100);
  // The pair \r\n counts as one break, so three texts are recorded and not four. The break itself
  // is not part of the recorded "zweite".
  bild->Print(QStringLiteral("erste\r\nzweite\nletzte"));
  const auto& ops = bild->Aufzeichnung();
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[1].text.toStdString(), "zweite");
  EXPECT_NEAR(ops[2].y1 - ops[1].y1, bild->TextHeight(), 1e-9);
  EXPECT_NEAR(bild->CurrentY(), 3 * bild->TextHeight(), 1e-9);
}

TEST_F(Flaeche, BorderIsNotPartOfTheDrawing) {
  EXPECT_TRUE(bild->Border());
  EXPECT_EQ(NichtWeiss(), 0);
  const QImage bildschirm = bild->grab().toImage();
  EXPECT_NE(bildschirm.pixel(0, 0), qRgb(255, 255, 255)) << "the border shows on screen";
}

TEST_F(Flaeche, TheDrawingStaysInsideTheBorderAtEveryScaling) {
  // The picture as the screen shows it at 100 % and 200 %: the border takes
  // the outermost pixel on each side, the drawing begins right inside it.
  bild->setBackColor(Palettenfarbe(12));
  for (const int s : {1, 2}) {
    QImage schirm(200 * s, 200 * s, QImage::Format_RGB32);
    schirm.setDevicePixelRatio(s);
    schirm.fill(Qt::green);
    bild->render(&schirm);
    const int rand = 200 * s - 1;
    QString aufDemRand, nichtInnen;
    // The corners are left out, since there a pixel k steps from one side can belong to the border
    // of the next.
    for (int i = s; i <= rand - s; ++i) {
      // Rings k < s belong to the border, ring k = s is the first of the drawing. At 200 % rings 0
      // and 1 must not be red and ring 2 must be.
      for (int k = 0; k <= s; ++k)
        for (const QPoint p : {QPoint(k, i), QPoint(rand - k, i), QPoint(i, k), QPoint(i, rand - k)}) {
          const bool rot = schirm.pixel(p) == qRgb(255, 0, 0);
          QString& fehler = k < s ? aufDemRand : nichtInnen;
          if (rot == (k < s) && fehler.isEmpty()) fehler = QStringLiteral("%1, %2").arg(p.x()).arg(p.y());
        }
    }
    EXPECT_EQ(aufDemRand.toStdString(), "") << "the drawing on the border at " << s << "x";
    EXPECT_EQ(nichtInnen.toStdString(), "") << "the drawing missing inside the border at " << s << "x";
  }
}

TEST_F(Flaeche, SolidFillFillsCirclesAndSectorsButNotOpenArcs) {
  bild->Scale(-100, -100, 200, 200);
  bild->setFillStyle(Zeichenflaeche::Voll);
  bild->setFillColor(Palettenfarbe(9));
  // Positive angles give an open arc, which takes no fill; the same angles with a minus sign give
  // a sector, which does. The probed pixel (100, 75) is 25 units straight up: at half the radius
  // and at angle pi/2, about 1.57, between 0.5 and 2.5.
  bild->Circle(0, 0, 50, Palettenfarbe(0), 0.5, 2.5);
  EXPECT_EQ(Pixel(100, 75), qRgb(255, 255, 255)) << "inside an open arc";
  bild->Circle(0, 0, 50, Palettenfarbe(0), -0.5, -2.5);
  EXPECT_EQ(Pixel(100, 75), qRgb(0, 0, 255)) << "inside a sector";
  bild->Cls();
  bild->Circle(0, 0, 50, Palettenfarbe(0));
  EXPECT_EQ(Pixel(100, 100), qRgb(0, 0, 255)) << "inside a circle";
}

TEST_F(Flaeche, PrintingAgainChangesNoPixelAndInTheBackColourErases) {
  struct {
    const char* name;
    double groesse;
    bool fett;
  } schriften[] = {{"MS Sans Serif", 8.25, false}, {"MS Sans Serif", 12, true}, {"Courier", 10, false},
                   {"Arial", 13.5, true}};
  bild->Scale(0, 0, 100, 100);
  for (const auto& s : schriften) {
    bild->setFontName(QString::fromLatin1(s.name));
    bild->setFontSize(s.groesse);
    bild->setFontBold(s.fett);
    auto drucke = [&](const QColor& farbe) {
      bild->setForeColor(farbe);
      bild->setCurrentX(3.3);
      bild->setCurrentY(40.7);
      bild->Print({"Klicken aktiviert/deaktiviert Bild", 2.5});
    };
    drucke(Palettenfarbe(0));
    const QImage einmal = bild->Abbild();
    EXPECT_GT(NichtWeiss(), 0) << s.name;
    // Smoothed glyph edges would grow darker with each overprint, so twenty repeats make even a
    // faint tint show as a difference.
    for (int i = 0; i < 20; ++i) drucke(Palettenfarbe(0));
    EXPECT_EQ(bild->Abbild(), einmal) << s.name << " " << s.groesse;
    drucke(Palettenfarbe(15));
    EXPECT_EQ(NichtWeiss(), 0) << s.name << " " << s.groesse;
  }
}

TEST_F(Flaeche, ImageReadBackStaysAsItWasWhileDrawingGoesOn) {
  // The painter stays open between operations: a copy taken in between, a
  // resize and a change of the back colour must each see a finished image.
  bild->Scale(0, 0, 200, 200);
  bild->Line(10, 10, 190, 10, Palettenfarbe(12));
  // QImage shares its pixels until one side writes. The surface must detach before it draws on, or
  // the second line would turn up in this copy.
  const QImage vorher = bild->Abbild();
  bild->Line(10, 50, 190, 50, Palettenfarbe(12));
  EXPECT_EQ(vorher.pixel(100, 50), qRgb(255, 255, 255)) << "the copy changed with the drawing";
  EXPECT_EQ(Pixel(100, 50), qRgb(255, 0, 0));

  bild->setGeometry(0, 0, 300, 250);
  bild->Scale(0, 0, 300, 250);
  // Row 240 and column 250 lie outside the former 200 x 200 pixels, so the painter must be working
  // on the enlarged image.
  bild->Line(10, 240, 290, 240, Palettenfarbe(9));
  EXPECT_EQ(Pixel(100, 10), qRgb(255, 0, 0)) << "kept across the resize";
  EXPECT_EQ(Pixel(250, 240), qRgb(0, 0, 255));

  bild->setBackColor(Palettenfarbe(14));
  EXPECT_EQ(Pixel(100, 10), qRgb(255, 255, 0));
  bild->PSet(20, 20, Palettenfarbe(0));
  EXPECT_EQ(Pixel(20, 20), qRgb(0, 0, 0));
}

namespace {
using Schritte = std::vector<std::function<void(Zeichenflaeche&)>>;

// The first pixel where two images differ, or nothing.
QString ErsterUnterschied(const QImage& a, const QImage& b, const QRect& bereich) {
  // Sizes come first, because pixel() is only valid inside an image; the area given must lie
  // inside both.
  if (a.size() != b.size())
    return QStringLiteral("size %1x%2 vs %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
  for (int y = bereich.top(); y <= bereich.bottom(); ++y)
    for (int x = bereich.left(); x <= bereich.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return QStringLiteral("%1, %2").arg(x).arg(y);
  return QString();
}
}  // namespace

TEST_F(Flaeche, AKeptPenDrawsAsAFreshPenWould) {
  // Each sequence drawn straight through, and once more on a second surface
  // whose painter ends after every step (a repaint), so that every step
  // there starts with a fresh pen: the pixels must be the same.
  const QColor rot = Palettenfarbe(12), blau = Palettenfarbe(9);
  auto drucke = [](Zeichenflaeche& z) {
    z.setCurrentX(10);
    z.setCurrentY(40);
    z.Print(QStringLiteral("Text"));
  };
  const struct {
    const char* name;
    Schritte schritte;
  } faelle[] = {
      {"a line in its colour after a text in another",
       {[&](Zeichenflaeche& z) { z.Line(10, 10, 190, 30, rot); }, drucke,
        [&](Zeichenflaeche& z) { z.Line(10, 190, 190, 150, rot); }}},
      {"a dotted line after a point",
       {[](Zeichenflaeche& z) { z.setDrawStyle(Zeichenflaeche::Gepunktet); },
        [&](Zeichenflaeche& z) { z.PSet(5, 5, rot); }, [&](Zeichenflaeche& z) { z.Line(10, 100, 190, 100, rot); }}},
      {"a dashed line after a dotted one",
       {[](Zeichenflaeche& z) { z.setDrawStyle(Zeichenflaeche::Gepunktet); },
        [&](Zeichenflaeche& z) { z.Line(10, 100, 190, 100, rot); },
        [](Zeichenflaeche& z) { z.setDrawStyle(Zeichenflaeche::Gestrichelt); },
        [&](Zeichenflaeche& z) { z.Line(10, 120, 190, 120, rot); }}},
      {"a thin line after a wide one",
       {[](Zeichenflaeche& z) { z.setDrawWidth(5); }, [&](Zeichenflaeche& z) { z.Line(10, 10, 190, 190, blau); },
        [](Zeichenflaeche& z) { z.setDrawWidth(1); }, [&](Zeichenflaeche& z) { z.Line(10, 190, 190, 10, blau); }}},
      {"an open circle after a filled box",
       {[&](Zeichenflaeche& z) { z.BoxGefuellt(20, 20, 80, 80, blau); },
        [&](Zeichenflaeche& z) { z.Circle(100, 100, 60, blau); }}},
      {"a line after the back colour changed",
       {[&](Zeichenflaeche& z) { z.Line(10, 10, 190, 30, rot); },
        [](Zeichenflaeche& z) { z.setBackColor(Palettenfarbe(14)); },
        [&](Zeichenflaeche& z) { z.Line(10, 190, 190, 150, rot); }}},
      {"a line after the hidden surface was resized",
       {[](Zeichenflaeche& z) { z.hide(); }, [&](Zeichenflaeche& z) { z.Line(10, 10, 190, 30, rot); },
        [](Zeichenflaeche& z) { z.setGeometry(0, 0, 300, 250); },
        [&](Zeichenflaeche& z) { z.Line(10, 190, 190, 190, rot); }}},  // below the old size
  };
  for (const auto& fall : faelle) {
    // Both surfaces get the same start and are visible children of the form. The unique_ptr
    // deletes them at the end of each case, before the form goes.
    auto neu = [&] {
      auto z = std::make_unique<Zeichenflaeche>(&form);
      z->setGeometry(0, 0, 200, 200);
      z->setBackColor(Qt::white);
      z->Scale(0, 0, 200, 200);
      z->show();
      return z;
    };
    const auto durch = neu(), frisch = neu();
    for (const auto& schritt : fall.schritte) {
      schritt(*durch);
      schritt(*frisch);
      // Rendering makes the surface paint itself, which ends the painter on this one and not on
      // the other. The size is read anew at each step because one case resizes the surface; the
      // picture itself is thrown away.
      QImage weg(frisch->size(), QImage::Format_RGB32);
      frisch->render(&weg);
    }
    const QImage erwartet = frisch->Abbild();
    EXPECT_EQ(ErsterUnterschied(durch->Abbild(), erwartet, erwartet.rect()).toStdString(), "") << fall.name;
  }
}

TEST_F(Flaeche, WhatIsDrawnIsOnTheScreenWithinAFewFrames) {
  // The changed region of each figure, wide pens included, reaches the window.
  auto pumpen = [] {
    // Handles events for four frame times, so a repaint held back to the next frame has come
    // through before the screen is read.
    QElapsedTimer u;
    u.start();
    while (u.elapsed() < 4 * Bildtakt::FrameMs) QCoreApplication::processEvents();
  };
  const QColor rot = Palettenfarbe(12);
  const struct {
    const char* name;
    std::function<void()> zeichne;
  } faelle[] = {
      {"a wide line",
       [&] {
         bild->setDrawWidth(12);
         bild->Line(20, 100, 180, 100, rot);
       }},
      {"a wide line, then a thin point",
       [&] {
         // Two widths fall into one repaint: the region for the line must come from its own 12
         // pixels, not from the width 1 in force when the frame is painted.
         bild->setDrawWidth(12);
         bild->Line(20, 60, 180, 60, rot);
         bild->setDrawWidth(1);
         bild->PSet(150, 170, rot);
       }},
      {"a point", [&] { bild->PSet(37, 141, rot); }},
      {"a wide circle",
       [&] {
         bild->setDrawWidth(6);
         bild->Circle(100, 100, 70, rot);
       }},
      {"a filled box", [&] { bild->BoxGefuellt(30, 120, 170, 180, rot); }},
      {"a text",
       [&] {
         bild->setCurrentX(15);
         bild->setCurrentY(150);
         bild->Print(QStringLiteral("Gezeichnet"));
       }},
  };
  bild->Scale(0, 0, 200, 200);
  for (const auto& fall : faelle) {
    // Earlier cases leave their wide pen behind. The cleared surface is brought to the screen
    // first; else its full repaint would cover up a region that the figure reports too small.
    bild->setDrawWidth(1);
    bild->Cls();
    pumpen();
    fall.zeichne();
    pumpen();
    const QImage schirm = QGuiApplication::primaryScreen()->grabWindow(form.winId()).toImage();
    const QImage bildschirm = schirm.copy(bild->geometry()).convertToFormat(QImage::Format_RGB32);
    const QImage gezeichnet = bild->Abbild().convertToFormat(QImage::Format_RGB32);
    // Leaves out the outermost pixel on each side, where the screen has the border and the image
    // has none: 1 to 198 of 0 to 199.
    EXPECT_EQ(ErsterUnterschied(bildschirm, gezeichnet, QRect(1, 1, 198, 198)).toStdString(), "") << fall.name;
  }
}
