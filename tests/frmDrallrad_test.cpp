// The torsion pendulum form: load values, runs, Poincaré points, comparison,
// damping sweep, panel, layout on several screens, and the end of a run when
// the form goes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "Dienste.h"
#include "Drallradtexte.h"
#include "Einheiten.h"
#include "Farben.h"
#include "Formlader.h"
#include "Schrift.h"
#include "Waehrenddessen.h"
#include "Zahlen.h"
#include "frmDrallrad.h"
#include "frmMenue.h"
#include "hilfen/Nahtstellen.h"
#include "hilfen/Programmtreiber.h"

using Zuradazerur::frmMenue;
namespace Drallradtexte = Drallrad::Drallradtexte;
using Drallrad::frmDrallrad;

namespace {
using Op = Zeichenoperation;

// A form released with deleteLater stays alive until its DeferredDelete event is handled, and
// processEvents alone does not handle that event. It is therefore sent by type first, and
// processEvents then handles what the destructors posted.
void Aufraeumen() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// What z recorded of one kind, in one palette colour unless farbe < 0.
Zeichnungen Ops(const Zeichenflaeche* z, Op::Art art, int farbe = -1) {
  // Filters by kind first, then by palette index. Index 0 is a valid colour, used for the axes, so
  // "any colour" has to be a negative number.
  const Zeichnungen r = Zeichnungen::Von(z).Art(art);
  return farbe < 0 ? r : r.Farbe(farbe);
}

// Copies into a std::vector so that size() is unsigned and compares with literals such as 14u
// without a sign warning.
std::vector<QString> Texte(const Zeichenflaeche* z) {
  const QStringList t = Zeichnungen::Von(z).Textzeilen();
  return {t.begin(), t.end()};
}

struct Drallrad : Formlader<frmDrallrad> {
  // Recording is off until it is switched on for each picture, so every path that builds a form
  // has to come through here. LadenAlsDrallrad builds its form itself and therefore calls this by
  // hand.
  void Geladen() override {
    for (Zeichenflaeche* z : {f->Picture1, f->Picture2, f->Picture3}) z->Aufzeichnen(true);
  }
  // The form as the stand-alone program builds it.
  void LadenAlsDrallrad() {
    // The form that SetUp loaded has to go before another instance is made. The screen size is set
    // before the new form exists, because the layout is computed from it.
    Schliessen();
    Einheiten::SetzeBildschirm(15360, 11520, tpp);
    f = FormInstanz<frmDrallrad>(false);
    f->Show();
    Geladen();
  }
  // Empties the records between two actions, so that later counts and front() see just what the
  // second action drew.
  void Leeren() {
    for (Zeichenflaeche* z : {f->Picture1, f->Picture2, f->Picture3}) z->AufzeichnungLeeren();
  }
};
}  // namespace

TEST_F(Drallrad, LoadGivesTheDefaultsAndDrawsNothing) {
  EXPECT_EQ(f->Caption().toStdString(), "Simulation des Pohlschen Drehpendels mit Unwucht");
  EXPECT_EQ(f->txtPhi0->Text().toStdString(), "50");
  EXPECT_EQ(f->txtDelta->Text().toStdString(), "0,2");
  EXPECT_EQ(f->txtAmplitude->Text().toStdString(), "5,2");
  EXPECT_EQ(f->txtPeriode->Text().toStdString(), "4,2");
  EXPECT_EQ(f->Pendel.P.Phi0, 50);
  // The parameters hold single-precision values. 0.2f widened to double is about 0.200000003, so
  // comparing with the double 0.2 would fail; the same holds for 5.2f and 4.2f.
  EXPECT_EQ(f->Pendel.P.Delta, 0.2f);
  EXPECT_EQ(f->Pendel.P.A0, 5.2f);
  EXPECT_EQ(f->Pendel.P.T0, 4.2f);
  EXPECT_TRUE(f->NeuStart);
  // Lauf is the index of the comparison run recorded last. Starting at 1 makes the first click on
  // cmdVergleich move it to 0, the first run of a pair.
  EXPECT_EQ(f->Lauf, 1);
  // The caption names the view that a click would switch to, so it offers the Poincaré points
  // while the phase curve is the current view.
  EXPECT_EQ(f->cmdNurPoincare->Caption().toStdString(), "&Poincaré-P.");
  EXPECT_EQ(f->cmdBreite->Caption().toStdString(), "&Dick");
  EXPECT_FALSE(f->Label5->isVisible());
  EXPECT_TRUE(f->Picture2->isVisible());
  EXPECT_FALSE(f->Line1->isVisible());
  EXPECT_FALSE(f->Timer1->Enabled());
  EXPECT_EQ(f->Timer1->Interval(), 10);
  for (Zeichenflaeche* z : {f->Picture1, f->Picture2, f->Picture3}) EXPECT_TRUE(z->Aufzeichnung().empty());
  EXPECT_EQ(f->Label1->font().pointSizeF(), 23);
}

// ---- layout ------------------------------------------------------------

namespace {
// Screen width and height in twips. With 15 twips to a pixel, 15360 x 11520 is 1024 x 768 pixels.
struct Bildschirm {
  std::int64_t sw, sh;
};
}  // namespace

namespace {
// gtest accepts letters, digits and underscores in parameter names, so the two sizes are joined as
// for example SW15360_SH11520.
std::string NameBildschirm(const ::testing::TestParamInfo<Bildschirm>& i) {
  return "SW" + std::to_string(i.param.sw) + "_SH" + std::to_string(i.param.sh);
}
}  // namespace

class DrallradLayout : public Drallrad, public ::testing::WithParamInterface<Bildschirm> {
  // Replaces the fixture's own SetUp instead of extending it, so the form is loaded once, at the
  // parameter's screen size.
  void SetUp() override { Laden(GetParam().sw, GetParam().sh); }
};

