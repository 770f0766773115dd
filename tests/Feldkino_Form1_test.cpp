// The LC circuit film: what each frame draws, the single-step button and the
// timer, the frame period bar, the click that clears, the program end.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <vector>

#include "Farben.h"
#include "Feldkino/Form1.h"
#include "Formlader.h"
#include "hilfen/Programmtreiber.h"

using Feldkino::Bildinhalt;
using Feldkino::Pfeil;
using Feldkino::Strom;

namespace {
// Drives the loaded form through its own buttons and checks its public fields and the drawing
// operations its picture box records. Recording is switched on again after each load, because a
// reload may bring a new form. Bild() puts Phase one frame before the wanted one and clicks the
// single-step button, and the tests hold the result against the row that Inhalt() gives. Neu()
// hands over what was drawn since its last call, so a test empties the record before the action it
// is about. The program end is watched from outside, in a process of its own.
struct FeldkinoForm : Formlader<Feldkino::Form1> {
  void Geladen() override { f->Picture1->Aufzeichnen(true); }
  // Draws frame p by the single-step button and returns what it drew.
  Zeichnungen Bild(int p) {
    // The click advances Phase by one, so it starts one frame earlier; frame 0 is reached from 23,
    // over the wrap.
    f->Phase = static_cast<std::int16_t>(p == 0 ? 23 : p - 1);
    Zeichnungen::Neu(f->Picture1);
    QTest::mouseClick(f->cmdStart, Qt::LeftButton);
    return Zeichnungen::Neu(f->Picture1);
  }
};

// A printed text at its place.
struct Text {
  double x, y;
  QString text;
  int farbe;
};
// True if at least one print matches in text, colour and exact position; the tests also use it to
// show that a text is absent.
bool Gedruckt(const Zeichnungen& z, const Text& t) {
  return !z.Texte()
              .Farbe(t.farbe)
              .Wo([&](const Zeichenoperation& op) { return op.text == t.text && op.x1 == t.x && op.y1 == t.y; })
              .empty();
}
const QString Links = QStringLiteral("<== i"), Rechts = QStringLiteral("i ==>");
const QString Minus = QStringLiteral("- -  - -"), Plus = QStringLiteral("+ +  + +");
}  // namespace

TEST_F(FeldkinoForm, LoadsEmptyWithTheTimerOffAndTheLabelsHidden) {
  EXPECT_EQ(f->Caption().toStdString(), "Zyklische Bilder");
  // No frame has been shown yet; from -1 the first step leads to frame 0.
  EXPECT_EQ(f->Phase, -1);
  EXPECT_EQ(f->Bildtakt, 200);
  EXPECT_FALSE(f->Timer1->Enabled());
  EXPECT_EQ(f->Timer1->Interval(), 200);
  EXPECT_FALSE(f->Label3->Visible());
  EXPECT_FALSE(f->Label4->Visible());
  EXPECT_TRUE(f->Text1->Text().isEmpty());
  EXPECT_TRUE(f->Picture1->Aufzeichnung().empty());
  EXPECT_NEAR(f->Picture1->ScaleWidth(), 700, 1e-9);
  EXPECT_NEAR(f->Picture1->ScaleHeight(), 600, 1e-9);
  // Positions may be off by one pixel (15 twips), as 0.08 * 11520 = 921.6 twips is no whole number
  // of pixels.
  EXPECT_NEAR(f->Picture1->Top(), 0.08 * 11520, tpp);
  EXPECT_NEAR(f->Picture1->Left() + f->Picture1->Width() / 2, 15360 / 2.0, tpp);
  EXPECT_NEAR(f->cmdEnde->Left() + f->cmdEnde->Width(), 0.95 * 15360, tpp);
  EXPECT_NEAR(f->Text1->Left(), 0.05 * 15360 + 1.05 * f->cmdStart->Width(), tpp);
  for (QWidget* w : f->findChildren<QWidget*>())
    EXPECT_TRUE(f->rect().contains(w->geometry())) << w->metaObject()->className();
}

