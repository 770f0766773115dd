// The oscillation-and-wave menu: layout at fractions of the screen, captions,
// the forms it shows, and the end of the program (in a subprocess).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <ctime>

#include "Einheiten.h"
#include "Waehrenddessen.h"
#include "frmDivuru.h"
#include "frmFourier.h"
#include "frmGruppengeschwindigkeit.h"
#include "frmInterferenzen.h"
#include "frmLissajous.h"
#include "frmPeriode.h"
#include "frmStehendeWelle.h"
#include "hilfen/Programmtreiber.h"

using Zuradazerur::frmPeriode;

using Divuru::frmDivuru;
using Divuru::frmFourier;
using Divuru::frmGruppengeschwindigkeit;
using Divuru::frmInterferenzen;
using Divuru::frmLissajous;
using Divuru::frmStehendeWelle;

namespace {
// Lets events run for ms milliseconds, sleeping while none come.
void LassEreignisseLaufen(int ms) {
  // A loop of its own that sleeps between events, not one that keeps polling: the CPU measurement
  // further down would otherwise count the waiting itself.
  QEventLoop schleife;
  QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
  schleife.exec();
}

// Sizes are in twips; at 15 twips per pixel 15360 x 11520 is 1024 x 768.
struct Bildschirm {
  long sw, sh;
};
// GoogleTest finds this by the argument's type and uses it to print the parameter; without it the
// raw bytes would appear.
void PrintTo(const Bildschirm& s, std::ostream* os) { *os << s.sw << " x " << s.sh << " twips"; }

// The menu loaded on a 1024 x 768 screen; afterwards the forms that hide
// (and so stay loaded) are unloaded, so that every test starts afresh.
template <class Basis>
class MitMenue : public Basis {
 protected:
  void SetUp() override {
    // Set before Laden, because the menu places its controls by fractions of the screen.
    Einheiten::SetzeBildschirm(15360, 11520, 15);
    m.Laden();
  }
  void TearDown() override {
    // frmPeriode is missing from this list because its back button already unloads it.
    FormInstanz<frmStehendeWelle>()->Unload();
    FormInstanz<frmInterferenzen>()->Unload();
    FormInstanz<frmLissajous>()->Unload();
    FormInstanz<frmFourier>()->Unload();
    FormInstanz<frmGruppengeschwindigkeit>()->Unload();
    // Carries out deletions put off by deleteLater now, instead of leaving them to an event loop
    // that may not run before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The screen size is static and outlives the test, so it is put back for the tests that
    // follow.
    Einheiten::SetzeBildschirm(0, 0);
  }
  frmDivuru m;
};

class DivuruMenue : public MitMenue<::testing::Test> {
 protected:
  static void Laufen(int ms) { LassEreignisseLaufen(ms); }
  // Clicks a menu button; 'darin' runs while its form is shown and must end the show.
  void Oeffne(Schaltflaeche* knopf, std::function<void()> darin) {
    // Queued before the click, because the click does not return until the form's show ends;
    // 'darin' then runs from the event loop inside it. If it fails to leave the form, the test
    // hangs.
    QTimer::singleShot(0, darin);
    knopf->click();
  }
};
}  // namespace

// Creates no menu itself: the screen is set first, and each test then builds and loads a menu for
// that size.
class DivuruLayout : public ::testing::TestWithParam<Bildschirm> {
 protected:
  void SetUp() override { Einheiten::SetzeBildschirm(GetParam().sw, GetParam().sh, 15); }
  void TearDown() override { Einheiten::SetzeBildschirm(0, 0); }
};

