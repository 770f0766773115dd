// The Duffing form: stages, colours, formula texts, reopening.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "Einheiten.h"
#include "frmDuffing.h"
#include "hilfen/Nahtstellen.h"
#include "hilfen/Zeichnungen.h"

using Zuradazerur::frmDuffing;

namespace {
// Drives the form by button clicks and compares its state and the drawing operations recorded on
// Picture1 with the formulas. Recording starts only after loading, so Neu() returns just what
// later clicks draw. Each Neu() also moves the starting point forward, which lets a test look at
// one stage at a time. TearDown unloads whatever f points to, so a test that changes forms must
// reassign f.
struct Duffing : Nahtfixture<> {
  void SetUp() override {
    Einheiten::SetzeBildschirm(15360, 11520, 15);
    f = FormInstanz<frmDuffing>();
    f->Laden();
    f->Picture1->Aufzeichnen(true);
  }
  void TearDown() override {
    f->Unload();
    // Delivers pending deleteLater() calls now, so that no form deleted this way lingers into the
    // next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // What was drawn since the last call.
  Zeichnungen Neu() { return Zeichnungen::Neu(f->Picture1); }
  frmDuffing* f = nullptr;
};

// Inverts the vertical mapping: V = 0 lies at 0.92 of the height, y grows downwards and one unit
// of V spans the full height, so y = 0.42 H gives 0.5.
double V(const frmDuffing& f, double y) { return (0.92 * f.Bildhoehe - y) / f.Bildhoehe; }
}  // namespace

TEST_F(Duffing, LayoutAndLoadValues) {
  EXPECT_EQ(f->Stufe, 0);
  EXPECT_EQ(f->Caption().toStdString(), "Form1");
  EXPECT_EQ(f->Label1->Caption().toStdString(), "Duffing-Potential");
  EXPECT_NEAR(f->Picture1->Left(), 0.2 * 15360, 15);
  EXPECT_NEAR(f->Picture1->Top(), 0.15 * 11520, 15);
  EXPECT_NEAR(double(f->Bildbreite), 0.6 * 15360, 15);
  EXPECT_NEAR(double(f->Bildhoehe), 0.6 * 11520, 15);
  EXPECT_NEAR(f->cmdZurueck->Left() + f->cmdZurueck->Width(), 0.965 * 15360, 15);
  EXPECT_EQ(f->Label3->Caption().count(QStringLiteral("\r\n")), 6);
  EXPECT_TRUE(f->Label2->Caption().contains(QStringLiteral("1918")));
  for (QWidget* w : f->findChildren<QWidget*>())
    EXPECT_TRUE(f->rect().contains(w->geometry())) << w->metaObject()->className();
}

TEST_F(Duffing, SixClicksGiveStagesOneToFourThenOneOnAClearedPictureThenTwo) {
  struct Stufe {
    int stufe, farbe;
    const char* formel;
  } erwartet[] = {
      {1, 8, "V = ½ · k · x²"},
      {2, 2, "V = ½ · k · x² + p · x² · x²"},
      {3, 9, "V = ½ · k · x² - p · x² · x²"},
      {4, 12, "V = Vo - ½ · k · x² + p · x² · x²\n>>> Duffing-Potential <<<"},
      {1, 8, "V = ½ · k · x²"},
      {2, 2, "V = ½ · k · x² + p · x² · x²"},
  };
  int klick = 0;
  for (const Stufe& e : erwartet) {
    f->cmdStart->click();
    ++klick;
    EXPECT_EQ(f->Stufe, e.stufe);
    EXPECT_EQ(f->txtFormel->Text().toStdString(), e.formel);
    EXPECT_EQ(f->cmdStart->Caption().toStdString(), "&Weiter");
    auto ops = Neu();
    // The fifth click wraps from stage 4 to 1; until then the curves pile up in one picture.
    EXPECT_EQ(ops.BeginntMitLoeschen(), klick == 5) << "only the fifth click clears";
    const Zeichnungen kurve = ops.Linien().Farbe(e.farbe);
    ASSERT_EQ(kurve.size(), 201u) << "200 segments and the zero-length first one";
    EXPECT_EQ(kurve.front().stift, 2);
    EXPECT_NEAR(kurve.front().x2, 0.1 * f->Bildbreite, 0.01 * f->Bildbreite);
    EXPECT_NEAR(kurve.back().x2, 0.9 * f->Bildbreite, 0.01 * f->Bildbreite);
    EXPECT_EQ(ops.Linien().Farbe(0).Stift(1).size(), e.stufe == 1 ? 2u : 0u);
  }
}

TEST_F(Duffing, CurveEndsAndTheDoubleWellMinima) {
  // End values of x^2/1.4 + p x^4 at x = 1 and the wells of 0.2 - x^2/1.4 + 1.5 x^4.
  const double enden[] = {1 / 1.4, 1 / 1.4 + 0.1, 1 / 1.4 - 0.1};
  for (double ende : enden) {
    f->cmdStart->click();
    auto ops = Neu();
    // The last operation ends the curve at 0.9 of the width, which is x = (0.9 - 0.5) / 0.4 = 1.
    EXPECT_NEAR(V(*f, ops.back().y2), ende, 0.002);
  }
  f->cmdStart->click();
  auto ops = Neu();
  // The largest y2 is the lowest point on screen. Either of the two symmetric wells may win, hence
  // the fabs below.
  auto tiefster = std::max_element(ops.begin(), ops.end(), [](auto& a, auto& b) { return a.y2 < b.y2; });
  const double x = (tiefster->x2 - f->Bildbreite / 2.0) / (f->Bildbreite / 2.5);
  // The 200 segments cover x = -1 to 1 in steps of 0.01, so the tolerance is just over one step
  // around 0.488.
  EXPECT_NEAR(std::fabs(x), std::sqrt(1 / 4.2), 0.011);  // dV/dx = 0 at x^2 = 1/(1.4 * 2 * 1.5 * 2)
  EXPECT_NEAR(V(*f, tiefster->y2), 0.2 - 1 / 4.2 / 1.4 + 1.5 / 4.2 / 4.2, 0.001);
}

TEST_F(Duffing, ReopeningAfterZurueckStartsAtStageZero) {
  f->cmdStart->click();
  f->cmdStart->click();
  // Queued beforehand, because the click has to arrive while MenueAufruf is running.
  QTimer::singleShot(0, f, [this] { f->cmdZurueck->click(); });
  MenueAufruf<frmDuffing>();
  EXPECT_TRUE(f->Entladen());
  frmDuffing* neu = FormInstanz<frmDuffing>();
  QTimer::singleShot(0, neu, [neu] { neu->Hide(); });
  MenueAufruf<frmDuffing>();
  EXPECT_EQ(neu->Stufe, 0);
  EXPECT_EQ(neu->cmdStart->Caption().toStdString(), "&Start");
  // Hands the new form to TearDown, since the old one is already unloaded.
  f = neu;
}
