// The eigenvalue program: the menu's layout, both forms' runs as drawn, the
// energy boxes, the help texts and the energy kept across hiding.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <limits>

#include "Formlader.h"
#include "Schiessverfahren.h"
#include "Termleiter/Termleiter.h"
#include "Termleiter/frmH_Atom.h"
#include "Termleiter/frmOszillator.h"
#include "hilfen/Zeichnungen.h"

namespace {
using Op = Zeichenoperation;

// Shared base for both forms' fixtures: load the form, type an energy, press the button, read back
// what was drawn. Members are reached through this->f because Formlader<F> is a dependent base, in
// which plain f would not be looked up.
template <class F>
struct Eigenwertform : Formlader<F> {
  void Geladen() override { this->f->Picture1->Aufzeichnen(true); }
  // Neu has to come before the click, so that the result holds this run's operations and none of
  // an earlier run or help page. The tests rely on that when they look at the first and last
  // segment.
  Zeichnungen Berechnen() {
    Zeichnungen::Neu(this->f->Picture1);
    this->f->cmdBerechnen->click();
    return Zeichnungen::Von(this->f->Picture1);
  }
  // Picks the curve out of everything drawn by its colour and pen; the axis texts drop out. Each
  // remaining operation is one step of the integration, from (x1, y1) to (x2, y2).
  Zeichnungen Kurve(const Zeichnungen& z) const { return z.Linien().Farbe(12).Stift(2); }
  void Tippe(const char* text) { Tippe(QString::fromUtf8(text)); }
  // Replaces the whole text in one go, so the form sees only the finished entry. Entry key by key
  // is tested separately further down.
  void Tippe(const QString& text) { this->f->Text1->setText(text); }
};
using TermleiterH_Atom = Eigenwertform<Termleiter::frmH_Atom>;
using TermleiterOszillator = Eigenwertform<Termleiter::frmOszillator>;
using TermleiterMenue = Formlader<Termleiter::Termleiter>;

// isfinite is false for NaN as well as for both infinities, so one bad coordinate of either kind
// is enough to fail the operation.
bool Endlich(const Op& op) {
  return std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) && std::isfinite(op.y2);
}
}  // namespace

TEST_F(TermleiterMenue, ButtonsMirrorTheirMarginsAndFontsFollowTheScreen) {
  const struct {
    std::int64_t sw, sh;
    int punkte;
  } faelle[] = {{12000, 9000, 10}, {12015, 9000, 12}, {28800, 16200, 12}};
  // Sizes are in units of 15 to the pixel: 12000 is 800 pixels and 12015 is 801. The first two
  // rows therefore pin the font limit, with 10 points up to 800 pixels and 12 from the next pixel
  // on.
  for (const auto& c : faelle) {
    Schliessen();
    Laden(c.sw, c.sh);
    EXPECT_EQ(f->Caption().toStdString(), "Integration der radialen Schrödinger-Gleichung");
    EXPECT_EQ(f->Label1->Caption().toStdString(), "Termleiter");
    // At a width of 12000 the left button starts at 1200, the right one ends at 10800 and the
    // middle one is centred on 6000. The tolerance tpp allows for rounding to whole pixels.
    EXPECT_NEAR(f->Command1->Left(), 0.1 * c.sw, tpp);
    EXPECT_NEAR(f->Command3->Left() + f->Command3->Width(), 0.9 * c.sw, tpp);
    EXPECT_NEAR(f->Command2->Left() + f->Command2->Width() / 2, c.sw / 2.0, tpp);
    for (Schaltflaeche* b : {f->Command1, f->Command2, f->Command3}) {
      EXPECT_NEAR(b->Top(), 0.7 * c.sh, tpp);
      EXPECT_EQ(b->font().pointSizeF(), c.punkte) << c.sw;
      EXPECT_TRUE(f->rect().contains(b->geometry())) << c.sw;
    }
    EXPECT_FALSE(f->Command1->geometry().intersects(f->Command2->geometry())) << c.sw;
    EXPECT_FALSE(f->Command2->geometry().intersects(f->Command3->geometry())) << c.sw;
  }
}