TEST_P(DrallradLayout, ControlsAtTheirFractionsApparatusSquareAndFree) {
  // The tolerance px is one pixel in twips, because controls sit on whole pixels. On a width of
  // 15360, 0.96 SW is 14745.6 twips, which no pixel edge meets exactly.
  const double SW = double(GetParam().sw), SH = double(GetParam().sh), px = 15;
  EXPECT_NEAR(double(f->W1), 0.96 * SW, px);
  EXPECT_NEAR(double(f->H1), 0.3 * SH, px);
  EXPECT_NEAR(double(f->W2), 0.63 * SW, px);
  EXPECT_NEAR(double(f->H2), 0.45 * SH, px);
  // The text panel covers exactly the place of the phase plot. That is why the other tests expect
  // one of the two to be visible and the other hidden.
  EXPECT_EQ(f->Label5->geometry(), f->Picture2->geometry());
  // The bottom row, 0.144 SW apart and as wide as "&Start".
  const Schaltflaeche* reihe[] = {f->cmdSchwingung, f->cmdWeiter,     f->cmdEmpfehlung, f->cmdHilfe,
                                  f->cmdFeigenbaum, f->cmdVergleich, f->cmdEnde};
  // The seventh button starts at 0.02 + 0.144 * 6 = 0.884 SW. The stand-alone program test clicks
  // at this same fraction, so a changed spacing has to be carried over there.
  for (int i = 0; i < 7; ++i) {
    EXPECT_NEAR(reihe[i]->Left(), (0.02 + 0.144 * i) * SW, px) << i;
    EXPECT_NEAR(reihe[i]->Top(), 0.85 * SH, px);
    // Widths are compared in pixels and exactly. Rounding each button on its own could give
    // neighbours that differ by one pixel.
    EXPECT_EQ(reihe[i]->width(), f->cmdSchwingung->width());
  }
  EXPECT_NEAR(f->cmdSchwingung->Width(), 0.1 * SW, px);
  EXPECT_NEAR(f->txtPeriode->Top(), 0.505 * SH, px);
  EXPECT_NEAR(f->LabelPeriode->Top(), 0.51 * SH, px);

  // The apparatus: square, at most its place of 0.21 SW x 0.28 SH, filling it on 4:3.
  const QRect a = f->Picture3->geometry();
  EXPECT_EQ(a.width(), a.height());
  // On 15360 x 11520 both limits are 3225.6 twips. On 28800 x 16200 the height decides with 4536
  // against 6048, and on the upright 12000 x 19200 the width decides with 2520 against 5376.
  const double seite = std::min(0.21 * SW, 0.28 * SH);
  EXPECT_NEAR(f->Picture3->Width(), seite, px);
  // The place reaches from 0.13 SW to 0.34 SW, which is the 0.21 SW of the width limit. A smaller
  // square may lie anywhere within it.
  EXPECT_GE(f->Picture3->Left(), 0.13 * SW - px);
  EXPECT_LE(f->Picture3->Left() + f->Picture3->Width(), 0.34 * SW + px);
  EXPECT_TRUE(f->rect().contains(a));
  // Takes direct children only, because geometry() is relative to the parent widget. A deeper
  // child's rectangle could not be compared with the form's.
  for (QWidget* w : f->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    EXPECT_TRUE(f->rect().contains(w->geometry())) << w->metaObject()->className();
    // Hidden controls must lie inside the form too, but may overlap the apparatus, since nothing
    // of them is seen. The apparatus itself is skipped because it would intersect with itself.
    if (w == f->Picture3 || !w->isVisible()) continue;
    EXPECT_FALSE(a.intersects(w->geometry())) << "the apparatus covers a " << w->metaObject()->className();
  }
}

// The shapes are 4:3, 16:9, 5:4, a very large 4:3 and an upright 5:8, so both the width and the
// height get to limit the apparatus.
INSTANTIATE_TEST_SUITE_P(Screens, DrallradLayout,
                         ::testing::Values(Bildschirm{15360, 11520}, Bildschirm{28800, 16200},
                                           Bildschirm{19200, 15360}, Bildschirm{40000, 30000},
                                           Bildschirm{12000, 19200}),
                         NameBildschirm);

TEST_F(Drallrad, ApparatusIsSquareOnFourByThreeAndOnWideScreens) {
  // 4:3 keeps the full place, 16:9 caps the width to the height.
  EXPECT_NEAR(f->Picture3->Width(), 0.21 * 15360, 15);
  EXPECT_NEAR(f->Picture3->Height(), 0.28 * 11520, 15);
  Schliessen();
  Laden(28800, 16200);
  EXPECT_NEAR(f->Picture3->Width(), 0.28 * 16200, 15);
  EXPECT_NEAR(f->Picture3->Height(), 0.28 * 16200, 15);
}

// ---- large-screen test ---------------------------------------------------

namespace {
// The expected state at one screen width: whether it counts as large, and the point sizes of the
// table and of the help text.
struct Panelgroesse {
  std::int64_t sw;
  bool gross;
  double tabelle, hilfe;
};

std::string NamePanelgroesse(const ::testing::TestParamInfo<Panelgroesse>& i) { return "SW" + std::to_string(i.param.sw); }
}  // namespace

class DrallradPanel : public Drallrad, public ::testing::WithParamInterface<Panelgroesse> {
  // The height follows as 4:3 in integer arithmetic: 12000 gives 9000 and 28800 gives 21600, both
  // without remainder.
  void SetUp() override { Laden(GetParam().sw, GetParam().sw * 3 / 4); }
};

TEST_P(DrallradPanel, LargeOnlyAboveTwelveThousandTwips) {
  EXPECT_EQ(f->GrossBild, GetParam().gross);
  f->cmdEmpfehlung_Click();
  ASSERT_TRUE(f->Label5->isVisible());
  EXPECT_EQ(f->Label5->font().pointSizeF(), GetParam().tabelle);
  // QFontInfo describes the font really in use. QFont would merely repeat what was asked for, even
  // where the system had substituted a proportional font.
  EXPECT_TRUE(QFontInfo(f->Label5->font()).fixedPitch()) << "the table lines up in a fixed-pitch font";
  EXPECT_EQ(f->Label5->Caption(), Drallradtexte::Zeilen(Drallradtexte::Empfehlung));
  f->cmdHilfe_Click();  // closes the panel, the help text is set
  EXPECT_FALSE(f->Label5->isVisible());
  // An open panel is closed by the first click on either button, whichever text it shows. The
  // second click is needed to open it again and see the help in its own size.
  f->cmdHilfe_Click();
  ASSERT_TRUE(f->Label5->isVisible());
  EXPECT_EQ(f->Label5->font().pointSizeF(), GetParam().hilfe);
  EXPECT_EQ(f->Label5->Caption(), Drallradtexte::Zeilen(Drallradtexte::Hilfe));
}

INSTANTIATE_TEST_SUITE_P(Widths, DrallradPanel,
                         // At 800 x 600 the help's 10 pt would run out of the panel: 9 pt fits
                         // (its text right inside the border).
                         ::testing::Values(Panelgroesse{12000, false, 8, 9}, Panelgroesse{28800, true, 14, 12}),
                         NamePanelgroesse);

// Every panel text stays inside the panel; where the screen's size would run
// out of it (1024 x 768 just above the threshold, 800 x 600 at it), a smaller
// size, on a large screen never below the small screen's.
class DrallradPanelPasst : public Drallrad, public ::testing::WithParamInterface<Bildschirm> {
  void SetUp() override { Laden(GetParam().sw, GetParam().sh); }

 protected:
  // sizeHint() is the room the label wants for its text in its current font, so comparing it with
  // the real size shows text that would be cut off. The ASSERT leaves just this helper, and the
  // calling test goes on with its next text.
  void PruefePanel(const char* was, double klein, double gross) {
    ASSERT_TRUE(f->Label5->isVisible()) << was;
    const QSize noetig = f->Label5->sizeHint();
    EXPECT_LE(noetig.width(), f->Label5->width()) << was << " runs out on the right";
    EXPECT_LE(noetig.height(), f->Label5->height()) << was << " runs out at the bottom";
    EXPECT_GE(f->Label5->font().pointSizeF(), klein) << was;
    EXPECT_LE(f->Label5->font().pointSizeF(), gross) << was;
  }
};

TEST_P(DrallradPanelPasst, TextsStayInsideThePanel) {
  // The bounds follow GrossBild, so that flag is checked against the width first. On a large
  // screen the table may shrink from 14 to 8 pt, on a small one from 8 to 6 pt.
  const bool gross = f->GrossBild;
  EXPECT_EQ(gross, GetParam().sw > 12000);
  f->cmdEmpfehlung_Click();
  PruefePanel("the table", gross ? 8 : 6, gross ? 14 : 8);
  // Closes the table. Without this click the help button would close the panel instead of opening
  // it with the help text.
  f->cmdEmpfehlung_Click();
  f->cmdHilfe_Click();
  PruefePanel("the help", gross ? 10 : 6, gross ? 12 : 10);
  f->cmdHilfe_Click();
  f->cmdVergleich_Click();
  PruefePanel("the comparison's instructions", gross ? 10 : 6, gross ? 12 : 10);
}

