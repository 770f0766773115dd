// The phasor form: two phasors and their sum, the parallelogram, the
// projections and their time plot, the frequency bar, and the start/stop
// state that a picture click shares as a pause.
#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "Ereignisse.h"
#include "Farben.h"
#include "Formlader.h"
#include "frmZeiger.h"

using Divuru::frmZeiger;

namespace {
constexpr double Schritt = 3.1416 / 100;  // rad per frame

// One frame of the left picture: the phasors from the centre (blue, red,
// green), the parallelogram's two other sides, the dots and the projections.
struct Bild {
  std::vector<Zeichenoperation> linien, kreise;
};

struct Zeiger : Formlader<frmZeiger> {
  void SetUp() override {
    Ereignisse::SetzePumpe([this] {
      ++pumpen;
      auto it = beimPumpen.find(pumpen);
      if (it != beimPumpen.end()) it->second();
    });
    Formlader::SetUp();
  }
  void Geladen() override {
    f->Picture1->Aufzeichnen(true);
    f->Picture2->Aufzeichnen(true);
  }
  // Starts and presses Start/Stop inside the first pump of frame k.
  void Laufe(int k) {
    beimPumpen[2 * k - 1] = [this] { f->cmdStop->click(); };
    Start();
  }
  void Start() {
    pumpen = 0;
    f->cmdStop->click();
    beimPumpen.clear();
  }
  // The frames of the left picture, each begun by its clearing.
  std::vector<Bild> Bilder() const {
    std::vector<Bild> b;
    for (const Zeichenoperation& op : f->Picture1->Aufzeichnung()) {
      if (op.art == Zeichenoperation::Loeschen) b.emplace_back();
      if (b.empty()) continue;
      if (op.art == Zeichenoperation::Linie) b.back().linien.push_back(op);
      if (op.art == Zeichenoperation::Kreis) b.back().kreise.push_back(op);
    }
    return b;
  }
  // Frames drawn: the clearings of the left picture but the one before the loop.
  int Frames() const {
    const auto n = Zeichnungen::Von(f->Picture1).Art(Zeichenoperation::Loeschen).size();
    return n == 0 ? 0 : int(n) - 1;
  }
  double cx() const { return double(f->Bildbreite) / 2; }
  double cy() const { return double(f->Bildhoehe) / 2; }
  int pumpen = 0;
  std::map<int, std::function<void()>> beimPumpen;
};

double Laenge(const Zeichenoperation& l) { return std::hypot(l.x2 - l.x1, l.y2 - l.y1); }
// Angle of a line from its start, counted counter-clockwise with y up.
double Winkel(const Zeichenoperation& l) { return std::atan2(l.y1 - l.y2, l.x2 - l.x1); }
double Wrap(double a) { return std::remainder(a, 2 * M_PI); }
bool Weiss(const QImage& bild) {
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (bild.pixelColor(x, y) != QColor(Qt::white)) return false;
  return true;
}
}  // namespace

TEST_F(Zeiger, LoadValuesAndTheFrequencyBar) {
  EXPECT_EQ(f->Verzoegerung, 500) << "not 4808, which the bar's designed 1000 stands for";
  EXPECT_EQ(f->Winkel.Wert(), 0.0f);
  EXPECT_EQ(f->ZeitX, 0.0f);
  EXPECT_EQ(f->windowTitle().toStdString(), "Form1");
  EXPECT_EQ(f->Picture2->Width(), f->Picture1->Width());
  EXPECT_TRUE(f->Picture1->Aufzeichnung().empty());
  const struct {
    int wert, n;
  } faelle[] = {{4000, 1}, {0, 26026}, {1000, 4808}, {3999, 2}, {3000, 1000 + 12}};
  for (const auto& c : faelle) {
    f->HScroll1->setValue(c.wert == 0 ? 1 : c.wert - 1);
    f->HScroll1->setValue(c.wert);
    EXPECT_EQ(f->Verzoegerung, c.n) << c.wert;
    EXPECT_EQ(f->Label3->Caption().toStdString(), "Frequenz");
  }
}

