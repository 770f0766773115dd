// The standing-wave form: the ten drawn frames, the frame cycle by timer and
// by single steps, the number of wavelengths, the layout.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <vector>

#include "Formlader.h"
#include "StehendeWelle.h"
#include "Zahlen.h"
#include "frmStehendeWelle.h"

using Divuru::frmStehendeWelle;
namespace Welle = Divuru::StehendeWelle;

namespace {
// Fixture for the tests below. Both helpers work on the ten surfaces in Picture1, where index j is
// frame j.
struct StehendeWelleForm : Formlader<frmStehendeWelle> {
  // The frame a user sees: the uppermost visible surface; below it only earlier ones.
  int Gezeigt() const {
    // Stays -1 when no surface is visible, so a blank form can't pass for frame 0.
    int oben = -1;
    for (int j = 0; j < 10; ++j)
      if (f->Picture1[std::size_t(j)]->Visible()) {
        // The visible frames must run from 0 without a gap: with 0, 1 and 3 visible, oben is 1 at
        // j = 3 where 2 is needed. The check isn't fatal, so the scan still returns 3.
        EXPECT_EQ(oben, j - 1) << "frame " << j << " shown above a hidden one";
        oben = j;
      }
    return oben;
  }
  // Emptying the recordings first means that each call leaves only what the next redraw puts on
  // the surfaces.
  void Aufzeichnen() {
    for (Zeichenflaeche* p : f->Picture1) {
      p->AufzeichnungLeeren();
      p->Aufzeichnen(true);
    }
  }
};
}  // namespace

TEST_F(StehendeWelleForm, StartsAtFrameZeroWithTheTimerRunning) {
  EXPECT_EQ(f->Caption().toStdString(), "Form1");
  EXPECT_EQ(Gezeigt(), 0);
  EXPECT_EQ(f->BildNummer, 0);
  EXPECT_EQ(f->Zahl, 1);
  EXPECT_TRUE(f->Timer1->Enabled());
  // The bar already stands at 300, but its value reaches the timer only with a tick.
  EXPECT_EQ(f->Timer1->Interval(), 1);
  EXPECT_EQ(f->HScroll1->Value(), 300);
  EXPECT_TRUE(f->lblNext->Caption().isEmpty());
  EXPECT_EQ(f->lblZahl->Caption().toStdString(), "1");
  for (Zeichenflaeche* p : f->Picture1) EXPECT_TRUE(p->AutoRedraw());
}

