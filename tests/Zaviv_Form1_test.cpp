// The lens form: the drag with its grab zone and edge, records and their
// line, the graph of the records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Farben.h"
#include "Formlader.h"
#include "Zaviv/Form1.h"
#include "hilfen/Pruefschirme.h"

namespace {
using Op = Zeichenoperation;


struct Zaviv_Form1 : Formlader<Zaviv::Form1> {
  void Geladen() override { f->Picture2->Aufzeichnen(true); }
  // Drags the object from where it stands to x in steps of 50 units.
  void Ziehe(float x) {
    float von = float(f->Objekt->X1());
    const float schritt = x < von ? -50.f : 50.f;
    while (std::fabs(x - von) > 1e-3f) {
      von = std::fabs(x - von) < 50 ? x : von + schritt;
      f->Picture1_MouseMove(1, 0, von, -50);
    }
  }
  std::string Zeile() const { return f->Label2->Caption().toStdString(); }
  // The topmost pixel of the lens outline (black, away from the vertical
  // axis) in Picture1's units, and whether any lies above y = -490.
  struct Umriss {
    double oben = 0;
    bool ueberDemRand = false;
  };
  Umriss LinsenUmriss() const {
    const QImage& bild = f->Picture1->Abbild();
    const int achse = int(f->Picture1->ZuPixel(0, 0).x());
    Umriss u;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) {
        if (std::abs(x - achse) <= 2 || bild.pixelColor(x, y) != QColor(Qt::black)) continue;
        const QPointF p = f->Picture1->AusPixel(QPointF(x, y));
        if (std::fabs(p.x()) < 30) continue;
        u.oben = std::min(u.oben, p.y());
        u.ueberDemRand = u.ueberDemRand || p.y() < -490;
      }
    return u;
  }
};

// A double click without a lens has nothing to record. With no records the graph button brings up
// the request in Label9 instead of Label10.
TEST_F(Zaviv_Form1, DoubleClickBeforeAnyLensRecordsNothingAndTheGraphAsksForRecords) {
  EXPECT_EQ(f->Caption().toStdString(), "Abbildung mit dünner Sammel- bzw. Zerstreuungslinse");
  f->Picture1_MouseMove(1, 0, -1000, -50);
  f->Picture1_DblClick();
  EXPECT_EQ(f->Werte.Anzahl(), 0);
  f->cmdGrafik_Click();
  EXPECT_TRUE(f->Label9->isVisible());
  EXPECT_FALSE(f->Label10->isVisible());
  EXPECT_TRUE(f->Label9->Caption().startsWith(QStringLiteral("Bitte zuerst Abbildungen")));
}

TEST_F(Zaviv_Form1, DoubleClickRightAfterEachLensRecordsTheStartScene) {
  f->cmdSammellinse_Click();
  f->Picture1_DblClick();
  EXPECT_EQ(Zeile(), "Aufnahme 1 :  g = 1 m     b = 1 m   f = 0,5");
  f->cmdZerstreuungslinse_Click();
  EXPECT_FALSE(f->Strahl_O->isVisible());
  EXPECT_TRUE(f->Bild->isVisible());
  f->Picture1_DblClick();
  // 1/b = -2 - 1 = -3, so b = -0.3333. The line shows -0,34 because its digits are cut downward,
  // not rounded.
  EXPECT_EQ(Zeile(), "Aufnahme 2 :  g = 1 m     b = -0,34 m   f = -0,5");
  EXPECT_EQ(f->Werte.Art(1), 1);
  EXPECT_EQ(f->Werte.Art(2), -1);
}

TEST_F(Zaviv_Form1, DragThroughTheFocalBandHidesTheImageAndRefusesRecords) {
  f->cmdSammellinse_Click();
  // At g = 0.55 the image would be 5.5 m away, and at g = 0.5 it has no finite place. In this band
  // the image and its ray are hidden and a double click must leave the record line empty.
  Ziehe(-550);
  EXPECT_FALSE(f->Bild->isVisible());
  EXPECT_FALSE(f->Strahl_M->isVisible());
  f->Picture1_DblClick();
  EXPECT_EQ(f->Werte.Anzahl(), 0);
  EXPECT_EQ(Zeile(), "Aufnahme ");
  Ziehe(-300);
  EXPECT_TRUE(f->Bild->isVisible());
  EXPECT_EQ(f->Label8->Caption().toStdString(), "virtuelles Bild");
  // Inside the focal length 1/b = 2 - 1/0.3 = -1.333, so b = -0.75: the image stands at -750, on
  // the object's side of the lens.
  EXPECT_NEAR(f->b, -0.75, 1e-5);
  EXPECT_NEAR(f->Bild->X1(), -750, 0.01);
}

TEST_F(Zaviv_Form1, MovesOutsideTheGrabZoneAreIgnored) {
  f->cmdSammellinse_Click();
  struct {
    int knopf;
    float x, y;
  } const faelle[] = {{2, -1000, -50}, {1, -850, -50}, {1, -1000, 10}, {1, -1000, -120}, {3, -1000, -50}};
  for (const auto& c : faelle) {
    // The added 60 makes a wrongly accepted move visible, as the object would leave -1000. The
    // rows fail by button (2, or 3 for two at once), by distance (210 units) or by height (10 and
    // -120).
    f->Picture1_MouseMove(c.knopf, 0, c.x + 60, c.y);
    EXPECT_DOUBLE_EQ(f->Objekt->X1(), -1000);
  }
  Ziehe(-201);
  // The refused move leaves the object at -201; it is not pulled to the limit.
  f->Picture1_MouseMove(1, 0, -199, -50);  // never nearer than 0.2 m to the lens
  EXPECT_DOUBLE_EQ(f->Objekt->X1(), -201);
}

