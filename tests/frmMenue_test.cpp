// The menu: layout at fractions of the screen, captions, and the end of the
// program (in a subprocess).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include "DrehPBild.h"
#include "Einheiten.h"
#include "Ereignisse.h"
#include "frmDuffing.h"
#include "frmMenue.h"
#include "hilfen/Nahtstellen.h"
#include "hilfen/Programmtreiber.h"

using Zuradazerur::DrehPBild;
using Zuradazerur::frmMenue;

namespace {
struct Bildschirm {
  long sw, sh;
};
}  // namespace

class MenueLayout : public Nahtfixture<::testing::TestWithParam<Bildschirm>> {
 protected:
  void SetUp() override { Einheiten::SetzeBildschirm(GetParam().sw, GetParam().sh, 15); }
};

TEST_P(MenueLayout, ControlsSitAtTheirFractionsAndAreVisible) {
  frmMenue m;
  m.Laden();
  const double SW = GetParam().sw, SH = GetParam().sh;
  EXPECT_EQ(m.Caption().toStdString(), "Eine Sammlung von Programmen zum Thema ZURADAZERURE SCHWINGUNGEN");
  EXPECT_EQ(m.cmdPoincare->Caption().toStdString(), "P&oincaré-Punkte");
  const double px = 15;  // one pixel in twips
  struct {
    Schaltflaeche* b;
    double links, oben;  // left edge, or right edge when negative
  } knoepfe[] = {{m.cmdZuradazerur, 0.15, 0.4}, {m.cmdDuffing, 0.15, 0.5},  {m.cmdPeriode, 0.15, 0.6},
                 {m.cmdStabpendel, 0.15, 0.7},  {m.cmdPoincare, -0.85, 0.4}, {m.cmdDrallrad, -0.85, 0.5},
                 {m.cmdPohlBild, -0.85, 0.6},   {m.cmdQuadrAbb, -0.85, 0.7}};
  for (const auto& k : knoepfe) {
    EXPECT_NEAR(k.b->Width(), 2775, px);
    EXPECT_NEAR(k.b->Height(), 375, px);
    if (k.links > 0)
      EXPECT_NEAR(k.b->Left(), k.links * SW, px) << k.b->text().toStdString();
    else
      EXPECT_NEAR(k.b->Left() + k.b->Width(), -k.links * SW, px) << k.b->text().toStdString();
    EXPECT_NEAR(k.b->Top(), k.oben * SH, px);
  }
  EXPECT_NEAR(m.cmdEnde->Left() + m.cmdEnde->Width() / 2, SW / 2, px);
  EXPECT_NEAR(m.Label1->Left() + m.Label1->Width() / 2, SW / 2, px);
  EXPECT_NEAR(m.Label1->Top(), 0.12 * SH, px);
  EXPECT_NEAR(m.Label2->Top(), 0.22 * SH, px);
  for (QWidget* w : m.findChildren<QWidget*>()) {
    EXPECT_TRUE(m.rect().contains(w->geometry())) << w->metaObject()->className();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenueLayout,
                         ::testing::Values(Bildschirm{15360, 11520}, Bildschirm{28800, 16200},
                                           Bildschirm{40000, 30000}));

TEST(DrehPBild, PictureIsCentredAtItsSize) {
  Einheiten::SetzeBildschirm(15360, 11520, 15);
  DrehPBild d;
  d.Laden();
  EXPECT_EQ(d.Picture1->width(), 480);
  EXPECT_EQ(d.Picture1->height(), 356);
  EXPECT_NEAR(d.Picture1->Left() + d.Picture1->Width() / 2, 15360 / 2, 15);
  EXPECT_NEAR(d.Picture1->Top(), 0.13 * 11520, 15);
  EXPECT_EQ(d.Caption().toStdString(), "Form1");
  EXPECT_EQ(d.cmdZurueck->Caption().toStdString(), "&Zurück");
  EXPECT_NE(d.Picture1->Point(2400, 2000), d.Picture1->Point(10, 10)) << "the picture is drawn";
  Einheiten::SetzeBildschirm(0, 0);
}

namespace {
struct EndeFall {
  const char* art;   // the driver's way of ending
  const char* name;
};
}  // namespace

class Prozessende : public ::testing::TestWithParam<EndeFall> {};

TEST_P(Prozessende, EndsTheProcessWithStatusZero) {
  QProcess p;
  StarteTreiber(p, QStringLiteral("programmende_treiber"), QString::fromLatin1(GetParam().art));
  ASSERT_TRUE(p.waitForStarted(10000));
  ASSERT_TRUE(p.waitForFinished(60000)) << "the program did not end";
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ways, Prozessende,
                         ::testing::Values(EndeFall{"knopf", "EndButton"}, EndeFall{"fenster", "MenuWindow"},
                                           EndeFall{"verschachtelt", "NestedLoop"}),
                         [](const auto& i) { return std::string(i.param.name); });

// As a user with the keyboard only: Alt+D opens the Duffing form, Alt+Z
// ("&Zurück") unloads it, and the menu takes its access keys again at once.
using MenueProgramm = Programmfixture<>;

TEST_F(MenueProgramm, AccessKeysOfTheMenuWorkAgainWhenTheSimulationFormGoes) {
  ASSERT_NO_FATAL_FAILURE(Starte(QStringLiteral("Zuradazerur"), QStringLiteral("Eine Sammlung von Programmen")));
  // Presses an access key until the simulation form is shown (or gone), at
  // most five times 2 s: on a loaded machine a key can come before the window
  // that should take it has the focus. No click ever helps the focus.
  auto druecke = [this](const char* taste, bool sichtbar) {
    for (int versuch = 0; versuch < 5; ++versuch) {
      if (!x.xdotool({QStringLiteral("key"), QString::fromLatin1(taste)})) return false;
      for (int i = 0; i < 20; ++i) {
        QString fenster;
        x.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                   QStringLiteral("^Form1$")},
                  &fenster);
        if (fenster.isEmpty() != sichtbar) return true;
        QThread::msleep(100);
      }
    }
    return false;
  };
  for (int runde = 1; runde <= 2; ++runde) {
    ASSERT_TRUE(druecke("alt+d", true)) << "the menu took no access key in round " << runde;
    ASSERT_TRUE(druecke("alt+z", false)) << "round " << runde;
  }
  bool beendet = false;  // "&Ende"
  for (int versuch = 0; versuch < 5 && !beendet; ++versuch) {
    ASSERT_TRUE(x.xdotool({QStringLiteral("key"), QStringLiteral("alt+e")}));
    beendet = p.waitForFinished(2000);
  }
  ASSERT_TRUE(beendet || p.waitForFinished(10000)) << "the program did not end";
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}
