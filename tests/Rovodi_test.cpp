// The diffraction form: start values and the bars' rules, the plotted
// columns, the envelope over the pattern, and bars, presses, clears and the
// window's close while a plot runs.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <functional>
#include <vector>

#include "Beugung.h"
#include "Ereignisse.h"
#include "Farben.h"
#include "Formlader.h"
#include "Rovodi/Rovodi.h"
#include "hilfen/Programmtreiber.h"

namespace {
using Op = Zeichenoperation;

struct Rovodi_Form : Formlader<Rovodi::Rovodi> {
  void Geladen() override { f->Picture1->Aufzeichnen(true); }
  // Runs 'tat' inside the plot's pump after column number n (counted from 1).
  void NachSpalten(int n, std::function<void()> tat) {
    Ereignisse::SetzePumpe([n, tat, zaehler = 0]() mutable {
      if (++zaehler == n) tat();
      DoEvents();
    });
  }
  // The lines drawn since the last call.
  Zeichnungen Kurve() { return Zeichnungen::Neu(f->Picture1).Linien(); }
  // The height drawn at each column (index = column; the centre has none).
  static std::vector<double> Hoehen(const Zeichnungen& z) {
    std::vector<double> y(1001, -1);
    for (const Op& op : z) y[std::size_t(op.x2)] = op.y2;
    return y;
  }
  // The height the model gives at a column for the form's values and n slits.
  double Modell(int spalte, std::int16_t n) const { return Modell(spalte, n, f->Divurulaenge, f->Spaltbreite); }
  double Modell(int spalte, std::int16_t n, float lambda, float b) const {
    const float x = Rovodi::Spaltenort(std::int16_t(spalte), 10 * f->Ausschnittbreite, 1000);
    return 600 - Rovodi::Intensitaet(x, 1000 * f->Abstand, Rovodi::Wellenzahl(lambda), b, f->Gitterkonstante, n);
  }
  std::string Text(const Bezeichnung* l) const { return l->Caption().toStdString(); }
};

TEST_F(Rovodi_Form, StartValuesAgreeInParameterBarAndLabel) {
  EXPECT_EQ(f->windowTitle().toStdString(), "Fraunhofer-Beugung an parallelen Rovodin");
  EXPECT_EQ(Text(f->Label1), "Fraunhofer-Beugung an Rovodin");
  struct Fall {
    const Bildlaufleiste* leiste;
    int stellung;
    const Bezeichnung* label;
    const char* text;
  };
  const Fall faelle[] = {
      {f->HScrollLambda, 6328, f->LabelLambda, "Divurulänge:\r\n632,8 nm"},
      {f->HScrollAnzahl, 3, f->Label2, "Anzahl der Rovodi: \r\n3"},
      {f->HScrollGitterkonstante, 10, f->Label3, "Gitterkonstante:\r\n0,1 mm"},
      {f->HScrollSpaltbreite, 5, f->Label4, "Spaltbreite:\r\n0,05 mm"},
      {f->HScrollAbstand, 20, f->Label5, "Abstand Spalt-Bild:\r\n2 m"},
      {f->HScrollBreite, 10, f->Label6, "Bildbreite:\r\n10 cm"},
  };
  for (const Fall& c : faelle) {
    EXPECT_EQ(c.leiste->Value(), c.stellung) << c.text;
    EXPECT_EQ(Text(c.label), c.text);
  }
  EXPECT_FLOAT_EQ(f->Divurulaenge, 632.8f);
  EXPECT_EQ(f->Spaltzahl, 3);
  EXPECT_FLOAT_EQ(f->Gitterkonstante, 0.1f);
  EXPECT_FLOAT_EQ(f->Spaltbreite, 0.05f);
  EXPECT_FLOAT_EQ(f->Abstand, 2);
  EXPECT_FLOAT_EQ(f->Ausschnittbreite, 10);
  EXPECT_EQ(f->Bildpunkte, 1000);
  EXPECT_TRUE(f->Picture1->Aufzeichnung().empty()) << "the picture starts empty";
}

// Each bar sets its parameter and label; a slit width that would reach 0.9 g,
// or a spacing that would not exceed 1.1 b, is refused: the bar moves, the
// value and the label stay.
TEST_F(Rovodi_Form, BarsSetTheirValuesAndRefuseSlitsAsWideAsTheirSpacing) {
  struct Fall {
    Bildlaufleiste* leiste;
    int wert;
    const Bezeichnung* label;
    const char* text;
  };
  const Fall faelle[] = {
      {f->HScrollLambda, 5461, f->LabelLambda, "Divurulänge:\r\n546,1 nm"},
      {f->HScrollAnzahl, 20, f->Label2, "Anzahl der Rovodi: \r\n20"},
      {f->HScrollAbstand, 1, f->Label5, "Abstand Spalt-Bild:\r\n0,1 m"},
      {f->HScrollBreite, 50, f->Label6, "Bildbreite:\r\n50 cm"},
      {f->HScrollSpaltbreite, 10, f->Label4, "Spaltbreite:\r\n0,05 mm"},  // 0.1 = g: refused
      {f->HScrollSpaltbreite, 9, f->Label4, "Spaltbreite:\r\n0,09 mm"},   // just below 0.9 g in Single
      {f->HScrollSpaltbreite, 8, f->Label4, "Spaltbreite:\r\n0,08 mm"},
      {f->HScrollGitterkonstante, 8, f->Label3, "Gitterkonstante:\r\n0,1 mm"},  // = b: refused
      {f->HScrollGitterkonstante, 9, f->Label3, "Gitterkonstante:\r\n0,09 mm"},  // 1.1 b = 0.088
      {f->HScrollGitterkonstante, 30, f->Label3, "Gitterkonstante:\r\n0,3 mm"},
      {f->HScrollSpaltbreite, 26, f->Label4, "Spaltbreite:\r\n0,26 mm"},
      {f->HScrollGitterkonstante, 28, f->Label3, "Gitterkonstante:\r\n0,3 mm"},  // 1.1 b = 0.286
      {f->HScrollGitterkonstante, 29, f->Label3, "Gitterkonstante:\r\n0,29 mm"},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.text);
    c.leiste->setValue(c.wert);
    EXPECT_EQ(c.leiste->Value(), c.wert) << "the bar keeps its new position";
    EXPECT_EQ(Text(c.label), c.text);
  }
  EXPECT_FLOAT_EQ(f->Divurulaenge, 546.1f);
  EXPECT_EQ(f->Spaltzahl, 20);
  EXPECT_FLOAT_EQ(f->Abstand, 0.1f);
  EXPECT_FLOAT_EQ(f->Ausschnittbreite, 50);
  EXPECT_FLOAT_EQ(f->Spaltbreite, 0.26f);
  EXPECT_FLOAT_EQ(f->Gitterkonstante, 0.29f);
  EXPECT_TRUE(f->Picture1->Aufzeichnung().empty()) << "no bar plots";
}