INSTANTIATE_TEST_SUITE_P(Screens, DrallradPanelPasst,
                         ::testing::Values(Bildschirm{12000, 9000}, Bildschirm{15360, 11520},
                                           Bildschirm{19200, 15360}, Bildschirm{28800, 16200}),
                         NameBildschirm);

// The threshold is exclusive: 12000 twips still count as small in the panel cases, and 12001 are
// already large.
TEST_F(Drallrad, OneTwipAboveTwelveThousandIsLarge) {
  Schliessen();
  Laden(12001, 9000);
  EXPECT_TRUE(f->GrossBild);
  f->cmdEmpfehlung_Click();
  EXPECT_GT(f->Label5->font().pointSizeF(), 8) << "the table is larger than on a small screen";
}

TEST_F(Drallrad, PanelTextsHaveTheirLineCounts) {
  // Counts the separators between lines, not the lines themselves.
  EXPECT_EQ(Drallradtexte::Zeilen(Drallradtexte::Empfehlung).count(QStringLiteral("\r\n")), 15);
  EXPECT_EQ(Drallradtexte::Zeilen(Drallradtexte::Hilfe).count(QStringLiteral("\r\n")), 16);
  // The rule under the table's heading has a fixed length of two blanks and 51 dashes. It fits the
  // columns only in a fixed-pitch font, which the panel test demands.
  EXPECT_TRUE(QString::fromUtf8(Drallradtexte::Empfehlung[1]) == QStringLiteral("  ") + QString(51, '-'));
  EXPECT_TRUE(QString::fromUtf8(Drallradtexte::Hilfe[5]).contains(QStringLiteral("''Langsam''")));
}

TEST_F(Drallrad, PanelTogglesAndTheReturningPlotHasOnlyItsAxes) {
  f->cmdSchwingung_Click();
  f->cmdEmpfehlung_Click();
  EXPECT_TRUE(f->Label5->isVisible());
  EXPECT_FALSE(f->Picture2->isVisible());
  // Drops the curve and axes drawn by the run, so the counts below cover what closing the panel
  // draws.
  Leeren();
  f->cmdEmpfehlung_Click();
  EXPECT_FALSE(f->Label5->isVisible());
  EXPECT_TRUE(f->Picture2->isVisible());
  EXPECT_EQ(Ops(f->Picture2, Op::Linie, 0).size(), 2u) << "the cross";
  EXPECT_TRUE(Ops(f->Picture2, Op::Linie, 12).empty());
  // Reads a pixel near the top left corner, away from the two axes, so anything but the window
  // colour would be left over from before.
  EXPECT_EQ(f->Picture2->Point(10, 10), Fensterfarbe()) << "the curve is gone";
  // A click on the panel closes it too; every panel button sets NeuStart.
  f->cmdHilfe_Click();
  EXPECT_TRUE(f->NeuStart);
  f->Label5_Click();
  EXPECT_FALSE(f->Label5->isVisible());
  EXPECT_TRUE(f->Picture2->isVisible());
}

// ---- inputs --------------------------------------------------------------

namespace {
// One typed text, the value it must end as, and the number of beeps, one for each character the
// box rejects.
struct Eingabefall {
  const char* name;
  const char* getippt;
  double erwartet;
  long pieps;
};
// Names other than Phi0, Delta and A0 fall through to T0, which is how the "Periode" cases reach
// the period. A misspelt name would test the period without a warning. Box has the same order and
// fall-through, and the two must stay in step.
double Wert(const frmDrallrad& f, const std::string& name) {
  if (name == "Phi0") return f.Pendel.P.Phi0;
  if (name == "Delta") return f.Pendel.P.Delta;
  if (name == "A0") return f.Pendel.P.A0;
  return f.Pendel.P.T0;
}
Textfeld* Box(const frmDrallrad& f, const std::string& name) {
  if (name == "Phi0") return f.txtPhi0;
  if (name == "Delta") return f.txtDelta;
  if (name == "A0") return f.txtAmplitude;
  return f.txtPeriode;
}
}  // namespace

namespace {
// The index is needed because parameters occur several times, and gtest demands a unique name for
// each case: Phi0_0, Phi0_1, Phi0_2.
std::string NameEingabefall(const ::testing::TestParamInfo<Eingabefall>& i) {
  return std::string(i.param.name) + "_" + std::to_string(i.index);
}
}  // namespace

class DrallradEingabe : public Drallrad, public ::testing::WithParamInterface<Eingabefall> {};

TEST_P(DrallradEingabe, TypedTextIsFilteredReadAndClamped) {
  const Eingabefall& e = GetParam();
  Textfeld* box = Box(*f, e.name);
  box->setText(QString());
  // Emptying the box is itself a change and may set the flag. It is cleared afterwards, so that
  // finding it true at the end shows the effect of the typing.
  f->NeuStart = false;
  // The beep counter runs on across tests, so the difference is what counts.
  const long vorher = Piep::Anzahl();
  // Tippe enters one character at a time as a key press, so the box's filter sees it. setText
  // would put the whole text in without that filter.
  for (const char* c = e.getippt; *c; ++c) box->Tippe(QChar::fromLatin1(*c));
  EXPECT_EQ(Piep::Anzahl() - vorher, e.pieps);
  EXPECT_NEAR(Wert(*f, e.name), e.erwartet, 1e-6);
  EXPECT_TRUE(f->NeuStart);
}

// Rejected characters are left out and the rest is read. "0.7" loses its point with one beep,
// becomes "07" and is read as 7; "-3" for Delta loses the minus and gives 3. Phi0 accepts the
// minus and is clamped to -150 and 150, the period to 0.1 and 10, and A0 to at most 45.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrallradEingabe,
    ::testing::Values(Eingabefall{"Phi0", "200", 150, 0}, Eingabefall{"Phi0", "-200", -150, 0},
                      Eingabefall{"Phi0", "-12,5", -12.5, 0}, Eingabefall{"Periode", "0,05", 0.1f, 0},
                      Eingabefall{"Periode", "12", 10, 0}, Eingabefall{"A0", "50", 45, 0},
                      Eingabefall{"Delta", "-3", 3, 1}, Eingabefall{"Delta", "0.7", 7, 1},
                      // a lone comma leaves the value as it was (the box was emptied first)
                      Eingabefall{"Delta", ",", 0.2f, 0}),
    NameEingabefall);

// The box is not rewritten on clamping. Otherwise somebody typing a longer number would have the
// text changed under the cursor.
TEST_F(Drallrad, TheBoxKeepsTheTypedTextWhileTheClampedValueIsUsed) {
  f->txtPhi0->setText(QStringLiteral("200"));
  EXPECT_EQ(f->txtPhi0->Text().toStdString(), "200");
  EXPECT_EQ(f->Pendel.P.Phi0, 150);
}

// ---- main run ------------------------------------------------------------