TEST_P(DivuruLayout, ButtonsSitInTwoColumnsAtTheirFractions) {
  frmDivuru m;
  m.Laden();
  // Positions are rounded to whole pixels, so one pixel, 15 twips, is allowed.
  const double SW = GetParam().sw, SH = GetParam().sh, px = 15;
  EXPECT_EQ(m.Caption().toStdString(), "Eine Sammlung von Programmen zum Thema SCHWINGUNGEN und DIVURU");
  EXPECT_EQ(m.Label1->Caption().toStdString(), "Schwingungen und Divuru");
  struct {
    Schaltflaeche* b;
    const char* caption;
    // The sign chooses the edge: on a screen 15360 wide, 0.2 puts the left edge at 3072, and -0.8
    // the right edge at 12288. Both columns thus keep the same margin.
    double links, oben;  // left edge, or right edge when negative
  } knoepfe[] = {
      {m.cmdPendPer, "&Pendel-Periode", 0.2, 0.38},         {m.cmdInterfer, "&Interferenzen", 0.2, 0.46},
      {m.cmdErzwSchw, "E&rzwungene Schwingung", 0.2, 0.54}, {m.cmdGedSchw, "&Gedämpfte Schwingung", 0.2, 0.62},
      {m.cmdStehendeWelle, "&Stehende Welle", 0.2, 0.70},   {m.cmdGruppenge, "&Gruppengeschwindigkeit", -0.8, 0.38},
      {m.cmdZirkular, "&Zirkularwelle", -0.8, 0.46},        {m.cmdLissajous, "&Lissajous-Figuren", -0.8, 0.54},
      {m.cmdZeiger, "Zeiger&diagramm", -0.8, 0.62},         {m.cmdFourier, "&Fourier-Synthese", -0.8, 0.70},
  };
  for (const auto& k : knoepfe) {
    EXPECT_EQ(k.b->Caption().toStdString(), k.caption);
    // The size does not follow the screen: 3135 x 375 twips, or 209 x 25 pixels, on each of them.
    EXPECT_NEAR(k.b->Width(), 3135, px);
    EXPECT_NEAR(k.b->Height(), 375, px);
    if (k.links > 0)
      EXPECT_NEAR(k.b->Left(), k.links * SW, px) << k.caption;
    else
      EXPECT_NEAR(k.b->Left() + k.b->Width(), -k.links * SW, px) << k.caption;
    EXPECT_NEAR(k.b->Top(), k.oben * SH, px) << k.caption;
  }
  EXPECT_EQ(m.cmdEnde->Caption().toStdString(), "&Ende");
  EXPECT_NEAR(m.cmdEnde->Left() + m.cmdEnde->Width() / 2, SW / 2, px);
  EXPECT_NEAR(m.cmdEnde->Top(), 0.8 * SH, px);
  EXPECT_NEAR(m.Label1->Left() + m.Label1->Width() / 2, SW / 2, px);
  EXPECT_NEAR(m.Label1->Top(), 0.1 * SH, px);
  EXPECT_NEAR(m.Label2->Left() + m.Label2->Width() / 2, SW / 2, px);
  EXPECT_NEAR(m.Label2->Top(), 0.22 * SH, px);
  EXPECT_FALSE(m.Label2->Caption().isEmpty());
  for (QWidget* w : m.findChildren<QWidget*>())
    EXPECT_TRUE(m.rect().contains(w->geometry())) << w->metaObject()->className();
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, DivuruLayout,
                         ::testing::Values(Bildschirm{15360, 11520}, Bildschirm{28800, 16200},
                                           Bildschirm{40000, 30000}));

// The pendulum-period form unloads on its back button: the next opening starts afresh.
TEST_F(DivuruMenue, PendulumPeriodFormStartsAfreshWhenReopened) {
  // A QPointer turns null when the form is deleted, so it can tell an unloaded form from a deleted
  // one.
  QPointer<frmPeriode> erster;
  Oeffne(m.cmdPendPer, [&] {
    erster = FormInstanz<frmPeriode>();
    EXPECT_TRUE(erster->isVisible());
    erster->HScroll1->setValue(250);
    EXPECT_EQ(erster->Laenge, 250);
    erster->cmdZurueck->click();
  });
  ASSERT_TRUE(erster);
  // After the back button the form is unloaded but the object still exists; its deletion is merely
  // pending. The next line carries it out, so that the second opening has to create a new form.
  EXPECT_TRUE(erster->Entladen());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Oeffne(m.cmdPendPer, [&] {
    frmPeriode* f = FormInstanz<frmPeriode>();
    // 100, not the 250 set on the first visit, shows that nothing was carried over.
    EXPECT_EQ(f->Laenge, 100);
    EXPECT_EQ(f->HScroll1->Value(), 100);
    f->cmdZurueck->click();
  });
  EXPECT_TRUE(m.cmdPendPer->isEnabled());
}