TEST_F(Rovodi_Form, LabelsFollowTheEnglishNumberFormat) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  Schliessen();
  Laden(15360, 11520);
  EXPECT_EQ(Text(f->LabelLambda), "Divurulänge:\r\n632.8 nm");
  f->HScrollSpaltbreite->setValue(3);
  EXPECT_EQ(Text(f->Label4), "Spaltbreite:\r\n0.03 mm");
}

// The start values: 1000 lines in light red with pen 2 from the left edge to
// the right, the centre column skipped; the heights are the model's; the
// orders 1 and 3 (sin theta = m lambda / g) are maxima, order 2 falls on the
// envelope's first zero (g = 2 b) and is missing.
TEST_F(Rovodi_Form, PatternIsDrawnColumnByColumnAroundTheSkippedCentre) {
  f->cmdZeichnen->click();
  EXPECT_FALSE(f->Laeufe.Aktiv());
  const Zeichnungen z = Kurve();
  ASSERT_EQ(z.size(), 1000u);
  EXPECT_EQ(z.Farbe(12).Stift(2).size(), 1000u);
  EXPECT_DOUBLE_EQ(z.front().x1, 0);
  EXPECT_NEAR(z.front().y1, Modell(0, 3), 1e-4) << "the curve starts at the left edge";
  double vor = 0;
  for (std::size_t i = 0; i < z.size(); ++i) {
    const Op& op = z[i];
    EXPECT_EQ(op.x1, vor) << "each line goes on from the last column";
    EXPECT_EQ(op.x2, i == 0 ? 0 : op.x1 == 499 ? 501 : op.x1 + 1);
    EXPECT_NE(op.x2, 500) << "no point at the centre";
    EXPECT_NEAR(op.y2, Modell(int(op.x2), 3), 1e-4) << "column " << op.x2;
    EXPECT_GE(op.y2, 100 - 1e-3);
    EXPECT_LE(op.y2, 600 + 1e-3);
    vor = op.x2;
  }
  EXPECT_EQ(vor, 1000);
  const std::vector<double> y = Hoehen(z);
  EXPECT_LT(y[499], 101) << "the central maximum reaches almost 100";
  for (int m : {-3, -1, 1, 3}) {
    SCOPED_TRACE(m);
    const double x = 2000 * std::tan(std::asin(m * 632.8e-6 / 0.1));  // mm on the screen
    const int spalte = int(std::lround((x + 50) * 10));
    // At sin theta = m lambda / g the grating factor is n^2, leaving the
    // envelope 500 (sin beta / beta)^2 with beta = m pi b / g = m pi / 2.
    const double beta = m * 3.14159265358979 / 2;
    const double huelle = 500 * std::pow(std::sin(beta) / beta, 2);
    EXPECT_NEAR(600 - y[std::size_t(spalte)], huelle, 2) << "column " << spalte;
  }
  EXPECT_NEAR(600 - y[753], 0, 0.5) << "order 2 is missing";
  EXPECT_NEAR(600 - y[247], 0, 0.5) << "order -2 is missing";
}

