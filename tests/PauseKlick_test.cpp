// A toggled run and the two pauses on a form: start/stop by a second click,
// a pause that resumes the loop where it stood, and a form that goes while
// its loop pauses or waits.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

#include "Ereignisse.h"
#include "Form.h"
#include "PauseKlick.h"
#include "Schaltflaeche.h"
#include "Warten.h"

namespace {
int lebend = 0;

// A loop of numbered steps behind "&Start"; "&Halt" pauses with its own flag,
// "&Bild" pauses on the start/stop flag (a click on a drawing does so).
class Schleifenform : public Form {
 public:
  Schleifenform() {
    ++lebend;
    cmdStart = new Schaltflaeche(this, QStringLiteral("&Start"));
    cmdHalt = new Schaltflaeche(this, QStringLiteral("&Halt"));
    cmdBild = new Schaltflaeche(this, QStringLiteral("&Bild"));
    verbinde(cmdStart, &Schaltflaeche::Click, &Schleifenform::cmdStart_Click);
    verbinde(cmdHalt, &Schaltflaeche::Click, &Schleifenform::cmdHalt_Click);
    verbinde(cmdBild, &Schaltflaeche::Click, &Schleifenform::cmdBild_Click);
  }
  ~Schleifenform() override { --lebend; }

  void cmdStart_Click() {
    Laeufe.Starte(Laufsteuerung::Umschalten, [this] {
      for (;;) {
        ++Schritt;
        Schritte.push_back(Schritt);
        if (nachSchritt) nachSchritt(*this);
        if (Wartezeit > 0) warten(Wartezeit);
        if (Schritt == letzterSchritt) Laeufe.Stopp();
        if (!Laeufe.Weiter()) break;
      }
      // Members are still valid after the loop has left.
      Ausgang = cmdStart->Caption();
    });
  }
  void cmdHalt_Click() { pause.Klick(*this); }
  void cmdBild_Click() { Laeufe.PauseKlick(); }

  Schaltflaeche *cmdStart, *cmdHalt, *cmdBild;
  PauseKlick pause;
  int Schritt = 0;
  int letzterSchritt = 20;
  std::int64_t Wartezeit = 0;
  std::vector<int> Schritte;
  QString Ausgang;
  std::function<void(Schleifenform&)> nachSchritt;
};

void Spaeter(int ms, std::function<void()> f) { QTimer::singleShot(ms, f); }

void Aufraeumen() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

std::vector<int> EinsBis(int n) {
  std::vector<int> v;
  for (int i = 1; i <= n; ++i) v.push_back(i);
  return v;
}

struct Schleifen : ::testing::Test {
  void SetUp() override {
    lebend = 0;
    f = FormInstanz<Schleifenform>();
    beobachter = f;
  }
  void TearDown() override {
    Ereignisse::ZuruecksetzenFuerTest();
    if (beobachter) beobachter->Unload();
    Aufraeumen();
    EXPECT_EQ(lebend, 0);
  }
  // Shows the form modally with its start button clicked; returns when the
  // form is hidden or unloaded and every handler has returned.
  void Starten() {
    Spaeter(0, [this] { f->cmdStart->click(); });
    f->ZeigeModal();
  }
  // After step 'k': the button is clicked once the step has pumped events.
  void KlickNachSchritt(int k, Schaltflaeche* Schleifenform::*knopf, std::function<void()> dann = {}) {
    f->nachSchritt = [k, knopf, dann](Schleifenform& p) {
      if (p.Schritt != k) return;
      Spaeter(0, [&p, knopf] { (p.*knopf)->click(); });
      if (dann) Spaeter(20, dann);
    };
  }
  Schleifenform* f = nullptr;
  QPointer<Schleifenform> beobachter;
};
}  // namespace

TEST_F(Schleifen, SecondClickOnStartStopsTheLoopAtItsNextTest) {
  f->letzterSchritt = 1000000;
  KlickNachSchritt(10, &Schleifenform::cmdStart, [this] { f->Hide(); });
  Starten();
  EXPECT_EQ(f->Schritte, EinsBis(10));
  EXPECT_FALSE(f->Laeufe.Aktiv());
  EXPECT_EQ(f->Ausgang.toStdString(), "&Start");
}

TEST_F(Schleifen, SecondPausingClickResumesTheLoopWhereItStood) {
  // Both toggles: the pause's own flag and the run's start/stop state.
  for (Schaltflaeche* Schleifenform::*knopf : {&Schleifenform::cmdHalt, &Schleifenform::cmdBild}) {
    f->Schritt = 0;
    f->Schritte.clear();
    int stand = -1;
    f->nachSchritt = [&stand, knopf](Schleifenform& p) {
      if (p.Schritt == 10) {
        Spaeter(0, [&p, knopf] { (p.*knopf)->click(); });
        Spaeter(20, [&p, &stand, knopf] {
          stand = p.Schritt;  // the loop has not gone on during the pause
          (p.*knopf)->click();
        });
      }
      if (p.Schritt == 20) Spaeter(0, [&p] { p.Hide(); });
    };
    Starten();
    EXPECT_EQ(stand, 10);
    EXPECT_EQ(f->Schritte, EinsBis(20));
    EXPECT_EQ(f->pause.Pause, 0);
    EXPECT_FALSE(f->Laeufe.Aktiv());
    EXPECT_FALSE(f->Laeufe.Pausiert());
  }
}

