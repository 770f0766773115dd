// The pendulum period form: the table's texts, the length slider, the font
// steps by screen width, the number format and reopening.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontInfo>
#include <QTimer>
#include <cmath>

#include "Formlader.h"
#include "Pendelreferenz.h"
#include "frmMenue.h"
#include "frmPeriode.h"
#include "Schriftanpassung.h"

using Zuradazerur::frmMenue;
using Zuradazerur::frmPeriode;

namespace {

struct Periode : Formlader<frmPeriode> {
  QStringList Zeilen() const { return f->lblTabelle->Caption().split(QStringLiteral("\r\n")); }
  // The table row of an angle (90 is row 2, 5 is row 19).
  std::string Zeile(int Winkel) const { return Zeilen().value(2 + (90 - Winkel) / 5).toStdString(); }
};

}  // namespace

TEST_F(Periode, TableAt100cm) {
  EXPECT_EQ(f->Caption().toStdString(), "Form1");
  EXPECT_EQ(f->Laenge, 100);
  const QStringList z = Zeilen();
  ASSERT_EQ(z.size(), 20);
  EXPECT_EQ(z[0].toStdString(), " Anfang      berechnet       relativ");
  EXPECT_TRUE(z[1].isEmpty());
  EXPECT_EQ(Zeile(90), "  90°         2,367 s         1,180");
  // the second cut: 2.323 as a Single lies just below and loses one thousandth
  EXPECT_EQ(Zeile(85), "  85°         2,322 s         1,157");
  EXPECT_EQ(Zeile(5), "   5°         2,007 s         1,000");
  // the captions under the table stay as designed until the bar moves
  EXPECT_EQ(f->lblLaenge->Caption().toStdString(), "Pendellänge = 1,00 m ");
  EXPECT_EQ(f->lblPeriode->Caption().toStdString(), "genäherte Periode = 2,006 s");
}

// In a fixed-pitch font the columns line up: every row equally long, the
// degree sign and the unit in the same column. The periods agree with the exact
// 4 sqrt(L/g) K(sin^2(phi0/2)) within the 50-step sum and the two cuts to
// 1/1000 s; the ratios to 2 pi sqrt(L/g) fall toward 1 (rounded to 3 decimals).
TEST_F(Periode, TableAsTheEllipticIntegralInColumns) {
  EXPECT_TRUE(QFontInfo(f->lblTabelle->font()).fixedPitch());
  for (int L : {10, 11, 100, 250, 500}) {
    SCOPED_TRACE(L);
    f->HScroll1->setValue(L);
    const QStringList z = Zeilen();
    ASSERT_EQ(z.size(), 20);
    const double T0 = 2 * Pendelreferenz::Pi * std::sqrt(L / 100.0 / Pendelreferenz::g);
    double vorher = 10;
    for (int i = 2; i < z.size(); ++i) {
      const int Winkel = 90 - 5 * (i - 2);
      EXPECT_EQ(z[i].size(), z[2].size()) << z[i].toStdString();
      EXPECT_EQ(z[i].indexOf(QChar(0xB0)), 4);
      EXPECT_EQ(z[i].indexOf(QStringLiteral(" s ")), 19);
      EXPECT_EQ(z[i].mid(2, 2).trimmed().toInt(), Winkel);
      const double P = z[i].mid(14, 5).replace(',', '.').toDouble();
      const double T = Pendelreferenz::Periode(Winkel, L / 100.0);
      EXPECT_LE(P, T * (1 + Pendelreferenz::Summenfehler)) << Winkel;
      EXPECT_GE(P, T - 0.0021) << Winkel;
      const double r = z[i].right(5).replace(',', '.').toDouble();
      EXPECT_NEAR(r, P / T0, 0.0006) << Winkel;
      EXPECT_LE(r, vorher);
      vorher = r;
    }
  }
}

// Lengths 10 cm to 500 cm by the bar; the small-angle period drops its
// trailing zeros, the length shows two decimals.
TEST_F(Periode, LengthThroughTheSlider) {
  const struct {
    int L;
    const char* Laenge;
    const char* Periode;
    std::vector<std::pair<int, const char*>> Zeilen;
  } Faelle[] = {
      {10, "Pendellänge = 0,10 m", "genäherte Periode = 0,634 s",
       {{90, "  90°         0,748 s         1,179"}, {10, "  10°         0,634 s         0,999"},
        {5, "   5°         0,634 s         0,999"}}},
      {500, "Pendellänge = 5,00 m", "genäherte Periode = 4,485 s", {{90, "  90°         5,294 s         1,180"}}},
      {100, "Pendellänge = 1,00 m", "genäherte Periode = 2,006 s", {{90, "  90°         2,367 s         1,180"}}},
      {422, "Pendellänge = 4,22 m", "genäherte Periode = 4,12 s", {}},
      {98, "Pendellänge = 0,98 m", "genäherte Periode = 1,985 s", {}},
  };
  for (const auto& c : Faelle) {
    SCOPED_TRACE(c.L);
    f->HScroll1->setValue(c.L);
    EXPECT_EQ(f->Laenge, c.L);
    EXPECT_EQ(f->lblLaenge->Caption().toStdString(), c.Laenge);
    EXPECT_EQ(f->lblPeriode->Caption().toStdString(), c.Periode);
    for (const auto& [w, text] : c.Zeilen) EXPECT_EQ(Zeile(w), text);
  }
  // the large change steps by 10 cm
  f->HScroll1->setValue(100);
  f->HScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(f->Laenge, 110);
  EXPECT_EQ(f->lblLaenge->Caption().toStdString(), "Pendellänge = 1,10 m");
  EXPECT_EQ(f->lblPeriode->Caption().toStdString(), "genäherte Periode = 2,103 s");
}