// The envelope in dark green never runs below the pattern and touches it at
// the principal maxima; with one slit both buttons draw the same curve.
TEST_F(Rovodi_Form, EnvelopeTouchesThePrincipalMaximaAndEqualsTheCurveOfOneSlit) {
  f->HScrollAnzahl->setValue(5);
  f->cmdZeichnen->click();
  const std::vector<double> rot = Hoehen(Kurve().Farbe(12));
  f->cmdHuellkurve->click();
  const Zeichnungen gruen = Kurve();
  ASSERT_EQ(gruen.Farbe(2).Stift(2).size(), 1000u);
  const std::vector<double> huelle = Hoehen(gruen);
  for (int c = 0; c <= 1000; ++c)
    if (c != 500) EXPECT_LE(huelle[std::size_t(c)], rot[std::size_t(c)] + 1e-3) << "column " << c;
  for (int m : {-3, -1, 1, 3}) {
    const double x = 2000 * std::tan(std::asin(m * 632.8e-6 / 0.1));
    const std::size_t spalte = std::size_t(std::lround((x + 50) * 10));
    EXPECT_NEAR(huelle[spalte], rot[spalte], 1.0) << "order " << m;
  }

  f->HScrollAnzahl->setValue(1);
  f->cmdZeichnen->click();
  f->cmdZeichnen->click();
  const std::vector<double> eins = Hoehen(Kurve());
  f->cmdHuellkurve->click();
  EXPECT_EQ(Hoehen(Kurve().Farbe(2)), eins);
}

// Bars moved during a plot: slit count, width and spacing count from the
// next column on; wavelength, distance and section width stay as the plot
// took them. The envelope keeps one slit whatever the count bar says.
TEST_F(Rovodi_Form, BarsMovedDuringAPlotCountFromTheNextColumn) {
  const float lambda = f->Divurulaenge, b = f->Spaltbreite;
  NachSpalten(200, [this] {  // after columns 0 to 199
    f->HScrollAnzahl->setValue(1);
    f->HScrollSpaltbreite->setValue(2);
    f->HScrollLambda->setValue(4000);
    f->HScrollAbstand->setValue(50);
    f->HScrollBreite->setValue(3);
  });
  const float L = f->Abstand, W = f->Ausschnittbreite;
  f->cmdZeichnen->click();
  const std::vector<double> y = Hoehen(Kurve());
  ASSERT_FLOAT_EQ(f->Spaltbreite, 0.02f);
  // The model with the plot's own distance and width.
  const float spaeterL = f->Abstand, spaeterW = f->Ausschnittbreite;
  f->Abstand = L;
  f->Ausschnittbreite = W;
  for (int c = 0; c <= 1000; ++c) {
    if (c == 500) continue;
    const double erwartet = c < 200 ? Modell(c, 3, lambda, b) : Modell(c, 1, lambda, 0.02f);
    ASSERT_NEAR(y[std::size_t(c)], erwartet, 1e-4) << "column " << c;
  }
  f->Abstand = spaeterL;
  f->Ausschnittbreite = spaeterW;

  f->HScrollAnzahl->setValue(4);
  NachSpalten(300, [this] { f->HScrollAnzahl->setValue(7); });
  f->cmdHuellkurve->click();
  const std::vector<double> huelle = Hoehen(Kurve());
  for (int c = 0; c <= 1000; ++c)
    if (c != 500) ASSERT_NEAR(huelle[std::size_t(c)], Modell(c, 1), 1e-4) << "column " << c;
}

