// The oscillator form: layout by screen size, runs with markers and periods,
// the force inset, the sliders and reopening.
#include <gtest/gtest.h>

#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "Farben.h"
#include "hilfen/Schwingungslader.h"
#include "frmMenue.h"
#include "frmNL_Schwing.h"

using Zuradazerur::frmMenue;
using Zuradazerur::frmNL_Schwing;

namespace {

struct NL_Schwing : Schwingungslader<frmNL_Schwing> {
  NL_Schwing() : Schwingungslader(QStringLiteral("Perioden in s : ")) {}
  void Geladen() override {
    Schwingungslader::Geladen();
    f->Picture2->Aufzeichnen(true);
  }
};

}  // namespace

// Large-screen test SW >= 12000; every control inside the window, also on a
// screen wider than 32767 twips.
TEST_F(NL_Schwing, LayoutAndFontByScreenWidth) {
  const struct {
    std::int64_t sw, sh;
    bool gross;
  } Faelle[] = {{11999, 9000, false}, {12000, 9000, true}, {9600, 7200, false},
                {15360, 11520, true}, {28800, 16200, true}, {40000, 22500, true}};
  for (const auto& c : Faelle) {
    Schliessen();
    Laden(c.sw, c.sh);
    const double SW = double(c.sw), SH = double(c.sh);
    SCOPED_TRACE(c.sw);
    EXPECT_EQ(f->Caption().toStdString(), "Form1");
    EXPECT_EQ(Punkte(f->Label1), c.gross ? 24 : 18);
    EXPECT_EQ(Punkte(f->Label2), c.gross ? 14 : 12);
    EXPECT_NEAR(f->Text1->Height(), (c.gross ? 0.16 : 0.25) * SH, tpp);
    EXPECT_NEAR(f->Text1->Left() + f->Text1->Width(), 0.87 * SW, tpp);
    EXPECT_NEAR(f->Text1->Width(), 0.4 * SW, tpp);
    EXPECT_NEAR(f->Picture1->Left(), 0.05 * SW, tpp);
    EXPECT_NEAR(f->Picture1->Top(), 0.2 * SH, tpp);
    EXPECT_NEAR(double(f->Bildbreite), 0.9 * SW, tpp);
    EXPECT_NEAR(double(f->Bildhoehe), 0.5 * SH, tpp);
    EXPECT_NEAR(f->Picture2->Left(), 0.032 * SW, tpp);
    EXPECT_NEAR(f->Picture2->Width(), 0.35 * SW, tpp);
    EXPECT_NEAR(f->Label1->Left() + f->Label1->Width() / 2, SW / 2, tpp);
    EXPECT_NEAR(f->Label1->Top(), 0.04 * SH, tpp);
    EXPECT_NEAR(f->Label2->Top(), 0.13 * SH, tpp);
    EXPECT_NEAR(f->cmdTabelle->Left() + f->cmdTabelle->Width(), 0.95 * SW, tpp);
    EXPECT_NEAR(f->cmdKraft->Top(), 0.81 * SH, tpp);
    EXPECT_NEAR(f->VScrollD->Left(), 0.51 * SW, tpp);
    EXPECT_NEAR(f->lblm->Left(), 0.39 * SW, tpp);
    for (QWidget* w : f->findChildren<QWidget*>()) {
      if (w->parentWidget() == f) {
        EXPECT_TRUE(f->rect().contains(w->geometry())) << w->metaObject()->className();
      }
    }
    // the labels of the inset and the period box lie inside their pictures
    for (QWidget* w : {static_cast<QWidget*>(f->Label3), static_cast<QWidget*>(f->Label4),
                       static_cast<QWidget*>(f->Label5)})
      EXPECT_TRUE(f->Picture2->rect().contains(w->geometry()));
    EXPECT_TRUE(f->Picture1->rect().contains(f->Text1->geometry()));
    EXPECT_TRUE(f->Picture1->rect().contains(f->Picture2->geometry()));
  }
}