TEST_F(TermleiterH_Atom, LoadValuesAndAnEmptyPicture) {
  EXPECT_EQ(f->Caption().toStdString(), "Radiale Divurufunktion des H-Atoms");
  EXPECT_EQ(f->EnergieEV, -14);
  EXPECT_EQ(f->h, 1e-14f);
  EXPECT_EQ(f->Text1->Text().toStdString(), "-14");
  // The caption set on loading has two spaces before "eV"; the one written after typing has a
  // single space, as the energy box test shows.
  EXPECT_EQ(f->Label1->Caption().toStdString(), "Energie = -14  eV");
  EXPECT_TRUE(f->Picture1->Aufzeichnung().empty());
  EXPECT_EQ(f->Picture1->ScaleWidth(), 1000);
  EXPECT_EQ(f->Picture1->ScaleHeight(), 600);
}

// -14 eV runs off upward, -12 eV downward; the curve starts at R = 1 (0, 50)
// and no step beyond |R| >= 2 is drawn.
TEST_F(TermleiterH_Atom, RunsLeaveThePictureOnTheSideOfTheirEnergy) {
  // The two energies lie on either side of the eigenvalue near -13.6 eV, which is why the curve
  // leaves on opposite sides.
  const struct {
    const char* text;
    bool oben;
  } faelle[] = {{"-14", true}, {"-12", false}};
  for (const auto& c : faelle) {
    Tippe(c.text);
    const Zeichnungen z = Berechnen();
    EXPECT_TRUE(z.BeginntMitLoeschen());
    EXPECT_EQ(z.Texte().Textzeilen(),
              QStringList({" 0,1 ", " 0,2 ", " 0,3 ", " 0,4 ", " 0,5 ", " 0,6 ", " 0,7 ", " 0,8 ", " 0,9 ", "nm"}))
        << "the r axis in nm";
    const Zeichnungen k = Kurve(z);
    ASSERT_FALSE(k.empty());
    EXPECT_EQ(k.front().x1, 0);
    EXPECT_EQ(k.front().y1, 50);
    // With the step h = 1e-14 m, 1 nm takes 1e-9 / 1e-14 = 100000 steps, so fewer segments mean
    // that the run broke off early.
    EXPECT_LT(k.size(), 100000u) << "the curve leaves the band before 1 nm";
    // R = 1 lies at y = 50 and the axis at 300, so one unit of R is 250 picture units and the
    // limit |R| < 2 becomes 500. The drawn end may thus lie outside the picture's height of 600.
    for (const Op& op : k) EXPECT_TRUE(std::fabs(300 - op.y2) < 500) << op.x2;
    // y grows downward, so a value below 300 means above the axis.
    EXPECT_EQ(k.back().y2 < 300, c.oben) << c.text;
    EXPECT_GT(std::fabs(300 - k.back().y2), 450) << "near the edge of the band: " << c.text;
  }
}

// Near the eigenvalue the curve stays in the band nearly to the end.
TEST_F(TermleiterH_Atom, AtTheEigenvalueTheCurveStaysFiniteFarOut) {
  Tippe("-13.608087");
  const Zeichnungen k = Kurve(Berechnen());
  // 500 is half of the picture's width of 1000, about 0.5 nm on the axis.
  EXPECT_GT(k.back().x2, 500);
}

// Energies far outside the help text's overflow the double range: the plot
// ends there and only finite points reach the painter.
TEST_F(TermleiterH_Atom, AnOverflowingRunDrawsOnlyFinitePoints) {
  for (const char* text : {"-100000", "1e30", "-3e38"}) {
    Tippe(text);
    // Checks every recorded operation, not only the curve, so the axis and its texts must stay
    // finite too.
    for (const Op& op : Berechnen()) EXPECT_TRUE(Endlich(op)) << text;
  }
}

TEST_F(TermleiterH_Atom, EnergyBoxReadsWithAPointAndHoldsHugeValuesAtTheSingleBound) {
  const float grenze = std::numeric_limits<float>::max();
  const struct {
    const char* text;
    float energie;
    const char* label;
  } faelle[] = {
      {"-13.608087", -13.608087f, "Energie = -13,60809 eV"},
      {"-13,6", -13, "Energie = -13 eV"},
      {"", 0, "Energie = 0 eV"},
      {"x", 0, "Energie = 0 eV"},
      {"-3", -3, "Energie = -3 eV"},
      {"1e39", grenze, "Energie = 3,402823E+38 eV"},  // beyond the Single range
      {"-1e400", -grenze, "Energie = -3,402823E+38 eV"},
  };
  // Reading stops at the first character that does not belong to a number with a decimal point:
  // "-13,6" gives -13, and "x" or an empty box gives 0. The label writes a decimal comma and at
  // most seven digits, so -13.608087 appears as -13,60809.
  for (const auto& c : faelle) {
    Tippe(c.text);
    EXPECT_EQ(f->EnergieEV, c.energie) << c.text;
    EXPECT_EQ(f->Label1->Caption().toStdString(), c.label) << c.text;
    EXPECT_EQ(f->Text1->Text().toStdString(), c.text) << "the box is never rewritten";
  }
  EXPECT_TRUE(f->Picture1->Aufzeichnung().empty()) << "typing starts no run";
}

