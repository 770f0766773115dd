// The throw form: arming, the throw point by point, results, analytic
// comparison, help panel and listing, and presses during a throw.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "Ereignisse.h"
#include "Farben.h"
#include "Formlader.h"
#include "Schriftanpassung.h"
#include "Wurf.h"
#include "Zeve/Form1.h"
#include "hilfen/Pruefschirme.h"

namespace {
using Op = Zeichenoperation;
using Zeve::Startwerte;

struct Zeve_Form1 : Formlader<Zeve::Form1> {
  // Recording is switched on at each load, since several tests close the form and load it again
  // for another screen.
  void Geladen() override { f->Picture1->Aufzeichnen(true); }
  // Start values through the bars (a vertical bar's top end gives the largest value).
  void Setze(const Startwerte& s, float k = 0) {
    f->HScroll1->setValue(int(s.Xo));
    // The vertical bars count from the top, so their values are mirrored: Yo = 15 is bar value 5,
    // Vyo = 40 is 0 and k = 0.03 is 7. k * 100 is rounded because int() alone would cut a product
    // just below a whole number to one less.
    f->VScroll1->setValue(20 - int(s.Yo));
    f->HScroll2->setValue(int(s.Vxo));
    f->VScroll2->setValue(40 - int(s.Vyo));
    f->VScroll3->setValue(10 - int(std::lround(k * 100)));
  }
  // Red points are the marks of a throw, one for each step; axes and their texts are recorded as
  // other kinds.
  std::vector<Op> Punkte() const {
    std::vector<Op> p;
    for (const Op& op : f->Picture1->Aufzeichnung())
      if (op.art == Op::Punkt && op.farbe == Palettenfarbe(12)) p.push_back(op);
    return p;
  }
  // Runs 'tat' inside the throw's pump, before step n.
  void VorSchritt(int n, std::function<void()> tat) {
    // The pump is called once before each step, so at count n there are n - 1 points drawn. The
    // counter lives in the lambda and goes on through a throw that 'tat' itself starts, so 'tat'
    // runs once.
    Ereignisse::SetzePumpe([this, n, tat, zaehler = 0]() mutable {
      if (++zaehler == n) tat();
      DoEvents();
    });
  }
  // Centre of the ball in picture units.
  QPointF Kugel() const {
    return {f->Shape1->Left() + f->Shape1->Width() / 2, f->Shape1->Top() + f->Shape1->Height() / 2};
  }
  std::string Text7() const { return f->Label7->Caption().toStdString(); }
};

// Runs the model without a form and gives the text Label7 should show. Werfe carries the Wurf on
// from the state it is in, so a fresh one is made for each call.
std::string Erwartet(const Startwerte& s, float k) {
  Zeve::Wurf w(s);
  return Zeve::NumerischeResultate(w, Zeve::Werfe(w, k), k).toStdString();
}
}  // namespace

TEST_F(Zeve_Form1, AtLoadTheHelpCoversThePictureAndNothingRunsUntilAnfang) {
  EXPECT_TRUE(f->Caption().startsWith(QStringLiteral("Zeve mit und ohne Luftwiderstand (")));
  EXPECT_TRUE(f->Label6->isVisible());
  EXPECT_EQ(f->Label6->geometry(), f->Picture1->rect());
  EXPECT_TRUE(f->Label6->Caption().contains(QStringLiteral("<Algorithmus: Hier klicken>")));
  for (QWidget* w : std::initializer_list<QWidget*>{f->HScroll1, f->HScroll2, f->VScroll1, f->VScroll2, f->VScroll3})
    EXPECT_FALSE(w->isEnabled());
  f->cmdStart->click();
  f->cmdAnalytisch->click();
  EXPECT_TRUE(f->Picture1->Aufzeichnung().empty());
  EXPECT_FALSE(f->Label7->isVisible());
  EXPECT_FALSE(f->Label10->isVisible());
  EXPECT_FALSE(f->Shape1->isVisible());
  EXPECT_FALSE(f->Line1->isVisible());
}

