// The damped-oscillation form: layout by screen size, runs with markers,
// periods and time ticks, the envelope, the explanation, the sliders and
// reopening.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <cmath>

#include "Farben.h"
#include "hilfen/Schwingungslader.h"
#include "hilfen/Pruefschirme.h"
#include "frmReibung.h"

using Divuru::frmReibung;

namespace {

struct Reibung : Schwingungslader<frmReibung> {
  Reibung() : Schwingungslader(QStringLiteral("Periods in s : ")) {}
  // The displacement of the curve's last point.
  double Ende(const Zeichnungen& ops) const {
    const double H = double(f->Bildhoehe);
    return (H / 2 - ops.Linien().Farbe(12).back().y2) / (0.04 * H);
  }
};

}  // namespace

// Large screen from SW = 12000 on; Label2 keeps its designed size; every
// control inside the window on 4:3 and 16:9 screens and beyond 32767 twips.
TEST_F(Reibung, LayoutAndFontByScreenWidth) {
  const struct {
    std::int64_t sw, sh;
    bool gross;
    int titel;  // points: 24 on a large screen, one less where two lines of 24 reach the formula
  } Faelle[] = {{11999, 9000, false, 18}, {12000, 9000, true, 23}, {15360, 11520, true, 24},
                {28800, 16200, true, 24}, {40000, 22500, true, 24}};
  for (const auto& c : Faelle) {
    Schliessen();
    Laden(c.sw, c.sh);
    const double SW = double(c.sw), SH = double(c.sh);
    SCOPED_TRACE(c.sw);
    EXPECT_EQ(f->Caption().toStdString(), "Form1");
    EXPECT_EQ(Punkte(f->Label1), c.titel);
    EXPECT_LE(f->Label1->Top() + f->Label1->Height(), f->Label2->Top()) << "the title ends above the formula";
    EXPECT_EQ(Punkte(f->Label2), c.gross ? 14 : 12);
    EXPECT_NEAR(f->Label2->Width(), 7695, tpp);
    EXPECT_NEAR(f->Label2->Height(), 735, tpp);
    EXPECT_NEAR(f->Label2->Left() + f->Label2->Width() / 2, SW / 2, tpp);
    EXPECT_NEAR(f->Label2->Top(), 0.15 * SH, tpp);
    EXPECT_NEAR(f->Label1->Top(), 0.03 * SH, tpp);
    EXPECT_NEAR(f->Label1->Left() + f->Label1->Width() / 2, SW / 2, tpp);
    EXPECT_NEAR(double(f->Bildbreite), 0.9 * SW, tpp);
    EXPECT_NEAR(double(f->Bildhoehe), 0.5 * SH, tpp);
    EXPECT_NEAR(f->Text1->Left() + f->Text1->Width(), 0.87 * SW, tpp);
    EXPECT_NEAR(f->Text1->Width(), 0.5 * SW, tpp);
    EXPECT_NEAR(f->Text1->Height(), 0.07 * SH, tpp);
    EXPECT_NEAR(f->cmdHuellkurve->Left() + f->cmdHuellkurve->Width(), 0.95 * SW, tpp);
    EXPECT_NEAR(f->cmdHuellkurve->Top(), 0.81 * SH, tpp);
    EXPECT_NEAR(f->cmdErklaerung->Left(), 0.7 * SW, tpp);
    EXPECT_NEAR(f->VScrollR->Left(), 0.59 * SW, tpp);
    EXPECT_NEAR(f->lblm->Left(), 0.62 * SW, tpp);
    EXPECT_NEAR(f->lblk->Top(), 0.74 * SH, tpp);
    for (QWidget* w : f->findChildren<QWidget*>()) {
      if (w->parentWidget() == f) {
        EXPECT_TRUE(f->rect().contains(w->geometry())) << w->metaObject()->className();
      }
    }
    EXPECT_TRUE(f->Picture1->rect().contains(f->Text1->geometry()));
  }
}

