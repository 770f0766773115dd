// The driven-oscillation form: layout by screen size, windows with drive,
// periods, ticks and maximum, the next window, the display scale, the gates
// and reopening.
#include <gtest/gtest.h>

#include <QTest>
#include <QTextEdit>
#include <cmath>

#include "Farben.h"
#include "hilfen/Schwingungslader.h"
#include "frmErzwSchw.h"

using Divuru::frmErzwSchw;

namespace {

struct ErzwSchw : Schwingungslader<frmErzwSchw> {
  ErzwSchw() : Schwingungslader(QStringLiteral("Perioden in s : ")) {}
  // The maximum display's value.
  double Maximum() const {
    const QString t = f->Text4->Text();
    EXPECT_TRUE(t.startsWith(QStringLiteral("Maximum = \n"))) << t.toStdString();
    return QLocale().toDouble(t.mid(11));
  }
  QStringList Beschriftungen(const Zeichnungen& ops) const {
    QStringList l;
    for (const auto& t : ops.Texte()) l << t.text;
    return l;
  }
};

}  // namespace

// Large screen only above SW = 12000; Label2 keeps its designed size; every
// control inside the window on 4:3 and 16:9 screens and beyond 32767 twips.
TEST_F(ErzwSchw, LayoutAndFontByScreenWidth) {
  const struct {
    std::int64_t sw, sh;
    bool gross;
  } Faelle[] = {{12000, 9000, false}, {12001, 9000, true}, {15360, 11520, true},
                {28800, 16200, true}, {40000, 22500, true}};
  for (const auto& c : Faelle) {
    Schliessen();
    Laden(c.sw, c.sh);
    const double SW = double(c.sw), SH = double(c.sh);
    SCOPED_TRACE(c.sw);
    EXPECT_EQ(f->Caption().toStdString(), "Form1");
    EXPECT_EQ(Punkte(f->Label1), c.gross ? 24 : 18);
    EXPECT_EQ(Punkte(f->Label2), c.gross ? 14 : 12);
    EXPECT_NEAR(f->Label2->Width(), 9800, tpp);
    EXPECT_NEAR(f->Label2->Height(), 735, tpp);
    EXPECT_NEAR(f->Label2->Top(), 0.145 * SH, tpp);
    EXPECT_NEAR(f->Label1->Top(), 0.01 * SH, tpp);
    EXPECT_NEAR(double(f->Bildbreite), 0.9 * SW, tpp);
    EXPECT_NEAR(f->cmdZurueck->Left() + f->cmdZurueck->Width(), 0.95 * SW, tpp);
    EXPECT_NEAR(f->cmdErklaerung->Left() + f->cmdErklaerung->Width(), 0.82 * SW, tpp);
    EXPECT_NEAR(f->Text4->Left() + f->Text4->Width(), 0.82 * SW, tpp);
    EXPECT_NEAR(f->Text4->Top(), 0.736 * SH, tpp);
    EXPECT_NEAR(f->cmdWeiter->Top(), 0.81 * SH, tpp);
    EXPECT_NEAR(f->VScrollFakt->Left(), 0.55 * SW, tpp);
    EXPECT_NEAR(f->lblFakt->Left(), 0.58 * SW, tpp);
    EXPECT_NEAR(f->Text1->Left(), 0.02 * SW, tpp);
    EXPECT_NEAR(f->Text1->Width(), 0.4 * SW, tpp);
    EXPECT_NEAR(f->Text1->Height(), 0.1 * SH, tpp);
    EXPECT_NEAR(f->Text2->Top(), 0.45 * SH, tpp);
    EXPECT_NEAR(f->Text3->Left(), 0.12 * SW, tpp);
    for (QWidget* w : f->findChildren<QWidget*>()) {
      if (w->parentWidget() == f) {
        EXPECT_TRUE(f->rect().contains(w->geometry())) << w->metaObject()->className();
      }
    }
    for (Textfeld* t : {f->Text1, f->Text2, f->Text3}) EXPECT_TRUE(f->Picture1->rect().contains(t->geometry()));
  }
}