TEST_F(StehendeWelleForm, EachFrameHoldsNodeLinesAxisAndThreeCurvesOf201PointsEndingAtTheFixedEnd) {
  // The form starts at 1 and each click moves on by one, from 3 back to 1, so this order covers
  // every number and ends where it began.
  for (int zahl : {2, 3, 1}) {
    Aufzeichnen();
    f->cmdZahl->click();
    ASSERT_EQ(f->Zahl, zahl);
    EXPECT_EQ(f->lblZahl->Caption(), QString::number(zahl));
    for (int j = 0; j < 10; ++j) {
      const Zeichenflaeche* p = f->Picture1[std::size_t(j)];
      // Axis, node lines and curve ends are compared exactly below, so W and H must equal the
      // values used for drawing.
      const double W = double(Zahl::Ganzzahl(p->Width())), H = double(Zahl::Ganzzahl(p->Height()));
      const auto& ops = p->Aufzeichnung();
      ASSERT_FALSE(ops.empty());
      EXPECT_EQ(ops.front().art, Zeichenoperation::Loeschen) << "the old frame is cleared first";
      std::vector<double> knoten;
      int achsen = 0;
      struct Kurve {
        QColor farbe;
        std::vector<Zeichenoperation> ops;
      } kurven[] = {{QColor(0, 0, 255), {}}, {QColor(0, 255, 0), {}}, {QColor(255, 0, 0), {}}};
      for (const Zeichenoperation& op : ops) {
        if (op.art != Zeichenoperation::Linie) continue;
        if (op.farbe == QColor(0, 0, 0)) {
          EXPECT_EQ(op.stift, 1);
          if (op.y1 == H / 2 && op.y2 == H / 2 && op.x1 == 0 && op.x2 == W)
            ++achsen;
          else if (op.x1 == op.x2 && op.y1 == 0.1 * H && op.y2 == 0.9 * H)
            knoten.push_back(op.x1);
          else
            ADD_FAILURE() << "a black line that is neither axis nor node line";
        }
        // Lines in a colour other than black or these three are passed over without a failure.
        for (Kurve& k : kurven)
          if (op.farbe == k.farbe) k.ops.push_back(op);
      }
      EXPECT_EQ(achsen, 1);
      // For zahl = 2 that is three lines, at W/4, W/2 and 3W/4; the two edges get none.
      ASSERT_EQ(knoten.size(), std::size_t(2 * zahl - 1)) << "frame " << j;
      for (int n = 1; n <= 2 * zahl - 1; ++n) EXPECT_NEAR(knoten[std::size_t(n - 1)], n * W / (2 * zahl), 1e-6);
      for (const Kurve& k : kurven) {
        ASSERT_EQ(k.ops.size(), 201u) << "frame " << j;
        EXPECT_EQ(k.ops.front().stift, 2);
        EXPECT_EQ(k.ops.front().x1, 0);
        EXPECT_EQ(k.ops.back().x2, W) << "the curve reaches the fixed end";
        // With the first line starting at 0 and the last ending at W, this leaves no gap in x
        // along the curve.
        for (std::size_t i = 1; i < k.ops.size(); ++i) EXPECT_EQ(k.ops[i].x1, k.ops[i - 1].x2);
      }
      EXPECT_NEAR(kurven[2].ops.back().y2, H / 2, 0.1) << "the sum is still at the fixed end";
    }
    EXPECT_EQ(Gezeigt(), 0);
    EXPECT_TRUE(f->Timer1->Enabled());
  }
}

TEST_F(StehendeWelleForm, TimerAndSingleStepsShowTheSameFrameSequence) {
  // Thirteen steps go past the wrap from 9 to 0, where frames 1 to 9 must be hidden again for
  // Gezeigt() to return 0.
  auto folge = [this](auto schritt) {
    std::vector<int> v;
    for (int i = 0; i < 13; ++i) {
      schritt();
      v.push_back(Gezeigt());
      EXPECT_EQ(v.back(), f->BildNummer);
    }
    return v;
  };
  const std::vector<int> erwartet = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3};
  std::vector<std::string> naechste;
  const auto einzeln = folge([&] {
    f->cmdEinzelBild->click();
    naechste.push_back(f->lblNext->Caption().toStdString());
  });
  EXPECT_EQ(einzeln, erwartet);
  // Entry i is the label after step i + 1 and names the frame just reached, so entry 9 belongs to
  // the wrap.
  EXPECT_EQ(naechste[9], "0");
  EXPECT_EQ(naechste[8], "9");
  EXPECT_FALSE(f->Timer1->Enabled());

  // Three clicks take the number from 1 through 2 and 3 back to 1, and each restarts the timer
  // that the single steps had stopped.
  f->cmdZahl->click();  // back to frame 0, running
  f->cmdZahl->click();
  f->cmdZahl->click();
  ASSERT_EQ(f->Zahl, 1);
  // A text that no step would write, so that any change by the timer shows up.
  f->lblNext->setCaption(QStringLiteral("x"));
  // Emitting the signal directly gives one tick per call, without an event loop or waiting.
  const auto getaktet = folge([&] { f->Timer1->Timer(); });
  EXPECT_EQ(getaktet, erwartet);
  EXPECT_EQ(f->lblNext->Caption().toStdString(), "x") << "the timer leaves the step label alone";
}

TEST_F(StehendeWelleForm, IntervalFollowsTheBarFromTheNextTickOn) {
  f->HScroll1->setValue(40);
  EXPECT_EQ(f->Timer1->Interval(), 1);
  f->Timer1->Timer();
  EXPECT_EQ(f->Timer1->Interval(), 40);
  // And the timer really ticks at it: about 12 frames in half a second.
  int schritte = 0;
  QObject::connect(f->Timer1, &Zeitgeber::Timer, [&] { ++schritte; });
  QEventLoop schleife;
  QTimer::singleShot(500, &schleife, &QEventLoop::quit);
  schleife.exec();
  // 500 / 40 gives about 12 ticks. The low bound leaves room for a busy machine, while the high
  // one catches a timer still running at 1 ms.
  EXPECT_GE(schritte, 5);
  EXPECT_LE(schritte, 14);
}