TEST_F(TermleiterH_Atom, HelpPrintsItsParagraphsUntilTheNextRun) {
  f->cmdHilfe->click();
  const Zeichnungen texte = Zeichnungen::Von(f->Picture1).Texte();
  const QStringList zeilen = texte.Textzeilen();
  ASSERT_EQ(zeilen.size(), 8);
  EXPECT_EQ(zeilen[3].toStdString(), " Finden Sie ihn mit Hilfe einer Intervallschachtelung!    >>> -13.608087");
  EXPECT_EQ(zeilen[7].toStdString(), " In diesem Programm werden nur die s-Zustände untersucht.");
  // An empty line before each paragraph, two before the last.
  const double zeile = (texte[1].y1 - texte[0].y1) / 2;
  EXPECT_GT(zeile, 0);
  EXPECT_NEAR(texte[0].y1, zeile, 1e-6);
  EXPECT_NEAR(texte[7].y1 - texte[6].y1, 3 * zeile, 1e-6);
  EXPECT_EQ(QFontInfo(f->Picture1->Schriftart()).pointSizeF(), 12);
  EXPECT_TRUE(f->Picture1->Schriftart().bold());
}

// "&Zurück" hides the form; shown again it keeps the typed energy and its
// load handler does not run again.
template <class F>
void BleibtNachZurueck(Eigenwertform<F>& t, const char* text, const char* label) {
  t.Tippe(text);
  t.f->cmdEnde->click();
  EXPECT_FALSE(t.f->isVisible());
  EXPECT_TRUE(t.f->Geladen());
  // Getting the same pointer back shows that the button only hid the form and did not destroy it.
  F* wieder = FormInstanz<F>();
  EXPECT_EQ(wieder, t.f);
  wieder->Show();
  // A second run of the load handler would put the start energy back into the box, so the typed
  // text also proves that it did not run.
  EXPECT_EQ(wieder->Text1->Text().toStdString(), text);
  EXPECT_EQ(wieder->Label1->Caption().toStdString(), label);
}
TEST_F(TermleiterH_Atom, BackButtonHidesAndTheEnergySurvives) {
  BleibtNachZurueck(*this, "-3.4", "Energie = -3,4 eV");
  EXPECT_EQ(f->EnergieEV, -3.4f);
}
TEST_F(TermleiterOszillator, BackButtonHidesAndTheEnergySurvives) {
  // Moves the scroll bar off its load value first, so that its survival can be told from a reset:
  // 50 gives Zoom (100 - 50) / 10 = 5, while a fresh form would show 90 and 1.
  f->VScroll1->setValue(50);
  BleibtNachZurueck(*this, "1.5", "Energie = 1,5 eV");
  EXPECT_EQ(f->EnergieDoppelt, 3.0f);
  EXPECT_EQ(f->Zoom, 5.0f);
  EXPECT_EQ(f->VScroll1->Value(), 50);
}

TEST_F(TermleiterOszillator, LoadValuesAndTexts) {
  EXPECT_EQ(f->Caption().toStdString(), "Der 1-dimensionale Harmonische Oszillator");
  EXPECT_EQ(f->Label2->Caption().toStdString(), "Der 1-dimensionale Harmonische Oszillator");
  // The field holds twice the energy in the box: 0.4 eV is kept as 0.8.
  EXPECT_EQ(f->EnergieDoppelt, 0.8f);
  EXPECT_EQ(f->Zoom, 1.0f);
  EXPECT_EQ(f->VScroll1->Value(), 90);
  EXPECT_EQ(f->Text1->Text().toStdString(), "0.4");
  EXPECT_EQ(f->Label1->Caption().toStdString(), "Energie = 0.4  eV");
  EXPECT_TRUE(f->Picture1->Aufzeichnung().empty());
  EXPECT_NEAR(f->Label4->Top(), 550, 1);
  EXPECT_LE(f->Label4->Top() + f->Label4->Height(), 600) << "the formula inside the picture";
}