TEST_F(ErzwSchw, LoadValuesAndDesignedCaptions) {
  EXPECT_EQ(f->Oszillator.k, 1.0f);
  EXPECT_EQ(f->Oszillator.w, 1.0f);
  EXPECT_EQ(f->Oszillator.D, 0.0f);
  EXPECT_EQ(f->Fakt, 1.0f);
  EXPECT_FALSE(f->berechnet);
  EXPECT_EQ(f->lblFakt->Caption().toStdString(), "Skalierung:\r\n1");
  EXPECT_EQ(f->lblw->Caption().toStdString(), "w:         1");
  EXPECT_EQ(f->Text2->Text().toStdString(), "2·cos(w·t)");
  EXPECT_EQ(f->Text3->Text().toStdString(), "x(t)");
  EXPECT_EQ(f->Text4->Text().toStdString(), "Amplituden- \nMaximum\n");
  EXPECT_TRUE(f->Text2->Visible());
  EXPECT_TRUE(f->Text3->Visible());
  EXPECT_FALSE(f->Text1->Visible());
  EXPECT_EQ(f->cmdBerechnen->toolTip().toStdString(), "Berechnung beginnt mit t=0, x=0, v=0");
  EXPECT_EQ(f->cmdWeiter->toolTip().toStdString(), "t, x und v laufen weiter");
  EXPECT_EQ(f->cmdWeiter->Caption().toStdString(), " &Weiter");
  EXPECT_EQ(f->Label2->Caption().toStdString(),
            "m · d²x/dt² =  -  k · x  -  D · v  +  A · cos( w · t )    (hier m = 1, A = 2)");
}

// The start values: resonance without damping. The first window from rest
// reaches about 45.6 (t sin t), each further one about 50 more; seven periods
// of 2 pi a window; the labels 10s to 40s, then 60s to 90s at (px - 140, 0.54 H).
TEST_F(ErzwSchw, ResonanceWindowAfterWindow) {
  const double W = double(f->Bildbreite), H = double(f->Bildhoehe);
  f->cmdBerechnen->click();
  EXPECT_EQ(f->focusWidget(), f->cmdWeiter);
  auto ops = Neu(f->Picture1);
  EXPECT_TRUE(ops.BeginntMitLoeschen());
  EXPECT_NEAR(Maximum(), 45.55, 0.05);
  double vorher = Maximum();
  ASSERT_EQ(Eintraege().size(), 7);
  const auto kurve = ops.Linien().Farbe(12).Stift(2);
  const auto antrieb = ops.Linien().Farbe(2).Stift(2);
  ASSERT_TRUE(kurve.size() == 5000 || kurve.size() == 5001) << kurve.size();
  EXPECT_EQ(antrieb.size(), kurve.size());
  EXPECT_NEAR(kurve.front().y1, H / 2, 1e-9);                 // from rest at x = 0
  EXPECT_NEAR(antrieb.front().y1, H / 2 - 0.08 * H, 1e-6);    // the drive 2 cos 0 at t = 0
  EXPECT_EQ(Beschriftungen(ops), (QStringList{"10s", "20s", "30s", "40s"}));
  const double s = W / 5000;
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(ops.Texte()[i].y1, 0.54 * H, 1e-6);
    EXPECT_NEAR(ops.Texte()[i].x1 + 140, (i + 1) * 1000 * s, 0.6 * s);
  }
  EXPECT_EQ(ops.Linien().Farbe(0).Stift(1).size(), 1u + 49u + 4u);

  for (int fenster = 1; fenster <= 4; ++fenster) {
    SCOPED_TRACE(fenster);
    f->cmdWeiter->click();
    ops = Neu(f->Picture1);
    const double m = Maximum();
    EXPECT_TRUE(std::fabs(m - vorher - 16 * M_PI) < 0.5 || std::fabs(m - vorher - 14 * M_PI) < 0.5) << m;
    vorher = m;
    EXPECT_EQ(Eintraege().size(), 7);
    for (const QString& e : Eintraege()) EXPECT_TRUE(e == "6,28" || e == "6,29") << e.toStdString();
    if (fenster == 1) {
      EXPECT_EQ(Beschriftungen(ops), (QStringList{"60s", "70s", "80s", "90s"}));
    }
  }
}