TEST_F(Reibung, LoadValuesAndDesignedCaptions) {
  EXPECT_EQ(f->Oszillator.k, 1.0f);
  EXPECT_EQ(f->Oszillator.D, 0.0f);
  EXPECT_EQ(f->Oszillator.R, 0.0f);
  EXPECT_FALSE(f->berechnet);
  EXPECT_EQ(f->VScrollk->Value(), 100);
  EXPECT_EQ(f->VScrollD->Value(), 0);
  EXPECT_EQ(f->VScrollR->Value(), 0);
  EXPECT_EQ(f->VScrollR->maximum(), 2000);
  EXPECT_EQ(f->lblk->Caption().toStdString(), "k:        1");
  EXPECT_EQ(f->lblD->Caption().toStdString(), "D:         0");
  EXPECT_EQ(f->lblm->Caption().toStdString(), "R:          0");
  EXPECT_EQ(f->Label1->Caption().toStdString(), "Gedämpfte Schwingung\r\n(viskose und trockene Reibung)");
  EXPECT_EQ(f->Label2->Caption().toStdString(),
            "m · d²x/dt² =  -  k · x  -  D · v  -  R · sgn(v)    (hier m = 1)");
  EXPECT_EQ(f->cmdZurueck->Caption().toStdString(), "&Zurück");
  EXPECT_EQ(f->cmdHuellkurve->Caption().toStdString(), "&Hüllkurve");
  EXPECT_FALSE(f->Text1->Visible());
}

// k = 1: eight crossings of 10 cos t, seven periods of 2 pi; the time axis
// with 49 one-second ticks and the labels "10s" to "40s" at (px - 160, 0.53 H),
// the 40 s one a step right of 40 s; none at 0 s or 50 s.
TEST_F(Reibung, HarmonicRunWithMarkersPeriodsAndTicks) {
  f->cmdBerechnen->click();
  EXPECT_TRUE(f->berechnet);
  const double W = double(f->Bildbreite), H = double(f->Bildhoehe);
  const auto ops = Neu(f->Picture1);
  EXPECT_TRUE(ops.BeginntMitLoeschen());
  const QStringList P = Eintraege();
  ASSERT_EQ(P.size(), 7);
  for (const QString& e : P) EXPECT_TRUE(e == "6,27" || e == "6,28" || e == "6,29") << e.toStdString();
  const auto marker = ops.Linien().Farbe(9);
  ASSERT_EQ(marker.size(), 8u);
  EXPECT_NEAR(marker[0].x1, M_PI / 2 / 50 * W, W / 5000 * 1.5);
  const auto kurve = ops.Linien().Farbe(12).Stift(2);
  ASSERT_TRUE(kurve.size() == 5000 || kurve.size() == 5001) << kurve.size();
  EXPECT_NEAR(kurve.front().y1, 0.1 * H, 1e-6);

  const auto ticks = ops.Linien().Farbe(0).Stift(1);
  int klein = 0, gross = 0;
  for (const auto& l : ticks) {
    if (l.y1 == 0.49 * H && l.y2 == 0.51 * H) ++klein;
    if (l.y1 == 0.48 * H && l.y2 == 0.52 * H) ++gross;
  }
  EXPECT_EQ(klein, 49);
  EXPECT_EQ(gross, 4);
  const Zeichnungen texte = ops.Texte();
  ASSERT_EQ(texte.size(), 4u);
  const double s = W / 5000;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(texte[i].text, QStringLiteral("%1s").arg(10 * (i + 1)));
    EXPECT_NEAR(texte[i].y1, 0.53 * H, 1e-6);
    EXPECT_NEAR(texte[i].x1 + 160, (i + 1) * 1000 * s + (i == 3 ? s : 0), 0.6 * s);
  }
}

