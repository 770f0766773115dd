// The group-velocity form: snapshots press by press, their colours and time
// labels, the envelope against the sum and the steps of envelope and crests
// measured from the drawing, a press or "Zurück" during a snapshot.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

#include "Ereignisse.h"
#include "Farben.h"
#include "Formlader.h"
#include "Gruppengeschwindigkeit.h"
#include "frmGruppengeschwindigkeit.h"

using Divuru::frmGruppengeschwindigkeit;

namespace {
using Op = Zeichenoperation;

// One snapshot as drawn: per abscissa the five points in their order
// (first wave, second wave, sum, envelope above, envelope below).
struct Aufnahme {
  std::vector<double> x, y1, y2, summe, oben, unten;  // values about their axes, upward positive
  std::vector<int> farben;
  std::vector<int> stifte;
};

struct Gruppe : Formlader<frmGruppengeschwindigkeit> {
  void Geladen() override { f->Picture1->Aufzeichnen(true); }
  void TearDown() override {
    Ereignisse::SetzePumpe({});
    Formlader::TearDown();
  }
  double H() const { return double(f->Bildhoehe); }

  // Presses "Weiter" and returns the points of this press's snapshot.
  Aufnahme Druecken() {
    f->Picture1->AufzeichnungLeeren();
    f->cmdWeiter->click();
    return Lesen(Zeichnungen::Von(f->Picture1).Punkte());
  }
  Aufnahme Lesen(const Zeichnungen& punkte) const {
    Aufnahme a;
    const double h = H();
    for (std::size_t i = 0; i + 4 < punkte.size(); i += 5) {
      a.x.push_back(punkte[i].x1);
      a.y1.push_back(h / 6 - punkte[i].y1);
      a.y2.push_back(5 * h / 6 - punkte[i + 1].y1);
      a.summe.push_back(h / 2 - punkte[i + 2].y1);
      a.oben.push_back(h / 2 - punkte[i + 3].y1);
      a.unten.push_back(punkte[i + 4].y1 - h / 2);
      for (std::size_t j = i; j < i + 5; ++j) {
        EXPECT_EQ(punkte[j].x1, punkte[i].x1) << "five points at each abscissa";
        a.farben.push_back(Palettenindex(punkte[j].farbe));
        a.stifte.push_back(punkte[j].stift);
      }
    }
    return a;
  }
  static int Palettenindex(const QColor& c) {
    for (int i = 0; i < 16; ++i)
      if (Palettenfarbe(i) == c) return i;
    return -1;
  }
};

// Where the sampled values cross zero, linearly between the two samples.
std::vector<double> Nullstellen(const std::vector<double>& x, const std::vector<double>& y) {
  std::vector<double> z;
  for (std::size_t i = 0; i + 1 < y.size(); ++i)
    if ((y[i] < 0) != (y[i + 1] < 0)) z.push_back(x[i] + (x[i + 1] - x[i]) * y[i] / (y[i] - y[i + 1]));
  return z;
}

// The crests (local maxima), each placed by the parabola through three samples.
std::vector<double> Scheitel(const std::vector<double>& x, const std::vector<double>& y) {
  std::vector<double> s;
  for (std::size_t i = 1; i + 1 < y.size(); ++i)
    if (y[i] > y[i - 1] && y[i] >= y[i + 1]) {
      const double d = (y[i - 1] - y[i + 1]) / (2 * (y[i - 1] - 2 * y[i] + y[i + 1]));
      s.push_back(x[i] + d * (x[i + 1] - x[i]));
    }
  return s;
}

// Each position of the first snapshot against the nearest of the second one
// after the expected step: the measured steps, positions near the edges left out.
std::vector<double> Schritte(const std::vector<double>& vorher, const std::vector<double>& nachher, double erwartet,
                             double W) {
  std::vector<double> schritte;
  for (double a : vorher) {
    if (a + erwartet < 50 || a + erwartet > W - 50) continue;
    double best = nachher.front();
    for (double b : nachher)
      if (std::abs(b - (a + erwartet)) < std::abs(best - (a + erwartet))) best = b;
    schritte.push_back(best - a);
  }
  return schritte;
}
}  // namespace

TEST_F(Gruppe, LoadShowsTheExplanationAlone) {
  EXPECT_EQ(f->lblFormel->Caption().toStdString(),
            " Dargestellt werden Momentaufnahmen der Divuru\r\n"
            "Y1 = sin(0.2*x - 100*t)  und  Y2 = sin(0.22*x - 60*t)\r\n"
            "sowie ihre Überlagerung Y3 = Y1 + Y2.\r\n\r\n"
            "Ihre Phasengeschwindigkeiten sind:\r\n"
            "Vp1 = 100/0.2 = 500   und   Vp2 = 60/0.22 = 273.\r\n\r\n"
            "Für die Gruppengeschwindigkeit folgt:\r\n"
            "Vg = 40/(-0.02) = -2000.\r\n\r\n"
            "Y1 und Y2 bewegen sich also mit Vp1 bzw. Vp2 nach\r\n"
            "rechts und die Überlagerung mit Vg nach links.");
  EXPECT_TRUE(f->lblFormel->isVisible());
  EXPECT_FALSE(f->Picture1->isVisible());
  EXPECT_FALSE(f->Label3->isVisible());
  EXPECT_EQ(f->Label3->Caption().toStdString(), "Anklicken löscht das Bild");
  EXPECT_TRUE(f->Label2->Caption().isEmpty());
  EXPECT_EQ(f->Label1->Caption().toStdString(), "Gruppengeschwindigkeit");
  EXPECT_EQ(f->Zeit, -1.f);
  EXPECT_EQ(f->Farbe, 11);
  EXPECT_EQ(f->Bildbreite, 12285);
  EXPECT_EQ(f->Bildhoehe, 7485);
}