// 0.4 eV ends far above the axis, 0.6 eV far below; the first step goes
// from (0, 300) to (1, 300 - 0.1 Zoom).
TEST_F(TermleiterOszillator, RunsAndTheFirstStep) {
  const struct {
    const char* text;
    bool oben;
  } faelle[] = {{"0.4", true}, {"0.6", false}};
  for (const auto& c : faelle) {
    Tippe(c.text);
    const Zeichnungen z = Berechnen();
    EXPECT_EQ(z.Texte().Textzeilen(), QStringList({"-0,5 ", "-0,4 ", "-0,3 ", "-0,2 ", "-0,1 ", " 0,1 ", " 0,2 ",
                                                   " 0,3 ", " 0,4 ", " 0,5 ", "nm"}));
    const Zeichnungen k = Kurve(z);
    ASSERT_FALSE(k.empty());
    EXPECT_EQ(k.front().x1, 0);
    EXPECT_EQ(k.front().y1, 300);
    EXPECT_EQ(k.front().x2, 1);
    // Zoom is still 1 from loading, so the first step rises by 0.1 to 299.9.
    EXPECT_NEAR(k.front().y2, 299.9, 1e-9);
    EXPECT_EQ(k.back().y2 < 300, c.oben) << c.text;
    EXPECT_GT(std::fabs(300 - k.back().y2), 100) << c.text;
  }
}

// The scroll bar rescales and reruns: 100 puts the drawn curve on the axis,
// 0 gives ten times the scale; steps with |psi| >= 505 stay undrawn.
TEST_F(TermleiterOszillator, ScrollBarRescalesAndReruns) {
  Tippe("1.504");
  const struct {
    int wert;
    float zoom;
  } faelle[] = {{100, 0}, {0, 10}, {90, 1}, {95, 0.5f}};
  // Keeps the curve at Zoom 1 for the comparison at 95, so the row for 90 must come before the one
  // for 95. Each value also differs from the one before it, starting from 90 at load, so every
  // pass really moves the bar.
  Zeichnungen bei1;
  for (const auto& c : faelle) {
    Zeichnungen::Neu(f->Picture1);
    f->VScroll1->setValue(c.wert);
    EXPECT_EQ(f->Zoom, c.zoom);
    const Zeichnungen k = Kurve(Zeichnungen::Von(f->Picture1));
    ASSERT_FALSE(k.empty()) << c.wert;
    // A value of psi is drawn 5 * Zoom units from the axis per unit, so the limit 505 allows 2525
    // units at Zoom 1 and 25250 at Zoom 10.
    for (const Op& op : k) EXPECT_LE(std::fabs(300 - op.y2), 505 * 5 * c.zoom + 1e-9) << c.wert;
    if (c.wert == 100) {
      for (const Op& op : k) EXPECT_EQ(op.y2, 300);
    }
    if (c.wert == 90) bei1 = k;
    if (c.wert == 95) {
      // The cut goes by psi and not by picture height, so half the zoom must draw the same number
      // of steps, each at half the distance from the axis.
      ASSERT_EQ(k.size(), bei1.size());
      for (std::size_t i = 0; i < k.size(); ++i) EXPECT_NEAR(300 - k[i].y2, (300 - bei1[i].y2) / 2, 1e-9);
    }
  }
}