// Through the sliders: viscous damping, the aperiodic limit, no spring, and
// dry friction, which comes to rest where |k x| <= R and lists as many
// periods as the piecewise solution (no chatter of "0,02" entries).
TEST_F(Reibung, CasesThroughTheSliders) {
  const struct {
    int k, D, R;
    size_t Marker;
    double Ende;    // the displacement at the end, where it is known
    double tol;
  } Faelle[] = {
      {100, 200, 0, 0, NAN, 0},        // aperiodic limit D = 2
      {100, 300, 0, 0, NAN, 0},
      {0, 0, 0, 0, 10, 0},             // no spring: x = 10 throughout
      {100, 0, 2000, 1, 2, 0.05},      // R = 2: 10 -> -6 -> rest at 2
      {100, 0, 1250, 2, 0, 1.25},      // R = 1.25: 10 -> -7.5 -> 5 -> -2.5 -> rest within |x| <= 1.25
      {100, 0, 500, 5, 0, 0.5},
      {100, 50, 0, 8, NAN, 0},         // D = 0.5: crossings 2 pi / sqrt(1 - 1/16) apart
  };
  for (const auto& c : Faelle) {
    SCOPED_TRACE(c.k * 1000000 + c.D * 10000 + c.R);
    f->VScrollk->setValue(c.k);
    f->VScrollD->setValue(c.D);
    f->VScrollR->setValue(c.R);
    f->cmdBerechnen->click();
    const auto ops = Neu(f->Picture1);
    EXPECT_EQ(ops.Linien().Farbe(9).size(), c.Marker);
    EXPECT_EQ(size_t(Eintraege().size()), c.Marker > 0 ? c.Marker - 1 : 0);
    if (!std::isnan(c.Ende)) {
      EXPECT_NEAR(Ende(ops), c.Ende, c.tol + 1e-4);
    }
  }
}

// "&Perioden" and "&Hüllkurve" wait for a complete run, and again after the
// explanation; a slider keeps the run's flag.
TEST_F(Reibung, PeriodsAndEnvelopeNeedARun) {
  for (Schaltflaeche* b : {f->cmdTabelle, f->cmdHuellkurve}) {
    Neu(f->Picture1);
    b->click();
    EXPECT_FALSE(f->Text1->Visible());
    EXPECT_TRUE(Neu(f->Picture1).empty());
  }
  f->cmdBerechnen->click();
  f->cmdErklaerung->click();
  EXPECT_FALSE(f->berechnet);
  Neu(f->Picture1);
  f->cmdTabelle->click();
  f->cmdHuellkurve->click();
  EXPECT_FALSE(f->Text1->Visible());
  EXPECT_TRUE(Neu(f->Picture1).empty());

  f->cmdBerechnen->click();
  f->VScrollD->setValue(50);
  EXPECT_TRUE(f->berechnet);
  f->cmdTabelle->click();
  EXPECT_TRUE(f->Text1->Visible());
  EXPECT_TRUE(f->Text1->Text().isEmpty());
  Neu(f->Picture1);
  f->cmdHuellkurve->click();  // the envelope of the new D on the cleared picture
  const long n = Zuradazerur::Schwingung::Pixelweg(f->Bildbreite, [](float, long) {});
  EXPECT_EQ(Neu(f->Picture1).Linien().Farbe(2).size(), size_t(2 * n));
}