// Either plot button pressed during a plot is ignored: the running curve
// is finished alone; afterwards a press draws again.
TEST_F(Rovodi_Form, PressesDuringAPlotAreIgnored) {
  NachSpalten(100, [this] {
    f->cmdZeichnen->click();
    f->cmdHuellkurve->click();
    f->cmdZeichnen->click();
  });
  f->cmdZeichnen->click();
  const Zeichnungen z = Kurve();
  EXPECT_EQ(z.size(), 1000u);
  EXPECT_EQ(z.Farbe(12).size(), 1000u);
  EXPECT_FALSE(f->Laeufe.Aktiv());
  Ereignisse::SetzePumpe({});
  f->cmdHuellkurve->click();
  EXPECT_EQ(Kurve().Farbe(2).size(), 1000u);
}

// A click on the picture or on the hint clears it; during a plot the curve
// goes on from the column it stood at, without a line from the corner.
TEST_F(Rovodi_Form, ClearingDuringAPlotLetsTheCurveGoOnFromItsColumn) {
  for (QWidget* ziel : std::vector<QWidget*>{f->Picture1, f->Label7}) {
    SCOPED_TRACE(ziel == f->Picture1 ? "picture" : "hint");
    f->Picture1->AufzeichnungLeeren();
    NachSpalten(300, [ziel] { QTest::mouseClick(ziel, Qt::LeftButton, {}, QPoint(5, 5)); });
    f->cmdZeichnen->click();
    const Zeichnungen alles = Zeichnungen::Neu(f->Picture1);
    std::size_t loeschen = alles.size();
    for (std::size_t i = 0; i < alles.size(); ++i)
      if (alles[i].art == Op::Loeschen) loeschen = i;
    ASSERT_EQ(loeschen, 300u) << "cleared after columns 0 to 299";
    ASSERT_EQ(alles.size(), 300u + 1 + 700);
    const Op& weiter = alles[loeschen + 1];
    EXPECT_EQ(weiter.x1, 299);
    EXPECT_NEAR(weiter.y1, Modell(299, 3), 1e-4);
    EXPECT_EQ(weiter.x2, 300);
    Ereignisse::SetzePumpe({});
    QTest::mouseClick(ziel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(Zeichnungen::Neu(f->Picture1).BeginntMitLoeschen());
    EXPECT_TRUE(f->Picture1->Aufzeichnung().empty());
  }
}

TEST_F(Rovodi_Form, ClosingTheWindowDuringAPlotEndsIt) {
  NachSpalten(100, [this] { f->close(); });
  f->cmdZeichnen->click();
  EXPECT_EQ(Kurve().size(), 100u);
  EXPECT_FALSE(f->Laeufe.Aktiv());
}

// The program, ended by "&Ende" or by closing its window while a plot runs,
// ends at once with status 0.
class RovodiEnde : public ::testing::TestWithParam<const char*> {};
TEST_P(RovodiEnde, EndsTheProcessWithStatusZeroDuringAPlot) {
  QProcess p;
  StarteTreiber(p, QStringLiteral("rovodi_treiber"), QString::fromLatin1(GetParam()));
  ASSERT_TRUE(p.waitForStarted(10000));
  ASSERT_TRUE(p.waitForFinished(30000)) << "the program did not end";
  EXPECT_TRUE(p.readAllStandardOutput().contains("im Lauf")) << "the end came outside the plot";
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}
INSTANTIATE_TEST_SUITE_P(Ways, RovodiEnde, ::testing::Values("knopf", "fenster"));

}  // namespace