TEST_F(DivuruMenue, StandingWaveButtonIsGreyedWhileItsFormShowsAndItsCycleRunsOnWhileHidden) {
  QPointer<frmStehendeWelle> f;
  int takte = 0;
  Oeffne(m.cmdStehendeWelle, [&] {
    f = FormInstanz<frmStehendeWelle>();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(m.cmdStehendeWelle->isEnabled());
    for (Schaltflaeche* b : {m.cmdPendPer, m.cmdInterfer, m.cmdLissajous, m.cmdFourier, m.cmdEnde})
      EXPECT_TRUE(b->isEnabled());
    // Leaves a mark, Zahl = 2, that a second run of the load handler would wipe out; it is checked
    // on the second visit.
    f->cmdZahl->click();
    f->HScroll1->setValue(20);
    QObject::connect(f->Timer1, &Zeitgeber::Timer, [&] { ++takte; });
    f->cmdZurueck->click();
  });
  ASSERT_TRUE(f);
  EXPECT_TRUE(m.cmdStehendeWelle->isEnabled()) << "usable again after the back button";
  EXPECT_FALSE(f->isVisible());
  // At least 5 ticks in 300 ms while hidden, so the timer may take up to about 60 ms per tick.
  Laufen(300);
  EXPECT_GE(takte, 5) << "the timer ticks on behind the menu";
  Oeffne(m.cmdStehendeWelle, [&] {
    EXPECT_EQ(FormInstanz<frmStehendeWelle>(), f.data()) << "the same loaded form";
    EXPECT_EQ(f->Zahl, 2) << "the load handler did not run again";
    EXPECT_TRUE(f->Timer1->Enabled());
    // Counted from here, so that the ticks behind the menu do not hide a cycle that stopped on
    // reopening.
    const int vorher = takte;
    Laufen(100);
    EXPECT_GT(takte, vorher) << "the cycle is still running";
    f->cmdZurueck->click();
  });
}

TEST_F(DivuruMenue, InterferenceFormShowsItsBarsAsLeftWhenReopened) {
  QPointer<frmInterferenzen> f;
  Oeffne(m.cmdInterfer, [&] {
    f = FormInstanz<frmInterferenzen>();
    // The bar counts hundredths: 157 gives a phase of 1.57. The value, the field and the label are
    // checked separately after reopening, as each could be reset on its own.
    f->VScrollPhase->setValue(157);
    f->VScrollAmpl->setValue(50);
    f->cmdZurueck->click();
  });
  Oeffne(m.cmdInterfer, [&] {
    ASSERT_EQ(FormInstanz<frmInterferenzen>(), f.data());
    EXPECT_EQ(f->VScrollPhase->Value(), 157);
    EXPECT_FLOAT_EQ(f->Phasenverschiebung, 1.57f);
    EXPECT_EQ(f->lblPhase->Caption().toStdString(), "rel.\r\nPhase: \r\n1,57");
    EXPECT_EQ(f->VScrollAmpl->Value(), 50);
    EXPECT_EQ(f->lblVerzoegerung->Caption().toStdString(), "zeitl. Verzögerung: 200") << "untouched";
    f->cmdZurueck->click();
  });
}

namespace {
// A form left by its back button while it draws or pauses.
struct Verlassen {
  const char* name;
  // Functions instead of pointers, so that listing the cases creates no form; they are called when
  // the test runs.
  std::function<Schaltflaeche*(frmDivuru&)> knopf;
  std::function<Form*()> form;
  std::function<void(Form*)> beginnen;  // starts the drawing (returns when it ends)
  std::function<bool(Form*)> soweit;    // the moment to leave
  std::function<void(Form*)> zurueck;
};

// 'start' begins the drawing; a series of the Fourier form is left while it
// waits for "nächstes k" after its first order.
template <class F>
Verlassen Fall(const char* name, Schaltflaeche* frmDivuru::*knopf, bool pausieren,
               Schaltflaeche* F::*start = &F::cmdBerechnen) {
  // The values follow the order of the members of Verlassen. The casts to F* hold because 'form'
  // hands out an instance of that same F.
  return {name,
          [knopf](frmDivuru& m) { return m.*knopf; },
          [] { return FormInstanz<F>(); },
          [start](Form* f) { (static_cast<F*>(f)->*start)->click(); },
          [pausieren](Form* f) {
            auto* g = static_cast<F*>(f);
            // More than four recorded operations count as a drawing under way; leaving earlier
            // might catch the form before it has really begun.
            const bool gezeichnet = g->Picture1->Aufzeichnung().size() > 4;
            if (!pausieren || !gezeichnet) return gezeichnet;
            // if constexpr leaves this branch out for the other forms, which therefore need no
            // Stopp member.
            if constexpr (std::is_same_v<F, frmLissajous>) {
              if (g->Stopp.Pause) return true;
              // The click is queued so that it runs after this check has returned. The answer
              // stays false until a later check finds Pause set, and the form is then left during
              // the pause.
              QTimer::singleShot(0, g, [g] { g->Picture1->Click(); });
            }
            return false;
          },
          [](Form* f) { static_cast<F*>(f)->cmdZurueck->click(); }};
}

void PrintTo(const Verlassen& v, std::ostream* os) { *os << v.name; }

class DivuruVerlassen : public MitMenue<::testing::TestWithParam<Verlassen>> {};
}  // namespace

