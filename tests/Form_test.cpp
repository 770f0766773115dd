// Form lifecycle: modal display, hide, unload and program end while a loop
// of the form pumps events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Einheiten.h"
#include "Ereignisse.h"
#include "Form.h"
#include "Schaltflaeche.h"
#include "Textfeld.h"
#include "Dienste.h"
#include "Warten.h"

namespace {
int lebend = 0;

// A form whose start button runs a loop that pumps events until the form goes.
class Probeform : public Form {
 public:
  Probeform() {
    ++lebend;
    cmdStart = new Schaltflaeche(this, QStringLiteral("&Start"));
    verbinde(cmdStart, &Schaltflaeche::Click, &Probeform::cmdStart_Click);
  }
  ~Probeform() override { --lebend; }

  void cmdStart_Click() {
    ++laeufe;
    while (Aktiv()) {
      ++runden;
      if (waehrend) waehrend(*this);
      DoEvents();
    }
    // The form's members are still valid after the loop has left.
    nachDerSchleife = cmdStart->Caption();
  }

  Schaltflaeche* cmdStart;
  int laeufe = 0, runden = 0, loads = 0;
  QString nachDerSchleife;
  std::function<void(Probeform&)> waehrend;

 protected:
  void Form_Load() override {
    ++loads;
    Bildschirmlayout();
  }
};

void Spaeter(std::function<void()> f) { QTimer::singleShot(0, f); }

void Aufraeumen() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

struct Lebenszeit : ::testing::Test {
  void SetUp() override {
    Einheiten::SetzeBildschirm(12000, 9000, 15);
    lebend = 0;
  }
  void TearDown() override {
    Aufraeumen();
    Ereignisse::ZuruecksetzenFuerTest();
    Einheiten::SetzeBildschirm(0, 0);
  }
};

// Which way the form goes while its loop runs.
enum class Ende { Entladen, Verbergen, Programmende };
}  // namespace

class LoopEnde : public Lebenszeit, public ::testing::WithParamInterface<Ende> {};

TEST_P(LoopEnde, LoopOfTheFormLeavesAndTheFormIsFreedAfterwards) {
  Probeform* f = FormInstanz<Probeform>();
  f->waehrend = [](Probeform& p) {
    if (p.runden != 50) return;
    switch (GetParam()) {
      case Ende::Entladen: p.Unload(); break;
      case Ende::Verbergen: p.Hide(); break;
      case Ende::Programmende: Programmende(); break;
    }
  };
  QPointer<Probeform> beobachter(f);
  Spaeter([f] { f->cmdStart->click(); });
  f->ZeigeModal();  // returns when the form is hidden or unloaded
  ASSERT_TRUE(beobachter);
  EXPECT_EQ(f->runden, 50);
  EXPECT_EQ(f->nachDerSchleife.toStdString(), "&Start");
  Aufraeumen();
  if (GetParam() == Ende::Entladen) {
    EXPECT_FALSE(beobachter) << "an unloaded form is destroyed once its handlers returned";
    EXPECT_EQ(lebend, 0);
  } else if (GetParam() == Ende::Verbergen) {
    EXPECT_TRUE(beobachter) << "a hidden form stays loaded";
    beobachter->Unload();
    Aufraeumen();
    EXPECT_FALSE(beobachter);
  }
}

INSTANTIATE_TEST_SUITE_P(Form, LoopEnde, ::testing::Values(Ende::Entladen, Ende::Verbergen, Ende::Programmende));

TEST_F(Lebenszeit, UnloadFromANestedHandlerDefersDestructionUntilTheLoopReturns) {
  // The back button is clicked while the start loop pumps: the form must live
  // until the loop handler has returned.
  Probeform* f = FormInstanz<Probeform>();
  auto* zurueck = new Schaltflaeche(f, QStringLiteral("&Zurück"));
  QObject::connect(zurueck, &Schaltflaeche::Click, f, [f] { f->Unload(); });
  f->waehrend = [zurueck](Probeform& p) {
    if (p.runden == 10) QTimer::singleShot(0, zurueck, [zurueck] { zurueck->click(); });
  };
  QPointer<Probeform> beobachter(f);
  Spaeter([f] { f->cmdStart->click(); });
  f->ZeigeModal();
  EXPECT_GE(f->runden, 10);
  Aufraeumen();
  EXPECT_FALSE(beobachter);
}