// The sum of a·e^(iφ) and b·e^(i(φ + 0.9)) with a = 0.18 W1, b = 0.28 W1 has,
// by the cosine rule, the length sqrt(a² + b² + 2ab cos 0.9) = 0.41648 W1 and
// leads the first by atan2(b sin 0.9, a + b cos 0.9) = 0.5546 rad. The three
// projections are the dots on the vertical axis and the time plot's points.
TEST_F(Zeiger, SumFromTheCosineRuleParallelogramAndProjections) {
  f->HScroll1->setValue(4000);
  const int k = 60;
  Laufe(k);
  const double W1 = double(f->Bildbreite), W2 = double(f->Bildbreite2), H = double(f->Bildhoehe);
  const double a = 0.18, b = 0.28;
  const double summe = std::sqrt(a * a + b * b + 2 * a * b * std::cos(0.9));
  const double vorlauf = std::atan2(b * std::sin(0.9), a + b * std::cos(0.9));
  ASSERT_NEAR(summe, 0.41648, 5e-6);
  ASSERT_NEAR(vorlauf, 0.5546, 5e-5);
  const auto bilder = Bilder();
  ASSERT_EQ(bilder.size(), std::size_t(k + 1));
  ASSERT_EQ(bilder[0].linien.size(), 2u) << "the axes before the first frame";
  const auto punkte = Zeichnungen::Von(f->Picture2).Punkte();
  ASSERT_EQ(punkte.size(), std::size_t(3 * k));
  const double tol = 0.01;  // Single components
  for (int i = 1; i <= k; ++i) {
    SCOPED_TRACE(i);
    const double phi = i * Schritt;
    const auto& l = bilder[i].linien;
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[0].y1, H / 2);
    EXPECT_EQ(l[1].x1, W1 / 2) << "the axes";
    const Zeichenoperation &blau = l[2], &rot = l[3], &gruen = l[4];
    EXPECT_EQ(blau.farbe, Palettenfarbe(9));
    EXPECT_EQ(rot.farbe, Palettenfarbe(12));
    EXPECT_EQ(gruen.farbe, Palettenfarbe(10));
    EXPECT_EQ(rot.stift, 2);
    EXPECT_NEAR(Laenge(blau), a * W1, tol);
    EXPECT_NEAR(Laenge(gruen), b * W1, tol);
    EXPECT_NEAR(Laenge(rot), summe * W1, tol);
    EXPECT_NEAR(Wrap(Winkel(blau) - phi), 0, 1e-5);
    EXPECT_NEAR(Wrap(Winkel(gruen) - phi - 0.9), 0, 1e-5);
    EXPECT_NEAR(Wrap(Winkel(rot) - phi - vorlauf), 0, 1e-5);
    // The parallelogram closes at the sum's tip.
    for (int s : {5, 6}) {
      EXPECT_EQ(l[s].farbe, Palettenfarbe(8));
      EXPECT_NEAR(l[s].x2, rot.x2, tol);
      EXPECT_NEAR(l[s].y2, rot.y2, tol);
    }
    EXPECT_NEAR(l[5].x1, blau.x2, tol);
    EXPECT_NEAR(l[6].y1, gruen.y2, tol);
    // Dots on the vertical axis at the tips' heights, each in its phasor's colour.
    const Zeichenoperation* spitzen[] = {&blau, &gruen, &rot};
    const auto& kreise = bilder[i].kreise;
    ASSERT_EQ(kreise.size(), 3u);
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(kreise[j].x1, W1 / 2);
      EXPECT_NEAR(kreise[j].y1, spitzen[j]->y2, tol);
      EXPECT_EQ(kreise[j].radius, 24);
      EXPECT_EQ(kreise[j].farbe, spitzen[j]->farbe);
      const Zeichenoperation& projektion = l[7 + j];
      EXPECT_EQ(projektion.farbe, Palettenfarbe(13));
      EXPECT_EQ(projektion.stift, 1);
      EXPECT_EQ(projektion.y1, projektion.y2);
      EXPECT_EQ(projektion.x1, W1 / 2);
      EXPECT_NEAR(projektion.x2, spitzen[j]->x2, tol);
      // The time plot: the same heights at x = i · W2 / 400.
      const Zeichenoperation& p = punkte[3 * (i - 1) + j];
      EXPECT_NEAR(p.x1, i * W2 / 400, 0.01);
      EXPECT_DOUBLE_EQ(p.y1, kreise[j].y1);
      EXPECT_EQ(p.farbe, spitzen[j]->farbe);
      EXPECT_EQ(p.stift, 2);
    }
    const double sum = punkte[3 * (i - 1) + 2].y1 - H / 2;
    EXPECT_NEAR(sum, (punkte[3 * (i - 1)].y1 - H / 2) + (punkte[3 * (i - 1) + 1].y1 - H / 2), 1e-9)
        << "the sum's point is the sum of the two projections";
  }
}