// Press by press: the colour of all five curves, the time label, and the
// first press replacing the explanation by the picture without clearing it.
TEST_F(Gruppe, EachPressAddsOneSnapshotInTheNextColour) {
  const int farben[] = {12, 13, 14, 0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13};
  const std::map<int, const char*> zeiten = {{1, "Zeit : 0 s"}, {2, "Zeit : 0,01 s"}, {11, "Zeit : 0,1 s"},
                                             {16, "Zeit : 0,15 s"}};
  for (int druck = 1; druck <= int(std::size(farben)); ++druck) {
    const Aufnahme a = Druecken();
    ASSERT_EQ(a.x.size(), 2001u) << "press " << druck;
    EXPECT_EQ(a.x.front(), 0.0);
    EXPECT_DOUBLE_EQ(a.x.back(), double(f->Bildbreite));
    for (std::size_t i = 0; i < a.farben.size(); ++i) {
      ASSERT_EQ(a.farben[i], farben[druck - 1]) << "press " << druck;
      ASSERT_EQ(a.stifte[i], 2);
    }
    if (zeiten.count(druck)) {
      EXPECT_EQ(f->Label2->Caption().toStdString(), zeiten.at(druck));
    }
    if (druck == 1) {
      const Zeichnungen z = Zeichnungen::Von(f->Picture1);
      EXPECT_FALSE(z.BeginntMitLoeschen()) << "the picture is not cleared";
      EXPECT_EQ(z.Linien().Farbe(0).Stift(1).size(), 3u) << "the three axes";
      EXPECT_FALSE(f->lblFormel->isVisible());
      EXPECT_TRUE(f->Picture1->isVisible());
      EXPECT_TRUE(f->Label3->isVisible());
    } else {
      EXPECT_TRUE(Zeichnungen::Von(f->Picture1).Linien().empty()) << "axes only at the first press";
    }
  }
}