TEST_F(Lebenszeit, SecondModalShowWhileTheFirstRunIsStillUnwinding) {
  // First instance: its loop unloads it and, still inside the loop, the menu
  // opens the form again. The new instance loads afresh and works.
  Probeform* erste = FormInstanz<Probeform>();
  QPointer<Probeform> zweite;
  erste->waehrend = [&zweite](Probeform& p) {
    if (p.runden != 5) return;
    p.Unload();
    zweite = FormInstanz<Probeform>();
    Spaeter([&zweite] { zweite->cmdStart->click(); });
    zweite->waehrend = [](Probeform& q) {
      if (q.runden == 20) q.Unload();
    };
    zweite->ZeigeModal();
  };
  QPointer<Probeform> ersteBeobachter(erste);
  Spaeter([erste] { erste->cmdStart->click(); });
  erste->ZeigeModal();
  ASSERT_TRUE(zweite);
  EXPECT_NE(zweite.data(), erste);
  EXPECT_EQ(zweite->loads, 1);
  EXPECT_EQ(zweite->runden, 20);
  Aufraeumen();
  EXPECT_FALSE(ersteBeobachter);
  EXPECT_FALSE(zweite);
  EXPECT_EQ(lebend, 0);
}

TEST_F(Lebenszeit, ReopeningAHiddenFormRunsNoLoadAndAnUnloadedOneLoadsAfresh) {
  Probeform* f = FormInstanz<Probeform>();
  Spaeter([f] { f->Hide(); });
  f->ZeigeModal();
  Spaeter([f] { f->Hide(); });
  FormInstanz<Probeform>()->ZeigeModal();
  EXPECT_EQ(FormInstanz<Probeform>(), f);
  EXPECT_EQ(f->loads, 1);
  f->Unload();
  Probeform* g = FormInstanz<Probeform>();
  Spaeter([g] { g->Unload(); });
  g->ZeigeModal();
  EXPECT_EQ(g->loads, 1);
}

TEST_F(Lebenszeit, WaitEndsWhenItsFormIsUnloaded) {
  Probeform* f = FormInstanz<Probeform>();
  f->Laden();
  f->show();
  int passes = 0;
  QTimer zaehler;
  QObject::connect(&zaehler, &QTimer::timeout, [&] {
    if (++passes == 3) f->Unload();
  });
  zaehler.start(0);
  const double anfang = Uhr::Monoton();
  warten(*f, 100000000);  // would take half an hour
  EXPECT_LT(Uhr::Monoton() - anfang, 5.0);
  EXPECT_GE(passes, 3);
}

TEST_F(Lebenszeit, LayoutMaximisesToTheScreenInTwips) {
  Probeform f;
  f.Laden();
  EXPECT_EQ(f.SW, 12000);
  EXPECT_EQ(f.SH, 9000);
  EXPECT_EQ(f.width(), 800);
  EXPECT_EQ(f.height(), 600);
  // A screen of exactly 12000 twips is large for ">= 12000" and small for "> 12000".
  EXPECT_TRUE(f.GrosserBildschirm(12000, Form::Ab));
  EXPECT_FALSE(f.GrosserBildschirm(12000, Form::Ueber));
  Einheiten::SetzeBildschirm(12001, 9000, 15);
  Probeform g;
  g.Laden();
  EXPECT_TRUE(g.GrosserBildschirm(12000, Form::Ueber)) << "SW is kept in twips, not rounded through pixels";
}

// The forms' thresholds at and around their edges, and a screen beyond 32767 twips.
TEST_F(Lebenszeit, LargeScreenTestWithEachFormsThreshold) {
  const struct {
    std::int64_t sw, schwelle;
    Form::Schwelle vergleich;
    bool gross;
  } faelle[] = {
      {11999, 12000, Form::Ab, false},   {12000, 12000, Form::Ab, true},
      {12000, 12000, Form::Ueber, false}, {12001, 12000, Form::Ueber, true},
      {12500, 12500, Form::Ueber, false}, {12501, 12500, Form::Ueber, true},
      {14999, 15000, Form::Ab, false},   {15000, 15000, Form::Ab, true},
      {10000, 10000, Form::Ueber, false}, {10500, 11000, Form::Ab, false},
      {40000, 12000, Form::Ueber, true},
  };
  for (const auto& c : faelle) {
    Einheiten::SetzeBildschirm(c.sw, 9000, 15);
    Probeform f;
    f.Laden();
    EXPECT_EQ(f.GrosserBildschirm(c.schwelle, c.vergleich), c.gross)
        << c.sw << (c.vergleich == Form::Ab ? " >= " : " > ") << c.schwelle;
  }
}

TEST_F(Lebenszeit, HiddenTextBoxLaysOutItsEditorAtOnce) {
  Probeform f;
  auto* box = new Textfeld(&f, true, 3000, 1500);
  box->setVisible(false);
  box->Move(100, 100, 4500, 3000);
  EXPECT_EQ(box->Editor()->size(), QSize(300, 200));
}