TEST_F(TermleiterOszillator, EnergyBoxDoublesAndHoldsWhatLeavesTheSingleRangeAtItsBound) {
  const float grenze = std::numeric_limits<float>::max();
  const struct {
    const char* text;
    float doppelt;
    const char* label;
  } faelle[] = {
      {"0.50021", 1.00042f, "Energie = 0,50021 eV"},
      {"0.4", 0.8f, "Energie = 0,4 eV"},
      {"2,5", 4, "Energie = 2 eV"},
      {"abc", 0, "Energie = 0 eV"},
      {"1.5e38", 3e38f, "Energie = 1,5E+38 eV"},
      {"1.0000000000001", 2, "Energie = 1,0000000000001 eV"},  // the Double's 15 digits
      {"2e38", grenze, "Energie = 1,70141173319264E+38 eV"},   // doubled beyond the Single range
      {"-1e309", -grenze, "Energie = -1,70141173319264E+38 eV"},
  };
  // The bound applies to the doubled value: 2e38 becomes 4e38, beyond a Single's 3.4028e38, and is
  // held there, and the label shows half of that, 1.70141173319264E+38. 1.5e38 doubles to 3e38,
  // still fits and is shown as typed.
  for (const auto& c : faelle) {
    Tippe(c.text);
    EXPECT_EQ(f->EnergieDoppelt, c.doppelt) << c.text;
    EXPECT_EQ(f->Label1->Caption().toStdString(), c.label) << c.text;
  }
  Tippe("2e38");
  for (const Op& op : Berechnen()) EXPECT_TRUE(Endlich(op));
}

// Typed key by key, the label follows the box's whole text, not a part of it
// taken on the way ("1e3" on the way to "1e39"), and a run takes the number
// the label shows: typing that number draws the same curve.
namespace {
// One entry and the number expected for it in the label, there with a decimal comma.
struct Eingabefall {
  const char* text;
  const char* zahl;  // in the label
};
template <class F>
void LaufNimmtWasDasLabelZeigt(Eigenwertform<F>& t, std::initializer_list<Eingabefall> faelle) {
  for (const Eingabefall& c : faelle) {
    // The keys are added to what the box holds, so it has to be emptied first.
    t.Tippe("");
    for (const char* z = c.text; *z; ++z) t.f->Text1->Tippe(QChar(*z));
    ASSERT_EQ(t.f->Text1->Text().toStdString(), c.text);
    EXPECT_EQ(t.f->Label1->Caption().toStdString(), std::string("Energie = ") + c.zahl + " eV") << c.text;
    const Zeichnungen getippt = t.Kurve(t.Berechnen());
    QString gezeigteZahl = t.f->Label1->Caption();
    gezeigteZahl.remove(QStringLiteral("Energie = ")).remove(QStringLiteral(" eV"));
    // The label's comma must become a point again, since the box would stop reading at a comma.
    // For "2e38" the second run is thus started with "1.70141173319264E+38".
    t.Tippe(gezeigteZahl.replace(',', '.'));
    const Zeichnungen gezeigt = t.Kurve(t.Berechnen());
    // Must hold before the loop, which indexes both curves with the same i. A failed ASSERT leaves
    // only this helper, not the calling test.
    ASSERT_EQ(getippt.size(), gezeigt.size()) << c.text;
    for (std::size_t i = 0; i < getippt.size(); ++i) {
      EXPECT_EQ(getippt[i].x2, gezeigt[i].x2) << c.text;
      EXPECT_EQ(getippt[i].y2, gezeigt[i].y2) << c.text;
    }
  }
}
}  // namespace
TEST_F(TermleiterH_Atom, TypedKeyByKeyARunTakesTheEnergyTheLabelShows) {
  LaufNimmtWasDasLabelZeigt(*this, {{"1e39", "3,402823E+38"}, {"-1e400", "-3,402823E+38"}, {"-2.5e1", "-25"}});
}
TEST_F(TermleiterOszillator, TypedKeyByKeyARunTakesTheEnergyTheLabelShows) {
  LaufNimmtWasDasLabelZeigt(
      *this, {{"2e38", "1,70141173319264E+38"}, {"1e309", "1,70141173319264E+38"}, {"0.5002164841", "0,5002164841"}});
}

TEST_F(TermleiterOszillator, HelpHidesTheFormulaAndARunShowsItAgain) {
  ASSERT_TRUE(f->Label4->Visible());
  f->cmdHilfe->click();
  EXPECT_FALSE(f->Label4->Visible());
  const QStringList zeilen = Zeichnungen::Von(f->Picture1).Texte().Textzeilen();
  ASSERT_EQ(zeilen.size(), 9);
  EXPECT_EQ(zeilen.back().toStdString(), " Rechter Schieber: Skalierung");
  f->cmdBerechnen->click();
  EXPECT_TRUE(f->Label4->Visible());
  f->cmdHilfe->click();
  // Moving the scroll bar starts a run as well, so it must bring the formula back just like the
  // button.
  f->VScroll1->setValue(80);
  EXPECT_TRUE(f->Label4->Visible());
}