TEST_F(Zaviv_Form1, DragPastTheLeftEdgeStopsAtTheEdgeAndTheObjectCanBeGrabbedAgain) {
  f->cmdSammellinse_Click();
  Ziehe(-1980);
  // The pointer runs past the edge while the object is held at -2000. Had it followed, or been
  // lost, the move to -1950 could not pick it up again.
  f->Picture1_MouseMove(1, 0, -2060, -50);
  f->Picture1_MouseMove(1, 0, -2130, -50);
  EXPECT_DOUBLE_EQ(f->Objekt->X1(), -2000);
  f->Picture1_MouseMove(1, 0, -1950, -50);
  EXPECT_DOUBLE_EQ(f->Objekt->X1(), -1950);
  EXPECT_NEAR(f->b, 1 / (1 / 0.5 - 1 / 1.95), 1e-5);
}

TEST_F(Zaviv_Form1, HundredRecordsAreKeptAcrossLensChangesAndTheHundredFirstIsRefused) {
  f->cmdSammellinse_Click();
  for (int i = 0; i < 100; ++i) {
    // The lens changes after 50 records, giving 50 of each kind and showing that the change does
    // not clear the store.
    if (i == 50) f->cmdZerstreuungslinse_Click();
    f->Picture1_DblClick();
  }
  // Searching backwards from position 0 can match only at the start, so this is a test for the
  // prefix.
  EXPECT_EQ(Zeile().rfind("Aufnahme 100 :", 0), 0u);
  f->Picture1_DblClick();
  EXPECT_EQ(f->Werte.Anzahl(), 100);
  EXPECT_EQ(Zeile(), "Aufnahme ");
  f->cmdGrafik_Click();
  // Counts record marks by colour; the pen width of 5 tells them from other circles in the
  // recording.
  const auto kreise = [&](int farbe) {
    int n = 0;
    for (const Op& op : f->Picture2->Aufzeichnung())
      if (op.art == Op::Kreis && op.farbe == Palettenfarbe(farbe) && op.stift == 5) ++n;
    return n;
  };
  EXPECT_EQ(kreise(12), 50);
  EXPECT_EQ(kreise(10), 50);
  EXPECT_FALSE(f->Picture1->isVisible());
  EXPECT_NEAR(f->Label12->Top(), f->Label11->Top() + f->Label11->Height(), 1e-6);
  // The curve's points all on 1/u + 1/v = 1 (u right, v up).
  int punkte = 0;
  for (const Op& op : f->Picture2->Aufzeichnung())
    if (op.art == Op::Punkt) {
      ++punkte;
      // This is the lens equation multiplied by f, with u = g/f and v = b/f. The surface counts y
      // downward, hence the minus.
      EXPECT_NEAR(1 / op.x1 + 1 / -op.y1, 1, 1e-2);  // Single steps
    }
  EXPECT_GT(punkte, 700);
}
}  // namespace

namespace {
// The description of the graph ends above the legend, and the legend's two
// lines stand one under the other, on every screen.
TEST_F(Zaviv_Form1, GraphDescriptionEndsAboveTheLegendOnEveryScreen) {
  for (const Pruefschirm& s : Pruefschirme) {
    SCOPED_TRACE(s.name);
    Schliessen();
    Laden(s.sw, s.sh);
    f->cmdSammellinse_Click();
    f->Picture1_DblClick();
    f->cmdGrafik_Click();
    ASSERT_TRUE(f->Label10->isVisible());
    EXPECT_EQ(f->Label10->Caption().count(QLatin1Char('\n')), 2);
    EXPECT_LE(f->Label10->Top() + f->Label10->Height(), f->Label11->Top() + 1e-9);
    EXPECT_GT(f->Label10->Top(), 0.5);  // below the axis' numbers
    EXPECT_NEAR(f->Label12->Top(), f->Label11->Top() + f->Label11->Height(), 1e-6);
    EXPECT_LT(f->Label12->Top() + f->Label12->Height(), 5);
  }
}

// The lens outlines keep their 4:3 shape on 16:9 screens: the converging
// lens's tips stay inside the picture at the height they have on 4:3, the
// diverging lens's arcs end at its caps (y = -482).
TEST_F(Zaviv_Form1, LensOutlinesKeepTheir4To3ShapeOnWideScreens) {
  for (const bool sammel : {true, false}) {
    double oben43 = 0;
    for (const int i : {1, 4, 2, 3}) {
      const Pruefschirm& s = Pruefschirme[i];
      SCOPED_TRACE(std::string(s.name) + (sammel ? " converging" : " diverging"));
      Schliessen();
      Laden(s.sw, s.sh);
      sammel ? f->cmdSammellinse_Click() : f->cmdZerstreuungslinse_Click();
      const Umriss u = LinsenUmriss();
      EXPECT_FALSE(u.ueberDemRand);
      if (i == 1) {
        oben43 = u.oben;
        EXPECT_NEAR(oben43, sammel ? -385 : -482, 8);
      } else {
        EXPECT_NEAR(u.oben, oben43, 8);
      }
    }
  }
}
}  // namespace