// The ball sits on its point on every screen (the arrow starts there too).
TEST_F(Zeve_Form1, TheBallIsCentredOnItsPointOnEveryScreen) {
  // Screen sizes are in twips, 15 to the pixel (28800 x 16200 is 1920 x 1080). 12000 and 12001 lie
  // on both sides of the limit where the picture's font goes from 8 to 10 pt.
  const struct {
    int sw, sh;
    double schrift;
  } schirme[] = {{12000, 9000, 8}, {12001, 9000, 10}, {15360, 11520, 10}, {28800, 16200, 10}};
  const Startwerte starts[] = {{0, 0, 0, 0}, {20, 20, 40, 40}, {7, 3, 10, 5}};
  for (const auto& s : schirme) {
    Schliessen();
    Laden(s.sw, s.sh);
    f->cmdAnfang->click();
    EXPECT_EQ(f->Picture1->Schriftart().pointSizeF(), s.schrift) << s.sw;
    for (const Startwerte& st : starts) {
      Setze(st);
      // One pixel in picture units, the scale being 44 units wide and 23 high; the ball may be off
      // by that much.
      const double px = 44.0 / f->Picture1->width(), py = 23.0 / f->Picture1->height();
      // The origin of the throw lies 2 units in from the left and the ground at 21, with y growing
      // downwards: Xo = 7, Yo = 3 is the point (9, 18).
      EXPECT_NEAR(Kugel().x(), st.Xo + 2, px) << s.sw << " " << st.Xo;
      EXPECT_NEAR(Kugel().y(), 21 - st.Yo, py) << s.sw << " " << st.Yo;
      EXPECT_NEAR(f->Shape1->Height(), 0.4, py);
      EXPECT_DOUBLE_EQ(f->Line1->X1(), st.Xo + 2);
      EXPECT_DOUBLE_EQ(f->Line1->Y1(), 21 - st.Yo);
      // The arrow has 0.2 units for each m/s, so Vxo = 40 gives 8 units to the right, and Vyo = 40
      // gives 8 units up, where y gets smaller.
      EXPECT_DOUBLE_EQ(f->Line1->X2() - f->Line1->X1(), st.Vxo * 0.2);
      EXPECT_DOUBLE_EQ(f->Line1->Y1() - f->Line1->Y2(), st.Vyo * 0.2);
    }
    for (QWidget* w : f->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      EXPECT_TRUE(f->rect().contains(w->geometry())) << s.sw << " " << w->metaObject()->className();
  }
}

TEST_F(Zeve_Form1, AnfangDrawsTheAxesAndEnablesTheBars) {
  f->cmdAnfang->click();
  EXPECT_TRUE(f->gestartet);
  EXPECT_FALSE(f->Label6->isVisible());
  EXPECT_TRUE(f->Shape1->isVisible());
  EXPECT_TRUE(f->Line1->isVisible());
  EXPECT_TRUE(f->VScroll3->isEnabled());
  const auto& ops = f->Picture1->Aufzeichnung();
  const long linien = std::count_if(ops.begin(), ops.end(), [](const Op& o) { return o.art == Op::Linie; });
  EXPECT_EQ(linien, 2 + 20 + 10) << "ground, height axis and their ticks";
  const long texte = std::count_if(ops.begin(), ops.end(), [](const Op& o) { return o.art == Op::Text; });
  EXPECT_EQ(texte, 11 + 20);
  EXPECT_EQ(f->Picture1->toolTip().toStdString(), "Ein Klick löscht die Kurven");
}

TEST_F(Zeve_Form1, BarsSetTheStartValuesAndTheirLabels) {
  f->cmdAnfang->click();
  const struct {
    Bildlaufleiste* leiste;
    int wert;
    Bezeichnung* label;
    const char* text;
  } faelle[] = {
      {f->HScroll1, 5, f->Label2, "Xo = 5 m"},    {f->VScroll1, 5, f->Label4, "Yo = 15 m"},
      {f->HScroll2, 7, f->Label3, "Vxo = 7 m/s"}, {f->VScroll2, 0, f->Label5, "Vyo = 40 m/s"},
      {f->VScroll3, 0, f->Label8, "k = 0,1"},     {f->VScroll3, 7, f->Label8, "k = 0,03"},
  };
  // VScroll3 comes twice in the table; its last value, 7, is what the check for k = 0.03f below
  // rests on.
  for (const auto& c : faelle) {
    c.leiste->setValue(c.wert);
    EXPECT_EQ(c.label->Caption().toStdString(), c.text);
  }
  EXPECT_EQ(f->Xo, 5.f);
  EXPECT_EQ(f->Yo, 15.f);
  EXPECT_EQ(f->Vxo, 7.f);
  EXPECT_EQ(f->Vyo, 40.f);
  EXPECT_EQ(f->k, 0.03f);
}

TEST_F(Zeve_Form1, AThrowDrawsEveryStepAndShowsItsResults) {
  f->cmdAnfang->click();
  // Drag of 0.05 shortens the flight from 203 steps to 172. A throw from the ground at rest still
  // makes one step and one point before it counts as landed.
  const struct {
    Startwerte s;
    float k;
    std::size_t punkte;
  } faelle[] = {{{0, 0, 10, 10}, 0, 203}, {{0, 0, 10, 10}, 0.05f, 172}, {{0, 0, 0, 0}, 0, 1}};
  for (const auto& c : faelle) {
    Setze(c.s, c.k);
    // Leaves just the points of the coming throw to be counted, without those of the throw before.
    f->Picture1->AufzeichnungLeeren();
    f->cmdStart->click();
    const auto p = Punkte();
    ASSERT_EQ(p.size(), c.punkte);
    EXPECT_DOUBLE_EQ(p.back().y1, 21);
    EXPECT_NEAR(Kugel().x(), p.back().x1, 44.0 / f->Picture1->width());
    EXPECT_TRUE(f->Label7->isVisible());
    EXPECT_EQ(Text7(), Erwartet(c.s, c.k));
    // The click on cmdStart returns only when the throw is over, so the results can be read
    // without waiting.
    EXPECT_FALSE(f->Laeufe.Aktiv());
  }
}

TEST_F(Zeve_Form1, AThrowPastTheFieldEndsAtOnce) {
  f->cmdAnfang->click();
  Setze({20, 20, 40, 0});
  f->cmdStart->click();
  EXPECT_EQ(Text7(), "Zu weit geworfen!");
  for (const Op& p : Punkte()) EXPECT_LE(p.x1, 42);
  // The formula knows no field edge: with g = 9.81 the fall from 20 m takes sqrt(2 * 20 / 9.81) =
  // 2.02 s, in which 40 m/s carries 80.8 m beyond the start at 20 m.
  f->cmdAnalytisch->click();
  EXPECT_TRUE(f->Label10->Caption().contains(QStringLiteral("Xmax = 100,8 m")));
}

TEST_F(Zeve_Form1, AnalyticResultsToggleAndAnyBarHidesThem) {
  f->cmdAnfang->click();
  Setze({0, 0, 10, 10});
  f->cmdAnalytisch->click();
  EXPECT_TRUE(f->Label10->isVisible());
  EXPECT_TRUE(f->Label10->Caption().contains(QStringLiteral("Xmax = 20,4 m")));
  f->cmdAnalytisch->click();
  EXPECT_FALSE(f->Label10->isVisible());
  for (Bildlaufleiste* b :
       std::initializer_list<Bildlaufleiste*>{f->HScroll1, f->HScroll2, f->VScroll1, f->VScroll2, f->VScroll3}) {
    // The bar moved in the pass before has hidden the label, so each pass shows it again first.
    f->cmdAnalytisch->click();
    ASSERT_TRUE(f->Label10->isVisible());
    b->setValue(b->Value() == 0 ? 1 : b->Value() - 1);
    EXPECT_FALSE(f->Label10->isVisible());
  }
  f->cmdAnalytisch->click();
  EXPECT_TRUE(f->Label10->Caption().contains(QStringLiteral("Flugzeit = ")));
  EXPECT_FALSE(f->Label10->Caption().contains(QStringLiteral("Xmax = 20,4 m"))) << "recomputed";
  // With the help panel shown only the visibility changes.
  f->cmdHelp->click();
  // This caption belongs to the bar values left by the loop. Setze then sets values whose Xmax is
  // 20,4 m, so an unchanged caption proves that nothing was computed.
  const QString vorher = f->Label10->Caption();
  Setze({0, 0, 10, 10});
  f->cmdAnalytisch->click();
  EXPECT_TRUE(f->Label10->isVisible());
  EXPECT_EQ(f->Label10->Caption(), vorher);
}

TEST_F(Zeve_Form1, HelpPanelListingAndBack) {
  const struct {
    int sw;
    double hilfe, listing;
    bool fett;
  } faelle[] = {{12000, 12, 10, false}, {19200, 14, 14, true}};
  for (const auto& c : faelle) {
    Schliessen();
    Laden(c.sw, c.sw * 3 / 4);
    f->cmdAnfang->click();
    f->cmdStart->click();
    f->cmdHelp->click();
    EXPECT_TRUE(f->Label6->isVisible());
    EXPECT_FALSE(f->Label7->isVisible());
    EXPECT_FALSE(f->Shape1->isVisible());
    EXPECT_EQ(f->Picture1->Aufzeichnung().back().art, Op::Loeschen);
    EXPECT_EQ(f->Label6->font().pointSizeF(), c.hilfe);
    EXPECT_FALSE(QFontInfo(f->Label6->font()).fixedPitch());
    QTest::mouseClick(f->Label6, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(f->Label6->Caption().contains(QStringLiteral("   REPEAT")));
    EXPECT_TRUE(QFontInfo(f->Label6->font()).fixedPitch());
    EXPECT_EQ(f->Label6->font().pointSizeF(), c.listing);
    EXPECT_EQ(f->Label6->font().bold(), c.fett);
    EXPECT_EQ(f->Picture1->Aufzeichnung().back().art, Op::Loeschen)
        << "a click on the panel does not reach the picture";
    // Closing the panel shows both result labels; Label10 appears although cmdAnalytisch was not
    // pressed in this test.
    f->cmdHelp->click();
    EXPECT_FALSE(f->Label6->isVisible());
    EXPECT_TRUE(f->Label7->isVisible());
    EXPECT_TRUE(f->Label10->isVisible());
  }
}

// On low screens the help and the listing shrink to fit the picture.
TEST_F(Zeve_Form1, HelpAndListingFitThePanelOnEveryScreen) {
  for (const Pruefschirm& s : Pruefschirme) {
    SCOPED_TRACE(s.name);
    Schliessen();
    Laden(s.sw, s.sh);
    // An upper limit, not the expected size: 14 pt on wide screens and 12 on narrow ones, from
    // which a low screen may shrink the font until Passt holds.
    const double gross = s.sw > 12000 ? 14 : 12;
    EXPECT_LE(f->Label6->font().pointSizeF(), gross);
    EXPECT_TRUE(Schriftanpassung::Passt(f->Label6->text(), f->Label6->font(), f->Label6->size(), false));
    QTest::mouseClick(f->Label6, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_LE(f->Label6->font().pointSizeF(), s.sw > 12000 ? 14 : 10);
    EXPECT_TRUE(Schriftanpassung::Passt(f->Label6->text(), f->Label6->font(), f->Label6->size(), false));
  }
}

// The title shows whole in its band above the picture, shrinking from its
// 24 pt only where the band is too low.
TEST_F(Zeve_Form1, TitleShowsWholeOnEveryScreen) {
  for (const Pruefschirm& s : Pruefschirme) {
    SCOPED_TRACE(s.name);
    Schliessen();
    Laden(s.sw, s.sh);
    const QSize noetig = f->Label1->sizeHint();
    EXPECT_LE(noetig.width(), f->Label1->width());
    EXPECT_LE(noetig.height(), f->Label1->height());
    EXPECT_LE(f->Label1->Top() + f->Label1->Height(), f->Picture1->Top());
    EXPECT_LE(f->Label1->font().pointSizeF(), 24);
  }
  // The form from the last turn of the loop is still loaded, so this relies on the last entry of
  // Pruefschirme being that screen.
  EXPECT_EQ(f->Label1->font().pointSizeF(), 24);  // 1920 x 1080
}

TEST_F(Zeve_Form1, AClickOnThePictureClearsItAndRearms) {
  f->cmdAnfang->click();
  Setze({0, 0, 10, 10});
  f->cmdStart->click();
  f->cmdAnalytisch->click();
  // Drops the first axes and the throw, so that the clearing done by the click is the first entry.
  // The axes with their ticks alone make 32 lines, hence more than 30 below.
  f->Picture1->AufzeichnungLeeren();
  QTest::mouseClick(f->Picture1, Qt::LeftButton, {}, QPoint(100, 100));
  const auto& ops = f->Picture1->Aufzeichnung();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.front().art, Op::Loeschen);
  EXPECT_TRUE(Punkte().empty());
  EXPECT_GT(ops.size(), 30u) << "axes again";
  EXPECT_FALSE(f->Label7->isVisible());
  EXPECT_FALSE(f->Label10->isVisible());
  EXPECT_TRUE(f->Shape1->isVisible());
}

// "&?" during a throw ends it: the throw neither shows the ball again nor
// puts its result over the panel.
TEST_F(Zeve_Form1, HelpDuringAThrowEndsTheThrow) {
  f->cmdAnfang->click();
  Setze({0, 0, 10, 10});
  // The click runs nested inside the throw started below. When it returns, the throw must see that
  // its run has ended before it draws its step 50.
  VorSchritt(50, [this] { f->cmdHelp->click(); });
  f->cmdStart->click();
  EXPECT_FALSE(f->Laeufe.Aktiv());
  EXPECT_TRUE(f->Label6->isVisible());
  EXPECT_FALSE(f->Label7->isVisible());
  EXPECT_FALSE(f->Shape1->isVisible());
  EXPECT_EQ(f->Picture1->Aufzeichnung().back().art, Op::Loeschen) << "nothing drawn over the panel";
}

// A second "&Start" restarts the throw from the start values; one result.
TEST_F(Zeve_Form1, SecondStartDuringAThrowRestartsIt) {
  f->cmdAnfang->click();
  Setze({0, 0, 10, 10});
  f->Picture1->AufzeichnungLeeren();
  VorSchritt(50, [this] { f->cmdStart->click(); });
  f->cmdStart->click();
  // 49 points stand before the pump call for step 50; the new throw adds its full 203. The outer
  // throw must add none after the inner one returns.
  EXPECT_EQ(Punkte().size(), 49u + 203u);
  EXPECT_EQ(Text7(), Erwartet({0, 0, 10, 10}, 0));
}

// Reference: the model with k = 0 for 49 steps and k = 0.05 from then on.
TEST_F(Zeve_Form1, DragBarDuringAFlightActsFromTheNextStep) {
  f->cmdAnfang->click();
  Setze({0, 0, 10, 10});
  VorSchritt(50, [this] { f->VScroll3->setValue(5); });
  f->cmdStart->click();
  Zeve::Wurf w({0, 0, 10, 10});
  for (int i = 0; i < 49; ++i) w.Schritt(0);
  const auto e = Zeve::Werfe(w, 0.05f);
  EXPECT_EQ(Text7(), Zeve::NumerischeResultate(w, e, 0.05f).toStdString());
  // A bar change that was ignored would give this text, and one applied to the whole flight the
  // text in the next check.
  EXPECT_NE(Text7(), Erwartet({0, 0, 10, 10}, 0));
  EXPECT_NE(Text7(), Erwartet({0, 0, 10, 10}, 0.05f));
}