TEST_P(DivuruVerlassen, HidingADrawingFormReturnsTheMenuAtOnceAndLeavesTheProcessIdle) {
  const Verlassen& v = GetParam();
  // Fetched before the menu shows it, so that recording is on from the first stroke; 'soweit'
  // counts on that recording.
  Form* f = v.form();
  for (Zeichenflaeche* z : f->findChildren<Zeichenflaeche*>()) z->Aufzeichnen(true);
  QElapsedTimer seitZurueck;
  // Set up before the menu button is pressed, since that press blocks until the form hides. The
  // visibility check comes first, so that nothing is left before it is shown.
  Waehrenddessen verlassen([&] { return f->isVisible() && v.soweit(f); },
                           [&] {
                             seitZurueck.start();
                             v.zurueck(f);
                           });
  // Queued for the same reason: the drawing has to start from within the form's show.
  QTimer::singleShot(0, [&] { v.beginnen(f); });
  v.knopf(m)->click();
  // The clock is started only by the leaving action, so an invalid one means that the show ended
  // in some other way.
  ASSERT_TRUE(seitZurueck.isValid()) << "the form was left";
  EXPECT_LT(seitZurueck.elapsed(), 200) << "the menu's show returned late";
  EXPECT_FALSE(f->Laeufe.Aktiv());
  // CPU time over a second after the hide.
  const std::clock_t vorher = std::clock();
  LassEreignisseLaufen(1000);
  const double cpu = double(std::clock() - vorher) / CLOCKS_PER_SEC;
  EXPECT_LT(cpu, 0.1) << "CPU seconds in one second behind the menu";
}

INSTANTIATE_TEST_SUITE_P(Formen, DivuruVerlassen,
                         ::testing::Values(Fall<frmInterferenzen>("Interferenzen", &frmDivuru::cmdInterfer, false),
                                           Fall<frmLissajous>("Lissajous", &frmDivuru::cmdLissajous, false),
                                           Fall<frmLissajous>("LissajousInDerPause", &frmDivuru::cmdLissajous, true),
                                           Fall<frmFourier>("FourierWartend", &frmDivuru::cmdFourier, false,
                                                            &frmFourier::cmdRechteck),
                                           Fall<frmGruppengeschwindigkeit>("Gruppengeschwindigkeit",
                                                                           &frmDivuru::cmdGruppenge, false,
                                                                           &frmGruppengeschwindigkeit::cmdWeiter)),
                         [](const ::testing::TestParamInfo<Verlassen>& i) { return std::string(i.param.name); });

namespace {
// The word is handed to the driver program as its argument, names the way to end it, and also
// serves as the name of the test case.
struct EndeFall {
  const char* art;
};
void PrintTo(const EndeFall& e, std::ostream* os) { *os << e.art; }
}  // namespace

class DivuruEnde : public ::testing::TestWithParam<EndeFall> {};

TEST_P(DivuruEnde, EndsTheProcessWithStatusZero) {
  // Ending the program inside the test binary would take the remaining tests with it, so a
  // separate process does it.
  QProcess p;
  StarteTreiber(p, QStringLiteral("divuru_treiber"), QString::fromLatin1(GetParam().art));
  ASSERT_TRUE(p.waitForStarted(10000));
  ASSERT_TRUE(p.waitForFinished(60000)) << "the program did not end";
  // Checked before the exit code, which means something only if the process did not crash.
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Arten, DivuruEnde,
                         ::testing::Values(EndeFall{"knopf"}, EndeFall{"fenster"}, EndeFall{"verborgen"},
                                           EndeFall{"verborgen_knopf"}),
                         [](const ::testing::TestParamInfo<EndeFall>& i) { return std::string(i.param.art); });
