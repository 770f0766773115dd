// The Lissajous form: bars and labels, the delay mapping, the figure against
// the curves that the orthogonal composition must trace, the pause and the
// end of a drawing on hiding.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cmath>
#include <vector>

#include "Farben.h"
#include "Lissajous.h"
#include "Schriftanpassung.h"
#include "Waehrenddessen.h"
#include "Zahlen.h"
#include "frmLissajous.h"
#include "hilfen/Zweiwellenlader.h"

using Divuru::frmLissajous;

namespace {
// Checks the drawn figure against the equations its points must satisfy, and the pause against the
// number of recorded operations. A drawing runs inside the click on "Berechnen", and a pausing
// click on the picture or label in turn runs inside that drawing and returns only when the pause
// has ended. The tests therefore set up their Waehrenddessen actions first and guard them with
// step variables, which also show in what order the nested clicks came back. Stopp.Pause is
// nonzero exactly while such a click should be waiting.
struct Lissajous : Zweiwellenlader<frmLissajous> {
  struct Punkte {
    std::vector<Zeichenoperation> erste, zweite, figur, achsen;
  };
  // Draws with the shortest delay; the figure's points relative to the axes' crossing.
  Punkte Zeichne() {
    Punkte p;
    for (const Zeichenoperation& op : SchnellGezeichnet()) {
      // Only the axes are lines here; both oscillations and the figure consist of single points,
      // told apart by colour.
      if (op.art == Zeichenoperation::Linie) p.achsen.push_back(op);
      if (op.art != Zeichenoperation::Punkt) continue;
      if (op.farbe == Palettenfarbe(9)) p.erste.push_back(op);
      if (op.farbe == RGBFarbe(0, 100, 0)) p.zweite.push_back(op);
      if (op.farbe == Palettenfarbe(12)) p.figur.push_back(op);
    }
    return p;
  }
  // The figure's origin is at three quarters of the width and one quarter of the height. Points
  // carry their position in x1 and y1, and the picture's y grows downward, so Y turns the sign.
  double X(const Zeichenoperation& op) const { return op.x1 - 3.0 * double(f->Bildbreite) / 4; }
  double Y(const Zeichenoperation& op) const { return double(f->Bildhoehe) / 4 - op.y1; }
};
}  // namespace

TEST_F(Lissajous, LoadValuesStandForTheBarsExceptTheDelay) {
  EXPECT_EQ(f->Amplitude1, Zahl::Ganzzahl(double(f->Bildhoehe) / 6));
  EXPECT_EQ(f->Amplitude2, float(f->Amplitude1));
  EXPECT_FLOAT_EQ(f->Divuruzahl2, f->Divuruzahl1 / 2);
  // The bar maps v to v + e^(v / 500), made whole: 2000 + e^4 = 2054.6 gives 2055. Loading
  // bypasses the mapping.
  EXPECT_EQ(f->Verzoegerung, 2000) << "not 2055, which the bar's designed 2000 stands for";
  EXPECT_EQ(f->Stopp.Pause, 0);
  EXPECT_TRUE(f->Picture1->Aufzeichnung().empty()) << "nothing is drawn at load";
  struct Fall {
    VBildlaufleiste* frmLissajous::*leiste;
    int wert;
    Bezeichnung* frmLissajous::*label;
    const char* text;
  } faelle[] = {
      {&frmLissajous::VScrollPhase, 1571, &frmLissajous::lblPhase, "rel.\nPhase: \n1,571"},
      {&frmLissajous::VScrollDivurulaenge, 600, &frmLissajous::lblDivurulaenge, "rel.\nDivurulänge: \n6"},
      {&frmLissajous::VScrollAmpl, 150, &frmLissajous::lblAmplitude, "rel. Amplitude: \n1,5"},
      {&frmLissajous::VScrollVerzoegerung, 0, &frmLissajous::lblVerzoegerung, "zeitl.\nVerzögerung:\n1"},
      {&frmLissajous::VScrollVerzoegerung, 2000, &frmLissajous::lblVerzoegerung, "zeitl.\nVerzögerung:\n2055"},
      {&frmLissajous::VScrollVerzoegerung, 5000, &frmLissajous::lblVerzoegerung, "zeitl.\nVerzögerung:\n27026"},
  };
  for (const Fall& c : faelle) {
    Setze(f->*c.leiste, c.wert);
    EXPECT_EQ((f->*c.label)->Caption().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toStdString(), c.text);
  }
  // The phase bar counts in thousandths of a radian, the amplitude and wavelength bars in
  // hundredths: 1571 gives 1.571, while 150 gives 1.5 and 600 gives 6.
  EXPECT_FLOAT_EQ(f->Phasenverschiebung, 1.571f);
  EXPECT_FLOAT_EQ(f->Divuruzahl2, f->Divuruzahl1 / 6);
  EXPECT_FLOAT_EQ(f->Amplitude2, 1.5f * f->Amplitude1);
  EXPECT_EQ(f->Verzoegerung, 27026) << "5000 + e^10";
}

