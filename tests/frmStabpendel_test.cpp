// The rod pendulum form: two squares on narrow and wide screens, the eight
// runs with their beeps, phase-space points, erased rod and period list, a
// second start, and leaving while the runs go on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

#include "Dienste.h"
#include "Einheiten.h"
#include "Farben.h"
#include "Formlader.h"
#include "Waehrenddessen.h"
#include "Stabpendel.h"
#include "frmStabpendel.h"
#include "hilfen/Nahtstellen.h"

using Zuradazerur::frmStabpendel;
namespace Stabpendel = Zuradazerur::Stabpendel;

namespace {

constexpr double px = 15;   // one pixel in twips

struct Bildschirm {
  std::int64_t sw, sh;
};

// On a 4:3 screen, recording both pictures, the bar at 0: one pass per step.
struct StabpendelFormular : Formlader<frmStabpendel> {
  void Geladen() override {
    f->Picture1->Aufzeichnen(true);
    f->Picture2->Aufzeichnen(true);
    f->HScrollVerzoegerung->setValue(0);
  }
};

}  // namespace

// Two squares of 0.46 W up to 4:3; on a wider screen held at 0.46 of 4/3 of
// the height and kept side by side at the centre, clear of the buttons, the
// bar and its label.
class StabpendelLayout : public Nahtfixture<::testing::TestWithParam<Bildschirm>> {
 protected:
  void SetUp() override { Einheiten::SetzeBildschirm(GetParam().sw, GetParam().sh, px); }
  void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_P(StabpendelLayout, TwoSquaresClearOfTheButtons) {
  frmStabpendel* f = FormInstanz<frmStabpendel>();
  f->Show();
  const double W = double(GetParam().sw), H = double(GetParam().sh);
  const double seite = std::min(0.46 * W, 0.46 * 4 / 3 * H);
  EXPECT_EQ(f->Caption().toStdString(), "Form1");
  EXPECT_EQ(f->Label1->Caption().toStdString(), "Stabpendel und Phasenraum");
  for (Zeichenflaeche* p : {f->Picture1, f->Picture2}) {
    EXPECT_NEAR(p->Width(), seite, px);
    EXPECT_EQ(p->Width(), p->Height());
    EXPECT_NEAR(p->Top(), 0.18 * H, px);
    EXPECT_FALSE(p->Visible());
    for (QWidget* w : std::initializer_list<QWidget*>{f->cmdStart, f->cmdZurueck, f->HScrollVerzoegerung,
                                                       f->lblVerzoegerung})
      EXPECT_FALSE(p->geometry().intersects(w->geometry())) << w->metaObject()->className();
  }
  EXPECT_FALSE(f->Picture1->geometry().intersects(f->Picture2->geometry()));
  EXPECT_NEAR(f->Picture1->Left() + f->Picture1->Width(), 0.495 * W, px);
  EXPECT_NEAR(f->Picture2->Left(), 0.505 * W, px);
  if (W / H <= 4.0 / 3) {
    EXPECT_NEAR(f->Picture1->Left(), 0.035 * W, px);
  }
  EXPECT_EQ(f->Bildbreite, float(f->Picture1->Width()));
  EXPECT_EQ(f->Bildhoehe2, float(f->Picture2->Height()));
  EXPECT_NEAR(f->cmdStart->Left(), 0.035 * W, px);
  EXPECT_NEAR(f->cmdZurueck->Left() + f->cmdZurueck->Width(), 0.965 * W, px);
  EXPECT_NEAR(f->HScrollVerzoegerung->Left() + f->HScrollVerzoegerung->Width(), 0.48 * W, px);
  EXPECT_NEAR(f->lblVerzoegerung->Left(), 0.52 * W, px);
  for (QWidget* w : f->findChildren<QWidget*>()) {
    if (w == f->Label4) continue;   // reaches just past the picture's edge, clipped there
    EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << w->metaObject()->className();
  }
  // "Winkel" itself stays readable inside the picture
  EXPECT_LT(f->Label4->Left() + f->Label4->fontMetrics().horizontalAdvance(f->Label4->text()) * px,
            f->Bildbreite);

  EXPECT_TRUE(f->Label2->Visible());
  const QStringList zeilen = f->Label2->Caption().split(QStringLiteral("\r\n"));
  ASSERT_EQ(zeilen.size(), 9);
  EXPECT_EQ(zeilen[0].toStdString(), "Ein Stabpendel wird im unteren Ruhepunkt angestoßen.");
  EXPECT_TRUE(zeilen[2].isEmpty() && zeilen[5].isEmpty());
  EXPECT_EQ(f->Verzoegerung, 200);
  EXPECT_EQ(f->lblVerzoegerung->Caption().toStdString(), "Verzögerung: 200");
  // n = nearest integer to v + e^(v/100) - 1
  f->HScrollVerzoegerung->setValue(1000);
  EXPECT_EQ(f->Verzoegerung, 23025);
  EXPECT_EQ(f->lblVerzoegerung->Caption().toStdString(), "Verzögerung: 23025");
  f->Unload();
}

INSTANTIATE_TEST_SUITE_P(Screens, StabpendelLayout,
                         ::testing::Values(Bildschirm{15360, 11520}, Bildschirm{19200, 15360},
                                           Bildschirm{28800, 16200}, Bildschirm{40000, 16875}),
                         [](const auto& i) { return std::to_string(i.param.sw) + "x" + std::to_string(i.param.sh); });

// The list after the eight runs, one line per run with its period cut to
// hundredths, in the user's number format.
class StabpendelLaeufe : public StabpendelFormular, public ::testing::WithParamInterface<bool> {};

TEST_P(StabpendelLaeufe, EightRunsWithBeepsPhasePointsRodAndPeriodList) {
  const bool deutsch = GetParam();
  if (!deutsch) QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const long piepe = Piep::Anzahl();
  bool listeWaehrendDerLaeufe = false;
  Waehrenddessen w([&] { return Piep::Anzahl() - piepe == 4; },
                   [&] { listeWaehrendDerLaeufe = f->Label7->Visible(); });
  f->cmdStart->click();

  EXPECT_EQ(Piep::Anzahl() - piepe, 8);
  EXPECT_FALSE(listeWaehrendDerLaeufe) << "the empty list must not cover the rod's path";
  EXPECT_FALSE(f->Label2->Visible());
  EXPECT_TRUE(f->Picture1->Visible() && f->Picture2->Visible());
  EXPECT_TRUE(f->Label7->Visible());
  const char* liste = deutsch ? "Perioden: \r\n1:    6,77 s\r\n2:    7,01 s\r\n3:    7,39 s\r\n4:    7,99 s\r\n"
                                "5:    9,14 s\r\n6:  18,08 s\r\n7:    4,25 s\r\n8:    3,47 s\r\n"
                              : "Perioden: \r\n1:    6.77 s\r\n2:    7.01 s\r\n3:    7.39 s\r\n4:    7.99 s\r\n"
                                "5:    9.14 s\r\n6:  18.08 s\r\n7:    4.25 s\r\n8:    3.47 s\r\n";
  EXPECT_EQ(f->Label7->Caption().toStdString(), liste);
  EXPECT_EQ(f->Periodenliste, f->Label7->Caption());

  // Phase space: the points read back as (phi, omega) lie on their energy
  // omega^2/2 - cos(phi) = omega0^2/2 - 1; run 6 alone in red, just below the
  // separatrix energy 1; the rotations span the whole width.
  const double W1 = f->Bildbreite, H1 = f->Bildhoehe;
  const Zeichnungen punkte = Zeichnungen::Von(f->Picture1).Punkte();
  const double Rundung = 1 / (0.15 * W1);   // a twip in radians
  double rotMin = W1, rotMax = 0, rotEnergie = 0;
  long rot = 0;
  for (const auto& p : punkte) {
    EXPECT_EQ(p.stift, 2);
    const double phi = (p.x1 - W1 / 2) / (0.15 * W1), omega = (H1 / 2 - p.y1) / (0.15 * H1);
    const double E = omega * omega / 2 - std::cos(phi);
    ASSERT_TRUE(p.farbe == Palettenfarbe(12) || p.farbe == Palettenfarbe(9));
    if (p.farbe == Palettenfarbe(12)) {
      ++rot;
      rotMin = std::min(rotMin, p.x1);
      rotMax = std::max(rotMax, p.x1);
      rotEnergie = std::max(rotEnergie, std::fabs(E - (1.998 * 1.998 / 2 - 1)));
    }
    EXPECT_GT(E, -1 + 0.998 * 0.998 / 2 - 0.02 - 3 * Rundung);
    EXPECT_LT(E, 2.398 * 2.398 / 2 - 1 + 0.03 + 3 * Rundung);
  }
  EXPECT_GT(rot, 800);
  EXPECT_LT(rotEnergie, 0.01 * 2 + 3 * Rundung);
  EXPECT_GT(rotMax - W1 / 2, 0.15 * W1 * 3.0);   // nearly reaching the wrap point at pi
  EXPECT_LT(rotMax - W1 / 2, 0.15 * W1 * 3.1416);
  EXPECT_LT(W1 / 2 - rotMin, 0.15 * W1 * 3.1416);
  const auto [lo, hi] = std::minmax_element(punkte.begin(), punkte.end(),
                                            [](auto& a, auto& b) { return a.x1 < b.x1; });
  EXPECT_LT(lo->x1, W1 / 2 - 0.15 * W1 * 3.1);
  EXPECT_GT(hi->x1, W1 / 2 + 0.15 * W1 * 3.1);

  // The rod: each step erases the rod it drew before in white, every rod is
  // L = 0.4 W2 long from the pivot, and the runs end with the rod at rest.
  const double W2 = f->Bildbreite2, H2 = f->Bildhoehe2, L = 0.4 * W2;
  const Zeichnungen ops2 = Zeichnungen::Von(f->Picture2);
  EXPECT_EQ(f->Picture2->BackColor(), QColor(Qt::white));
  EXPECT_EQ(ops2.Art(Zeichenoperation::Loeschen).size(), 10u);   // start, each run, end
  const Zeichenoperation* zuletzt = nullptr;
  long geloescht = 0;
  for (const auto& o : ops2) {
    if (o.art == Zeichenoperation::Loeschen) zuletzt = nullptr;
    if (o.art != Zeichenoperation::Linie) continue;
    EXPECT_EQ(o.stift, 4);
    EXPECT_EQ(o.x1, W2 / 2);
    EXPECT_EQ(o.y1, H2 / 2);
    if (o.farbe == Palettenfarbe(15)) {
      ASSERT_NE(zuletzt, nullptr);
      EXPECT_EQ(o.x2, zuletzt->x2);
      EXPECT_EQ(o.y2, zuletzt->y2);
      ++geloescht;
    } else {
      EXPECT_EQ(o.farbe, Palettenfarbe(9));
      zuletzt = &o;
    }
  }
  EXPECT_EQ(geloescht, long(punkte.size()));
  const auto& ende = ops2.back();
  EXPECT_EQ(ende.farbe, Palettenfarbe(9));
  EXPECT_NEAR(ende.x2, W2 / 2, 1e-3);
  EXPECT_NEAR(ende.y2, H2 / 2 + L, 1e-3);
  for (const auto& o : ops2)
    if (o.art == Zeichenoperation::Linie && o.y2 != 0.75 * H2) {
      EXPECT_NEAR(std::hypot(o.x2 - o.x1, o.y2 - o.y1), L, 1e-2);
    }
}

INSTANTIATE_TEST_SUITE_P(NumberFormat, StabpendelLaeufe, ::testing::Values(true, false),
                         [](const auto& i) { return i.param ? "German" : "English"; });

// A second "&Start" during the runs is ignored; one after them clears both
// pictures and begins a fresh list.
TEST_F(StabpendelFormular, SecondStartIgnoredDuringTheRunsAfreshAfterThem) {
  const long piepe = Piep::Anzahl();
  Waehrenddessen w([&] { return Piep::Anzahl() - piepe == 2; }, [&] { f->cmdStart->click(); });
  f->cmdStart->click();
  EXPECT_EQ(Piep::Anzahl() - piepe, 8);
  EXPECT_EQ(f->Label7->Caption().count(QStringLiteral("\r\n")), 9);
  EXPECT_EQ(f->Label7->Caption().count(QStringLiteral("Perioden")), 1);

  f->Picture1->AufzeichnungLeeren();
  f->Picture2->AufzeichnungLeeren();
  bool neu = false;
  Waehrenddessen zweiter([&] { return Piep::Anzahl() - piepe == 9; },
                         [&] {
                           neu = !f->Label7->Visible() && f->Label7->Caption().isEmpty() &&
                                 Zeichnungen::Von(f->Picture1).BeginntMitLoeschen() &&
                                 Zeichnungen::Von(f->Picture2).BeginntMitLoeschen();
                           f->cmdZurueck->click();
                         });
  f->cmdStart->click();
  EXPECT_TRUE(neu);
  EXPECT_EQ(Piep::Anzahl() - piepe, 9);
}

// "&Zurück" or closing the window while the runs go on ends them at once:
// no later beep, no later drawing, and the form goes.
namespace {
enum class Moment { VorDemErstenLauf, ImLauf, PauseVorDemPiep };
struct Verlassen {
  Moment wann;
  bool schliessen;
};
std::string Name(const Verlassen& v) {
  const char* wann[] = {"BeforeTheFirstRun", "DuringARun", "PauseBeforeTheBeep"};
  return std::string(wann[int(v.wann)]) + (v.schliessen ? "_Window" : "_BackButton");
}
}  // namespace

class StabpendelVerlassen : public StabpendelFormular, public ::testing::WithParamInterface<Verlassen> {};

TEST_P(StabpendelVerlassen, RunsEndAtOnce) {
  Schliessen();   // opened by the menu instead
  QPointer<frmStabpendel> form = FormInstanz<frmStabpendel>();
  Stabpendel::Pendel p;
  const long lauf1 = Stabpendel::Durchlauf(p, 1);   // steps of the first run
  const long piepe = Piep::Anzahl();
  auto punkte = [&form] { return long(Zeichnungen::Von(form->Picture1).Punkte().size()); };
  std::function<bool()> wann;
  switch (GetParam().wann) {
    case Moment::VorDemErstenLauf:
      wann = [&] { return form->Picture2->Aufzeichnung().size() >= 3 && Piep::Anzahl() == piepe; };
      break;
    case Moment::ImLauf: wann = [&] { return Piep::Anzahl() - piepe == 2 && punkte() > lauf1 + 20; }; break;
    case Moment::PauseVorDemPiep:
      // run 1 is over and Picture2 cleared for run 2, whose beep is still to come
      wann = [&] {
        const auto& o = form->Picture2->Aufzeichnung();
        return Piep::Anzahl() - piepe == 1 && punkte() == lauf1 && o.size() >= 2 &&
               o[o.size() - 2].art == Zeichenoperation::Loeschen;
      };
      break;
  }
  std::size_t ops1 = 0, ops2 = 0;
  long piepeBeimVerlassen = 0;
  QElapsedTimer uhr;
  QTimer::singleShot(0, form, [form] {
    form->Picture1->Aufzeichnen(true);
    form->Picture2->Aufzeichnen(true);
    form->HScrollVerzoegerung->setValue(0);
    form->cmdStart->click();
  });
  Waehrenddessen w(wann, [&] {
    ops1 = form->Picture1->Aufzeichnung().size();
    ops2 = form->Picture2->Aufzeichnung().size();
    piepeBeimVerlassen = Piep::Anzahl();
    uhr.start();
    if (GetParam().schliessen)
      form->close();
    else
      form->cmdZurueck->click();
  });
  MenueAufruf<frmStabpendel>();
  ASSERT_TRUE(uhr.isValid()) << "the moment was not reached";
  EXPECT_LT(uhr.elapsed(), 500);
  ASSERT_TRUE(form);
  EXPECT_TRUE(form->Entladen());
  EXPECT_EQ(Piep::Anzahl(), piepeBeimVerlassen);
  EXPECT_EQ(form->Picture1->Aufzeichnung().size(), ops1);
  EXPECT_EQ(form->Picture2->Aufzeichnung().size(), ops2);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(form);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, StabpendelVerlassen,
    ::testing::Values(Verlassen{Moment::VorDemErstenLauf, false}, Verlassen{Moment::VorDemErstenLauf, true},
                      Verlassen{Moment::ImLauf, false}, Verlassen{Moment::ImLauf, true},
                      Verlassen{Moment::PauseVorDemPiep, false}, Verlassen{Moment::PauseVorDemPiep, true}),
    [](const auto& i) { return Name(i.param); });