TEST_F(Drallrad, StartRunsEightySecondsAndDrawsBothPlots) {
  // The click returns when the whole run is over, because the loop runs inside the handler and
  // lets events through. The results can therefore be read on the next line.
  f->cmdSchwingung_Click();
  EXPECT_EQ(f->Label2->Caption().toStdString(), "Zeitbereich Phi(t) ");
  EXPECT_FALSE(f->NeuStart);
  EXPECT_NEAR(f->Pendel.t, 80.04, 1e-9);
  EXPECT_EQ(f->Schritte, 4001);
  EXPECT_TRUE(f->Line1->isVisible());
  const auto zeit = Ops(f->Picture1, Op::Linie, 12);
  ASSERT_EQ(zeit.size(), 4001u);
  // 4000 steps fill the width of the plot, so step 4001 ends at 4001/4000 of W1, just outside.
  EXPECT_NEAR(zeit.back().x2, 4001.0 / 4000 * f->W1, 1) << "one step beyond the right edge";
  // Zero lies at half the height, and y grows downwards, so a positive angle is subtracted.
  EXPECT_NEAR(zeit.back().y2, f->H1 / 2.0 - f->SkalaZeitY * f->Pendel.Phi, 1e-6);
  EXPECT_EQ(Ops(f->Picture2, Op::Linie, 12).size(), 4001u);
  // Time axis: the middle line and 40 ticks, the long ones every 20 s.
  const auto achse = Ops(f->Picture1, Op::Linie, 0);
  ASSERT_EQ(achse.size(), 41u);
  int lang = 0;
  // Entry 0 is the middle line, so counting begins at 1. A tick longer than H1/15 counts as long,
  // and with one every 20 s on an axis of 80 s there are four.
  for (size_t i = 1; i < achse.size(); ++i) lang += std::fabs(achse[i].y1 - achse[i].y2) > f->H1 / 15.0;
  EXPECT_EQ(lang, 4);
  // Apparatus: two arcs, eleven ticks, the wheel drawn once at the start and at every step.
  const auto kreise = Ops(f->Picture3, Op::Kreis);
  // Full circles are recorded with equal start and end angles, so differing angles pick out the
  // arcs.
  EXPECT_EQ(std::count_if(kreise.begin(), kreise.end(), [](const Op& o) { return o.start != o.ende; }), 2);
  EXPECT_EQ(Ops(f->Picture3, Op::Linie).size(), 11u);
  EXPECT_EQ(Ops(f->Picture3, Op::Kreis, 12).size(), 4002u);
  // The pointer has length 3.4 in the apparatus' own units, and its angle is measured from
  // straight up. At Phi = 0 it ends at (0, -3.4), since y points down.
  EXPECT_NEAR(f->Line1->X2(), 3.4 * std::sin(f->Pendel.Phi), 1e-9);
  EXPECT_NEAR(f->Line1->Y2(), -3.4 * std::cos(f->Pendel.Phi), 1e-9);
}

TEST_F(Drallrad, WeiterContinuesTheStateOnAFreshTimePlot) {
  f->cmdSchwingung_Click();
  // Saved before the second run, because that run moves the state on.
  const double phi = f->Pendel.Phi;
  Leeren();
  f->cmdWeiter_Click();
  // Twice 80.04: the time runs on over both runs, although the plot starts at its left edge again.
  EXPECT_NEAR(f->Pendel.t, 160.08, 1e-9);
  ASSERT_FALSE(f->Picture1->Aufzeichnung().empty());
  EXPECT_EQ(f->Picture1->Aufzeichnung().front().art, Op::Loeschen);
  EXPECT_TRUE(Ops(f->Picture2, Op::Loeschen).empty()) << "the phase curve grows";
  // The new page starts at the left edge, one step after the old state.
  const Op erste = Ops(f->Picture1, Op::Linie, 12).front();
  EXPECT_EQ(erste.x1, 0);
  // The tolerance of 50 twips leaves room for the movement of a single step, since the first
  // segment need not begin exactly at the old angle.
  EXPECT_NEAR(erste.y1, f->H1 / 2.0 - f->SkalaZeitY * phi, 50);
}

TEST_F(Drallrad, WeiterAfterAnyChangeOnlyFocusesStart) {
  f->cmdSchwingung_Click();
  // The change of text is what counts, not a change of value: "0,20" reads as the same 0.2 and
  // still demands a new Start.
  f->txtDelta->setText(QStringLiteral("0,20"));  // the same number
  const double t = f->Pendel.t;
  f->cmdWeiter_Click();
  EXPECT_EQ(f->Pendel.t, t);
}

TEST_F(Drallrad, AChangeDuringARunIsNotForgotten) {
  // Waehrenddessen waits for the condition while the event loop is being served and then runs the
  // action once. It must exist before the click, because the click does not return until the run
  // has ended.
  Waehrenddessen waehrend([this] { return f->Schritte >= 100; }, [this] { f->txtDelta->setText(QStringLiteral("0,3")); });
  f->cmdSchwingung_Click();
  EXPECT_EQ(f->Schritte, 4001) << "the run went to its end";
  // Start clears the flag when it begins. If the end of the run cleared it again, the damping
  // typed in between would be lost and Weiter would go on with mixed settings.
  EXPECT_TRUE(f->NeuStart);
  const double t = f->Pendel.t;
  f->cmdWeiter_Click();
  EXPECT_EQ(f->Pendel.t, t) << "Weiter refuses until the next Start";
}

namespace {
struct Poincarefall {
  float A0, T0;
  size_t marken;
};
}  // namespace

namespace {
std::string NamePoincarefall(const ::testing::TestParamInfo<Poincarefall>& i) {
  // Amplitude and period are given in tenths, because a decimal point is not allowed in a gtest
  // name.
  return "A" + std::to_string(int(i.param.A0 * 10)) + "_T" + std::to_string(int(i.param.T0 * 10));
}
}  // namespace

class DrallradPoincare : public Drallrad, public ::testing::WithParamInterface<Poincarefall> {};

TEST_P(DrallradPoincare, OneMarkPerExciterPeriod) {
  // Marks where cos(Omega t) turns positive, t = 3/4 T + j T up to 80.04 s,
  // plus one at the first step (the drive is positive there and its old value 0).
  f->txtAmplitude->setText(Zahl::Text(GetParam().A0));
  f->txtPeriode->setText(Zahl::Text(GetParam().T0));
  f->cmdNurPoincare_Click();
  EXPECT_EQ(f->cmdNurPoincare->Caption().toStdString(), "&Phasenraum");
  f->cmdSchwingung_Click();
  const auto marken = Ops(f->Picture2, Op::Kreis, 12);
  EXPECT_EQ(marken.size(), GetParam().marken);
  for (const Op& m : marken) EXPECT_EQ(m.radius, 20);
  // In this mode the points replace the phase curve; they are not drawn on top of it.
  EXPECT_TRUE(Ops(f->Picture2, Op::Linie, 12).empty());
}

// For T = 4.2 the first mark is at 3.15 s, and (80.04 - 3.15) / 4.2 = 18.3 gives 19 marks, 20 with
// the one at the first step. T = 2 gives 40 + 1 and T = 3 gives 26 + 1. With amplitude 0 the drive
// never turns positive, so there is no mark, not even the first.
INSTANTIATE_TEST_SUITE_P(Periods, DrallradPoincare,
                         ::testing::Values(Poincarefall{5.2f, 4.2f, 20}, Poincarefall{5.2f, 2, 41},
                                           Poincarefall{5.2f, 3, 27}, Poincarefall{0, 4.2f, 0}),
                         NamePoincarefall);

TEST_F(Drallrad, BackFromPoincareThePhaseCurveStartsAtTheState) {
  f->cmdNurPoincare_Click();
  f->cmdSchwingung_Click();
  f->cmdNurPoincare_Click();
  EXPECT_EQ(f->cmdNurPoincare->Caption().toStdString(), "&Poincaré-P.");
  // Curves are continued from the current point. If switching back left it where it was, the next
  // segment would be a stray line across the plot to the present state.
  EXPECT_NEAR(f->Picture2->CurrentX(), f->W2 / 2.0 + f->SkalaPhaseX * f->Pendel.Phi, 1e-6);
  EXPECT_NEAR(f->Picture2->CurrentY(), f->H2 / 2.0 - f->SkalaPhaseY * f->Pendel.Phi1, 1e-6);
}