// Window n shows exactly 50 (n - 1) to 50 n s: its first point is the last
// state of the window before, then 5000 new steps follow. So each window has
// 49 one-second ticks and the four labels 50 (n - 1) + 10 s to + 40 s, the
// hundred-and-first as well.
TEST_F(ErzwSchw, WindowsCoverExactlyFiftySecondsEach) {
  const double W = double(f->Bildbreite), H = double(f->Bildhoehe), s = W / 5000;
  f->VScrollD->setValue(50);
  f->VScrollw->setValue(120);  // no zero crossing in the first step of these windows
  const double w = f->Oszillator.w;
  // the drive 2 cos(w t) as drawn at the time t
  auto Antrieb = [&](double t) { return H / 2 - H * (float(2 * std::cos(w * t)) * 0.04); };
  f->cmdBerechnen->click();
  Zeichnungen ops = Neu(f->Picture1);
  int fenster = 1;
  double yVorher = H / 2;  // the first window starts at rest on the axis
  for (const int n : {1, 2, 21, 101}) {
    SCOPED_TRACE(n);
    for (; fenster < n; ++fenster) {
      yVorher = ops.Linien().Farbe(12).back().y2;
      f->cmdWeiter->click();
      ops = Neu(f->Picture1);
    }
    const double t0 = 50.0 * (n - 1);
    EXPECT_EQ(f->Oszillator.Erster_Schritt(), 5000 * (n - 1));
    EXPECT_EQ(f->Oszillator.t, 5000 * n);  // the last point, in steps of 0.01 s
    const auto kurve = ops.Linien().Farbe(12).Stift(2), antrieb = ops.Linien().Farbe(2).Stift(2);
    ASSERT_FALSE(kurve.empty());
    ASSERT_FALSE(antrieb.empty());
    EXPECT_EQ(kurve.size(), n == 1 ? 5001u : 5000u);
    EXPECT_EQ(kurve.front().x1, 0);
    EXPECT_EQ(kurve.front().y1, yVorher);
    EXPECT_NEAR(kurve.back().x2, W, 0.5 * s);
    EXPECT_NEAR(antrieb.front().y1, Antrieb(t0), 1e-3);
    EXPECT_NEAR(antrieb.back().y2, Antrieb(t0 + 50), 1e-3);
    EXPECT_NEAR(antrieb.back().x2, W, 0.5 * s);

    int klein = 0, gross = 0;
    for (const auto& l : ops.Linien().Farbe(0).Stift(1)) {
      if (l.y1 == 0.49 * H && l.y2 == 0.51 * H) ++klein;
      if (l.y1 == 0.48 * H && l.y2 == 0.52 * H) ++gross;
    }
    EXPECT_EQ(klein, 49);
    EXPECT_EQ(gross, 4);
    QStringList erwartet;
    for (int i = 1; i <= 4; ++i) erwartet << QString::number(50 * (n - 1) + 10 * i) + QStringLiteral("s");
    EXPECT_EQ(Beschriftungen(ops), erwartet);
    const auto texte = ops.Texte();
    for (size_t i = 0; i < texte.size() && i < 4; ++i) EXPECT_NEAR(texte[i].x1 + 140, (i + 1) * 1000 * s, 0.5 * s);
  }
}

