// The Poincaré form: layout on narrow and wide screens, the six steps and
// their repetition, where the marks pierce the planes, the delay bar and its
// pass count, and leaving while a step is drawn.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include "Einheiten.h"
#include "Farben.h"
#include "Formlader.h"
#include "Waehrenddessen.h"
#include "frmPoincare.h"

using Zuradazerur::frmPoincare;

namespace {

constexpr double px = 15;   // one pixel in twips

struct Bildschirm {
  std::int64_t sw, sh;
};

// 4:3, 5:4, 16:9 and a screen wider than 32767 twips.
const Bildschirm Bildschirme[] = {{15360, 11520}, {19200, 15360}, {28800, 16200}, {40000, 16875}};

// Counts the passes of the event pump: each one wakes the dispatcher once.
class Pumpenzaehler {
 public:
  Pumpenzaehler() {
    c_ = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                          [this] { ++Anzahl; });
  }
  ~Pumpenzaehler() { QObject::disconnect(c_); }
  long Anzahl = 0;

 private:
  QMetaObject::Connection c_;
};

struct PoincareFormular : Formlader<frmPoincare>, ::testing::WithParamInterface<Bildschirm> {
  void SetUp() override { Laden(GetParam().sw, GetParam().sh); }
  void Geladen() override {
    f->Picture1->Aufzeichnen(true);
    f->Picture2->Aufzeichnen(true);
  }
  void OhneVerzoegerung() { f->HScrollVerzoegerung->setValue(0); }
  static Zeichnungen Neu(Zeichenflaeche* z) { return Zeichnungen::Neu(z); }

  // A mark of a plane relative to the plane's centre, in units of the orbit
  // radius there; the point count n is read back from where the plane sits on
  // the time axis, which runs 0.3 W1 right and 0.5 H1 up from (0.2 W1, 0.7 H1).
  struct Durchstoss {
    double n, X, P;
    int farbe;
  };
  std::vector<Durchstoss> Durchstoesse(const Zeichnungen& ops) const {
    const double W1 = f->Bildbreite, H1 = f->Bildhoehe;
    std::vector<Durchstoss> r;
    for (std::size_t i = 0; i < ops.size(); ++i) {
      if (ops[i].art != Zeichenoperation::Kreis) continue;
      const auto& m = ops[i];
      EXPECT_EQ(m.radius, 40);
      // the plane is drawn again in the mark's colour right after the mark
      EXPECT_LT(i + 1, ops.size());
      if (i + 1 >= ops.size()) break;
      const auto& e = ops[i + 1];
      EXPECT_EQ(e.art, Zeichenoperation::Rahmen);
      EXPECT_EQ(e.farbe, m.farbe);
      const double cx = (e.x1 + e.x2) / 2, cy = (e.y1 + e.y2) / 2, halb = std::fabs(e.x2 - e.x1) / 2;
      const double n = (cx - 0.2 * W1) / (0.3 * W1) * 3000;
      EXPECT_NEAR((0.7 * H1 - cy) / (0.5 * H1) * 3000, n, 0.5);   // the centre lies on the time axis
      EXPECT_NEAR(std::fabs(e.y2 - e.y1) / 2, halb, 1e-3);         // a square
      EXPECT_NEAR(halb, (1 - n / 6000) * 0.18 * W1, 1);            // shrinking along the axis
      const double R = (1 - n / 9000) * W1 / 10;
      r.push_back({n, (m.x1 - cx) / R, (cy - m.y1) / R, Farbindex(m.farbe)});
    }
    return r;
  }
  static int Farbindex(const QColor& c) {
    for (int i = 0; i < 16; ++i)
      if (Palettenfarbe(i) == c) return i;
    return -1;
  }
};

bool Ueberlappen(const QWidget* a, const QWidget* b) { return a->geometry().intersects(b->geometry()); }

}  // namespace