// Every frame from the recorded drawing: the circuit and the coil, then the
// pieces of the frame's row.
TEST_F(FeldkinoForm, EachFrameDrawsItsRow) {
  for (int p = 0; p < Feldkino::Bilder; ++p) {
    SCOPED_TRACE(p);
    const Bildinhalt b = Feldkino::Inhalt(p);
    const Zeichnungen z = Bild(p);
    // Each frame has to wipe the picture first, or pieces of the frame before would stay visible.
    ASSERT_TRUE(z.BeginntMitLoeschen());
    EXPECT_EQ(f->Text1->Text(), QString::number(p));
    // Leads pen 3, plates pen 6, in black.
    EXPECT_EQ(z.Linien().Farbe(0).Stift(3).size(), 6u);
    EXPECT_EQ(z.Linien().Farbe(0).Stift(6).size(), 2u);
    EXPECT_EQ(z.Punkte().Farbe(0).Stift(3).size(), 1006u);
    // Loops are drawn as mirror pairs, hence the factor 2: each of the b.Schleifen pairs gives 629
    // points per side.
    EXPECT_EQ(z.Punkte().Farbe(12).Stift(1).size(), 2u * 629u * b.Schleifen);
    EXPECT_EQ(z.Linien().Farbe(9).Stift(1).size(), std::size_t(b.Stufe));
    // The two energy bars add up to the full height of 300.
    double ue = 0, ub = 0;
    for (const auto& op : z.Art(Zeichenoperation::VollerRahmen).Farbe(9)) ue += op.y1 - op.y2;
    for (const auto& op : z.Art(Zeichenoperation::VollerRahmen).Farbe(12)) ub += op.y1 - op.y2;
    // A bar of height zero is not drawn at all: step 0 leaves only the Ub bar, step 6 only the Ue
    // bar, and steps 1 to 5 show both.
    EXPECT_EQ(z.Art(Zeichenoperation::VollerRahmen).size(), std::size_t(b.Stufe > 0) + (b.Stufe < 6));
    // Each step is worth 50 units, so step 2 gives 100 for Ue and leaves 200 for Ub.
    EXPECT_DOUBLE_EQ(ue, 50.0 * b.Stufe);
    EXPECT_DOUBLE_EQ(ue + ub, 300);
    // Current arrows above and below the circuit.
    const bool links = b.Strompfeile == Strom::Links, rechts = b.Strompfeile == Strom::Rechts;
    // The current runs round the circuit, so the texts above and below point opposite ways and
    // swap when it reverses. Comparing with the flag also demands that neither is printed in a
    // frame without current.
    EXPECT_EQ(Gedruckt(z, {340, 66, Links, 0}), links);
    EXPECT_EQ(Gedruckt(z, {340, 510, Rechts, 0}), links);
    EXPECT_EQ(Gedruckt(z, {340, 66, Rechts, 0}), rechts);
    EXPECT_EQ(Gedruckt(z, {340, 510, Links, 0}), rechts);
    // Field arrows: shaft and two head strokes each, the head at 270 or 330.
    for (const auto& [farbe, pfeil, x] : {std::tuple{12, b.Magnetpfeile, 110.0}, std::tuple{9, b.Feldpfeile, 440.0}}) {
      const auto pfeile = z.Linien().Farbe(farbe).Stift(2);
      // Two arrows of three strokes make 6 lines.
      EXPECT_EQ(pfeile.size(), pfeil == Pfeil::Keiner ? 0u : 6u);
      if (pfeil == Pfeil::Keiner) continue;
      const double spitze = pfeil == Pfeil::Rauf ? 270 : 330;
      // Picks the two head strokes of the arrow standing at x: they end in its tip but start
      // beside the axis. The shaft is left out because it starts on the axis, at x1 == x.
      EXPECT_EQ(pfeile
                    .Wo([&](const Zeichenoperation& op) {
                      return op.x2 == x && op.y2 == spitze && op.y1 != op.y2 && op.x1 != x;
                    })
                    .size(),
                2u);
    }
    // The field points from plus to minus: an upward arrow needs the minus signs at the upper
    // plate (y = 216) and the plus signs at the lower one (y = 354).
    EXPECT_EQ(Gedruckt(z, {450, 216, Minus, 9}) && Gedruckt(z, {450, 354, Plus, 9}), b.Feldpfeile == Pfeil::Rauf);
    EXPECT_EQ(Gedruckt(z, {450, 216, Plus, 9}) && Gedruckt(z, {450, 354, Minus, 9}), b.Feldpfeile == Pfeil::Runter);
    EXPECT_TRUE(Gedruckt(z, {606, 520, QStringLiteral("Ue"), 9}));
    EXPECT_TRUE(Gedruckt(z, {656, 520, QStringLiteral("Ub"), 12}));
    // The wider pens of the leads, plates and arrows must not leak into later drawing.
    EXPECT_EQ(f->Picture1->DrawWidth(), 1);
  }
}

// The loops' mirror pairs lie symmetric about the coil's axis.
TEST_F(FeldkinoForm, LoopsAreMirroredAboutTheCoilAxis) {
  const auto punkte = Bild(0).Punkte().Farbe(12);
  ASSERT_EQ(punkte.size() % 2, 0u);
  for (std::size_t i = 0; i + 1 < punkte.size(); i += 2) {
    // The two points of a pair are recorded one after the other. A sum of 320 puts the axis at x =
    // 160: a point at 120 has its partner at 200.
    EXPECT_DOUBLE_EQ(punkte[i].x1 + punkte[i + 1].x1, 320);
    EXPECT_DOUBLE_EQ(punkte[i].y1, punkte[i + 1].y1);
  }
}

TEST_F(FeldkinoForm, FirstSingleFrameIsFrameZeroAndShowsTheLabels) {
  QTest::mouseClick(f->cmdStart, Qt::LeftButton);
  EXPECT_EQ(f->Phase, 0);
  EXPECT_EQ(f->Text1->Text(), "0");
  EXPECT_TRUE(f->Label3->Visible());
  EXPECT_TRUE(f->Label4->Visible());
  EXPECT_FALSE(f->Timer1->Enabled());
}