// x = A sin(a / 2), y = A sin(a) lie on y^2 A^2 = 4 x^2 (A^2 - x^2).
TEST_F(Lissajous, DefaultOneToTwoFigureLiesOnItsImplicitCurve) {
  const Punkte p = Zeichne();
  ASSERT_EQ(p.figur.size(), 401u);
  ASSERT_EQ(p.erste.size(), 401u);
  ASSERT_EQ(p.zweite.size(), 401u);
  // Dividing by A^4 makes the residual independent of the picture size. At a = pi / 2, x^2 is A^2
  // / 2 and y is A, so both sides of the equation are A^4. A tolerance this small holds only if
  // the points are not rounded to whole twips.
  const double A = f->Amplitude1, A4 = A * A * A * A;
  for (const Zeichenoperation& op : p.figur) {
    const double x = X(op), y = Y(op);
    EXPECT_NEAR((y * y * A * A - 4 * x * x * (A * A - x * x)) / A4, 0, 1e-9) << "at " << x << ", " << y;
  }
  // The axes: along H/4 and at 3W/4, 1 pixel wide; the points 2 pixels.
  ASSERT_EQ(p.achsen.size(), 2u);
  EXPECT_EQ(p.achsen[0].stift, 1);
  EXPECT_EQ(p.achsen[1].x1, 3.0 * double(f->Bildbreite) / 4);
  EXPECT_EQ(p.figur[0].stift, 2);
  // The first oscillation runs right along the upper axis, the second up from 0.99 H.
  EXPECT_NEAR(p.erste.back().x1, p.zweite.front().y1 - p.zweite.back().y1, 1e-6);
  // The check before this one ties the two oscillations together: the distance the first covers to
  // the right equals the distance the second climbs.
  EXPECT_NEAR(p.zweite.front().y1, 0.99 * double(f->Bildhoehe), 1e-9);
}

TEST_F(Lissajous, EqualFrequenciesGiveACircleAtAQuarterTurnAndALineInPhase) {
  Setze(f->VScrollDivurulaenge, 100);
  Setze(f->VScrollAmpl, 100);
  // 1.571 exceeds pi / 2 by 0.0002, which bends the circle by about 0.0001 of its radius, well
  // within the tolerance of 0.001.
  Setze(f->VScrollPhase, 1571);
  const double A = f->Amplitude1;
  // Binding the loop to a member of the returned object keeps the whole temporary alive until the
  // loop ends.
  for (const Zeichenoperation& op : Zeichne().figur)
    EXPECT_NEAR(std::hypot(X(op), Y(op)), A, 0.001 * A) << "circle of radius A1";
  // Wavelength and amplitude stay at 100, so with no phase both coordinates are the same sine.
  Setze(f->VScrollPhase, 0);
  for (const Zeichenoperation& op : Zeichne().figur) EXPECT_NEAR(X(op), Y(op), 0.001 * A) << "line y = x";
}

TEST_F(Lissajous, VerticalAxisAndFigureStayInPlaceOnPicturesWiderThanA16BitThreeW) {
  // The fixture has already loaded a form for its usual screen, so that one is closed before
  // loading again on a larger one.
  Schliessen();
  Laden(40000, 22500);  // the picture is 24000 twips wide: 3 W > 32767
  // 3 * 10922 = 32766 still fits into 16 bits, 3 * 10923 = 32769 does not. The guard keeps the
  // test meaningful if the layout changes.
  ASSERT_GT(f->Bildbreite, 10922);
  const Punkte p = Zeichne();
  ASSERT_EQ(p.achsen.size(), 2u);
  EXPECT_EQ(p.achsen[1].x1, 0.75 * double(f->Bildbreite));
  for (const Zeichenoperation& op : p.figur) EXPECT_NEAR(X(op), 0, 1.0001 * f->Amplitude2);
}