// R = 0, D = 0.5: two green curves 10 e^(-t/4) from (0, 0.1 H) and (0, 0.9 H)
// that meet the red curve at its extremes. With dry friction the notice instead.
TEST_F(Reibung, EnvelopeOrNoticeForDryFriction) {
  f->VScrollD->setValue(50);
  f->cmdBerechnen->click();
  const auto lauf = Neu(f->Picture1).Linien().Farbe(12);
  f->cmdHuellkurve->click();
  const auto gruen = Neu(f->Picture1).Linien().Farbe(2).Stift(2);
  const double H = double(f->Bildhoehe);
  ASSERT_EQ(gruen.size() % 2, 0u);
  const size_t n = gruen.size() / 2;
  ASSERT_EQ(n, lauf.size());
  EXPECT_NEAR(gruen[0].y1, 0.1 * H, 1e-6);
  EXPECT_NEAR(gruen[n].y1, 0.9 * H, 1e-6);
  EXPECT_EQ(gruen[0].x1, 0);
  for (size_t i = 1; i + 1 < n; ++i) {
    const double y = lauf[i].y2, vor = lauf[i - 1].y2, nach = lauf[i + 1].y2;
    if (y < vor && y <= nach) {
      EXPECT_NEAR(y, gruen[i].y2, 0.01 * H) << i; // a maximum of x
    }
    if (y > vor && y >= nach) {
      EXPECT_NEAR(y, gruen[n + i].y2, 0.01 * H) << i; // a minimum
    }
  }

  f->VScrollR->setValue(100);
  f->cmdBerechnen->click();
  Neu(f->Picture1);
  f->cmdHuellkurve->click();
  EXPECT_TRUE(Neu(f->Picture1).empty());
  EXPECT_TRUE(f->Text1->Visible());
  EXPECT_EQ(f->Text1->Text().toStdString(), "Für trockene Reibung gibt es keine analytische Hüllkurve.");
}

// The sliders: value/100 for k and D, value/1000 for R; the plot, the list
// and the box go.
TEST_F(Reibung, SlidersClearPlotListAndBox) {
  const struct {
    Bildlaufleiste* leiste;
    int wert;
    const float* variable;
    float erwartet;
    Bezeichnung* lbl;
    const char* caption;
  } Faelle[] = {
      {f->VScrollk, 50, &f->Oszillator.k, 0.5f, f->lblk, "k:\r\n0,5"},
      {f->VScrollD, 150, &f->Oszillator.D, 1.5f, f->lblD, "D:\r\n1,5"},
      {f->VScrollR, 1250, &f->Oszillator.R, 1.25f, f->lblm, "R:\r\n1,25"},
      {f->VScrollR, 5, &f->Oszillator.R, 0.005f, f->lblm, "R:\r\n0,005"},
  };
  for (const auto& c : Faelle) {
    SCOPED_TRACE(c.caption);
    f->cmdBerechnen->click();
    f->cmdTabelle->click();
    Neu(f->Picture1);
    c.leiste->setValue(c.wert);
    EXPECT_EQ(*c.variable, c.erwartet);
    EXPECT_EQ(c.lbl->Caption().toStdString(), c.caption);
    const auto ops = Neu(f->Picture1);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_TRUE(ops.BeginntMitLoeschen());
    EXPECT_TRUE(f->PeriodenText.isEmpty());
    EXPECT_TRUE(f->Text1->Text().isEmpty());
    EXPECT_FALSE(f->Text1->Visible());
    EXPECT_EQ(f->focusWidget(), f->cmdBerechnen);
  }
}

// A click on the plot or on the shown period box computes again.
TEST_F(Reibung, ClickOnPlotOrBoxRecomputes) {
  f->cmdBerechnen->click();
  auto* kasten = static_cast<QTextEdit*>(f->Text1->Editor())->viewport();
  const struct {
    QWidget* ziel;
    QPoint wo;
  } Klicks[] = {{kasten, QPoint(5, 5)}, {f->Picture1, QPoint(f->Picture1->width() - 5, f->Picture1->height() - 5)}};
  for (const auto& k : Klicks) {
    f->cmdTabelle->click();
    ASSERT_TRUE(f->Text1->Visible());
    Neu(f->Picture1);
    QTest::mouseClick(k.ziel, Qt::LeftButton, {}, k.wo);
    const auto ops = Neu(f->Picture1);
    EXPECT_TRUE(ops.BeginntMitLoeschen());
    EXPECT_EQ(ops.Linien().Farbe(9).size(), 8u);
    EXPECT_FALSE(f->Text1->Visible());
  }
}