TEST_F(StehendeWelleForm, RunAndNumberOfWavelengthsRestartTheCycle) {
  f->cmdEinzelBild->click();
  f->cmdEinzelBild->click();
  EXPECT_FALSE(f->Timer1->Enabled());
  f->cmdStart->click();
  EXPECT_TRUE(f->Timer1->Enabled());
  // Two single steps led to frame 2, and the test runs no event loop after the start, so no tick
  // is awaited here.
  EXPECT_EQ(f->BildNummer, 2) << "running goes on from the frame shown";
  f->cmdEinzelBild->click();
  f->cmdZahl->click();
  EXPECT_TRUE(f->Timer1->Enabled());
  EXPECT_EQ(Gezeigt(), 0);
}

namespace {
struct Schirm {
  std::int64_t sw, sh;
};
// GoogleTest finds this by argument-dependent lookup, so it must share the namespace of Schirm;
// without it a failing case would show the parameter as raw bytes.
void PrintTo(const Schirm& s, std::ostream* os) { *os << s.sw << " x " << s.sh << " twips"; }
}  // namespace

class StehendeWelleLayout : public StehendeWelleForm, public ::testing::WithParamInterface<Schirm> {};

TEST_P(StehendeWelleLayout, FramesCoverOneRectangleAndEveryControlIsInside) {
  // The form opened by the fixture has to go before one is loaded at the size under test.
  Schliessen();
  Laden(GetParam().sw, GetParam().sh);
  const double SW = double(GetParam().sw), SH = double(GetParam().sh);
  for (Zeichenflaeche* p : f->Picture1) {
    EXPECT_NEAR(p->Left(), 0.05 * SW, tpp);
    EXPECT_NEAR(p->Top(), 0.21 * SH, tpp);
    EXPECT_NEAR(p->Width(), 0.9 * SW, tpp);
    EXPECT_NEAR(p->Height(), 0.5 * SH, tpp);
  }
  EXPECT_EQ(f->Rahmen1->geometry(), f->Picture1[0]->geometry());
  EXPECT_NEAR(f->cmdZurueck->Left() + f->cmdZurueck->Width(), 0.9 * SW, tpp);
  EXPECT_NEAR(f->lblNext->Left() + f->lblNext->Width(), 0.987 * SW, tpp);
  EXPECT_NEAR(f->HScroll1->Left() + f->HScroll1->Width() / 2, SW / 2, tpp);
  // Only direct children are checked, because geometry() is relative to the parent and would not
  // be comparable with the form's rect() for nested widgets.
  for (QWidget* w : f->findChildren<QWidget*>())
    if (w->parentWidget() == f) {
      EXPECT_TRUE(f->rect().contains(w->geometry())) << w->metaObject()->className();
    }
  // The casts give the list a single element type, without which the loop would not compile. A
  // widget intersects itself, hence the a != b test.
  for (QWidget* a : {static_cast<QWidget*>(f->cmdStart), static_cast<QWidget*>(f->HScroll1),
                     static_cast<QWidget*>(f->cmdEinzelBild), static_cast<QWidget*>(f->lblNext)})
    for (QWidget* b : {static_cast<QWidget*>(f->cmdStart), static_cast<QWidget*>(f->HScroll1),
                       static_cast<QWidget*>(f->cmdEinzelBild), static_cast<QWidget*>(f->lblNext)})
      if (a != b) {
        EXPECT_FALSE(a->geometry().intersects(b->geometry()));
      }
}

// Two 4:3 screens, one of them small, and one 16:9 screen.
INSTANTIATE_TEST_SUITE_P(Schirme, StehendeWelleLayout,
                         ::testing::Values(Schirm{15360, 11520}, Schirm{28800, 16200}, Schirm{9600, 7200}));
