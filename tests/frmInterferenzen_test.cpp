// The interference form: bars and labels, the delay mapping, the three curves
// against the sum of two sines, restarts and the end of a drawing on hiding.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <vector>

#include "Waehrenddessen.h"
#include "Zahlen.h"
#include "frmInterferenzen.h"
#include "hilfen/Zweiwellenlader.h"

using Divuru::frmInterferenzen;

namespace {
// Drives the form through its bars and buttons and judges the result from the recorded operations
// of Picture1, not from pixels. Sortiert splits such a record by line colour and keeps its order,
// so entry i of the three curves belongs to the same abscissa and the sum can be compared with the
// single waves point by point. Expected values are mostly computed from the form's own amplitudes,
// wave numbers and picture size. Tests that step into a running drawing set up their
// Waehrenddessen before pressing "Berechnen", because that click returns only when the drawing has
// ended.
struct Interferenzen : Zweiwellenlader<frmInterferenzen> {
  // Draws with the shortest delay and returns the three curves' points.
  struct Kurven {
    std::vector<Zeichenoperation> gruen, blau, rot, achsen;
  };
  Kurven Zeichne() { return Sortiert(SchnellGezeichnet()); }
  // Takes the record as an argument, so that a test can also pass only the part after a restart.
  // Clears and lines in other colours are dropped.
  static Kurven Sortiert(const std::vector<Zeichenoperation>& ops) {
    Kurven k;
    for (const Zeichenoperation& op : ops) {
      if (op.art != Zeichenoperation::Linie) continue;
      if (op.farbe == QColor(0, 100, 0)) k.gruen.push_back(op);
      if (op.farbe == QColor(0, 0, 255)) k.blau.push_back(op);
      if (op.farbe == QColor(255, 0, 0)) k.rot.push_back(op);
      if (op.farbe == QColor(0, 0, 0)) k.achsen.push_back(op);
    }
    return k;
  }
  double H() const { return double(f->Bildhoehe); }
  // Upward displacement of a point.
  double Y(const Zeichenoperation& op) const { return H() / 2 - op.y2; }
};
}  // namespace

TEST_F(Interferenzen, LoadValuesStandForTheBarsExceptTheDelay) {
  EXPECT_EQ(f->Caption().toStdString(), "Form1");
  EXPECT_EQ(f->Amplitude1, Zahl::Ganzzahl(0.2 * double(f->Bildhoehe)));
  EXPECT_DOUBLE_EQ(f->Amplitude2, f->Amplitude1 * 1.2);
  // 75.3984 is 12 * 6.2832, twelve full periods with pi taken as 3.1416.
  EXPECT_FLOAT_EQ(f->Divuruzahl1 * f->Bildbreite, 75.3984f) << "twelve wavelengths across";
  EXPECT_FLOAT_EQ(f->Divuruzahl2, f->Divuruzahl1 / 1.1f);
  // The bar maps its value v to v + e^(v / 50), made whole: 200 + e^4 = 254.6 gives 255, and 0
  // gives 1. The load value bypasses this mapping, so variable and bar agree only once the bar has
  // been moved.
  EXPECT_EQ(f->Verzoegerung, 200) << "not 255, which the bar's designed 200 stands for";
  EXPECT_EQ(f->lblVerzoegerung->Caption().toStdString(), "zeitl. Verzögerung: 200");
  EXPECT_EQ(f->cmdBerechnen->Caption().toStdString(), " &Berechnen");
  EXPECT_EQ(f->cmdZurueck->Caption().toStdString(), "&Zurück ");
  // Moving a bar away and back gives the load values again.
  const double a2 = f->Amplitude2;
  const float k2 = f->Divuruzahl2;
  // Each bar leaves its position first, so that the return is a real change and the values come
  // from the bar's formula: 120 / 100 = 1.2 for the amplitude, 1 / 1.1 for the wave number.
  f->VScrollAmpl->setValue(50);
  f->VScrollAmpl->setValue(120);
  f->VScrollDivurulaenge->setValue(90);
  f->VScrollDivurulaenge->setValue(110);
  EXPECT_DOUBLE_EQ(f->Amplitude2, a2);
  EXPECT_FLOAT_EQ(f->Divuruzahl2, k2);
}