TEST_F(Drallrad, AClickOnTheTimePlotClearsItAndTheLineGoesOnFromTheCurrentPoint) {
  bool geklickt = false;
  double x = 0;
  Waehrenddessen waehrend([this] { return f->Schritte >= 2000; },
       [&] {
         // Emptied before the click, so that the first entry afterwards has to be the clearing
         // done by the click.
         f->Picture1->AufzeichnungLeeren();
         f->Picture1_Click();
         // The pen's position at the moment of the click. Clearing the picture must not send the
         // pen back to the left edge, so the next segment has to start at this x.
         x = f->SkalaZeitX * f->Schritte;
         geklickt = true;
       });
  f->cmdSchwingung_Click();
  ASSERT_TRUE(geklickt);
  ASSERT_EQ(f->Picture1->Aufzeichnung().front().art, Op::Loeschen);
  const auto linien = Ops(f->Picture1, Op::Linie, 12);
  ASSERT_FALSE(linien.empty());
  EXPECT_NEAR(linien.front().x1, x, 1e-3);
}

namespace {
// The caption expected after one and after two clicks. With dickDuenn it changes along with the
// pen width; without it the width changes but the caption stays "&Dick".
struct Breitenfall {
  bool dickDuenn;
  const char* nachEinem;
  const char* nachZwei;
};
}  // namespace

namespace {
std::string NameBreitenfall(const ::testing::TestParamInfo<Breitenfall>& i) {
  return i.param.dickDuenn ? "Zuradazerur" : "Drallrad";
}
}  // namespace

class DrallradBreite : public Drallrad, public ::testing::WithParamInterface<Breitenfall> {
  void SetUp() override {
    // The base SetUp loads the form as opened from the menu. For the other case that form is
    // closed again and replaced by the stand-alone one.
    Drallrad::SetUp();
    if (!GetParam().dickDuenn) LadenAlsDrallrad();
  }
};

TEST_P(DrallradBreite, PenWidthTogglesAndOnlyTheMenuBuildRenamesTheButton) {
  f->cmdBreite_Click();
  EXPECT_TRUE(f->Dick);
  EXPECT_EQ(f->Picture1->DrawWidth(), 2);
  EXPECT_EQ(f->Picture2->DrawWidth(), 2);
  EXPECT_EQ(f->cmdBreite->Caption().toStdString(), GetParam().nachEinem);
  f->cmdBreite_Click();
  EXPECT_FALSE(f->Dick);
  EXPECT_EQ(f->Picture1->DrawWidth(), 1);
  EXPECT_EQ(f->cmdBreite->Caption().toStdString(), GetParam().nachZwei);
  // Start draws thin again although thick pens were chosen.
  f->cmdBreite_Click();
  f->cmdSchwingung_Click();
  // The record keeps the pen width of each line, so this catches a single thick segment. ASSERT
  // stops at the first one instead of reporting thousands.
  for (const Op& o : Ops(f->Picture1, Op::Linie, 12)) ASSERT_EQ(o.stift, 1);
}

INSTANTIATE_TEST_SUITE_P(Programs, DrallradBreite,
                         ::testing::Values(Breitenfall{true, "&Dünn", "&Dick"}, Breitenfall{false, "&Dick", "&Dick"}),
                         NameBreitenfall);

TEST_F(Drallrad, ApparatusClickStopsTheWheelAndAStartTurnsItOn) {
  EXPECT_FALSE(f->Animation);
  f->Picture3_Click();
  EXPECT_TRUE(f->Animation);
  EXPECT_EQ(Ops(f->Picture2, Op::Linie, 0).size(), 2u) << "the phase cross is drawn again";
  f->Picture3_Click();
  EXPECT_FALSE(f->Animation);
  Waehrenddessen waehrend([this] { return f->Schritte >= 10; },
       [this] {
         f->Picture3_Click();
         // Emptied directly after the click, so any wheel drawn by a later step would show up in
         // the check after the run.
         f->Picture3->AufzeichnungLeeren();
       });
  f->cmdSchwingung_Click();
  EXPECT_FALSE(f->Animation);
  EXPECT_TRUE(f->Picture3->Aufzeichnung().empty()) << "the wheel stopped following";
  // The action above has already been used up, so this second run is left alone and shows that a
  // Start alone switches the animation back on.
  f->cmdSchwingung_Click();
  EXPECT_TRUE(f->Animation);
}

// ---- comparison ----------------------------------------------------------

TEST_F(Drallrad, ComparisonRecordsTwoRunsAndPlotsTheirDistance) {
  f->cmdVergleich_Click();
  // A comparison takes two clicks. The first records run 0 and shows instructions in the panel;
  // the second records run 1 and plots the distance between the two.
  EXPECT_EQ(f->Lauf, 0);
  ASSERT_TRUE(f->Label5->isVisible());
  EXPECT_EQ(f->Label5->Caption(), Drallradtexte::Zeilen(Drallradtexte::Ansage1));
  // Both fonts go through QFontInfo, so the comparison also holds on systems that replace Arial by
  // another family.
  EXPECT_EQ(QFontInfo(f->Label5->font()).family(), QFontInfo(Schrift(QStringLiteral("Arial"), 10)).family());
  ASSERT_EQ(Texte(f->Picture1).size(), 1u);
  EXPECT_EQ(Texte(f->Picture1)[0].toStdString(), " 1 )  Phi0 =  50     Delta =  0,2 ");
  // A copy, not a reference, because the record it comes from is emptied before the second run and
  // the position is needed afterwards.
  const Op text0 = Ops(f->Picture1, Op::Text)[0];
  EXPECT_EQ(Ops(f->Picture1, Op::Linie, 12).size(), 4001u);
  EXPECT_TRUE(f->NeuStart);

  f->txtPhi0->setText(QStringLiteral("50,01"));
  Leeren();
  f->cmdVergleich_Click();
  EXPECT_EQ(f->Lauf, 1);
  EXPECT_TRUE(f->Picture2->isVisible());
  EXPECT_FALSE(f->Label5->isVisible());
  EXPECT_EQ(f->Label3->Caption().toStdString(), "log(Abstand im Phasenraum)");
  EXPECT_TRUE(Ops(f->Picture1, Op::Loeschen).empty()) << "run 2 is drawn over run 1";
  ASSERT_EQ(Texte(f->Picture1).size(), 1u);
  EXPECT_EQ(Texte(f->Picture1)[0].toStdString(), " 2 )  Phi0 =  50,01     Delta =  0,2 ");
  // The second run's text stands 3000 twips to the right of the first, so both can be read on the
  // shared plot.
  EXPECT_NEAR(Ops(f->Picture1, Op::Text)[0].x1 - text0.x1, 3000, 1e-9);
  const auto abstand = Ops(f->Picture2, Op::Linie, 12);
  ASSERT_EQ(abstand.size(), 4001u);
  // Close starts: the first point is near ln of the squared start distance.
  const double d0 = std::pow(0.01 / 180 * 3.141592654, 2);
  // An angle difference of 0.01 degrees is 1.745e-4 rad, squared about 3.05e-8. With 1e-7 added,
  // the logarithm is about -15.85, which puts the first point some 3170 twips below H2/3. The
  // tolerance covers the first step.
  EXPECT_NEAR(abstand.front().y1, f->H2 / 3.0 - 200 * std::log(d0 + 1e-7), 50);
  EXPECT_NEAR(abstand.back().x2, 4001.0 / 4000 * f->W2, 1);
  EXPECT_TRUE(f->NeuStart) << "Weiter refuses after a comparison";
}

