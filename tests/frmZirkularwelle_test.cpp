// The circular-wave form: two field vectors turning in opposite senses whose
// sum swings along the horizontal, the frames erased in white, the delay bar,
// start/stop, back and wide screens.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <vector>

#include "Ereignisse.h"
#include "Farben.h"
#include "Formlader.h"
#include "frmZirkularwelle.h"

using Divuru::frmZirkularwelle;

namespace {
constexpr double Schritt = 3.1416 / 100;  // rad per frame

struct Rahmen {
  Zeichenoperation blau1, blau2, gruen1, gruen2, rot;
};

struct Zirkularwelle : Formlader<frmZirkularwelle> {
  void SetUp() override {
    Ereignisse::SetzePumpe([this] {
      ++pumpen;
      if (beimPumpen) beimPumpen(pumpen);
    });
    Formlader::SetUp();
  }
  void Geladen() override {
    f->Picture1->Aufzeichnen(true);
    f->HScroll1->setValue(0);  // the shortest delay
  }
  // Starts the animation and presses Start/Stop inside the pump of frame k
  // (two pumps a frame: the loop's and the delay's).
  void Laufe(int k) {
    pumpen = 0;
    beimPumpen = [this, k](int n) {
      if (n == 2 * k - 1) f->cmdStop->click();
    };
    f->cmdStop->click();
    beimPumpen = nullptr;
  }
  // The recorded lines in groups of five: the coloured frames and the white
  // erasures in the order drawn.
  std::vector<std::vector<Zeichenoperation>> Gruppen() const {
    std::vector<std::vector<Zeichenoperation>> g;
    for (const Zeichenoperation& op : Zeichnungen::Von(f->Picture1).Linien()) {
      if (g.empty() || g.back().size() == 5) g.emplace_back();
      g.back().push_back(op);
    }
    return g;
  }
  static bool Weiss(const std::vector<Zeichenoperation>& g) { return g.front().farbe == Palettenfarbe(15); }
  std::vector<Rahmen> Frames() const {
    std::vector<Rahmen> r;
    for (const auto& g : Gruppen())
      if (!Weiss(g)) r.push_back({g[0], g[1], g[2], g[3], g[4]});
    return r;
  }
  double cx() const { return double(f->Bildbreite) / 2; }
  double cy() const { return double(f->Bildhoehe) / 2; }
  int pumpen = 0;
  std::function<void(int)> beimPumpen;
};

double Laenge(const Zeichenoperation& l) { return std::hypot(l.x2 - l.x1, l.y2 - l.y1); }
double BildWinkel(const Zeichenoperation& l) { return std::atan2(l.y2 - l.y1, l.x2 - l.x1); }
double Wrap(double a) { return std::remainder(a, 2 * M_PI); }
}  // namespace

TEST_F(Zirkularwelle, LoadDrawsNothingAndKeepsItsDelayNotTheBars) {
  Schliessen();
  Einheiten::SetzeBildschirm(15360, 11520, tpp);
  f = FormInstanz<frmZirkularwelle>();
  f->Show();
  EXPECT_EQ(f->Verzoegerung, 500) << "not 648, which the bar's designed 500 stands for";
  EXPECT_EQ(f->Winkel.Wert(), 0.0f);
  EXPECT_FALSE(f->Laeufe.Aktiv());
  EXPECT_EQ(f->windowTitle().toStdString(), "Form1");
  const QImage bild = f->Picture1->Abbild();
  for (int y = 0; y < bild.height(); y += 7)
    for (int x = 0; x < bild.width(); x += 7) ASSERT_EQ(bild.pixelColor(x, y), QColor(Qt::white));
}

TEST_F(Zirkularwelle, DelayBarMapsToItsCountAndLeavesTheLabel) {
  const struct {
    int wert;
    int n;
  } faelle[] = {{0, 1}, {500, 648}, {1000, 23026}, {100, 103}};
  for (const auto& c : faelle) {
    f->HScroll1->setValue(c.wert == 0 ? 1 : c.wert - 1);
    f->HScroll1->setValue(c.wert);
    EXPECT_EQ(f->Verzoegerung, c.n) << c.wert;
    EXPECT_EQ(f->lblVerzoegerung->Caption().toStdString(), "Verzögerung");
  }
}

