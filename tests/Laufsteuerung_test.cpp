// The run control on a probe form: what a second press does under each rule,
// and how unload, hide and the program end stop a run, also in a pause; the
// pumps are counted through the seam.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "Ereignisse.h"
#include "Form.h"
#include "PauseKlick.h"

namespace {
// A run of numbered steps; 'beiSchritt' acts as the user does between steps.
class Probeform : public Form {
 public:
  void Lauf(Laufsteuerung::Regel regel, const std::string& name,
            Laufsteuerung::Verbergen verbergen = Laufsteuerung::LaeuftVerborgenWeiter) {
    Laeufe.Starte(
        regel,
        [this, name] {
          Protokoll.push_back(name + " an");
          for (int i = 1; i <= Schritte; ++i) {
            if (beiSchritt) beiSchritt(name, i);
            if (!Laeufe.Weiter()) {
              Protokoll.push_back(name + " ab " + std::to_string(i));
              return;
            }
          }
          Protokoll.push_back(name + " fertig");
        },
        verbergen);
  }
  int Schritte = 5;
  std::vector<std::string> Protokoll;
  std::function<void(const std::string&, int)> beiSchritt;
  PauseKlick pause;
};

struct Laufregeln : ::testing::Test {
  void SetUp() override {
    f = FormInstanz<Probeform>();
    f->Show();
    Ereignisse::SetzePumpe([this] {
      ++pumpen;
      if (nachPumpe) {
        auto g = nachPumpe;  // a press may set the next action
        nachPumpe = nullptr;
        g();
      }
    });
  }
  void TearDown() override {
    Ereignisse::SetzePumpe(nullptr);
    if (f) f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Ereignisse::ZuruecksetzenFuerTest();
  }
  // The second press comes during the pump after step 2 of the first run.
  void ZweiterDruckBeiSchritt2(Laufsteuerung::Regel regel) {
    f->beiSchritt = [this, regel](const std::string& name, int i) {
      if (name == "A" && i == 2) nachPumpe = [this, regel] { f->Lauf(regel, "B"); };
    };
  }
  QPointer<Probeform> f;
  int pumpen = 0;
  std::function<void()> nachPumpe;
};

using P = std::vector<std::string>;

TEST_F(Laufregeln, SecondPressByRule) {
  struct Fall {
    Laufsteuerung::Regel regel;
    P protokoll;
    int pumpen;
  };
  const Fall faelle[] = {
      {Laufsteuerung::Umschalten, {"A an", "A ab 2"}, 2},
      {Laufsteuerung::Ignorieren, {"A an", "A fertig"}, 5},
      // B starts once A has unwound, exactly once, and runs to its end.
      {Laufsteuerung::Neustart, {"A an", "A ab 2", "B an", "B fertig"}, 7},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.regel);
    f->Protokoll.clear();
    pumpen = 0;
    ZweiterDruckBeiSchritt2(fall.regel);
    f->Lauf(fall.regel, "A");
    EXPECT_EQ(f->Protokoll, fall.protokoll);
    EXPECT_EQ(pumpen, fall.pumpen);
    EXPECT_FALSE(f->Laeufe.Aktiv());
  }
}

TEST_F(Laufregeln, SeveralRestartsRunOnlyTheLast) {
  f->beiSchritt = [this](const std::string& name, int i) {
    if (name != "A" || i != 1) return;
    nachPumpe = [this] {
      f->Lauf(Laufsteuerung::Neustart, "B");
      f->Lauf(Laufsteuerung::Neustart, "C");
    };
  };
  f->Lauf(Laufsteuerung::Neustart, "A");
  EXPECT_EQ(f->Protokoll, (P{"A an", "A ab 1", "C an", "C fertig"}));
}

TEST_F(Laufregeln, StopDiscardsARequestedRestart) {
  f->beiSchritt = [this](const std::string& name, int i) {
    if (name != "A" || i != 1) return;
    nachPumpe = [this] {
      f->Lauf(Laufsteuerung::Neustart, "B");
      f->Lauf(Laufsteuerung::Umschalten, "Stopp");
    };
  };
  f->Lauf(Laufsteuerung::Neustart, "A");
  EXPECT_EQ(f->Protokoll, (P{"A an", "A ab 1"}));
}