TEST_F(Interferenzen, BarsSetTheirVariableAndLabel) {
  // Pointers to members let the table name bar and label without a form; f supplies the objects
  // inside the loop.
  struct Fall {
    VBildlaufleiste* frmInterferenzen::*leiste;
    int wert;
    Bezeichnung* frmInterferenzen::*label;
    const char* deutsch;
    const char* englisch;
  } faelle[] = {
      {&frmInterferenzen::VScrollAmpl, 200, &frmInterferenzen::lblAmplitude, "rel. Amplitude: \n2",
       "rel. Amplitude: \n2"},
      {&frmInterferenzen::VScrollAmpl, 3, &frmInterferenzen::lblAmplitude, "rel. Amplitude: \n0,03",
       "rel. Amplitude: \n0.03"},
      {&frmInterferenzen::VScrollDivurulaenge, 80, &frmInterferenzen::lblDivurulaenge, "rel.\nDivurulänge: \n0,8",
       "rel.\nDivurulänge: \n0.8"},
      {&frmInterferenzen::VScrollPhase, 314, &frmInterferenzen::lblPhase, "rel.\nPhase: \n3,14", "rel.\nPhase: \n3.14"},
      {&frmInterferenzen::VScrollVerzoegerung, 0, &frmInterferenzen::lblVerzoegerung, "zeitl.\nVerzögerung:\n1",
       "zeitl.\nVerzögerung:\n1"},
      {&frmInterferenzen::VScrollVerzoegerung, 200, &frmInterferenzen::lblVerzoegerung, "zeitl.\nVerzögerung:\n255",
       "zeitl.\nVerzögerung:\n255"},
      {&frmInterferenzen::VScrollVerzoegerung, 500, &frmInterferenzen::lblVerzoegerung, "zeitl.\nVerzögerung:\n22526",
       "zeitl.\nVerzögerung:\n22526"},
  };
  // The table runs once per number format. The phase bar occurs only with 314, so the second pass
  // expects the same position to read 3.14 instead of 3,14.
  for (bool deutsch : {true, false}) {
    QLocale::setDefault(deutsch ? QLocale(QLocale::German, QLocale::Germany)
                                : QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Fall& c : faelle) {
      Setze(f->*c.leiste, c.wert);
      EXPECT_EQ((f->*c.label)->Caption().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toStdString(),
                deutsch ? c.deutsch : c.englisch);
    }
  }
  // Each variable now holds the last row of its bar, so the amplitude comes from 3 and not from
  // 200. The wave number is the inverse of the wavelength: 1 / 0.8 = 1.25.
  EXPECT_EQ(f->Verzoegerung, 22526) << "500 + e^10";
  EXPECT_DOUBLE_EQ(f->Amplitude2, f->Amplitude1 / 100.0 * 3);
  EXPECT_FLOAT_EQ(f->Divuruzahl2, 1.25f * f->Divuruzahl1) << "wavelength 0.8 of the first";
  EXPECT_FLOAT_EQ(f->Phasenverschiebung, 3.14f);
}

TEST_F(Interferenzen, CurvesRunOnWholeXFromZeroToTheWidthEachContinuingTheLast) {
  const Kurven k = Zeichne();
  // The step is a whole number, so the last point may fall short of the right edge by less than
  // one step. A width of 13824 gives d = 69, 13824 / 69 = 200 in whole numbers and n = 201 with
  // the point at x = 0.
  const std::int64_t d = Zahl::Ganzzahl(double(f->Bildbreite) / 200);
  const std::size_t n = std::size_t(f->Bildbreite / d) + 1;
  ASSERT_EQ(k.gruen.size(), n);
  ASSERT_EQ(k.blau.size(), n);
  ASSERT_EQ(k.rot.size(), n);
  for (const auto* kurve : {&k.gruen, &k.blau, &k.rot}) {
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ((*kurve)[i].x2, double(std::int64_t(i) * d));
      EXPECT_EQ((*kurve)[i].stift, 2);
      // The displacement from the axis must be whole, not y2 itself, which also contains H / 2.
      EXPECT_EQ(Y((*kurve)[i]), std::round(Y((*kurve)[i]))) << "whole twips";
    }
  }
  // The second and third curves rise at x = 0 from the end of the one before.
  EXPECT_EQ(k.blau.front().x1, 0);
  EXPECT_EQ(k.blau.front().y1, k.gruen.back().y2);
  EXPECT_EQ(k.rot.front().x1, 0);
  EXPECT_EQ(k.rot.front().y1, k.blau.back().y2);
  EXPECT_EQ(k.gruen.front().y1, H() / 2) << "the first starts where the axis ended";
  EXPECT_EQ(k.blau.front().y2, H() / 2) << "phase 0: the second wave starts on the axis";
  // The first axis is drawn 1 pixel wide, every later one 2.
  ASSERT_EQ(k.achsen.size(), 1u);
  EXPECT_EQ(k.achsen[0].stift, 1);
  EXPECT_EQ(k.achsen[0].x2, double(f->Bildbreite));
  // Only a second drawing on the same form can show this: its axis has the pen width of the curves
  // drawn before it.
  EXPECT_EQ(Zeichne().achsen.at(0).stift, 2);
}

