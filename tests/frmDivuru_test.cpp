// The oscillation-and-wave menu: layout at fractions of the screen, captions,
// the forms it shows, and the end of the program (in a subprocess).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include "Einheiten.h"
#include "frmDivuru.h"
#include "frmPeriode.h"

using Divuru::frmDivuru;

namespace {
struct Bildschirm {
  long sw, sh;
};

class DivuruMenue : public ::testing::Test {
 protected:
  void SetUp() override {
    Einheiten::SetzeBildschirm(15360, 11520, 15);
    m.Laden();
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Einheiten::SetzeBildschirm(0, 0);
  }
  // Clicks a menu button; 'darin' runs while its form is shown and must end the show.
  void Oeffne(Schaltflaeche* knopf, std::function<void()> darin) {
    QTimer::singleShot(0, darin);
    knopf->click();
  }
  frmDivuru m;
};
}  // namespace

class DivuruLayout : public ::testing::TestWithParam<Bildschirm> {
 protected:
  void SetUp() override { Einheiten::SetzeBildschirm(GetParam().sw, GetParam().sh, 15); }
  void TearDown() override { Einheiten::SetzeBildschirm(0, 0); }
};

TEST_P(DivuruLayout, ButtonsSitInTwoColumnsAtTheirFractions) {
  frmDivuru m;
  m.Laden();
  const double SW = GetParam().sw, SH = GetParam().sh, px = 15;
  EXPECT_EQ(m.Caption().toStdString(), "Eine Sammlung von Programmen zum Thema SCHWINGUNGEN und DIVURU");
  EXPECT_EQ(m.Label1->Caption().toStdString(), "Schwingungen und Divuru");
  struct {
    Schaltflaeche* b;
    const char* caption;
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
  QPointer<frmPeriode> erster;
  Oeffne(m.cmdPendPer, [&] {
    erster = FormInstanz<frmPeriode>();
    EXPECT_TRUE(erster->isVisible());
    erster->HScroll1->setValue(250);
    EXPECT_EQ(erster->Laenge, 250);
    erster->cmdZurueck->click();
  });
  ASSERT_TRUE(erster);
  EXPECT_TRUE(erster->Entladen());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Oeffne(m.cmdPendPer, [&] {
    frmPeriode* f = FormInstanz<frmPeriode>();
    EXPECT_EQ(f->Laenge, 100);
    EXPECT_EQ(f->HScroll1->Value(), 100);
    f->cmdZurueck->click();
  });
  EXPECT_TRUE(m.cmdPendPer->isEnabled());
}

namespace {
struct EndeFall {
  const char* art;
};
}  // namespace

class DivuruEnde : public ::testing::TestWithParam<EndeFall> {};

TEST_P(DivuruEnde, EndsTheProcessWithStatusZero) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("ENDE"), QString::fromLatin1(GetParam().art));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(PROGRAMM_VERZEICHNIS "/divuru_treiber"), {});
  ASSERT_TRUE(p.waitForStarted(10000));
  ASSERT_TRUE(p.waitForFinished(60000)) << "the program did not end";
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Arten, DivuruEnde, ::testing::Values(EndeFall{"knopf"}, EndeFall{"fenster"}));