// The explanation: 14 lines in 12 pt bold from the top-left corner.
TEST_F(Reibung, ExplanationText) {
  f->cmdBerechnen->click();
  f->cmdTabelle->click();
  Neu(f->Picture1);
  f->cmdErklaerung->click();
  EXPECT_FALSE(f->Text1->Visible());
  const auto ops = Neu(f->Picture1);
  EXPECT_TRUE(ops.BeginntMitLoeschen());
  // the three empty lines print nothing: twelve texts
  const QStringList z = ops.Textzeilen();
  ASSERT_EQ(z.size(), 12);
  EXPECT_EQ(z[0].toStdString(), "  A) Viskose Reibung (F = - D · v  mit  D>0)");
  EXPECT_EQ(z[3].toStdString(), "  ");
  EXPECT_EQ(z[4].toStdString(), "  Für D² = 4·m·k geht die oszillierende Lösung in eine asymptotisch abfallende über ");
  EXPECT_EQ(z[6].toStdString(), "  Für die voreingestellten m = 1 kg und k = 1 N/m liegt das bei D = 2.");
  EXPECT_EQ(z[7].toStdString(), "  B) Trockene Reibung (F = - R · sgn(v)  mit  R>0)");
  EXPECT_EQ(z[11].toStdString(), "  Typischerweise kommt die Schwingung bei einem Wert <>0 zur Ruhe.");
  // line 2 stands a line below the empty first one, line 10 a line below the empty ninth
  const auto t = ops.Texte();
  EXPECT_GT(t[0].y1, 0);
  EXPECT_NEAR(t[7].y1 - t[6].y1, 2 * (t[6].y1 - t[5].y1), 1e-6);
  for (const QString& l : z)
    if (!l.isEmpty()) {
      EXPECT_TRUE(l.startsWith(QStringLiteral("  "))) << l.toStdString();
    }
  EXPECT_EQ(f->Picture1->Schriftart().pointSizeF(), 12);
  EXPECT_TRUE(f->Picture1->Schriftart().bold());
}

// Reopening starts from the load values, whatever the sliders showed.
TEST_F(Reibung, ReopeningStartsFromTheLoadValues) {
  f->VScrollk->setValue(30);
  f->VScrollR->setValue(700);
  f->cmdBerechnen->click();
  Schliessen();
  Laden(15360, 11520);
  EXPECT_EQ(f->Oszillator.k, 1.0f);
  EXPECT_EQ(f->Oszillator.R, 0.0f);
  EXPECT_EQ(f->VScrollk->Value(), 100);
  EXPECT_EQ(f->VScrollR->Value(), 0);
  EXPECT_FALSE(f->berechnet);
  EXPECT_TRUE(f->PeriodenText.isEmpty());
}

// The period box is only 0.07 SH high: on every screen the header and the
// periods stand in it whole, without a scroll bar, as does the envelope's
// notice for dry friction.
TEST_F(Reibung, PeriodBoxShowsItsLinesWithoutScrollBar) {
  for (const Pruefschirm& s : Pruefschirme) {
    SCOPED_TRACE(s.name);
    Schliessen();
    Laden(s.sw, s.sh);
    auto* kasten = static_cast<QTextEdit*>(f->Text1->Editor());
    auto pruefe = [&](int zeilen) {
      QCoreApplication::processEvents();
      ASSERT_TRUE(f->Text1->Visible());
      EXPECT_EQ(kasten->document()->lineCount(), zeilen);
      EXPECT_FALSE(kasten->verticalScrollBar()->isVisible());
      EXPECT_LE(kasten->document()->size().height(), kasten->viewport()->height());
    };
    f->cmdBerechnen->click();
    f->cmdTabelle->click();
    pruefe(2);
    f->VScrollR->setValue(100);
    f->cmdBerechnen->click();
    f->cmdHuellkurve->click();
    pruefe(1);
  }
}