// The drive and x share the time axis: with D = 0.5 and w = 1, once settled,
// x peaks a quarter period after the drive, at the amplitude A / (D w) = 4.
TEST_F(ErzwSchw, SettledResonanceLagsTheDriveByAQuarterPeriod) {
  f->VScrollD->setValue(50);
  f->cmdBerechnen->click();
  for (int i = 0; i < 3; ++i) f->cmdWeiter->click();
  const auto ops = Neu(f->Picture1);
  EXPECT_NEAR(Maximum(), 4.0, 0.01);
  const auto kurve = ops.Linien().Farbe(12), antrieb = ops.Linien().Farbe(2);
  const double W = double(f->Bildbreite);
  // the first maximum of each curve after 10 s into the window
  auto Spitze = [&](const Zeichnungen& l) {
    for (size_t i = 1000; i + 1 < l.size(); ++i)
      if (l[i].y2 <= l[i - 1].y2 && l[i].y2 < l[i + 1].y2) return l[i].x2;
    return -1.0;
  };
  double Verzug = (Spitze(kurve) - Spitze(antrieb)) / W * 50;  // in s
  if (Verzug < 0) Verzug += 2 * M_PI;
  EXPECT_NEAR(Verzug, M_PI / 2, 0.03);
}

// " &Weiter" and "&Perioden" do nothing before the first window, after the
// explanation and after a change of k, D or w; a shown period box stays
// visible, empty, after such a change.
TEST_F(ErzwSchw, NextWindowAndPeriodsNeedAComputedWindow) {
  auto nichts = [&](const char* wann) {
    SCOPED_TRACE(wann);
    Neu(f->Picture1);
    f->cmdWeiter->click();
    f->cmdTabelle->click();
    EXPECT_TRUE(Neu(f->Picture1).empty());
  };
  nichts("before any window");
  EXPECT_FALSE(f->Text1->Visible());
  f->cmdBerechnen->click();
  f->cmdErklaerung->click();
  EXPECT_FALSE(f->Text2->Visible());
  EXPECT_FALSE(f->Text3->Visible());
  nichts("after the explanation");
  EXPECT_FALSE(f->Text1->Visible());
  for (Bildlaufleiste* b : {static_cast<Bildlaufleiste*>(f->VScrollk), static_cast<Bildlaufleiste*>(f->VScrollD),
                            static_cast<Bildlaufleiste*>(f->VScrollw)}) {
    f->cmdBerechnen->click();
    EXPECT_TRUE(f->Text2->Visible());
    f->cmdTabelle->click();
    ASSERT_TRUE(f->Text1->Visible());
    b->setValue(b->Value() + 10);
    EXPECT_FALSE(f->berechnet);
    EXPECT_TRUE(f->Text1->Visible());
    EXPECT_TRUE(f->Text1->Text().isEmpty());
    EXPECT_TRUE(f->PeriodenText.isEmpty());
    EXPECT_EQ(f->focusWidget(), f->cmdBerechnen);
    nichts("after a slider");
  }
  EXPECT_EQ(f->lblk->Caption().toStdString(), "k:\r\n1,1");
  EXPECT_EQ(f->lblD->Caption().toStdString(), "D:\r\n0,1");
  EXPECT_EQ(f->lblw->Caption().toStdString(), "w:\r\n1,1");
}

// The display scale redraws nothing and keeps the flag; the next window draws
// x scaled (flat on the axis at 0), the drive and the maximum unscaled.
TEST_F(ErzwSchw, DisplayScaleTakesEffectWithTheNextWindow) {
  const double H = double(f->Bildhoehe);
  f->cmdBerechnen->click();
  Neu(f->Picture1);
  f->VScrollFakt->setValue(0);
  EXPECT_EQ(f->Fakt, 0.0f);
  EXPECT_EQ(f->lblFakt->Caption().toStdString(), "Skalierung:\r\n0");
  EXPECT_TRUE(Neu(f->Picture1).empty());
  EXPECT_TRUE(f->berechnet);
  f->cmdWeiter->click();
  auto ops = Neu(f->Picture1);
  for (const auto& l : ops.Linien().Farbe(12)) ASSERT_EQ(l.y2, H / 2);
  double lo = H;
  for (const auto& l : ops.Linien().Farbe(2)) lo = std::min(lo, l.y2);
  EXPECT_NEAR(lo, H / 2 - 0.08 * H, 1e-4 * H);
  EXPECT_GT(Maximum(), 90);

  f->VScrollFakt->setValue(50);
  EXPECT_EQ(f->lblFakt->Caption().toStdString(), "Skalierung:\r\n0,5");
  f->cmdWeiter->click();
  ops = Neu(f->Picture1);
  double hoch = H;
  for (const auto& l : ops.Linien().Farbe(12)) hoch = std::min(hoch, l.y2);
  EXPECT_NEAR(hoch, H / 2 - H * 0.04 * 0.5 * Maximum(), 0.002 * H);
}