// Up to 4:3 Picture1 is 0.8 W x 0.68 H; on a wider screen its width is held at
// the 4:3 share of the height, centred, so the planes stay inside and the
// buttons, the bar and its label below stay free.
TEST_P(PoincareFormular, LayoutOnWideAndNarrowScreens) {
  const double W = double(GetParam().sw), H = double(GetParam().sh);
  EXPECT_EQ(f->Caption().toStdString(), "Poincare");
  EXPECT_EQ(f->Label1->Caption().toStdString(), "Poincaré-Punkte");
  EXPECT_NEAR(f->Label1->Left() + f->Label1->Width() / 2, W / 2, px);
  const double breite = std::min(0.8 * W, 0.8 * 4 / 3 * H);
  EXPECT_NEAR(f->Bildbreite, breite, px);
  EXPECT_NEAR(f->Bildhoehe, 0.68 * H, px);
  EXPECT_NEAR(f->Picture1->Left() + f->Bildbreite / 2, W / 2, px);
  EXPECT_NEAR(f->Picture1->Top(), 0.12 * H, px);
  if (W / H <= 4.0 / 3) {
    EXPECT_NEAR(f->Picture1->Left(), 0.1 * W, px);
    EXPECT_NEAR(f->Bildbreite2, 0.3 * W, px);
  }
  EXPECT_NEAR(f->Bildbreite2, 0.375 * f->Bildbreite, px);
  EXPECT_NEAR(f->Bildhoehe2, 0.2 * H, px);
  EXPECT_NEAR(f->Picture2->Left(), 0.6 * f->Bildbreite, px);
  EXPECT_NEAR(f->cmdStart->Left(), 0.035 * W, px);
  EXPECT_NEAR(f->cmdWdh->Left(), 0.19 * W, px);
  EXPECT_NEAR(f->cmdZurueck->Left() + f->cmdZurueck->Width(), 0.965 * W, px);
  EXPECT_NEAR(f->HScrollVerzoegerung->Left() + f->HScrollVerzoegerung->Width(), 0.54 * W, px);
  EXPECT_NEAR(f->lblVerzoegerung->Left(), 0.58 * W, px);
  for (QWidget* w : f->findChildren<QWidget*>())
    EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << w->metaObject()->className();
  for (QWidget* w : std::initializer_list<QWidget*>{f->cmdStart, f->cmdWdh, f->cmdZurueck,
                                                     f->HScrollVerzoegerung, f->lblVerzoegerung})
    EXPECT_FALSE(Ueberlappen(f->Picture1, w)) << w->metaObject()->className();
}

TEST_P(PoincareFormular, LoadShowsIntroductionAndDelay200) {
  EXPECT_FALSE(f->Picture1->Visible());
  EXPECT_TRUE(f->Label6->Visible());
  const QStringList zeilen = f->Label6->Caption().split(QStringLiteral("\r\n"));
  ASSERT_EQ(zeilen.size(), 9);
  EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("Für die Untersuchung komplexer Schwingungen")));
  EXPECT_TRUE(zeilen[4].isEmpty());
  EXPECT_EQ(f->Stufe, 0);
  EXPECT_EQ(f->Verzoegerung, 200);
  EXPECT_EQ(f->HScrollVerzoegerung->Value(), 193);
  EXPECT_EQ(f->lblVerzoegerung->Caption().toStdString(), "Verzögerung: 200");
}

// n = nearest integer to v + e^(v/100) - 1.
TEST_P(PoincareFormular, DelayBarAndPassesPerPoint) {
  const struct {
    int v;
    int n;
  } Faelle[] = {{0, 0}, {3, 3}, {100, 102}, {193, 199}, {500, 647}, {1000, 23025}};
  for (const auto& c : Faelle) {
    f->HScrollVerzoegerung->setValue(c.v);
    EXPECT_EQ(f->Verzoegerung, c.n) << c.v;
    EXPECT_EQ(f->lblVerzoegerung->Caption(), QStringLiteral("Verzögerung: ") + QString::number(c.n));
  }
  // Step 1: the axes wait, then each of the 3001 points lets events run once and
  // waits; a wait shorter than a millisecond lets events run once.
  for (int v : {0, 3}) {
    f->HScrollVerzoegerung->setValue(v);
    Pumpenzaehler z;
    if (f->Stufe == 0)
      f->cmdStart_Click();
    else
      f->cmdWdh_Click();
    EXPECT_EQ(f->Stufe, 1);
    EXPECT_EQ(z.Anzahl, 1 + 3001 * 2) << v;
  }
}