TEST_F(NL_Schwing, LoadValuesAndDesignedCaptions) {
  EXPECT_EQ(f->Oszillator.k, 1.0f);
  EXPECT_EQ(f->Oszillator.p, 0.0f);
  EXPECT_EQ(f->Oszillator.D, 0.0f);
  EXPECT_EQ(f->VScrollk->Value(), 100);
  EXPECT_EQ(f->VScrollm->Value(), 0);
  EXPECT_EQ(f->VScrollD->Value(), 0);
  EXPECT_EQ(f->lblk->Caption().toStdString(), "k:        1");
  EXPECT_EQ(f->lblm->Caption().toStdString(), "p:          0");
  EXPECT_EQ(f->lblD->Caption().toStdString(), "D:         0");
  EXPECT_EQ(f->Label2->Caption().toStdString(),
            "m · d²x/dt² = - k · x - p · x³ - D · dx/dt    (hier m = 1)");
  EXPECT_EQ(f->cmdZurueck->Caption().toStdString(), "&Zurück ");
  EXPECT_EQ(f->cmdBerechnen->Caption().toStdString(), " &Berechnen");
  EXPECT_FALSE(f->Text1->Visible());
  EXPECT_FALSE(f->Picture2->Visible());
  EXPECT_TRUE(f->PeriodenText.isEmpty());
}

// k = 1: eight downward crossings of 10 cos t, seven periods of 2 pi within
// the 0.01 s grid; amplitude 10 between 0.1 H and 0.9 H; the time scale.
TEST_F(NL_Schwing, HarmonicRunWithMarkersPeriodsAndTimeScale) {
  f->cmdBerechnen->click();
  const double W = double(f->Bildbreite), H = double(f->Bildhoehe);
  const auto ops = Neu(f->Picture1);
  ASSERT_FALSE(ops.empty());
  EXPECT_TRUE(ops.BeginntMitLoeschen());

  const QStringList P = Eintraege();
  ASSERT_EQ(P.size(), 7);
  for (const QString& e : P) {
    EXPECT_TRUE(e == "6,27" || e == "6,28" || e == "6,29") << e.toStdString();
  }
  EXPECT_TRUE(f->PeriodenText.endsWith(QStringLiteral("  ")));

  const auto marker = ops.Linien().Farbe(9);
  ASSERT_EQ(marker.size(), 8u);
  for (size_t i = 0; i < marker.size(); ++i) {
    EXPECT_NEAR(marker[i].y1, 0.45 * H, 1e-6);
    EXPECT_NEAR(marker[i].y2, 0.55 * H, 1e-6);
    EXPECT_EQ(marker[i].stift, 2);
    // downward crossing of cos t at pi/2 + 2 pi i, 50 s across the width
    EXPECT_NEAR(marker[i].x1, (M_PI / 2 + 2 * M_PI * i) / 50 * W, W / 5000 * 1.5);
  }

  const auto kurve = ops.Linien().Farbe(12);
  ASSERT_TRUE(kurve.size() == 5000 || kurve.size() == 5001) << kurve.size();
  EXPECT_NEAR(kurve.front().y1, 0.1 * H, 1e-6);
  EXPECT_EQ(kurve.front().x1, 0);
  double lo = H, hi = 0;
  for (const auto& l : kurve) {
    lo = std::min(lo, l.y2);
    hi = std::max(hi, l.y2);
    EXPECT_LE(l.x2, W);
  }
  EXPECT_NEAR(lo, 0.1 * H, 0.001 * H);
  EXPECT_NEAR(hi, 0.9 * H, 0.001 * H);

  const auto schwarz = ops.Linien().Farbe(0);
  ASSERT_EQ(schwarz.size(), 49u + 4u + 1u);
  int klein = 0, gross = 0, achse = 0;
  for (const auto& l : schwarz) {
    if (l.y1 == 0.49 * H && l.y2 == 0.51 * H && l.stift == 1) ++klein;
    if (l.y1 == 0.48 * H && l.y2 == 0.52 * H && l.stift == 2) ++gross;
    if (l.x1 == 0 && l.x2 == W && l.y1 == H / 2 && l.y2 == H / 2 && l.stift == 1) ++achse;
  }
  EXPECT_EQ(klein, 49);
  EXPECT_EQ(gross, 4);
  EXPECT_EQ(achse, 1);
  const Zeichnungen texte = ops.Texte();
  ASSERT_EQ(texte.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const int s = 10 * (i + 1);
    EXPECT_EQ(texte[i].text, QStringLiteral(" %1 ").arg(s));
    EXPECT_NEAR(texte[i].x1, s * W / 50 - W / 80, 1e-6);
    EXPECT_NEAR(texte[i].y1, 0.53 * H, 1e-6);
  }
}