TEST_F(Lissajous, ClickOnThePicturePausesTheDrawingAndOneOnTheLabelResumesIt) {
  SchnellUndLeer();
  auto punkte = [&] { return f->Picture1->Aufzeichnung().size(); };
  std::size_t beimAnhalten = 0, inDerPause = 0;
  int phase = 0;  // 1 paused, 2 resumed, 3 the pausing click returned
  QElapsedTimer uhr;
  // The click does not return during the pause, so phase, count and clock are set before it. phase
  // = 3 runs only after the other action has set 2 and clicked the label.
  Waehrenddessen anhalten([&] { return punkte() > 30 && phase == 0; },
                          [&] {
                            phase = 1;
                            beimAnhalten = punkte();
                            uhr.start();
                            QTest::mouseClick(f->Picture1, Qt::LeftButton, {}, QPoint(5, 5));
                            phase = 3;
                          });
  // The 200 ms give a drawing that failed to stop enough time to add points, which the comparison
  // of the two counts would reveal.
  Waehrenddessen fortsetzen([&] { return phase == 1 && uhr.elapsed() > 200; },
                            [&] {
                              EXPECT_NE(f->Stopp.Pause, 0);
                              inDerPause = punkte();
                              phase = 2;
                              QTest::mouseClick(f->Label3, Qt::LeftButton);
                            });
  f->cmdBerechnen->click();
  EXPECT_EQ(phase, 3) << "the pause ended";
  EXPECT_EQ(f->Stopp.Pause, 0);
  EXPECT_EQ(inDerPause, beimAnhalten) << "the drawing held during the pause";
  // One clear, two axes and three curves of 401 points make 1206 records, so the pause neither
  // lost nor repeated a point.
  EXPECT_EQ(punkte(), 2u + 1u + 3u * 401u) << "and went on to its end";
}

TEST_F(Lissajous, PauseEndsWhenTheFormIsHiddenAndTheDrawingWithIt) {
  SchnellUndLeer();
  bool verborgen = false;
  std::size_t beimVerbergen = 0;
  // The pause must not be requested twice, nor again after the hide, so both states are excluded
  // in the condition.
  Waehrenddessen anhalten([&] { return f->Picture1->Aufzeichnung().size() > 30 && !f->Stopp.Pause && !verborgen; },
                          [&] { f->Picture1->Click(); });
  Waehrenddessen verbergen([&] { return f->Stopp.Pause != 0 && !verborgen; },
                           [&] {
                             // The flag and the count are set before the click, so the condition
                             // is already false and the count is from before anything the click
                             // causes.
                             verborgen = true;
                             beimVerbergen = f->Picture1->Aufzeichnung().size();
                             f->cmdZurueck->click();
                           });
  QElapsedTimer uhr;
  uhr.start();
  f->cmdBerechnen->click();
  EXPECT_TRUE(verborgen);
  // The drawing is nested in this click, so a pause that outlived the hide would keep it from
  // returning at all.
  EXPECT_LT(uhr.elapsed(), 2000);
  EXPECT_EQ(f->Picture1->Aufzeichnung().size(), beimVerbergen) << "no point after the hide";
  EXPECT_EQ(f->Stopp.Pause, 0) << "the next click pauses again";
  EXPECT_FALSE(f->Laeufe.Aktiv());
}