TEST_P(PoincareFormular, SixStepsWithStartAndWeiter) {
  OhneVerzoegerung();
  const struct {
    int stufe;
    bool loeschtBild1;
    long bahn1, bahn2;   // line segments in colour 3 in Picture1, Picture2
    int ebenen, marken;
    const char* ansage;
  } Schritte[] = {
      {1, true, 3001, 3001, 0, 0, "Bahn eines harmonischen\r\nOszillators im Phasenraum\r\nmit Periode T"},
      {2, true, 3001, 0, 0, 0, "dasselbe zeitlich\r\nauseinandergezogen"},
      {3, true, 0, 0, 5, 0, "5 Ebenen im Abstand\r\nder Periode T"},
      {4, false, 3001, 0, 10, 5, "Die Punkte, in denen die\r\nEllipsenbahn die Ebenen\r\n"
                                 "durchstößt, sind deckungsgleich:\r\nes gibt nur einen Poincaré-Punkt."},
      {5, true, 3001, 3001, 0, 0, "Jetzt wird die Überlagerung\r\nder harmonischen Schwingung\r\n"
                                  "mit einer Schwingung\r\nhalber Frequenz betrachtet."},
      {6, true, 3001, 0, 10, 5, "Jetzt alternieren die Durchstoßpunkte:\r\nes gibt 2 verschiedene Poincaré-Punkte."},
      {6, true, 3001, 0, 10, 5, "Jetzt alternieren die Durchstoßpunkte:\r\nes gibt 2 verschiedene Poincaré-Punkte."},
  };
  for (const auto& s : Schritte) {
    f->cmdStart->click();
    SCOPED_TRACE(s.stufe);
    EXPECT_EQ(f->Stufe, s.stufe);
    EXPECT_TRUE(f->Picture1->Visible());
    EXPECT_FALSE(f->Label6->Visible());
    EXPECT_EQ(f->cmdStart->Caption().toStdString(), "&Weiter");
    EXPECT_EQ(f->Label2->Caption().toStdString(), s.ansage);
    EXPECT_EQ(f->Label5->Visible(), s.stufe != 1 && s.stufe != 5);
    const auto ops1 = Neu(f->Picture1), ops2 = Neu(f->Picture2);
    EXPECT_EQ(ops1.BeginntMitLoeschen(), s.loeschtBild1);
    EXPECT_EQ(long(ops1.Linien().Farbe(3).size()), s.bahn1);
    EXPECT_EQ(long(ops2.Linien().Farbe(3).size()), s.bahn2);
    EXPECT_EQ(long(ops1.Art(Zeichenoperation::Rahmen).size()), s.ebenen);
    EXPECT_EQ(long(ops1.Art(Zeichenoperation::Kreis).size()), s.marken);
    // the x and p axes, and the time axis from step 2 on
    EXPECT_EQ(long(ops1.Linien().Farbe(0).size()), (s.stufe == 1 || s.stufe == 5) ? 2 : 3);
    // everything drawn stays inside the picture
    for (const auto& o : ops1) {
      if (o.art == Zeichenoperation::Loeschen) continue;
      for (double x : {o.x1, o.x2}) EXPECT_TRUE(x >= 0 && x <= f->Bildbreite) << o.art;
      for (double y : {o.y1, o.y2}) EXPECT_TRUE(y >= 0 && y <= f->Bildhoehe) << o.art;
    }
  }
}

// One point per turn: every mark of step 4 lies at the orbit's right-hand
// point (sin = 1, cos = 0) relative to its plane, with the colours 9 to 13,
// and its moment is marked in the time function at x = W2 n / 3000.
TEST_P(PoincareFormular, Step4OnePoincarePoint) {
  OhneVerzoegerung();
  for (int i = 0; i < 4; ++i) {
    Neu(f->Picture1);
    Neu(f->Picture2);
    f->cmdStart->click();
  }
  const auto d = Durchstoesse(Neu(f->Picture1));
  ASSERT_EQ(d.size(), 5u);
  const double ebenen[] = {150, 750, 1350, 1950, 2550};
  const auto zeit = Neu(f->Picture2).Art(Zeichenoperation::Linie);
  ASSERT_EQ(zeit.size(), 6u);   // the time axis and five crossings
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(d[k].n, ebenen[k], 0.5);
    EXPECT_EQ(d[k].farbe, 9 + k);
    EXPECT_NEAR(d[k].X, 1, 2e-3);
    EXPECT_NEAR(d[k].P, 0, 2e-3);
    const auto& z = zeit[k + 1];
    EXPECT_EQ(z.farbe, Palettenfarbe(9 + k));
    EXPECT_NEAR(z.x1, f->Bildbreite2 * ebenen[k] / 3000, 0.01);
    EXPECT_EQ(z.x2, z.x1);
    EXPECT_EQ(z.y1, 0);
    EXPECT_NEAR(z.y2, f->Bildhoehe2, 0.01);
  }
}

// With the half-frequency term the half phase is pi/4 + pi k at the planes:
// the marks alternate between (1 +- 0.36 sqrt(1/2), +-0.18 sqrt(1/2)), exactly
// two distinct points.
TEST_P(PoincareFormular, Step6TwoAlternatingPoincarePoints) {
  OhneVerzoegerung();
  for (int i = 0; i < 6; ++i) {
    Neu(f->Picture1);
    f->cmdStart->click();
  }
  const auto d = Durchstoesse(Neu(f->Picture1));
  ASSERT_EQ(d.size(), 5u);
  const double s = std::sqrt(0.5);
  for (int k = 0; k < 5; ++k) {
    const double v = k % 2 == 0 ? 1 : -1;
    EXPECT_NEAR(d[k].X, 1 + v * 0.36 * s, 2e-3) << k;
    EXPECT_NEAR(d[k].P, v * 0.18 * s, 2e-3) << k;
    EXPECT_EQ(d[k].farbe, 9 + k);
  }
  EXPECT_GT(std::hypot(d[0].X - d[1].X, d[0].P - d[1].P), 0.5);
}