// A click on the shown period list draws the same window again, from its
// starting state under the same labels.
TEST_F(ErzwSchw, ClickOnThePeriodListRedrawsTheSameWindow) {
  f->VScrollD->setValue(10);
  f->cmdBerechnen->click();
  Neu(f->Picture1);
  f->cmdWeiter->click();
  const auto erst = Neu(f->Picture1);
  const QString liste = f->PeriodenText, maximum = f->Text4->Text();
  f->cmdTabelle->click();
  ASSERT_TRUE(f->Text1->Visible());
  auto* kasten = static_cast<QTextEdit*>(f->Text1->Editor())->viewport();
  QTest::mouseClick(kasten, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(f->Text1->Visible());
  const auto wieder = Neu(f->Picture1);
  ASSERT_EQ(wieder.size(), erst.size());
  for (size_t i = 0; i < erst.size(); ++i) {
    ASSERT_EQ(wieder[i].x2, erst[i].x2) << i;
    ASSERT_EQ(wieder[i].y2, erst[i].y2) << i;
    ASSERT_EQ(wieder[i].text, erst[i].text) << i;
  }
  EXPECT_EQ(f->PeriodenText, liste);
  EXPECT_EQ(f->Text4->Text(), maximum);
}

// The explanation: twelve lines in 12 pt bold, the two empty ones print nothing.
TEST_F(ErzwSchw, ExplanationText) {
  f->cmdBerechnen->click();
  Neu(f->Picture1);
  f->cmdErklaerung->click();
  const auto ops = Neu(f->Picture1);
  EXPECT_TRUE(ops.BeginntMitLoeschen());
  const QStringList z = ops.Textzeilen();
  ASSERT_EQ(z.size(), 10);
  EXPECT_EQ(z[0].toStdString(),
            "  Jeder Start beginnt mit x = 0 und v = 0. Für die voreingestellten Werte m = 1 und k = 1");
  EXPECT_EQ(z[4].toStdString(), "  stauchen.");
  for (const QString& l : z) EXPECT_TRUE(l.startsWith(QStringLiteral("  "))) << l.toStdString();
  EXPECT_EQ(f->Picture1->Schriftart().pointSizeF(), 12);
  EXPECT_EQ(f->focusWidget(), f->cmdBerechnen);
}

// Reopening starts from the load values and an empty picture with the legends.
TEST_F(ErzwSchw, ReopeningStartsFromTheLoadValues) {
  f->VScrollw->setValue(150);
  f->VScrollFakt->setValue(20);
  f->cmdBerechnen->click();
  f->cmdErklaerung->click();
  Schliessen();
  Laden(15360, 11520);
  EXPECT_EQ(f->Oszillator.w, 1.0f);
  EXPECT_EQ(f->Fakt, 1.0f);
  EXPECT_EQ(f->VScrollw->Value(), 100);
  EXPECT_EQ(f->VScrollFakt->Value(), 100);
  EXPECT_FALSE(f->berechnet);
  EXPECT_TRUE(f->Text2->Visible());
  EXPECT_TRUE(f->Text3->Visible());
  EXPECT_TRUE(Zeichnungen::Von(f->Picture1).empty());
}