// The two circular vectors of equal length turning in opposite senses add up
// to a vector along the horizontal of length 2·0.24·W·|cos φ|: linear
// polarisation. Each frame is erased in white; the last stays after the stop.
TEST_F(Zirkularwelle, CounterRotatingVectorsAddToAHorizontalSwingAndOneTurnTakes200Frames) {
  const int k = 260;
  Laufe(k);
  EXPECT_FALSE(f->Laeufe.Aktiv());
  EXPECT_EQ(pumpen, 2 * k - 1) << "two pumps a frame, the stop in the last frame's first";
  const auto alle = Zeichnungen::Von(f->Picture1);
  ASSERT_TRUE(alle.BeginntMitLoeschen());
  const auto kreise = alle.Kreise();
  ASSERT_EQ(kreise.size(), 1u);
  EXPECT_DOUBLE_EQ(kreise[0].radius, 0.25 * double(f->Bildbreite));
  EXPECT_EQ(kreise[0].farbe, Palettenfarbe(0));
  EXPECT_EQ(kreise[0].stift, 2);

  const auto gruppen = Gruppen();
  ASSERT_EQ(gruppen.size(), std::size_t(2 * k));
  for (int i = 0; i + 1 < 2 * k; ++i) EXPECT_EQ(Weiss(gruppen[i]), i % 2 == 1) << "group " << i;
  for (int i = 1; i + 2 < 2 * k; i += 2)
    for (int j = 0; j < 5; ++j) {
      EXPECT_EQ(gruppen[i][j].x1, gruppen[i - 1][j].x1);
      EXPECT_EQ(gruppen[i][j].y2, gruppen[i - 1][j].y2) << "the same line again in white";
    }
  const auto frames = Frames();
  ASSERT_EQ(frames.size(), std::size_t(k + 1));
  EXPECT_EQ(frames[k].rot.x1, frames[k - 1].rot.x1) << "the last frame is drawn again in colour";

  const double W = double(f->Bildbreite), r = 0.24 * W;
  for (int i = 0; i < k; ++i) {
    SCOPED_TRACE(i + 1);
    const Rahmen& b = frames[i];
    const double phi = (i + 1) * Schritt;
    EXPECT_EQ(b.blau1.farbe, Palettenfarbe(9));
    EXPECT_EQ(b.gruen1.farbe, Palettenfarbe(10));
    EXPECT_EQ(b.rot.farbe, Palettenfarbe(12));
    for (const Zeichenoperation* l : {&b.blau1, &b.blau2, &b.gruen1, &b.gruen2}) {
      EXPECT_NEAR(Laenge(*l), r, 1e-3);
      EXPECT_EQ(l->stift, 2);
    }
    // On the screen (y down) the blue tip turns clockwise, the green one counter-clockwise.
    EXPECT_NEAR(Wrap(BildWinkel(b.blau2) - phi), 0, 1e-5);
    EXPECT_NEAR(Wrap(BildWinkel(b.gruen2) + phi), 0, 1e-5);
    EXPECT_NEAR(Wrap(BildWinkel(b.blau1) - BildWinkel(b.blau2) - M_PI), 0, 1e-5) << "a diameter";
    // The sum of the two vectors is the red line's end, on the horizontal.
    const double sx = (b.blau2.x2 - cx()) + (b.gruen2.x2 - cx()), sy = (b.blau2.y2 - cy()) + (b.gruen2.y2 - cy());
    EXPECT_NEAR(sy, 0, 1e-3);
    EXPECT_EQ(b.rot.y1, cy());
    EXPECT_EQ(b.rot.y2, cy());
    EXPECT_NEAR(b.rot.x1 - cx(), sx, 1e-3);
    EXPECT_NEAR(b.rot.x2 - cx(), -sx, 1e-3);
    EXPECT_NEAR(Laenge(b.rot) / 2, 0.48 * W * std::fabs(std::cos(phi)), 0.01);  // Single components
  }
  EXPECT_LT(Laenge(frames[49].rot), 0.1) << "a point at a quarter turn";
  EXPECT_NEAR(Laenge(frames[99].rot), 0.96 * W, 1e-3) << "widest at half a turn";
  for (int i = 0; i + 200 < k; ++i)
    EXPECT_NEAR(frames[i + 200].rot.x1, frames[i].rot.x1, 0.1) << "one turn takes 200 frames";
}