TEST_P(PoincareFormular, RepeatBeforeStartAtStep4AndAtStep6) {
  OhneVerzoegerung();
  f->cmdWdh->click();   // before the first start: nothing
  EXPECT_EQ(f->Stufe, 0);
  EXPECT_TRUE(Neu(f->Picture1).empty());
  EXPECT_FALSE(f->Picture1->Visible());

  for (int i = 0; i < 4; ++i) f->cmdStart->click();
  Neu(f->Picture1);
  f->cmdWdh->click();   // step 4 again on a cleared picture: planes and marked helix alone
  auto ops = Neu(f->Picture1);
  EXPECT_EQ(f->Stufe, 4);
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.front().art, Zeichenoperation::Loeschen);
  EXPECT_EQ(ops.Art(Zeichenoperation::Loeschen).size(), 1u);
  EXPECT_EQ(Durchstoesse(ops).size(), 5u);

  f->cmdStart->click();
  f->cmdStart->click();
  Neu(f->Picture1);
  Neu(f->Picture2);
  f->cmdWdh->click();   // step 6 becomes a fresh step 1
  EXPECT_EQ(f->Stufe, 1);
  EXPECT_FALSE(f->Label5->Visible());
  EXPECT_TRUE(f->Label3->Visible());   // shown again by the axes of step 1
  for (Zeichenflaeche* p : {f->Picture1, f->Picture2}) {
    ops = Neu(p);
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front().art, Zeichenoperation::Loeschen);
    EXPECT_EQ(long(ops.Linien().Farbe(3).size()), 3001);
  }
  EXPECT_EQ(f->Label2->Caption().left(23).toStdString(), "Bahn eines harmonischen");
  f->cmdStart->click();
  EXPECT_EQ(f->Stufe, 2);
}

// A press of "&Start" or "W&dh" while a step is drawn is ignored: the step runs
// to its end with its own point count.
TEST_P(PoincareFormular, ButtonsDuringAStepAreIgnored) {
  OhneVerzoegerung();
  for (Schaltflaeche* zweiter : {f->cmdStart, f->cmdWdh}) {
    Waehrenddessen w([this] { return f->Punktzaehler > 1000; }, [zweiter] { zweiter->click(); });
    Neu(f->Picture1);
    const int vorher = f->Stufe;
    if (vorher == 0)
      f->cmdStart->click();
    else
      f->cmdWdh->click();
    EXPECT_EQ(f->Stufe, 1);
    EXPECT_EQ(f->Punktzaehler, 3001);
    EXPECT_EQ(long(Neu(f->Picture1).Linien().Farbe(3).size()), 3001);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, PoincareFormular, ::testing::ValuesIn(Bildschirme),
                         [](const auto& i) { return std::to_string(i.param.sw) + "x" + std::to_string(i.param.sh); });

// "&Zurück" or closing the window while a step is drawn at the delay set at
// load (about 12 s per step) ends the step at once, also before its helix;
// nothing is drawn afterwards and the form goes.
class PoincareVerlassen : public Nahtfixture<::testing::TestWithParam<bool>> {
 protected:
  void SetUp() override { Einheiten::SetzeBildschirm(15360, 11520, px); }
};

TEST_P(PoincareVerlassen, StepEndsAtOnce) {
  const bool schliessen = GetParam();
  for (int stufe : {1, 2, 4}) {
    SCOPED_TRACE(stufe);
    QPointer<frmPoincare> f = FormInstanz<frmPoincare>();
    std::size_t beimVerlassen = 0;
    QElapsedTimer uhr;
    QTimer::singleShot(0, f, [&] {
      f->Picture1->Aufzeichnen(true);
      f->Stufe = std::int16_t(stufe - 1);
      f->cmdStart->click();
    });
    Waehrenddessen w([&] { return f && f->Punktzaehler > 20; },
                     [&] {
                       beimVerlassen = f->Picture1->Aufzeichnung().size();
                       uhr.start();
                       if (schliessen)
                         f->close();
                       else
                         f->cmdZurueck->click();
                     });
    MenueAufruf<frmPoincare>();
    EXPECT_LT(uhr.elapsed(), 1000);
    ASSERT_TRUE(f);   // destroyed only once its handlers have returned
    EXPECT_TRUE(f->Entladen());
    EXPECT_LT(f->Punktzaehler, 3000);
    EXPECT_EQ(f->Picture1->Aufzeichnung().size(), beimVerlassen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
  }
}

INSTANTIATE_TEST_SUITE_P(BackButtonOrWindow, PoincareVerlassen, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "Window" : "BackButton"; });