// Cases through the sliders: no force, overdamped motion, a cubic force.
TEST_F(NL_Schwing, EdgeCasesThroughTheSliders) {
  const struct {
    int k, m, D;
    int Marker;    // downward zero crossings
    bool gerade;   // the curve stays at x = 10
  } Faelle[] = {
      {0, 0, 0, 0, true},        // no force: x = 10 throughout
      {1, 0, 300, 0, false},     // D = 3, k = 0.01: creeps toward 0, no crossing
      {100, 0, 200, 0, false},   // aperiodic limit D = 2
      {100, 0, 0, 8, false},
      {100, 100, 0, 23, false},  // p = 0.1: period 2.19 s from the energy integral
  };
  for (const auto& c : Faelle) {
    SCOPED_TRACE(c.k * 10000 + c.m * 1000 + c.D);
    f->VScrollk->setValue(c.k);
    f->VScrollm->setValue(c.m);
    f->VScrollD->setValue(c.D);
    Neu(f->Picture1);
    f->cmdBerechnen->click();
    const auto ops = Neu(f->Picture1);
    EXPECT_EQ(ops.Linien().Farbe(9).size(), size_t(c.Marker));
    EXPECT_EQ(Eintraege().size(), std::max(0, c.Marker - 1));
    if (c.Marker == 0) {
      EXPECT_EQ(f->PeriodenText.toStdString(), "Perioden in s : \r\n");
    }
    if (c.gerade) {
      for (const auto& l : ops.Linien().Farbe(12)) ASSERT_EQ(l.y2, 0.1 * double(f->Bildhoehe));
    }
  }
}