TEST_F(Lissajous, BerechnenDuringAPauseStartsOneWholeNewDrawing) {
  SchnellUndLeer();
  int schritt = 0;
  Waehrenddessen anhalten([&] { return f->Picture1->Aufzeichnung().size() > 30 && schritt == 0; },
                          [&] {
                            // Three levels are nested here: the first drawing, the pausing click
                            // inside it and the new "Berechnen" inside that. Step 3 is reached
                            // only when the pausing click has come back.
                            schritt = 1;
                            f->Label3->Click();
                            schritt = 3;
                          });
  Waehrenddessen neu([&] { return schritt == 1 && f->Stopp.Pause != 0; },
                     [&] {
                       schritt = 2;
                       f->cmdBerechnen->click();
                     });
  f->cmdBerechnen->click();
  EXPECT_EQ(schritt, 3);
  const auto& ops = f->Picture1->Aufzeichnung();
  // Each clear sets the point count back to zero, so in the end it covers only what followed the
  // last clear. Had the first drawing gone on after the new one, its points would push the count
  // above 3 * 401.
  std::size_t loeschen = 0, nachLetztem = 0;
  for (const Zeichenoperation& op : ops) {
    if (op.art == Zeichenoperation::Loeschen) {
      ++loeschen;
      nachLetztem = 0;
    } else if (op.art == Zeichenoperation::Punkt) {
      ++nachLetztem;
    }
  }
  EXPECT_EQ(loeschen, 2u);
  EXPECT_EQ(nachLetztem, 3u * 401u) << "one whole drawing after the restart, no points of the old one";
}

// A click while nothing is drawn waits too; "Berechnen" then draws at once and ends that wait.
TEST_F(Lissajous, BerechnenDuringAnIdlePauseDrawsAndEndsThePause) {
  SchnellUndLeer();
  bool gezeichnet = false;
  // Here only the click on the picture is waiting, so the condition needs no record count. The
  // flag keeps the action from running again.
  Waehrenddessen berechnen([&] { return f->Stopp.Pause != 0 && !gezeichnet; },
                           [&] {
                             gezeichnet = true;
                             f->cmdBerechnen->click();
                             // Checked inside the action, before the waiting click has returned:
                             // the drawing itself must have reset the pause.
                             EXPECT_EQ(f->Stopp.Pause, 0);
                           });
  f->Picture1->Click();  // returns once the pause has ended
  EXPECT_TRUE(gezeichnet);
  EXPECT_EQ(f->Stopp.Pause, 0);
  std::size_t punkte = 0;
  for (const Zeichenoperation& op : f->Picture1->Aufzeichnung()) punkte += op.art == Zeichenoperation::Punkt;
  EXPECT_EQ(punkte, 3u * 401u);
}

using LissajousLayout = Zweiwellenlayout<Lissajous>;

TEST_P(LissajousLayout, ControlsAtTheirFractionsInsideTheWindowAndApart) {
  const double SW = Schirmbreite(), SH = Schirmhoehe();
  EXPECT_NEAR(f->Picture1->Left(), 0.05 * SW, tpp);
  EXPECT_NEAR(f->Picture1->Top(), 0.11 * SH, tpp);
  EXPECT_NEAR(double(f->Bildbreite), 0.6 * SW, tpp);
  EXPECT_NEAR(double(f->Bildhoehe), 0.74 * SH, tpp);
  EXPECT_NEAR(f->Label1->Left() + f->Label1->Width() / 2, 0.35 * SW, tpp);
  EXPECT_NEAR(f->Label2->Left(), 0.96 * (SW - f->Label2->Width()), tpp);
  EXPECT_NEAR(f->Label2->Width(), 0.3 * SW, tpp);
  EXPECT_NEAR(f->cmdZurueck->Left() + f->cmdZurueck->Width(), 0.92 * SW, tpp);
  EXPECT_NEAR(f->lblAmplitude->Left(), 0.856 * SW, tpp);
  TeileImFensterUndGetrennt();
  // The wavelength label, narrowed to end at the delay bar on a narrow
  // screen, still shows its whole designed and changed captions.
  for (int v : {-1, 80, 600}) {
    if (v >= 0) Setze(f->VScrollDivurulaenge, v);
    const Bezeichnung* l = f->lblDivurulaenge;
    EXPECT_TRUE(Schriftanpassung::Passt(l->text(), l->font(), l->contentsRect().size(), l->wordWrap()))
        << l->text().toStdString() << " in " << l->width() << " px";
  }
}

INSTANTIATE_TEST_SUITE_P(Schirme, LissajousLayout,
                         ::testing::Values(Schirm{12000, 9000}, Schirm{15360, 11520}, Schirm{14400, 8100},
                                           Schirm{28800, 16200}, Schirm{19200, 10800}));