TEST_F(Drallrad, EqualRunsGiveTheFlatFloorOfTheLogarithm) {
  f->cmdVergleich_Click();
  f->cmdVergleich_Click();
  const auto abstand = Ops(f->Picture2, Op::Linie, 12);
  ASSERT_EQ(abstand.size(), 4001u);
  // The added 1e-7 keeps the logarithm finite when the distance is exactly zero. ln(1e-7) is about
  // -16.12, so the floor lies some 3224 twips below H2/3.
  for (const Op& o : abstand) ASSERT_NEAR(o.y2, f->H2 / 3.0 - 200 * std::log(1e-7), 1e-6);
}

TEST_F(Drallrad, DistanceIsShownAlsoWhenThePanelWasClosedBetweenTheRuns) {
  f->cmdVergleich_Click();
  f->Label5_Click();
  ASSERT_FALSE(f->Label5->isVisible());
  f->cmdVergleich_Click();  // opens the panel by its toggle first
  EXPECT_TRUE(f->Picture2->isVisible()) << "the distance curve must be seen";
  EXPECT_FALSE(f->Label5->isVisible());
  EXPECT_EQ(Ops(f->Picture2, Op::Linie, 12).size(), 4001u);
  // Probes a point on the vertical axis, a little below its upper end. The recorded lines alone
  // would not prove that the picture survived the switching of the panel.
  EXPECT_NE(f->Picture2->Point(f->W2 / 2.0, 0.1 * f->H2 + 100), Fensterfarbe()) << "the vertical axis is on screen";
}

TEST_F(Drallrad, AThirdComparisonRecordsRunOneAgain) {
  for (int i = 0; i < 2; ++i) f->cmdVergleich_Click();
  Leeren();
  f->cmdVergleich_Click();
  // Lauf went 0, 1 and back to 0, so a third click opens a new pair instead of comparing with the
  // old runs.
  EXPECT_EQ(f->Lauf, 0);
  EXPECT_TRUE(f->Label5->isVisible());
  EXPECT_EQ(f->Picture1->Aufzeichnung().front().art, Op::Loeschen);
}

// ---- damping sweep -------------------------------------------------------

namespace {
// Records the texts the damping box gets.
struct Daempfungen {
  explicit Daempfungen(Textfeld* box) {
    // The slot holds this object's address, so the object must not be copied or moved while
    // connected.
    verbindung = QObject::connect(box, &Textfeld::Change, [this, box] { texte.push_back(box->Text()); });
  }
  // The box outlives this object. Left connected, a later change of text would write into a vector
  // that no longer exists.
  ~Daempfungen() { QObject::disconnect(verbindung); }
  std::vector<QString> texte;
  QMetaObject::Connection verbindung;
};
}  // namespace

TEST_F(Drallrad, SweepRuns201DampingsAndDrawsItsAxes) {
  Daempfungen d(f->txtDelta);
  bool gesperrt = false;
  // By the third damping value the sweep is surely under way. The buttons are read at that moment,
  // because they are enabled again when the sweep ends.
  Waehrenddessen waehrend([&] { return d.texte.size() >= 3; },
       [&] { gesperrt = !f->cmdSchwingung->isEnabled() && !f->cmdWeiter->isEnabled(); });
  f->cmdFeigenbaum_Click();
  EXPECT_TRUE(gesperrt) << "Start and Weiter are disabled during the sweep";
  // From 1 down to 0 in steps of 0.005 makes 200 steps and so 201 values. The last text must be
  // exactly "0", so no rounding error may pile up on the way.
  ASSERT_EQ(d.texte.size(), 201u);
  EXPECT_EQ(d.texte.front().toStdString(), "1");
  EXPECT_EQ(d.texte[1].toStdString(), "0,995");
  EXPECT_EQ(d.texte.back().toStdString(), "0");
  EXPECT_EQ(f->Pendel.P.Delta, 0);
  EXPECT_TRUE(f->cmdSchwingung->isEnabled());
  EXPECT_TRUE(f->cmdWeiter->isEnabled());
  EXPECT_TRUE(f->FeigenbaumLaeuft) << "a finished sweep leaves the flag set";
  EXPECT_EQ(f->Label2->Caption().toStdString(), "Extrema als Funktion der Dämpfung (FEIGENBAUM-Diagramm)");
  EXPECT_EQ(f->Label5->Caption(), Drallradtexte::Zeilen(Drallradtexte::Ansage2));

  // Axes: eleven damping labels 1 at the left to 0 at the right, nine angle ticks, three texts.
  const auto texte = Texte(f->Picture1);
  const std::vector<std::string> erwartet = {" 0 ",   " 0,1 ", " 0,2 ", " 0,3 ", " 0,4 ", " 0,5 ", " 0,6 ",
                                             " 0,7 ", " 0,8 ", " 0,9 ", " 1 "};
  ASSERT_EQ(texte.size(), 14u);
  for (size_t j = 0; j < erwartet.size(); ++j) EXPECT_EQ(texte[j].toStdString(), erwartet[j]);
  EXPECT_EQ(texte[11].toStdString(), "Einschwingzeit = 300s      Registrierzeit = 300s");
  EXPECT_EQ(texte[12].toStdString(), "120°");
  EXPECT_EQ(texte[13].toStdString(), "-120°");
  const auto etiketten = Ops(f->Picture1, Op::Text);
  // The axis runs from 0.9 W1 for damping 0 to 0.1 W1 for damping 1. Each label starts 0.008 W1 to
  // the left of its mark, which puts it roughly in the middle.
  EXPECT_NEAR(etiketten[0].x1, 0.892 * f->W1, 1e-6);
  EXPECT_NEAR(etiketten[10].x1, 0.092 * f->W1, 1e-6);
  const auto achsen = Ops(f->Picture1, Op::Linie, 0);
  // Two axis lines, eleven damping marks and nine angle ticks, 22 lines in total.
  EXPECT_EQ(achsen.size(), 1u + 11 + 1 + 9);

  // Points: turning points above their damping, inside the stops.
  const auto punkte = Ops(f->Picture1, Op::Punkt, 12);
  // More points than damping values, so at least one value contributed more than a single turning
  // point.
  ASSERT_GT(punkte.size(), 201u);
  for (const Op& p : punkte) {
    ASSERT_GE(p.x1, 0.1 * f->W1 - 1e-6);
    ASSERT_LE(p.x1, 0.9 * f->W1 + 1e-6);
    ASSERT_LE(std::fabs(p.y1 - f->H1 / 2.0), f->H1 / 2.0 + 1e-6);
  }

  // The next click only stops.
  f->cmdFeigenbaum_Click();
  EXPECT_FALSE(f->FeigenbaumLaeuft);
  EXPECT_TRUE(f->Halt);
  EXPECT_TRUE(f->Picture2->isVisible());
  EXPECT_EQ(d.texte.size(), 201u);
}