TEST_F(Lebenszeit, FixedSingleBorderHasNoMinimiseOrMaximiseButtonAndIsStillMaximised) {
  for (bool fest : {false, true}) {
    Probeform f;
    if (fest) f.setFesterRahmen();
    f.Show();
    const Qt::WindowFlags flags = f.windowFlags();
    EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), !fest);
    EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), !fest);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << fest;
    EXPECT_TRUE(flags & Qt::WindowTitleHint) << fest;
    EXPECT_TRUE(f.isWindow() && f.isVisible()) << fest;
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized) << fest;
    EXPECT_EQ(f.size(), QSize(800, 600)) << fest;
    f.Hide();
  }
}

namespace {
// Runs f once the form is shown modally and in front, or at once when shown
// (the access key presses its button only after a short animation).
void SobaldModal(std::function<void()> f, bool auchNichtVorne = false) {
  auto* t = new QTimer;
  QObject::connect(t, &QTimer::timeout, [t, f, auchNichtVorne] {
    QWidget* vorne = FormInstanz<Probeform>();
    if (QApplication::activeModalWidget() != vorne) return;
    if (!auchNichtVorne && QApplication::activeWindow() != vorne) return;
    t->stop();
    t->deleteLater();
    f();
  });
  t->start(1);
}

// A menu whose button shows a form modally; "&Anders" is another button of it.
class Menueprobe : public Form {
 public:
  Menueprobe() {
    cmdForm = new Schaltflaeche(this, QStringLiteral("&Duffing"));
    cmdAnders = new Schaltflaeche(this, QStringLiteral("&Anders"));
    cmdAnders->Move(0, 600);
    verbinde(cmdForm, &Schaltflaeche::Click, &Menueprobe::cmdForm_Click);
  }
  void cmdForm_Click() {
    ++aufrufe;
    MenueAufruf<Probeform>();
  }
  Schaltflaeche* cmdForm;
  Schaltflaeche* cmdAnders;
  int aufrufe = 0;
};
}  // namespace

TEST_F(Lebenszeit, TheMenuGetsTheKeyboardFocusBackWhenTheModalFormGoes) {
  // The form goes by unload, by hide, by hide while a handler of it still
  // runs (the menu must not wait for that handler to take keys again), or by
  // unload as soon as it is shown, before it came to the front.
  enum Weg { Entladen, Verbergen, VerbergenImHandler, EntladenSofort };
  for (Weg weg : {Entladen, Verbergen, VerbergenImHandler, EntladenSofort}) {
    Menueprobe m;
    m.Show();
    QApplication::setActiveWindow(&m);
    m.cmdAnders->setFocus();
    QWidget* aktivImFormular = nullptr;
    QWidget* aktivNachDemVerbergen = nullptr;
    QWidget* formular = nullptr;
    SobaldModal(
        [&] {
          Probeform* f = FormInstanz<Probeform>();
          formular = f;
          aktivImFormular = QApplication::activeWindow();
          if (weg == EntladenSofort) QApplication::setActiveWindow(&m);  // its activation has not arrived yet
          if (weg == Entladen || weg == EntladenSofort) {
            f->Unload();
            return;
          }
          f->Hide();
          if (weg == VerbergenImHandler) {
            for (int i = 0; i < 20; ++i) DoEvents();
            aktivNachDemVerbergen = QApplication::activeWindow();
          }
        },
        weg == EntladenSofort);
    QTest::keyClick(&m, 'd', Qt::AltModifier);  // the access key presses the button
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.aufrufe == 1; }, 5000)) << weg;
    if (weg != EntladenSofort) {
      EXPECT_EQ(aktivImFormular, formular) << weg;
    }
    if (weg == VerbergenImHandler) {
      EXPECT_EQ(aktivNachDemVerbergen, &m) << "at once, not when the handler returns";
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &m) << weg;
    EXPECT_EQ(QApplication::focusWidget(), m.cmdAnders) << weg;
    // The menu's access keys work again without a click.
    SobaldModal([] { FormInstanz<Probeform>()->Unload(); });
    QTest::keyClick(&m, 'd', Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.aufrufe == 2; }, 5000)) << weg;
    Aufraeumen();
  }
}

TEST_F(Lebenszeit, HidingAFormThatIsNotInFrontTakesNoFocusFromTheOneThatIs) {
  Menueprobe m;
  m.Show();
  Probeform dritte;
  SobaldModal([&] {
    Probeform* f = FormInstanz<Probeform>();
    dritte.Show();  // a third window comes to the front, then the modal one hides
    QApplication::setActiveWindow(&dritte);
    f->Hide();
  });
  QApplication::setActiveWindow(&m);
  QTest::keyClick(&m, 'd', Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return m.aufrufe == 1; }, 5000));
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &dritte);
  FormInstanz<Probeform>()->Unload();
  dritte.Hide();
}