// A restart pressed before the form was hidden must not draw into the hidden form.
TEST_F(Laufregeln, RestartAskedBeforeHidingRunsOnlyWhenTheRunGoesOnHidden) {
  for (auto verbergen : {Laufsteuerung::EndetBeimVerbergen, Laufsteuerung::LaeuftVerborgenWeiter}) {
    SCOPED_TRACE(verbergen);
    f->Show();
    f->Protokoll.clear();
    f->beiSchritt = [this, verbergen](const std::string& name, int i) {
      if (name != "A" || i != 2) return;
      nachPumpe = [this, verbergen] {
        f->Lauf(Laufsteuerung::Neustart, "B", verbergen);
        f->Hide();
      };
    };
    f->Lauf(Laufsteuerung::Neustart, "A", verbergen);
    if (verbergen == Laufsteuerung::EndetBeimVerbergen)
      EXPECT_EQ(f->Protokoll, (P{"A an", "A ab 2"}));
    else
      EXPECT_EQ(f->Protokoll, (P{"A an", "A ab 2", "B an", "B fertig"}));
    EXPECT_FALSE(f->Laeufe.Aktiv());
  }
}

TEST_F(Laufregeln, UnloadHideAndProgramEndDuringARunAndAPause) {
  struct Fall {
    const char* name;
    Laufsteuerung::Verbergen verbergen;
    std::function<void(Probeform&)> tat;
    bool endet;
  };
  const Fall faelle[] = {
      {"entladen", Laufsteuerung::LaeuftVerborgenWeiter, [](Probeform& p) { p.Unload(); }, true},
      {"verborgen, läuft weiter", Laufsteuerung::LaeuftVerborgenWeiter, [](Probeform& p) { p.Hide(); }, false},
      {"verborgen, endet", Laufsteuerung::EndetBeimVerbergen, [](Probeform& p) { p.Hide(); }, true},
      {"Programmende", Laufsteuerung::LaeuftVerborgenWeiter, [](Probeform&) { Programmende(); }, true},
  };
  for (bool inDerPause : {false, true}) {
    for (const Fall& fall : faelle) {
      SCOPED_TRACE(std::string(fall.name) + (inDerPause ? " in der Pause" : ""));
      f = FormInstanz<Probeform>();
      f->Show();
      f->beiSchritt = [&](const std::string&, int i) {
        if (i != 2) return;
        if (inDerPause) {
          // The pause sleeps in the event wait; the deed comes as an event.
          QMetaObject::invokeMethod(f, [&] { fall.tat(*f); }, Qt::QueuedConnection);
          f->pause.Klick(*f);
        } else {
          nachPumpe = [&] { fall.tat(*f); };
        }
      };
      QPointer<Probeform> alt = f;
      f->Lauf(Laufsteuerung::Umschalten, "A", fall.verbergen);
      ASSERT_TRUE(alt);  // destroyed only after its handlers have returned
      // A pause ended by hiding leaves the run going where hiding does not end it.
      EXPECT_EQ(alt->Protokoll.back(), fall.endet ? "A ab 2" : "A fertig");
      EXPECT_FALSE(alt->Laeufe.Aktiv());
      alt->Unload();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_FALSE(alt);
      Ereignisse::ZuruecksetzenFuerTest();
    }
  }
}

// A run that owns shared state refuses restarts; a stop still ends it.
TEST_F(Laufregeln, RestartRefusedByARunThatOwnsItsState) {
  const struct {
    Laufsteuerung::Regel regel;
    P protokoll;
  } faelle[] = {
      {Laufsteuerung::Neustart, {"A an", "A fertig"}},
      {Laufsteuerung::Umschalten, {"A an", "A ab 2"}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.regel);
    f->Protokoll.clear();
    f->beiSchritt = [this, &fall](const std::string& name, int i) {
      if (name != "A") return;
      if (i == 1) f->Laeufe.NeustartsAbweisen();
      if (i == 2) nachPumpe = [this, &fall] { f->Lauf(fall.regel, "B"); };
    };
    f->Lauf(Laufsteuerung::Neustart, "A");
    EXPECT_EQ(f->Protokoll, fall.protokoll);
    // The next run may be restarted again.
    f->Protokoll.clear();
    ZweiterDruckBeiSchritt2(Laufsteuerung::Neustart);
    f->Lauf(Laufsteuerung::Neustart, "A");
    EXPECT_EQ(f->Protokoll, (P{"A an", "A ab 2", "B an", "B fertig"}));
  }
}

TEST_F(Laufregeln, UnloadedFormStartsNoRun) {
  f->Unload();
  f->Lauf(Laufsteuerung::Umschalten, "A");
  EXPECT_TRUE(f->Protokoll.empty());
}
}  // namespace