enum class Ort { EigenePause, StartStoppPause, Warten };
enum class Weg { Entladen, Programmende, Verbergen };

struct Ausgangsfall {
  Ort ort;
  Weg weg;
  int schritte;  // steps the loop has made when it left
};

class FormGehtWaehrend : public Schleifen, public ::testing::WithParamInterface<Ausgangsfall> {};

TEST_P(FormGehtWaehrend, PauseOrWaitEndsAndTheLoopLeavesOrGoesOn) {
  const Ausgangsfall c = GetParam();
  auto gehen = [this, c] {
    switch (c.weg) {
      case Weg::Entladen: f->Unload(); break;
      case Weg::Programmende: Programmende(); break;
      case Weg::Verbergen: f->Hide(); break;
    }
  };
  if (c.ort == Ort::Warten) {
    f->nachSchritt = [gehen, c](Schleifenform& p) {
      if (p.Schritt == 10) {
        // About a day, unless the form goes; a hidden form waits its 2000 passes.
        p.Wartezeit = c.weg == Weg::Verbergen ? 2000 : 4000000000LL;
        Spaeter(20, gehen);
      } else {
        p.Wartezeit = 0;
      }
    };
  } else {
    KlickNachSchritt(10, c.ort == Ort::EigenePause ? &Schleifenform::cmdHalt : &Schleifenform::cmdBild, gehen);
  }
  Starten();
  EXPECT_EQ(f->Schritte, EinsBis(c.schritte));
  EXPECT_EQ(f->Ausgang.toStdString(), "&Start");
  EXPECT_EQ(f->pause.Pause, 0);
  EXPECT_FALSE(f->Laeufe.Pausiert());
  Aufraeumen();
  if (c.weg == Weg::Entladen) {
    EXPECT_FALSE(beobachter) << "destroyed once its handlers returned";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pausen, FormGehtWaehrend,
    ::testing::Values(Ausgangsfall{Ort::EigenePause, Weg::Entladen, 10},
                      Ausgangsfall{Ort::EigenePause, Weg::Programmende, 10},
                      // A hidden form's loop goes on; only its pause ends.
                      Ausgangsfall{Ort::EigenePause, Weg::Verbergen, 20},
                      Ausgangsfall{Ort::StartStoppPause, Weg::Entladen, 10},
                      Ausgangsfall{Ort::StartStoppPause, Weg::Programmende, 10},
                      // The run's pause ended by hiding leaves the run stopped.
                      Ausgangsfall{Ort::StartStoppPause, Weg::Verbergen, 10},
                      Ausgangsfall{Ort::Warten, Weg::Entladen, 10},
                      Ausgangsfall{Ort::Warten, Weg::Programmende, 10},
                      Ausgangsfall{Ort::Warten, Weg::Verbergen, 20}));

// The run's pause shares its state with start/stop: a pausing click while
// nothing runs makes the next start/stop press start nothing; the press after
// it starts the run.
TEST_F(Schleifen, PauseClickWhileStoppedSwallowsTheNextStart) {
  f->letzterSchritt = 3;
  f->Show();
  f->cmdBild->click();
  f->cmdStart->click();
  EXPECT_TRUE(f->Schritte.empty());
  f->cmdStart->click();
  EXPECT_EQ(f->Schritte, EinsBis(3));
}

// A stop during the run's pause ends the pause and the run.
TEST_F(Schleifen, StopDuringTheRunsPauseEndsBoth) {
  for (bool perKnopf : {true, false}) {
    f->Schritt = 0;
    f->Schritte.clear();
    f->letzterSchritt = 1000000;
    KlickNachSchritt(10, &Schleifenform::cmdBild, [this, perKnopf] {
      EXPECT_TRUE(f->Laeufe.Pausiert());
      if (perKnopf)
        f->cmdStart->click();
      else
        f->Laeufe.Stopp();
    });
    f->Show();
    f->cmdStart->click();
    EXPECT_EQ(f->Schritte, EinsBis(10)) << perKnopf;
    EXPECT_FALSE(f->Laeufe.Aktiv());
    EXPECT_FALSE(f->Laeufe.Pausiert());
  }
}

// A stop while nothing runs puts the shared state back to stopped: a pause
// click before it no longer swallows the next start (a back button does so).
TEST_F(Schleifen, StopWhileNothingRunsTakesBackAPauseClick) {
  f->letzterSchritt = 3;
  f->Show();
  f->cmdBild->click();
  f->Laeufe.Stopp();
  f->cmdStart->click();
  EXPECT_EQ(f->Schritte, EinsBis(3));
}