TEST_F(Drallrad, AStopClickEndsTheSweepAndRestoresTheButtons) {
  Daempfungen d(f->txtDelta);
  // The click comes from inside the running sweep. It can merely set flags, and the loop ends when
  // it next tests them.
  Waehrenddessen waehrend([&] { return d.texte.size() >= 5; }, [&] { f->cmdFeigenbaum_Click(); });
  f->cmdFeigenbaum_Click();
  EXPECT_FALSE(f->FeigenbaumLaeuft);
  EXPECT_LT(d.texte.size(), 201u);
  EXPECT_TRUE(f->cmdSchwingung->isEnabled());
  EXPECT_TRUE(f->cmdWeiter->isEnabled());
  EXPECT_TRUE(f->Picture2->isVisible());
  EXPECT_FALSE(f->Label5->isVisible());
  EXPECT_TRUE(f->Halt);
  // The box holds the last damping; Start shows that oscillation.
  EXPECT_EQ(f->Pendel.P.Delta, Zahl::SingleAusText(d.texte.back()).value_or(-1));
  f->cmdWeiter_Click();
  EXPECT_TRUE(f->NeuStart) << "Weiter only focuses Start after a sweep";
  // Halt is still set from the stop, and Start has to clear it first; otherwise the run would end
  // at once instead of reaching 4001 steps.
  f->cmdSchwingung_Click();
  EXPECT_FALSE(f->Halt);
  EXPECT_EQ(f->Schritte, 4001);
}

TEST_F(Drallrad, ASweepStartedDuringARunHaltsThatRunFirst) {
  bool gestartet = false;
  Waehrenddessen waehrend([this] { return f->Schritte >= 500; },
       [&] {
         f->cmdFeigenbaum_Click();
         gestartet = true;
       });
  Daempfungen d(f->txtDelta);
  f->cmdSchwingung_Click();
  ASSERT_TRUE(gestartet);
  EXPECT_EQ(d.texte.size(), 201u) << "the sweep ran to its end";
  // After the sweep cleared the time plot, no segment of the main run was drawn on it.
  const auto& ops = f->Picture1->Aufzeichnung();
  // Searches from the back, so it finds the last clearing, the one belonging to the sweep. The
  // loop below covers the entries newer than it; the diagram itself consists of points, axes and
  // texts, so a segment in colour 12 can only come from the main run.
  auto letztesLoeschen = std::find_if(ops.rbegin(), ops.rend(), [](const Op& o) { return o.art == Op::Loeschen; });
  ASSERT_NE(letztesLoeschen, ops.rend());
  for (auto it = ops.rbegin(); it != letztesLoeschen; ++it)
    ASSERT_FALSE(it->art == Op::Linie && it->farbe == Palettenfarbe(12)) << "the main run drew over the diagram";
  EXPECT_LT(f->Schritte, 4001) << "the main run ended early";
  EXPECT_EQ(f->Label2->Caption().toStdString(), "Extrema als Funktion der Dämpfung (FEIGENBAUM-Diagramm)");
}

TEST_F(Drallrad, VergleichDoesNothingWhileTheSweepRuns) {
  Daempfungen d(f->txtDelta);
  bool label5 = false;
  Waehrenddessen waehrend([&] { return d.texte.size() >= 3; },
       [&] {
         label5 = f->Label5->isVisible();
         f->cmdVergleich_Click();
         // True only if the panel was visible both before and after the click; a comparison would
         // have toggled it.
         label5 = label5 && f->Label5->isVisible();
       });
  f->cmdFeigenbaum_Click();
  // Still the value from loading, since a recorded run would have moved it to 0.
  EXPECT_EQ(f->Lauf, 1) << "no comparison run was recorded";
  EXPECT_TRUE(label5) << "the panel stayed";
  EXPECT_EQ(d.texte.size(), 201u);
  EXPECT_TRUE(Texte(f->Picture1).size() == 14u) << "no comparison text on the diagram";
}

TEST_F(Drallrad, VergleichDuringARunHaltsTheRunFirst) {
  // The comparison resets the pendulum's state; the run must not go on from it.
  int verschoben = -1;
  Waehrenddessen waehrend([this] { return f->Schritte >= 300; },
       [&] {
         const int vorher = f->Schritte;
         f->cmdVergleich_Click();  // queued: the run leaves at its next test
         // Measures the steps taken inside the click itself. Zero means that the request was only
         // noted and no second loop ran on top of the first.
         verschoben = f->Schritte - vorher;
       });
  f->cmdSchwingung_Click();
  EXPECT_EQ(verschoben, 0) << "nothing ran nested in the run";
  EXPECT_LT(f->Schritte, 4001) << "the run was halted";
  EXPECT_EQ(f->Lauf, 0) << "the first comparison run was recorded";
}

TEST_F(Drallrad, StartDuringARunBeginsANewRunWithoutNesting) {
  int tiefe = 0, starts = 0;
  Waehrenddessen waehrend([this] { return f->Schritte >= 300; },
       [&] {
         ++starts;
         f->cmdSchwingung_Click();  // returns at once: the new run starts after the old one
         // Set to 1 when the step counter still stands at 300 or more after the click. A run
         // started inside the click would have reset the counter or carried it to its end.
         tiefe = f->Schritte >= 300 ? 1 : 0;
       });
  f->cmdSchwingung_Click();
  // The second run passes 300 steps as well, but the action fires just once; otherwise each run
  // would start the next without end.
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(tiefe, 1);
  EXPECT_EQ(f->Schritte, 4001);
  // Had the second run continued the halted one, the time would be later than 80.04 s.
  EXPECT_NEAR(f->Pendel.t, 80.04, 1e-9) << "the second run started from the initial values";
  EXPECT_FALSE(f->NeuStart);
}

// ---- the form goes while a loop runs ---------------------------------------

namespace {
// The values double as indices into the name table of NameSchliessfall, so a new entry must be
// added at the same position there.
enum class Schleife { Lauf, LangsamerLauf, PoincareOhneBild, Feigenbaum };
struct Schliessfall {
  Schleife schleife;
  bool fenster;  // close the window, else "&Zurück"
};
}  // namespace

namespace {
std::string NameSchliessfall(const ::testing::TestParamInfo<Schliessfall>& i) {
  const char* namen[] = {"Run", "SlowRun", "PoincareWithoutPicture", "Feigenbaum"};
  return std::string(namen[int(i.param.schleife)]) + (i.param.fenster ? "_Window" : "_BackButton");
}
}  // namespace

// Does not build on the Drallrad fixture, because here the test itself has to show the form
// modally, unload it and watch it being deleted.
class DrallradSchliessen : public Nahtfixture<::testing::TestWithParam<Schliessfall>> {
 protected:
  void SetUp() override { Einheiten::SetzeBildschirm(15360, 11520, 15); }
  void TearDown() override { Aufraeumen(); }
};