// Three font steps: SW >= 11000 12 pt, SW <= 10000 10 pt and a wider table,
// between them the designed size.
TEST_F(Periode, FontStepsByScreenWidth) {
  const struct {
    std::int64_t sw;
    double pt, breite;
  } Faelle[] = {{15360, 12, 0.46}, {11000, 12, 0.46}, {10999, 12, 0.46}, {10500, 12, 0.46},
                {10001, 12, 0.46}, {10000, 10, 0.52}, {9000, 10, 0.52},  {40000, 12, 0.46}};
  for (const auto& c : Faelle) {
    SCOPED_TRACE(c.sw);
    Schliessen();
    Laden(c.sw, c.sw * 3 / 4);
    const double SW = double(c.sw), SH = double(c.sw * 3 / 4);
    for (QWidget* w : {static_cast<QWidget*>(f->lblTabelle), static_cast<QWidget*>(f->lblLaenge),
                       static_cast<QWidget*>(f->lblPeriode)}) {
      if (w == f->lblTabelle) {
        // The table takes a smaller whole size only where all its rows would not fit at this one.
        EXPECT_LE(w->font().pointSizeF(), c.pt);
        QFont stufe = w->font();
        stufe.setPointSizeF(c.pt);
        EXPECT_EQ(w->font().pointSizeF() < c.pt,
                  !Schriftanpassung::Passt(f->lblTabelle->text(), stufe, w->contentsRect().size(), false));
      } else {
        EXPECT_EQ(w->font().pointSizeF(), c.pt);
      }
      EXPECT_TRUE(w->font().bold());
      EXPECT_TRUE(QFontInfo(w->font()).fixedPitch());
    }
    EXPECT_NEAR(f->lblTabelle->Width(), c.breite * SW, tpp);
    EXPECT_NEAR(f->lblTabelle->Left(), (SW - f->lblTabelle->Width()) / 2, tpp);
    EXPECT_NEAR(f->lblTabelle->Top(), 0.22 * SH, tpp);
    EXPECT_NEAR(f->lblTabelle->Height(), 0.59 * SH, tpp);
    EXPECT_NEAR(f->HScroll1->Left() + f->HScroll1->Width(), 0.27 * SW, tpp);
    EXPECT_NEAR(f->HScroll1->Top(), 0.82 * SH + f->HScroll1->Height() / 2, tpp);
    EXPECT_NEAR(f->lblLaenge->Left(), 0.3 * SW, tpp);
    EXPECT_NEAR(f->lblPeriode->Top(), 0.86 * SH, tpp);
    EXPECT_NEAR(f->cmdZurueck->Left() + f->cmdZurueck->Width(), 0.9 * SW, tpp);
    EXPECT_EQ(f->Label1->font().pointSizeF(), 24);
    for (QWidget* w : f->findChildren<QWidget*>())
      if (w->parentWidget() == f) {
        EXPECT_TRUE(f->rect().contains(w->geometry())) << w->metaObject()->className();
      }
    // from 1024 pixels on the whole table fits its label
    if (c.sw >= 15360) {
      const QFontMetrics fm(f->lblTabelle->font());
      EXPECT_LE(fm.horizontalAdvance(Zeilen()[0]), f->lblTabelle->width());
      EXPECT_LE(20 * fm.lineSpacing(), f->lblTabelle->height());
    }
  }
}

// A point as the user's separator: every computed number shows a point, the
// designed captions keep their commas until the bar moves.
TEST_F(Periode, DecimalPointOnlyInComputedNumbers) {
  Schliessen();
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  Laden(15360, 11520);
  EXPECT_EQ(Zeile(90), "  90°         2.367 s         1.180");
  EXPECT_EQ(f->lblLaenge->Caption().toStdString(), "Pendellänge = 1,00 m ");
  EXPECT_EQ(f->lblPeriode->Caption().toStdString(), "genäherte Periode = 2,006 s");
  f->HScroll1->setValue(110);
  EXPECT_EQ(f->lblLaenge->Caption().toStdString(), "Pendellänge = 1.10 m");
  EXPECT_EQ(f->lblPeriode->Caption().toStdString(), "genäherte Periode = 2.103 s");
}

// "&Zurück" unloads: the menu's button opens the form afresh at 100 cm.
TEST_F(Periode, ReopeningFromTheMenuStartsAt100cm) {
  f->HScroll1->setValue(250);
  f->cmdZurueck->click();
  EXPECT_TRUE(f->Entladen());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  frmMenue menue;
  menue.Laden();
  frmPeriode* neu = nullptr;
  QTimer::singleShot(0, [&] {
    neu = FormInstanz<frmPeriode>();
    EXPECT_TRUE(neu->isVisible());
    EXPECT_EQ(neu->Laenge, 100);
    EXPECT_EQ(neu->HScroll1->Value(), 100);
    EXPECT_EQ(neu->lblLaenge->Caption().toStdString(), "Pendellänge = 1,00 m ");
    EXPECT_EQ(neu->lblTabelle->Caption().split(QStringLiteral("\r\n")).value(2).toStdString(),
              "  90°         2,367 s         1,180");
    neu->cmdZurueck->click();
  });
  menue.cmdPeriode->click();
  ASSERT_NE(neu, nullptr);
  EXPECT_TRUE(neu->Entladen());
  f = nullptr;
}