// 400 frames span the right picture; past its width it is cleared, its axis
// drawn again and the curves start at its left edge.
TEST_F(Zeiger, TimePlotWrapsAfterFourHundredFrames) {
  f->HScroll1->setValue(4000);
  Laufe(410);
  const auto ops = Zeichnungen::Von(f->Picture2);
  std::vector<std::size_t> loeschungen;
  for (std::size_t i = 0; i < ops.size(); ++i)
    if (ops[i].art == Zeichenoperation::Loeschen) loeschungen.push_back(i);
  ASSERT_EQ(loeschungen.size(), 1u);
  const std::size_t w = loeschungen[0];
  const double W2 = double(f->Bildbreite2);
  std::size_t davor = 0;
  for (std::size_t i = 0; i < w; ++i) davor += ops[i].art == Zeichenoperation::Punkt;
  EXPECT_GE(davor, 3u * 399);
  EXPECT_LE(davor, 3u * 401);
  for (std::size_t i = 0; i < w; ++i) EXPECT_LE(ops[i].x1, W2);
  ASSERT_EQ(ops[w + 1].art, Zeichenoperation::Linie);
  EXPECT_EQ(ops[w + 1].y1, double(f->Bildhoehe) / 2) << "the axis again";
  EXPECT_EQ(ops[w + 2].art, Zeichenoperation::Punkt);
  EXPECT_EQ(ops[w + 2].x1, 0) << "from the left edge";
  EXPECT_NEAR(ops.back().x1, (410 - davor / 3 - 1) * W2 / 400, 0.5);
}

// The start/stop state that a picture click shares: what each sequence draws
// and how often the loop pumped. A frame pumps twice (the loop, the delay);
// the actions come inside the first pump of a frame, a pause is ended by the
// next event.
namespace {
enum class Tat { StartStop, Bild1, Bild2, Zurueck, Verbergen };
struct Zustandsfall {
  const char* name;
  std::vector<std::pair<int, std::vector<Tat>>> taten;  // at pump n: the action, then what ends its pause
  int frames, pumpen;
  bool sichtbar;
  double winkel;  // in frames
};

class ZustandDesSchalters : public Zeiger, public ::testing::WithParamInterface<Zustandsfall> {
 public:
  std::function<void()> Tue(Tat t) {
    switch (t) {
      case Tat::StartStop: return [this] { f->cmdStop->click(); };
      case Tat::Bild1: return [this] { f->Picture1->Click(); };
      case Tat::Bild2: return [this] { f->Picture2->Click(); };
      case Tat::Zurueck: return [this] { f->cmdZurueck->click(); };
      case Tat::Verbergen: return [this] { f->Hide(); };
    }
    return {};
  }
};
}  // namespace