// "&Perioden" shows the list (empty before any run); the next run hides it.
// A click on the plot, on the force inset or on the period box runs again.
TEST_F(NL_Schwing, PeriodBoxAndClickRecomputes) {
  f->cmdTabelle->click();
  EXPECT_TRUE(f->Text1->Visible());
  EXPECT_TRUE(f->Text1->Text().isEmpty());

  f->cmdBerechnen->click();
  EXPECT_FALSE(f->Text1->Visible());
  f->cmdTabelle->click();
  EXPECT_TRUE(f->Text1->Visible());
  EXPECT_EQ(f->Text1->Text(), QString(f->PeriodenText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

  auto* kasten = static_cast<QTextEdit*>(f->Text1->Editor())->viewport();
  f->cmdKraft->click();
  ASSERT_TRUE(f->Picture2->Visible());
  const struct {
    QWidget* ziel;
    QPoint wo;
  } Klicks[] = {{kasten, QPoint(5, 5)},
                {f->Picture2, QPoint(5, 5)},
                {f->Picture1, QPoint(f->Picture1->width() - 5, f->Picture1->height() - 5)}};
  for (const auto& k : Klicks) {
    f->cmdTabelle->click();
    f->cmdKraft->click();
    Neu(f->Picture1);
    QTest::mouseClick(k.ziel, Qt::LeftButton, {}, k.wo);
    const auto ops = Neu(f->Picture1);
    ASSERT_FALSE(ops.empty()) << k.ziel->metaObject()->className();
    EXPECT_TRUE(ops.BeginntMitLoeschen());
    EXPECT_EQ(ops.Linien().Farbe(9).size(), 8u);
    EXPECT_FALSE(f->Text1->Visible());
    EXPECT_FALSE(f->Picture2->Visible());
  }
}

// The sliders: value/100 for k and D, value/1000 for p; the plot and the list
// go; k and p redraw the inset, D leaves it as it was.
TEST_F(NL_Schwing, SlidersClearPlotAndList) {
  const struct {
    Bildlaufleiste* leiste;
    int wert;
    const float* variable;
    float erwartet;
    Bezeichnung* lbl;
    const char* caption;
    bool Kraft;
  } Faelle[] = {
      {f->VScrollk, 50, &f->Oszillator.k, 0.5f, f->lblk, "k:\r\n0,5", true},
      {f->VScrollm, 120, &f->Oszillator.p, 0.12f, f->lblm, "p:\r\n0,12", true},
      {f->VScrollD, 150, &f->Oszillator.D, 1.5f, f->lblD, "D:\r\n1,5", false},
      {f->VScrollk, 0, &f->Oszillator.k, 0.0f, f->lblk, "k:\r\n0", true},
  };
  for (bool insetVorher : {false, true}) {
    for (const auto& c : Faelle) {
      SCOPED_TRACE(c.caption);
      f->cmdBerechnen->click();
      f->cmdTabelle->click();
      if (insetVorher) f->cmdKraft->click();
      Neu(f->Picture1);
      Neu(f->Picture2);
      c.leiste->setValue(c.wert);
      EXPECT_EQ(*c.variable, c.erwartet);
      EXPECT_EQ(c.lbl->Caption().toStdString(), c.caption);
      const auto ops = Neu(f->Picture1);
      ASSERT_EQ(ops.size(), 1u);
      EXPECT_TRUE(ops.BeginntMitLoeschen());
      EXPECT_TRUE(f->PeriodenText.isEmpty());
      EXPECT_TRUE(f->Text1->Text().isEmpty());
      EXPECT_TRUE(f->Text1->Visible());
      EXPECT_EQ(f->Picture2->Visible(), c.Kraft || insetVorher);
      EXPECT_EQ(Neu(f->Picture2).empty(), !c.Kraft);
      EXPECT_EQ(f->focusWidget(), f->cmdBerechnen);
      c.leiste->setValue(c.leiste == f->VScrollk ? 100 : 0);
    }
  }
}

// The force inset: axes through the middle and F(x) = -k x - p x^3 for x from
// -10 to 10 (101 points) at 180 twips per unit of x and 100 per unit of force,
// with the linear part in blue.
TEST_F(NL_Schwing, ForceCurveWithLinearTerm) {
  f->VScrollm->setValue(100);  // p = 0.1, k = 1
  const auto ops = Neu(f->Picture2);
  const double W2 = double(f->Bildbreite2), H2 = double(f->Bildhoehe2);
  EXPECT_NEAR(W2, f->Picture2->Width(), 1);
  ASSERT_FALSE(ops.empty());
  EXPECT_TRUE(ops.BeginntMitLoeschen());
  const auto achsen = ops.Linien().Farbe(0).Stift(1);
  ASSERT_EQ(achsen.size(), 2u);
  EXPECT_EQ(achsen[0].y1, H2 / 2);
  EXPECT_EQ(achsen[1].x1, W2 / 2);
  const struct {
    int farbe;
    double p;
  } Kurven[] = {{12, 0.1}, {9, 0}};
  for (const auto& c : Kurven) {
    const auto l = ops.Linien().Farbe(c.farbe).Stift(2);
    ASSERT_EQ(l.size(), 101u);
    auto F = [&](double x) { return -x - c.p * x * x * x; };
    EXPECT_NEAR(l.front().x1, W2 / 2 - 1800, 1e-6);
    EXPECT_NEAR(l.front().y1, H2 / 2 - 100 * F(-10), 1e-3);
    EXPECT_NEAR(l[50].x2, W2 / 2, 1e-3);
    EXPECT_NEAR(l[50].y2, H2 / 2, 1e-3);
    EXPECT_NEAR(l.back().x2, W2 / 2 + 1800, 0.01);
    EXPECT_NEAR(l.back().y2, H2 / 2 - 100 * F(10), 0.1);
    for (const auto& s : l) EXPECT_NEAR(s.y2, H2 / 2 - 100 * F((s.x2 - W2 / 2) / 180), 0.01);
  }
}

// With a point as the user's decimal separator the periods show a point.
TEST_F(NL_Schwing, PeriodsWithDecimalPoint) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  f->VScrollk->setValue(101);
  EXPECT_EQ(f->lblk->Caption().toStdString(), "k:\r\n1.01");
  f->cmdBerechnen->click();
  const QStringList P = Eintraege();
  ASSERT_EQ(P.size(), 7);
  for (const QString& e : P) EXPECT_TRUE(e == "6.24" || e == "6.25" || e == "6.26") << e.toStdString();
}

// "&Zurück " unloads: the menu's button opens the form afresh with k = 1,
// p = 0, D = 0 and the designed slider positions.
TEST_F(NL_Schwing, ReopeningFromTheMenuStartsWithLoadValues) {
  f->VScrollk->setValue(30);
  f->VScrollD->setValue(20);
  f->cmdBerechnen->click();
  f->cmdZurueck->click();
  EXPECT_TRUE(f->Entladen());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  frmMenue menue;
  menue.Laden();
  frmNL_Schwing* neu = nullptr;
  QTimer::singleShot(0, [&] {
    neu = FormInstanz<frmNL_Schwing>();
    EXPECT_TRUE(neu->isVisible());
    EXPECT_EQ(neu->Oszillator.k, 1.0f);
    EXPECT_EQ(neu->Oszillator.D, 0.0f);
    EXPECT_EQ(neu->VScrollk->Value(), 100);
    EXPECT_EQ(neu->VScrollD->Value(), 0);
    EXPECT_EQ(neu->lblk->Caption().toStdString(), "k:        1");
    EXPECT_TRUE(neu->PeriodenText.isEmpty());
    neu->cmdZurueck->click();
  });
  menue.cmdZuradazerur->click();
  ASSERT_NE(neu, nullptr);
  EXPECT_TRUE(neu->Entladen());
  f = nullptr;
}