// Superposition: sin a + sin(a + phi) = 2 sin(a + phi/2) cos(phi/2).
TEST_F(Interferenzen, EqualWavesDoubleAtPhaseZeroCancelNearPiAndDoubleAgainAtTheBarsEnd) {
  // Equal amplitudes and wavelengths are the precondition of the identity above; only the phase
  // changes between the cases.
  f->VScrollAmpl->setValue(100);
  f->VScrollDivurulaenge->setValue(100);
  const double A1 = f->Amplitude1;
  struct Fall {
    int phase;        // bar value, hundredths of a radian
    double faktor;    // sum / first wave, ideally
    // The 1 allows for drawing in whole twips, the rest for the phase missing its ideal value.
    // With A1 = 1152, phase 3.14 leaves 2 * 1152 * cos(1.57) = 1.8 twips, and 6.30 overshoots by
    // 0.0168, about 19 twips.
    double toleranz;  // twips
  } faelle[] = {
      {0, 2, 1},
      {314, 0, 2 * A1 * std::abs(std::cos(1.57)) + 1},  // 3.14 falls short of pi
      {630, 2, A1 * std::abs(6.30 - 2 * M_PI) + 1},     // 6.30 overshoots 2 pi
  };
  for (const Fall& c : faelle) {
    Setze(f->VScrollPhase, c.phase);
    const Kurven k = Zeichne();
    ASSERT_EQ(k.rot.size(), k.gruen.size());
    double groesste = 0;
    for (std::size_t i = 0; i < k.rot.size(); ++i) {
      EXPECT_NEAR(Y(k.rot[i]), c.faktor * Y(k.gruen[i]), c.toleranz)
          << "phase bar " << c.phase << ", x " << k.rot[i].x2;
      groesste = std::max(groesste, std::abs(Y(k.rot[i])));
    }
    // The comparison point by point would also pass for flat curves, so the largest sum must
    // really come near 2 * A1 in the doubling cases.
    if (c.faktor == 0) {
      EXPECT_LT(groesste, 0.01 * A1);
    } else {
      EXPECT_GT(groesste, 1.9 * A1);
    }
  }
}

// Beat: the envelope of A1 sin(k1 x) + A2 sin(k2 x) swings between A1 + A2 and
// |A1 - A2| with the period 2 pi / (k1 - k2).
TEST_F(Interferenzen, DefaultBeatHasItsEnvelopeMinimumAndMaximumWhereTheSumFormulaPutsThem) {
  const Kurven k = Zeichne();
  const double A1 = f->Amplitude1, A2 = f->Amplitude2, W = double(f->Bildbreite);
  const double dk = double(f->Divuruzahl1) - double(f->Divuruzahl2);
  // With k2 = k1 / 1.1 the difference is k1 / 11. As k1 times the width is 75.3984, the minimum
  // lies at 0.458 and the maximum at 0.917 of the width.
  const double xMin = M_PI / dk, xMax = 2 * M_PI / dk;
  // The envelope: the largest |sum| within half a carrier wavelength around x.
  const double halb = M_PI / double(f->Divuruzahl1) / 2;
  // halb is a quarter wavelength, so the window is half a wavelength wide. That is the distance
  // between two peaks of |sin|, so a window holds about one peak.
  auto huelle = [&](double x) {
    double m = 0;
    for (const Zeichenoperation& op : k.rot)
      if (std::abs(op.x2 - x) <= halb) m = std::max(m, std::abs(Y(op)));
    return m;
  };
  ASSERT_LT(xMax, W);
  double xKlein = 0, klein = 1e9, xGross = 0, gross = 0;
  // The centre keeps halb away from both edges, because a window cut off there could miss its peak
  // and feign a minimum.
  for (double x = halb; x <= W - halb; x += 5) {
    const double h = huelle(x);
    // The envelope is constant while the same point stays the largest in the window. The strict
    // comparison keeps the first x of such a plateau, hence the tolerance of half a wavelength
    // below.
    if (h < klein) klein = h, xKlein = x;
    if (h > gross) gross = h, xGross = x;
  }
  EXPECT_NEAR(xKlein, xMin, 2 * halb);
  EXPECT_NEAR(xGross, xMax, 2 * halb);
  EXPECT_NEAR(gross, A1 + A2, 0.03 * (A1 + A2));
  EXPECT_NEAR(klein, std::abs(A1 - A2), 0.1 * A1);
}