TEST_P(DrallradSchliessen, TheLoopEndsAndTheFormIsFreed) {
  frmDrallrad* f = FormInstanz<frmDrallrad>(true);
  // Becomes null when the form is deleted, so it can be asked safely where the plain pointer f
  // would dangle.
  QPointer<frmDrallrad> beobachter(f);
  const Schliessfall fall = GetParam();
  f->Laden();
  for (Zeichenflaeche* z : {f->Picture1, f->Picture2, f->Picture3}) z->Aufzeichnen(true);
  if (fall.schleife == Schleife::LangsamerLauf) f->chkLangsam->setValue(1);
  if (fall.schleife == Schleife::PoincareOhneBild) {
    f->cmdNurPoincare_Click();
    f->Picture3_Click();
  }
  QElapsedTimer uhr;
  // The timer fires once the modal loop below is running, so the run starts inside it as it does
  // for a user. Capturing uhr by reference works because ZeigeModal does not return before the
  // form has closed.
  QTimer::singleShot(0, f, [f, fall, &uhr] {
    uhr.start();
    (fall.schleife == Schleife::Feigenbaum ? f->cmdFeigenbaum : f->cmdSchwingung)->click();
  });
  // When to close: during the run, during the slow waits, in the third damping value.
  auto zeitpunkt = [f, fall, &uhr] {
    switch (fall.schleife) {
      case Schleife::Lauf: return f->Schritte >= 200;
      // The clock starts together with the run. isValid() guards the time before that, when
      // elapsed() has no defined result.
      case Schleife::LangsamerLauf: return uhr.isValid() && uhr.elapsed() >= 300;
      case Schleife::PoincareOhneBild: return f->Laeufe.Aktiv();
      // The damping is already 0.2 from loading and thus below 1, so the test for an active loop
      // is needed too. Within the sweep the condition holds from 0.995 on.
      case Schleife::Feigenbaum: return f->Laeufe.Aktiv() && f->Pendel.P.Delta < 1;
    }
    return false;
  };
  // Stays -1 if the action never came, which the check for schritte >= 0 turns into a failure.
  // Otherwise a run that ended normally could pass as a closed one.
  float schritte = -1;
  size_t ops[3] = {};
  Waehrenddessen waehrend(zeitpunkt, [&] {
    // The state is noted before closing, so any step or drawing after the close shows as a
    // difference.
    schritte = f->Schritte;
    ops[0] = f->Picture1->Aufzeichnung().size();
    ops[1] = f->Picture2->Aufzeichnung().size();
    ops[2] = f->Picture3->Aufzeichnung().size();
    if (fall.fenster)
      f->close();
    else
      f->cmdEnde->click();
  });
  f->ZeigeModal();
  // Checked before anything else is read through f. A form deleted while its handler was still on
  // the stack would crash on return.
  ASSERT_TRUE(beobachter) << "the form lives until its handlers returned";
  EXPECT_TRUE(f->Entladen());
  ASSERT_GE(schritte, 0) << "closed while the loop ran";
  EXPECT_EQ(f->Schritte, schritte) << "no step after the form went";
  EXPECT_EQ(f->Picture1->Aufzeichnung().size(), ops[0]) << "nothing drawn after the form went";
  EXPECT_EQ(f->Picture2->Aufzeichnung().size(), ops[1]);
  EXPECT_EQ(f->Picture3->Aufzeichnung().size(), ops[2]);
  EXPECT_FALSE(f->Laeufe.Aktiv());
  // The form is closed after about 300 ms, and with 10 ms per tick that allows 30 steps, plus two
  // to spare. At least one step shows that the slow loop was really moving.
  if (fall.schleife == Schleife::LangsamerLauf) {
    // Every animated step waited for a tick of 10 ms.
    EXPECT_GE(schritte, 1);
    EXPECT_LE(schritte, 32);
  }
  // The deletion is only posted by unloading. It happens here, which is why f could still be read
  // above and must not be used below.
  Aufraeumen();
  EXPECT_FALSE(beobachter);
}

INSTANTIATE_TEST_SUITE_P(Loops, DrallradSchliessen,
                         ::testing::Values(Schliessfall{Schleife::Lauf, false}, Schliessfall{Schleife::Lauf, true},
                                           Schliessfall{Schleife::LangsamerLauf, false},
                                           Schliessfall{Schleife::LangsamerLauf, true},
                                           Schliessfall{Schleife::PoincareOhneBild, true},
                                           Schliessfall{Schleife::Feigenbaum, false},
                                           Schliessfall{Schleife::Feigenbaum, true}),
                         NameSchliessfall);

// ---- the two programs ------------------------------------------------------

TEST(DrallradMenue, ReopeningFromTheMenuRestoresTheLoadValues) {
  Einheiten::SetzeBildschirm(15360, 11520, 15);
  frmMenue menue;
  menue.Show();
  // The click on the menu opens the form modally and does not return until it is closed. What
  // should happen in the form is therefore queued beforehand.
  QTimer::singleShot(0, &menue, [] {
    frmDrallrad* d = FormInstanz<frmDrallrad>(true);
    d->txtPhi0->setText(QStringLiteral("70"));
    d->txtDelta->setText(QStringLiteral("0,5"));
    d->cmdBreite->click();
    d->cmdSchwingung->click();
    d->cmdEnde->click();
  });
  menue.cmdDrallrad_Click();
  // Deletes the closed form, so that the next click on the menu has to build a new one. The values
  // changed above must not survive in it.
  Aufraeumen();
  // Collects the values while the second form is open. They are checked after it has gone, so
  // everything is copied and no pointer is kept.
  struct {
    QString phi0, delta, a0, t0, breite;
    double Phi0 = 0;
    bool leer = false;
  } neu;
  QTimer::singleShot(0, &menue, [&neu] {
    frmDrallrad* d = FormInstanz<frmDrallrad>(true);
    neu = {d->txtPhi0->Text(), d->txtDelta->Text(), d->txtAmplitude->Text(), d->txtPeriode->Text(),
           d->cmdBreite->Caption(), d->Pendel.P.Phi0, d->Picture1->Point(100, 100) == Fensterfarbe()};
    d->cmdEnde->click();
  });
  menue.cmdDrallrad_Click();
  Aufraeumen();
  EXPECT_EQ(neu.phi0.toStdString(), "50");
  EXPECT_EQ(neu.delta.toStdString(), "0,2");
  EXPECT_EQ(neu.a0.toStdString(), "5,2");
  EXPECT_EQ(neu.t0.toStdString(), "4,2");
  EXPECT_EQ(neu.breite.toStdString(), "&Dick");
  EXPECT_EQ(neu.Phi0, 50);
  EXPECT_TRUE(neu.leer);
  // The simulated screen size is shared by the whole process and would otherwise be carried into
  // the following tests.
  Einheiten::SetzeBildschirm(0, 0);
}

using DrallradProgramm = Programmfixture<::testing::TestWithParam<bool>>;

// Parameter: "&Start" first, so that "&Zurück" comes while the run lets events run.
TEST_P(DrallradProgramm, StartsWithTheTorsionPendulumFormAndEndsWithZurueck) {
  // The start form is the torsion pendulum form.
  ASSERT_NO_FATAL_FAILURE(
      Starte(QStringLiteral("Drallrad"), QStringLiteral("Simulation des Pohlschen Drehpendels mit Unwucht")));
  // Gives the program time to show that it stays open. Without the pause, one that quits right
  // after showing its window could still be seen as running.
  QThread::msleep(300);
  EXPECT_EQ(p.state(), QProcess::Running);
  // The bottom row at 0.85 SH, buttons 0.1 SW wide and 495 twips high:
  // "&Start" at 0.02 SW, "&Zurück" at 0.884 SW.
  auto klick = [this](double links) { return x.Klick(int((links + 0.05) * 1024), int(0.85 * 768 + 16)); };
  if (GetParam()) {
    // Aims at the middle of the button: (0.02 + 0.05) * 1024 gives pixel 71 across, and 0.85 * 768
    // + 16 gives 668 down. 495 twips are 33 pixels, so 16 is half the height.
    ASSERT_TRUE(klick(0.02));
    // Lets the run get going, so that the next click arrives while its loop is serving events.
    QThread::msleep(300);
  }
  // The seventh button of the bottom row, with its middle at pixel 956. The numbers hold for a
  // screen of 1024 x 768.
  ASSERT_TRUE(klick(0.884));
  ASSERT_TRUE(p.waitForFinished(20000)) << "the program did not end";
  // A crash is reported as such here; the exit code has no meaning after one.
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(BackButton, DrallradProgramm, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "DuringARun" : "AtRest"; });