// A new start draws the circle afresh and goes on from the last angle; a
// second press during the run only stops it (no run inside the first).
TEST_F(Zirkularwelle, SecondPressStopsTheRunAndTheNextStartGoesOnFromTheLastAngle) {
  Laufe(10);
  ASSERT_NEAR(f->Winkel.Wert(), 10 * Schritt, 1e-6);
  f->Picture1->AufzeichnungLeeren();
  Laufe(5);
  const auto frames = Frames();
  ASSERT_EQ(frames.size(), 6u);
  EXPECT_TRUE(Zeichnungen::Von(f->Picture1).BeginntMitLoeschen());
  EXPECT_EQ(Zeichnungen::Von(f->Picture1).Kreise().size(), 1u);
  EXPECT_NEAR(Wrap(BildWinkel(frames[0].blau2) - 11 * Schritt), 0, 1e-5);
  EXPECT_NEAR(f->Winkel.Wert(), 15 * Schritt, 1e-6);
}

// Back or any other hide ends the run in its frame; angle and delay stay for
// the next visit, whose picture is empty until the next start.
TEST_F(Zirkularwelle, HidingEndsTheRunAndKeepsAngleAndDelay) {
  for (bool perKnopf : {true, false}) {
    SCOPED_TRACE(perKnopf ? "back" : "hidden");
    Schliessen();
    Laden(15360, 11520);
    f->HScroll1->setValue(100);
    const float vorher = f->Winkel.Wert();
    pumpen = 0;
    std::size_t beimVerbergen = 0;
    beimPumpen = [this, perKnopf, &beimVerbergen](int n) {
      if (n != 2 * 30) return;
      beimVerbergen = f->Picture1->Aufzeichnung().size();
      if (perKnopf)
        f->cmdZurueck->click();
      else
        f->Hide();
    };
    f->cmdStop->click();
    beimPumpen = nullptr;
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->Laeufe.Aktiv()) << "the handler has returned";
    EXPECT_EQ(pumpen, 60);
    EXPECT_EQ(f->Picture1->Aufzeichnung().size(), beimVerbergen) << "nothing drawn once hidden";
    EXPECT_NEAR(f->Winkel.Wert(), vorher + 30 * Schritt, 1e-5);
    EXPECT_EQ(f->Verzoegerung, 103);
    f->Show();
    const QImage bild = f->Picture1->Abbild();
    int farbig = 0;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) farbig += bild.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_EQ(farbig, 0) << "the picture is not persistent";
    f->Picture1->AufzeichnungLeeren();
    Laufe(1);
    ASSERT_EQ(Frames().size(), 2u);
    EXPECT_NEAR(Wrap(BildWinkel(Frames()[0].blau2) - (vorher + 31 * Schritt)), 0, 1e-5);
    EXPECT_EQ(Zeichnungen::Von(f->Picture1).Kreise().size(), 1u);
  }
}

// On screens wider than 4:3 the figure keeps the size it has on a 4:3 screen
// of the same height: the circle and the widest sum stay inside the picture.
TEST_F(Zirkularwelle, CircleAndSumStayInsideThePictureOnWideScreens) {
  const struct {
    const char* name;
    std::int64_t sw, sh;
  } faelle[] = {{"4:3", 15360, 11520}, {"5:4", 19200, 15360}, {"16:9", 28800, 16200}, {"21:9", 51600, 21600}};
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.name);
    Schliessen();
    Laden(c.sh * 4 / 3, c.sh);
    Laufe(1);
    const double radius43 = Zeichnungen::Von(f->Picture1).Kreise()[0].radius;
    Schliessen();
    Laden(c.sw, c.sh);
    Laufe(100);  // half a turn: the widest sum
    const double W = double(f->Bildbreite), H = double(f->Bildhoehe);
    const double r = Zeichnungen::Von(f->Picture1).Kreise()[0].radius;
    if (c.sw * 3 <= c.sh * 4)
      EXPECT_DOUBLE_EQ(r, 0.25 * W) << "scaled by the width up to 4:3";
    else
      EXPECT_NEAR(r, radius43, 4) << "as on a 4:3 screen of this height";
    EXPECT_LE(r, H / 2);
    EXPECT_LE(r, W / 2);
    const Zeichenoperation rot = Frames().back().rot;
    EXPECT_NEAR(Laenge(rot), 0.96 / 0.25 * r, 1e-3);
    EXPECT_GE(std::min(rot.x1, rot.x2), 0);
    EXPECT_LE(std::max(rot.x1, rot.x2), W);
  }
}