TEST_F(Interferenzen, SecondPressRestartsCleanlyWithOneWholeDrawing) {
  SchnellUndLeer();
  int gedrueckt = 0;
  // A curve has about 200 points, so more than 300 records means that the second curve is under
  // way. The counter rises only after that, and 0 would show that the press never happened.
  Waehrenddessen zweiter([&] { return f->Picture1->Aufzeichnung().size() > 300 && gedrueckt++ == 0; },
                         [&] { f->cmdBerechnen->click(); });
  f->cmdBerechnen->click();
  ASSERT_EQ(gedrueckt, 1) << "pressed during the drawing";
  const auto& ops = f->Picture1->Aufzeichnung();
  const auto letzte = std::find_if(ops.rbegin(), ops.rend(),
                                   [](const Zeichenoperation& op) { return op.art == Zeichenoperation::Loeschen; });
  ASSERT_NE(letzte, ops.rend());
  // base() of a reverse iterator points one past the element found, here the first record after
  // the last clear. It equals begin() + 1 only if that clear is the very first record, that is, if
  // there was no restart.
  ASSERT_NE(letzte.base(), ops.begin() + 1) << "the picture was cleared twice";
  const Kurven k = Sortiert(std::vector<Zeichenoperation>(letzte.base(), ops.end()));
  const std::size_t n = std::size_t(f->Bildbreite / Zahl::Ganzzahl(double(f->Bildbreite) / 200)) + 1;
  EXPECT_EQ(k.gruen.size(), n);
  EXPECT_EQ(k.blau.size(), n);
  EXPECT_EQ(k.rot.size(), n);
  EXPECT_EQ(k.achsen.size(), 1u);
  EXPECT_FALSE(f->Laeufe.Aktiv());
}

TEST_F(Interferenzen, HidingEndsTheDrawingAtOnceAndDrawsNothingMore) {
  f->VScrollVerzoegerung->setValue(500);  // about half a second per point
  f->Picture1->AufzeichnungLeeren();
  std::size_t beimVerbergen = 0;
  QElapsedTimer uhr;
  // Three records are the clear, the axis and the first curve segment, so the form is hidden while
  // the drawing waits for its next point.
  Waehrenddessen verbergen([&] { return f->Picture1->Aufzeichnung().size() >= 3; },
                           [&] {
                             beimVerbergen = f->Picture1->Aufzeichnung().size();
                             uhr.start();
                             f->cmdZurueck->click();
                           });
  f->cmdBerechnen->click();
  // One delay lasts about half a second, so a return within 100 ms shows that the wait itself was
  // cut short.
  EXPECT_LT(uhr.elapsed(), 100) << "the drawing ended at its next pump";
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->Picture1->Aufzeichnung().size(), beimVerbergen);
  EXPECT_FALSE(f->Laeufe.Aktiv());
  EXPECT_TRUE(f->Geladen()) << "hidden, not unloaded";
}

using InterferenzenLayout = Zweiwellenlayout<Interferenzen>;

TEST_P(InterferenzenLayout, ControlsAtTheirFractionsInsideTheWindowAndApart) {
  const double SW = Schirmbreite(), SH = Schirmhoehe();
  EXPECT_NEAR(f->Picture1->Left(), 0.05 * SW, tpp);
  EXPECT_NEAR(f->Picture1->Top(), 0.21 * SH, tpp);
  EXPECT_NEAR(double(f->Bildbreite), 0.9 * SW, tpp);
  EXPECT_NEAR(double(f->Bildhoehe), 0.5 * SH, tpp);
  EXPECT_NEAR(f->VScrollPhase->Left(), 0.21 * SW, tpp);
  EXPECT_NEAR(f->lblVerzoegerung->Left(), 0.69 * SW, tpp);
  // The button is placed by its right edge, which lines up with that of the picture: 0.05 + 0.9 =
  // 0.95.
  EXPECT_NEAR(f->cmdZurueck->Left() + f->cmdZurueck->Width(), 0.95 * SW, tpp);
  EXPECT_NEAR(f->Label1->Left() + f->Label1->Width() / 2, SW / 2, tpp);
  TeileImFensterUndGetrennt();
}

// Two sizes have the ratio 4:3 and one 16:9, so fractions of width and height cannot be mixed up
// unnoticed.
INSTANTIATE_TEST_SUITE_P(Schirme, InterferenzenLayout,
                         ::testing::Values(Schirm{15360, 11520}, Schirm{28800, 16200}, Schirm{12000, 9000}));