TEST_P(ZustandDesSchalters, DrawsAndPumpsAsTheSequenceSays) {
  const Zustandsfall& c = GetParam();
  f->HScroll1->setValue(3990);
  bool pausiert = false;
  for (const auto& [n, taten] : c.taten) {
    beimPumpen[n] = [this, taten = taten, &pausiert] {
      if (taten.size() > 1) {
        QTimer::singleShot(5, [this, danach = Tue(taten[1]), &pausiert] {
          pausiert = f->Laeufe.Pausiert();
          danach();
        });
      }
      Tue(taten[0])();
    };
  }
  Start();
  EXPECT_FALSE(f->Laeufe.Aktiv());
  EXPECT_FALSE(f->Laeufe.Pausiert());
  for (const auto& [n, taten] : c.taten) {
    if (taten.size() > 1) {
      EXPECT_TRUE(pausiert) << "the click held the run";
    }
  }
  EXPECT_EQ(Frames(), c.frames);
  EXPECT_EQ(pumpen, c.pumpen);
  EXPECT_EQ(f->isVisible(), c.sichtbar);
  EXPECT_NEAR(f->Winkel.Wert(), c.winkel * Schritt, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Zeiger, ZustandDesSchalters,
    ::testing::Values(
        Zustandsfall{"SecondPressStops", {{9, {Tat::StartStop}}}, 5, 9, true, 5},
        Zustandsfall{"PauseByOnePictureResumedByTheOther", {{9, {Tat::Bild1, Tat::Bild2}}, {19, {Tat::StartStop}}},
                     10, 19, true, 10},
        // The press flips the shared state back to running: the held run goes on.
        Zustandsfall{"PauseResumedByStartStop", {{9, {Tat::Bild2, Tat::StartStop}}, {19, {Tat::StartStop}}}, 10, 19,
                     true, 10},
        Zustandsfall{"BackDuringTheRun", {{9, {Tat::Zurueck}}}, 5, 9, false, 0},
        Zustandsfall{"BackDuringThePause", {{9, {Tat::Bild1, Tat::Zurueck}}}, 5, 9, false, 0},
        Zustandsfall{"HiddenDuringThePause", {{9, {Tat::Bild1, Tat::Verbergen}}}, 5, 9, false, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture click while stopped flips the shared state to running without
// starting anything: the next press only flips it back, the press after that
// starts. Back puts the state to stopped, so after it the next press starts.
TEST_F(Zeiger, PictureClickWhileStoppedSwallowsOneStartUnlessBackCameBetween) {
  f->HScroll1->setValue(4000);
  f->Picture2->Click();
  Laufe(3);
  EXPECT_EQ(pumpen, 0);
  EXPECT_EQ(Frames(), 0);
  EXPECT_TRUE(f->Picture1->Aufzeichnung().empty()) << "not even the axes";
  Laufe(3);
  EXPECT_EQ(pumpen, 5);
  EXPECT_EQ(Frames(), 3);

  f->Picture1->Click();
  f->cmdZurueck->click();
  f->Show();
  f->Picture1->AufzeichnungLeeren();
  Laufe(2);
  EXPECT_EQ(Frames(), 2);
}

// "Zurück" resets angle, time axis and delay, the bar keeps its place; the
// next visit shows empty pictures and the next start begins at angle 0.
TEST_F(Zeiger, BackResetsAngleTimeAndDelayButNotTheBar) {
  f->HScroll1->setValue(4000);
  Laufe(30);
  f->cmdZurueck->click();
  EXPECT_EQ(f->Verzoegerung, 500);
  EXPECT_EQ(f->HScroll1->Value(), 4000);
  EXPECT_EQ(f->ZeitX, 0.0f);
  f->Show();
  EXPECT_TRUE(Weiss(f->Picture1->Abbild()));
  EXPECT_TRUE(Weiss(f->Picture2->Abbild()));
  f->Picture1->AufzeichnungLeeren();
  f->Picture2->AufzeichnungLeeren();
  Laufe(1);
  const auto bilder = Bilder();
  ASSERT_EQ(bilder.size(), 2u);
  EXPECT_NEAR(Wrap(Winkel(bilder[1].linien[2]) - Schritt), 0, 1e-5) << "the first frame after angle 0";
  const auto punkte = Zeichnungen::Von(f->Picture2).Punkte();
  ASSERT_EQ(punkte.size(), 3u);
  EXPECT_NEAR(punkte[0].x1, double(f->Bildbreite2) / 400, 1e-3);
}

// Wider than about 1.64:1 a sum scaled by the width alone would leave the
// picture; the figure keeps the size it has on a 4:3 screen of its height.
TEST_F(Zeiger, PhasorsAndTimePlotStayInsideThePicturesOnWideScreens) {
  const struct {
    const char* name;
    std::int64_t sw, sh;
  } faelle[] = {{"4:3", 15360, 11520}, {"16:9", 28800, 16200}, {"21:9", 51600, 21600}};
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.name);
    Schliessen();
    Laden(c.sw, c.sh);
    f->HScroll1->setValue(4000);
    Laufe(200);  // a whole turn
    const double W1 = double(f->Bildbreite), H = double(f->Bildhoehe);
    const double L = c.sw * 3 <= c.sh * 4 ? W1 : W1 * (c.sh * 4.0) / (c.sw * 3.0);
    double hoechste = 0;
    for (const Bild& b : Bilder()) {
      if (b.linien.size() < 10) continue;
      EXPECT_NEAR(Laenge(b.linien[3]), 0.41648 * L, 0.01 * 0.41648 * L / 100);
      for (const Zeichenoperation& l : b.linien) {
        for (double y : {l.y1, l.y2}) {
          EXPECT_GE(y, 0);
          EXPECT_LE(y, H);
        }
        for (double x : {l.x1, l.x2}) {
          EXPECT_GE(x, 0);
          EXPECT_LE(x, W1);
        }
      }
      hoechste = std::max(hoechste, Laenge(b.linien[3]));
    }
    EXPECT_LT(hoechste, H / 2) << "the sum's length against half the height";
    for (const Zeichenoperation& p : Zeichnungen::Von(f->Picture2).Punkte()) {
      EXPECT_GE(p.y1, 0);
      EXPECT_LE(p.y1, H);
    }
  }
}