// The film and the single steps run through the same sequence: 0 to 23, then 0.
TEST_F(FeldkinoForm, TimerAndSingleStepGiveTheSameSequence) {
  std::vector<int> einzeln;
  // 26 steps go two frames past the wrap, so the end of the list reads 23, 0, 1.
  for (int i = 0; i < 26; ++i) {
    QTest::mouseClick(f->cmdStart, Qt::LeftButton);
    einzeln.push_back(f->Phase);
  }
  // A fresh load sets Phase back to -1, so the film starts from the same point as the single steps
  // did.
  Schliessen();
  Laden(15360, 11520);
  std::vector<int> film;
  // The queued connection records Phase only after the form's own timer handler has returned, so
  // the value is the frame just drawn.
  QObject::connect(
      f->Timer1, &Zeitgeber::Timer, f, [&] { film.push_back(f->Phase); }, Qt::QueuedConnection);
  // At 10 ms a frame the 26 frames take about a quarter of a second, against 5.2 s at the loaded
  // 200 ms.
  f->HScroll1->setValue(10);
  QTest::mouseClick(f->cmdFilm, Qt::LeftButton);
  EXPECT_TRUE(f->Timer1->Enabled());
  EXPECT_TRUE(f->Label3->Visible());
  QTRY_VERIFY_WITH_TIMEOUT(film.size() >= 26, 10000);
  QTest::mouseClick(f->cmdFilm, Qt::LeftButton);
  EXPECT_FALSE(f->Timer1->Enabled());
  // More frames may have arrived before the second click stopped the film; only the first 26 are
  // compared.
  film.resize(26);
  EXPECT_EQ(film, einzeln);
  EXPECT_EQ(einzeln[23], 23);
  EXPECT_EQ(einzeln[24], 0);
}

TEST_F(FeldkinoForm, SingleStepStopsTheFilm) {
  QTest::mouseClick(f->cmdFilm, Qt::LeftButton);
  ASSERT_TRUE(f->Timer1->Enabled());
  QTest::mouseClick(f->cmdStart, Qt::LeftButton);
  EXPECT_FALSE(f->Timer1->Enabled());
  // Starting the film draws nothing before its first tick, so this click still leads from -1 to 0.
  EXPECT_EQ(f->Phase, 0);
}

TEST_F(FeldkinoForm, FramePeriodBarSetsTheTimerInterval) {
  QTest::mouseClick(f->cmdFilm, Qt::LeftButton);
  for (int wert : {10, 1000, 350}) {
    f->HScroll1->setValue(wert);
    EXPECT_EQ(f->Bildtakt, wert);
    EXPECT_EQ(f->Timer1->Interval(), wert);
    EXPECT_TRUE(f->Timer1->Enabled()) << "a running film goes on";
  }
}

TEST_F(FeldkinoForm, ClickOnThePictureClearsItUntilTheNextFrame) {
  QTest::mouseClick(f->cmdStart, Qt::LeftButton);
  Zeichnungen::Neu(f->Picture1);
  QTest::mouseClick(f->Picture1, Qt::LeftButton, {}, QPoint(20, 20));
  const Zeichnungen z = Zeichnungen::Neu(f->Picture1);
  // The clear is the only operation: the click draws no frame after it.
  ASSERT_EQ(z.size(), 1u);
  EXPECT_TRUE(z.BeginntMitLoeschen());
  EXPECT_TRUE(f->Label3->Visible());
  // Gives late events time to run, to show that nothing repaints the frame by itself.
  QTest::qWait(50);
  EXPECT_TRUE(Zeichnungen::Neu(f->Picture1).empty());
  QTest::mouseClick(f->cmdStart, Qt::LeftButton);
  // The clear leaves the sequence alone: after frame 0 comes frame 1.
  EXPECT_EQ(f->Phase, 1);
  EXPECT_EQ(Zeichnungen::Neu(f->Picture1).Punkte().Farbe(0).size(), 1006u);
}

namespace {
class FeldkinoEnde : public ::testing::TestWithParam<const char*> {};
}  // namespace

// The film runs while the end comes.
TEST_P(FeldkinoEnde, EndsTheProcessWithStatusZero) {
  QProcess p;
  StarteTreiber(p, QStringLiteral("feldkino_treiber"), QString::fromLatin1(GetParam()));
  ASSERT_TRUE(p.waitForStarted(10000));
  ASSERT_TRUE(p.waitForFinished(30000)) << "the program did not end";
  // Without this check the test could pass although the program ended before the film had started.
  EXPECT_TRUE(p.readAllStandardOutput().contains("im Film")) << "the film did not run";
  // A crash also counts as finished, and the exit code means something only after a normal exit.
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}
INSTANTIATE_TEST_SUITE_P(Ways, FeldkinoEnde, ::testing::Values("knopf", "fenster"));