// Every control of both forms on screen and clear of the others, 4:3 and 16:9.
template <class F>
void LiegtFrei(Eigenwertform<F>& t) {
  for (auto s : {std::pair<std::int64_t, std::int64_t>{12000, 9000}, {15360, 11520}, {28800, 16200}}) {
    t.Schliessen();
    t.Laden(s.first, s.second);
    // Only direct children are compared: their geometries share the form's coordinates, while a
    // control inside the picture would count as overlapping its own parent.
    const auto kinder = t.f->template findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* a : kinder) {
      EXPECT_TRUE(t.f->rect().contains(a->geometry())) << s.first << " " << a->metaObject()->className();
      for (QWidget* b : kinder) {
        // Hidden controls may share a place with others, but the check above still requires them
        // to lie within the form.
        if (a == b || !a->isVisible() || !b->isVisible()) continue;
        EXPECT_FALSE(a->geometry().intersects(b->geometry()))
            << s.first << " " << a->metaObject()->className() << " " << b->metaObject()->className();
      }
    }
  }
}
TEST_F(TermleiterH_Atom, ControlsOnScreenAndClearOfEachOther) { LiegtFrei(*this); }
TEST_F(TermleiterOszillator, ControlsOnScreenAndClearOfEachOther) { LiegtFrei(*this); }

// The longest energies the label shows (a Single's 7 digits in the hydrogen
// form, a Double's 15 in the oscillator's, with sign and exponent) stay whole
// in the label's font, from the smallest screens up, clear of the help button.
namespace {
template <class F>
void EnergieBleibtGanz(Eigenwertform<F>& t, std::initializer_list<Eingabefall> faelle) {
  const struct {
    const char* name;
    std::int64_t sw, sh;
  } schirme[] = {{"800x600", 12000, 9000},
                 {"960x540 (1920x1080 at 200 %)", 14400, 8100},
                 {"1024x768", 15360, 11520},
                 {"1920x1080", 28800, 16200}};
  for (const auto& s : schirme) {
    t.Schliessen();
    t.Laden(s.sw, s.sh);
    const Bezeichnung& l = *t.f->Label1;
    for (const Eingabefall& c : faelle) {
      t.Tippe(c.text);
      ASSERT_EQ(l.Caption().toStdString(), std::string("Energie = ") + c.zahl + " eV");
      // Laid out as the label wraps it at word ends.
      const QRect platz = l.contentsRect();
      // The height of 1e6 leaves the text free to wrap into as many lines as it needs. Too many
      // lines then show up as excess height, and a single number too long for a line as excess
      // width.
      const QRectF noetig = QFontMetricsF(l.font()).boundingRect(
          QRectF(0, 0, platz.width(), 1e6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, l.text());
      EXPECT_LE(noetig.width(), platz.width()) << s.name << " " << c.text;
      EXPECT_LE(noetig.height(), platz.height()) << s.name << " " << c.text;
      EXPECT_LT(l.geometry().right(), t.f->cmdHilfe->geometry().left()) << s.name;
      EXPECT_TRUE(t.f->rect().contains(l.geometry())) << s.name;
      EXPECT_GE(l.font().pointSizeF(), 9) << "still read at a glance: " << s.name << " " << c.text;
    }
    // Typed after the long entries on purpose: a font reduced for them must return to 9.75 points
    // once the text is short again.
    t.Tippe("-1");
    EXPECT_EQ(l.font().pointSizeF(), 9.75) << "a short energy keeps the designed font: " << s.name;
  }
}
}  // namespace
TEST_F(TermleiterH_Atom, LongestEnergiesStayWholeOnEveryScreen) {
  EnergieBleibtGanz(*this, {{"-0.000001234567", "-1,234567E-06"}, {"-1.234567e-38", "-1,234567E-38"}});
}
TEST_F(TermleiterOszillator, LongestEnergiesStayWholeOnEveryScreen) {
  // The last entry is far too small for a Single, yet the label must show all its digits, so its
  // text cannot be taken from the Single field EnergieDoppelt.
  EnergieBleibtGanz(*this, {{"0.5002164841", "0,5002164841"},
                            {"-0.123456789012345", "-0,123456789012345"},
                            {"-1.23456789012345e-300", "-1,23456789012345E-300"}});
}
