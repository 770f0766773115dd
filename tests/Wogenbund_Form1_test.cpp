// The wave packet form: the curves drawn by "&Berechnen", the bars taking
// effect only then, and the two width markers dragged about the centre.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <cmath>

#include "Einheiten.h"
#include "Wogenbund/Form1.h"
#include "hilfen/Nahtstellen.h"
#include "hilfen/Zeichnungen.h"

namespace {
// Runs the packet form as a user would, pressing the button, moving the bars and sending mouse
// moves, then reads back recorded lines, label texts and marker positions. A fresh form is loaded
// and shown for each test, so the load values N = 1, P = 0 and markers at 400 and 600 are the
// common starting point. Curves are checked through the recording of the two pictures, which is
// switched on after Show, so nothing drawn while showing counts. Marker tests call the mouse
// handler directly, and one call's marker positions carry over to the next.
struct Paketform : Nahtfixture<> {
  void SetUp() override {
    Einheiten::SetzeBildschirm(15360, 11520, 15);
    f = FormInstanz<Wogenbund::Form1>();
    f->Show();
    f->Picture1->Aufzeichnen(true);
    f->Picture2->Aufzeichnen(true);
  }
  void TearDown() override {
    f->Unload();
    // Objects released with deleteLater are destroyed here; no event loop runs between tests to do
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  Wogenbund::Form1* f = nullptr;
};
}  // namespace

// The markers stand symmetrically about 500, so the width is 600 - 400 = 200. Line5 lies at half
// maximum: intensity is drawn from 220 (zero) up to 20 (peak), and halfway is 120.
TEST_F(Paketform, LoadValuesAndTexts) {
  EXPECT_EQ(f->Caption().toStdString(), "Wogenbund: Propädeutik zur Unschärferelation");
  EXPECT_EQ(f->N, 1);
  EXPECT_EQ(f->P, 0);
  EXPECT_EQ(f->Label5->Caption().toStdString(), "Breite = 200");
  EXPECT_EQ(f->Label9->Caption().toStdString(), "(y/N)²");
  EXPECT_EQ(f->Label7->Caption().toStdString(), "HWB vermessen:\r\nMarker mit mit gedrückter\r\n Mouse-Taste ziehen");
  EXPECT_DOUBLE_EQ(f->Line3->X1(), 400);
  EXPECT_DOUBLE_EQ(f->Line4->X1(), 600);
  EXPECT_DOUBLE_EQ(f->Line5->Y1(), 120);
}

TEST_F(Paketform, CalculateDrawsCosineAndIntensityThenBarsActOnlyAtTheNextPress) {
  QTest::mouseClick(f->cmdStart, Qt::LeftButton);
  const Zeichnungen a = Zeichnungen::Neu(f->Picture1).Linien(), b = Zeichnungen::Neu(f->Picture2).Linien();
  ASSERT_EQ(a.size(), 999u);
  ASSERT_EQ(b.size(), 999u);
  EXPECT_EQ(a.Farbe(12).size(), 999u);
  // Segment i ends at x = i + 1, so index 499 is the centre x = 500. With c = -1 the sum is drawn
  // at 220 but the intensity at 20, since squaring turns troughs into crests.
  for (std::size_t i = 0; i < a.size(); i += 50) {
    const double x = a[i].x2, c = std::cos((x - 500) / 5);
    EXPECT_NEAR(a[i].y2, 120 - 100 * c, 1e-3) << x;
    EXPECT_NEAR(b[i].y2, 220 - 200 * c * c, 2e-3) << x;
  }
  EXPECT_NEAR(a[499].y2, 20, 1e-4) << "the crest at x = 500";
  EXPECT_NEAR(a.front().x1, 0, 1e-9) << "the curve starts at x = 0";

  // The P bar counts in halves of a percent: 7 gives 3,5. The labels follow at once while the
  // curves wait for the button.
  f->HScrolln->setValue(20);
  f->HScrollP->setValue(7);
  EXPECT_EQ(f->Label4->Caption().toStdString(), "N = 20");
  EXPECT_EQ(f->Label3->Caption().toStdString(), "P = 3,5%");
  EXPECT_TRUE(Zeichnungen::Neu(f->Picture1).empty()) << "the bars redraw nothing";
  QTest::mouseClick(f->cmdStart, Qt::LeftButton);
  const Zeichnungen c = Zeichnungen::Neu(f->Picture1).Linien();
  ASSERT_EQ(c.size(), 999u);
  EXPECT_NEAR(c[499].y2, 20, 1e-3);
  // Index 399 is x = 400. There u = -20 and d = -0.7, so the envelope is sin(7) / sin(0.35) / 20,
  // about 0.1, and the curve stays within about 10 units of the middle line at 120.
  EXPECT_GT(c[399].y2, 100) << "narrow packet: small 100 units from the centre";
}

TEST_F(Paketform, MarkersMoveSymmetricallyWithTheLeftButtonOnly) {
  f->HScrolln->setValue(7);
  struct Fall {
    int knopf;
    float x;
    double links, rechts;
    const char* breite;
    const char* nBreite;
  };
  // The rows run in order on one form, so a refused move must show the markers of the row before.
  // An accepted x puts the other marker at 1000 - x: 489 gives 511, width 22, and times N = 7 that
  // is 154.
  const Fall faelle[] = {
      {1, 450, 450, 550, "Breite: 100", "N * Breite: 700"},
      {0, 300, 450, 550, "Breite: 100", "N * Breite: 700"},   // no button: labels only
      {2, 300, 450, 550, "Breite: 100", "N * Breite: 700"},   // another button
      {1, 495, 450, 550, "Breite: 100", "N * Breite: 700"},   // the left one stops before 490
      {1, 489, 489, 511, "Breite: 22", "N * Breite: 154"},
      {1, 505, 489, 511, "Breite: 22", "N * Breite: 154"},    // nor past 510 from the right
      {1, 700, 300, 700, "Breite: 400", "N * Breite: 2800"},
      {1, -4000, -4000, 5000, "Breite: 9000", "N * Breite: 63000"},  // a captured drag far out
  };
  for (const Fall& c : faelle) {
    f->Picture2_MouseMove(c.knopf, 0, c.x, 100);
    EXPECT_DOUBLE_EQ(f->Line3->X1(), c.links) << c.x;
    EXPECT_DOUBLE_EQ(f->Line4->X1(), c.rechts) << c.x;
    EXPECT_DOUBLE_EQ(f->Line3->X1() + f->Line4->X1(), 1000);
    EXPECT_EQ(f->Label5->Caption().toStdString(), c.breite);
    EXPECT_EQ(f->Label6->Caption().toStdString(), c.nBreite);
  }
}

TEST_F(Paketform, IBeamNearAMarker) {
  struct Fall {
    float x;
    Qt::CursorShape zeiger;
  };
  // With the markers at 400 and 600, distances of 2, 4 and 4.5 give the I-beam and 5 gives the
  // arrow. No button is held, so the markers stay put between rows.
  for (const Fall c : {Fall{402, Qt::IBeamCursor}, Fall{596, Qt::IBeamCursor}, Fall{405, Qt::ArrowCursor},
                       Fall{500, Qt::ArrowCursor}, Fall{395.5f, Qt::IBeamCursor}}) {
    f->Picture2_MouseMove(0, 0, c.x, 50);
    EXPECT_EQ(f->Picture2->cursor().shape(), c.zeiger) << c.x;
  }
}