TEST_F(Gruppe, TimeLabelInTheUsersNumberFormat) {
  struct {
    QLocale gebiet;
    const char* zweite;
  } faelle[] = {{QLocale(QLocale::German, QLocale::Germany), "Zeit : 0,01 s"},
                {QLocale(QLocale::English, QLocale::UnitedStates), "Zeit : 0.01 s"}};
  for (const auto& c : faelle) {
    QLocale::setDefault(c.gebiet);
    f->cmdZurueck->click();  // the time starts again at 0
    f->Show();
    f->cmdWeiter->click();
    EXPECT_EQ(f->Label2->Caption().toStdString(), "Zeit : 0 s");
    f->cmdWeiter->click();
    EXPECT_EQ(f->Label2->Caption().toStdString(), c.zweite);
  }
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// y1 + y2 = 2 (H/10) sin(...) cos(...): the drawn envelope bounds the drawn
// sum everywhere and is reached by it (sum-to-product identity).
TEST_F(Gruppe, SumStaysWithinItsEnvelope) {
  for (int druck = 1; druck <= 40; ++druck) {
    const Aufnahme a = Druecken();
    if (druck % 13 != 1) continue;  // times 0, 0.13, 0.26, 0.39
    double groessteSumme = 0, groessteHuelle = 0;
    for (std::size_t i = 0; i < a.x.size(); ++i) {
      ASSERT_NEAR(a.oben[i], a.unten[i], 1e-9) << "the envelope is drawn as +e and -e";
      ASSERT_LE(std::abs(a.summe[i]), std::abs(a.oben[i]) + 1) << "x = " << a.x[i] << ", press " << druck;
      ASSERT_NEAR(a.summe[i], a.y1[i] + a.y2[i], 1e-9);
      groessteSumme = std::max(groessteSumme, std::abs(a.summe[i]));
      groessteHuelle = std::max(groessteHuelle, std::abs(a.oben[i]));
    }
    EXPECT_NEAR(groessteHuelle, H() / 5, H() / 5 * 1e-3) << "twice the amplitude H/10";
    EXPECT_GT(groessteSumme, 0.99 * groessteHuelle) << "the sum reaches its envelope";
  }
}

// Between two presses (tau up by 0.01): the envelope's zeros 20 * 0.01 / 0.0005
// = 400 twips to the left, the crests of the first wave 100 * 0.01 / 0.01 = 100
// and of the second 60 * 0.01 / 0.011 = 54.55 twips to the right.
TEST_F(Gruppe, EnvelopeAndCrestsStepByTheirVelocities) {
  Aufnahme vorher = Druecken();
  for (int druck = 2; druck <= 4; ++druck) {
    const Aufnahme nachher = Druecken();
    struct {
      const char* was;
      std::vector<double> a, b;
      double schritt;
    } faelle[] = {
        {"envelope zero", Nullstellen(vorher.x, vorher.oben), Nullstellen(nachher.x, nachher.oben), -400},
        {"first wave crest", Scheitel(vorher.x, vorher.y1), Scheitel(nachher.x, nachher.y1), 100},
        {"second wave crest", Scheitel(vorher.x, vorher.y2), Scheitel(nachher.x, nachher.y2), 0.6 / 0.011},
    };
    for (const auto& c : faelle) {
      ASSERT_FALSE(c.b.empty()) << c.was;
      const std::vector<double> s = Schritte(c.a, c.b, c.schritt, double(f->Bildbreite));
      ASSERT_FALSE(s.empty()) << c.was;
      for (double d : s) EXPECT_NEAR(d, c.schritt, 0.5) << c.was << ", press " << druck;
    }
    vorher = nachher;
  }
}

// A click clears all snapshots and redraws the three axes; the next press
// goes on with the time and the colours.
TEST_F(Gruppe, ClickClearsButTimeAndColoursGoOn) {
  Druecken();
  Druecken();
  const std::function<void()> klicks[] = {[this] { f->Picture1->Click(); }, [this] { f->Label3->Click(); }};
  for (const auto& klick : klicks) {
    f->Picture1->AufzeichnungLeeren();
    klick();
    const Zeichnungen z = Zeichnungen::Von(f->Picture1);
    EXPECT_TRUE(z.BeginntMitLoeschen());
    EXPECT_EQ(z.Linien().Farbe(0).size(), 3u);
  }
  const Aufnahme a = Druecken();
  EXPECT_EQ(f->Label2->Caption().toStdString(), "Zeit : 0,02 s");
  EXPECT_EQ(a.farben.front(), 14);
}

// During a snapshot: another press is ignored (no snapshot ends in the next
// colour), a click on the picture leaves the remaining points at the wide
// pen, and "Zurück zum Menü" ends the snapshot at its next pump, sets the time
// back and keeps the colour; the next showing starts at time 0 again.
TEST_F(Gruppe, PressesDuringASnapshot) {
  enum class Was { Weiter, Klick, Zurueck };
  struct {
    Was was;
    std::size_t punkte;  // points of the snapshot
    bool sichtbar;
  } faelle[] = {{Was::Weiter, 5 * 2001, true}, {Was::Klick, 5 * 2001, true}, {Was::Zurueck, 5 * 99, false}};
  int farbe = 11;
  for (const auto& c : faelle) {
    long pumpen = 0;
    Ereignisse::SetzePumpe([&] {
      if (++pumpen == 100) {
        if (c.was == Was::Weiter)
          f->cmdWeiter->click();
        else if (c.was == Was::Klick)
          f->Picture1->Click();
        else
          f->cmdZurueck->click();
      }
      DoEvents();
    });
    const float zeitVorher = f->Zeit;
    f->Picture1->AufzeichnungLeeren();
    f->cmdWeiter->click();
    Ereignisse::SetzePumpe({});
    farbe = Divuru::Gruppengeschwindigkeit::NaechsteFarbe(farbe);
    const Aufnahme a = Lesen(Zeichnungen::Von(f->Picture1).Punkte());
    EXPECT_EQ(a.farben.size(), c.punkte) << int(c.was);
    for (std::size_t i = 0; i < a.farben.size(); ++i) {
      ASSERT_EQ(a.farben[i], farbe) << int(c.was);
      ASSERT_EQ(a.stifte[i], 2) << int(c.was);
    }
    EXPECT_FALSE(f->Laeufe.Aktiv());
    EXPECT_EQ(f->isVisible(), c.sichtbar);
    EXPECT_EQ(f->Farbe, farbe);
    if (c.sichtbar) {
      EXPECT_EQ(f->Zeit, zeitVorher + 1) << "one snapshot only";
    } else {
      EXPECT_EQ(f->Zeit, -1.f);
      EXPECT_TRUE(f->Label2->Caption().isEmpty());
    }
  }
  // Shown again: the picture and hint stay, the first press shows time 0 and
  // the axes without clearing, in the colour after the last one.
  f->Show();
  EXPECT_FALSE(f->lblFormel->isVisible());
  EXPECT_TRUE(f->Picture1->isVisible());
  EXPECT_TRUE(f->Label3->isVisible());
  f->Picture1->AufzeichnungLeeren();
  const Aufnahme a = Druecken();
  EXPECT_EQ(f->Label2->Caption().toStdString(), "Zeit : 0 s");
  EXPECT_EQ(a.farben.front(), Divuru::Gruppengeschwindigkeit::NaechsteFarbe(farbe));
  EXPECT_FALSE(Zeichnungen::Von(f->Picture1).BeginntMitLoeschen());
  EXPECT_EQ(Zeichnungen::Von(f->Picture1).Linien().size(), 3u);
}
