// The colour game: the draw of a task from the random source, the step
// buttons at the ends of each component, the check label, and what can be
// pressed before the first task.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <deque>

#include "Einheiten.h"
#include "Farbaufgabe.h"
#include "Rovoru/Rovoru.h"
#include "hilfen/Nahtstellen.h"

using Rovoru::Komponente;
using Rovoru::NachSchritt;

// The inputs are written as k / 256 because dividing by a power of two is exact in a Single, so a
// tie such as 2.5 reaches the rounding as a true half. The last row needs the cap as well:
// 0.99999994 * 256 is about 255.99998, which rounds to 256.
TEST(Farbaufgabe, ComponentRoundsHalvesToEvenAndCapsAt255) {
  struct Fall {
    float u;
    int k;
  };
  const Fall faelle[] = {
      {0.0f, 0},
      {0.5f / 256, 0},       // 0.5 -> 0 (even)
      {1.5f / 256, 2},       // 1.5 -> 2 (even)
      {2.5f / 256, 2},       // 2.5 -> 2 (even)
      {0.49f / 256, 0},
      {254.5f / 256, 254},   // 254.5 -> 254 (even)
      {255.4f / 256, 255},
      {255.5f / 256, 255},   // 255.5 -> 256 (even), capped
      {0.99999994f, 255},    // the largest u below 1
  };
  for (const Fall& f : faelle) EXPECT_EQ(Komponente(f.u), f.k) << f.u;
}

// Rows such as 5 - 10 = -5 and 250 + 10 = 260 overshoot and must land on 0 and 255, while 245 + 10
// and 10 - 10 hit the ends exactly.
TEST(Farbaufgabe, StepsStopAtTheEnds) {
  struct Fall {
    int wert, schritt, ergebnis;
  };
  const Fall faelle[] = {{255, 1, 255}, {5, -10, 0}, {250, 10, 255}, {0, -1, 0}, {245, 10, 255},
                         {10, -10, 0},  {128, 1, 129}, {128, -10, 118}};
  for (const Fall& f : faelle)
    EXPECT_EQ(NachSchritt(std::int16_t(f.wert), f.schritt), f.ergebnis) << f.wert << " " << f.schritt;
}

namespace {
// Replaces the random source by a queue, so a test decides each draw. Every draw takes the front
// value without checking for an empty queue, so six values must be queued before each press of
// Command1.
struct Farbspiel : Nahtfixture<> {
  void SetUp() override {
    // The screen size has to stand before the form is created; the wide screen test rebuilds the
    // form for each size for the same reason.
    Einheiten::SetzeBildschirm(15360, 11520, 15);
    Zufallsgenerator::SetzeQuelle([this] {
      const float u = folge.front();
      folge.pop_front();
      return u;
    });
    f = FormInstanz<Rovoru::Rovoru>();
    f->Show();
  }
  void TearDown() override {
    f->Unload();
    // No event loop runs between tests, so deletions posted with deleteLater are delivered here by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The task's six draws as components k/256 (exact in a Single).
  void Naechste(std::initializer_list<int> k) {
    // Appends to the queue, so values left over from an earlier call would be drawn first.
    for (int v : k) folge.push_back(float(v) / 256);
  }
  // Takes x and y in the picture's own scale and converts them to image pixels, so the tests need
  // not know the pixel size.
  QColor Pixel(double x, double y) { return f->Picture1->Abbild().pixelColor(f->Picture1->ZuPixel(x, y).toPoint()); }
  std::deque<float> folge;
  Rovoru::Rovoru* f = nullptr;
};
}  // namespace

TEST_F(Farbspiel, BeforeTheFirstTaskOnlyStartAndEndCanBePressed) {
  EXPECT_TRUE(f->Command1->isEnabled());
  EXPECT_TRUE(f->Command2->isEnabled());
  EXPECT_FALSE(f->Command3->isEnabled());
  for (Schaltflaeche* k : {f->Command4, f->Command5, f->Command6, f->Command7, f->Command8, f->Command9,
                           f->Command10, f->Command11, f->Command12, f->Command13, f->Command14, f->Command15}) {
    // A disabled Qt button ignores the click, so Rot must still be 0 after the loop.
    EXPECT_FALSE(k->isEnabled()) << k->text().toStdString();
    QTest::mouseClick(k, Qt::LeftButton);
  }
  QTest::mouseClick(f->Command3, Qt::LeftButton);
  EXPECT_EQ(f->Rot, 0);
  EXPECT_TRUE(f->Label5->Caption().isEmpty());
  EXPECT_EQ(f->Label2->Caption().toStdString(), "Rot");
}

TEST_F(Farbspiel, TaskDrawsTargetRedBlueGreenThenDiscRedBlueGreen) {
  // The draws come as red, blue, green, but the checks below list red, green, blue: 12, 45, 200
  // becomes (12, 200, 45). Six different values make any swap visible.
  Naechste({12, 45, 200, 100, 7, 255});
  QTest::mouseClick(f->Command1, Qt::LeftButton);
  EXPECT_EQ(f->Command1->Caption().toStdString(), "&Neustart");
  EXPECT_EQ((std::vector<int>{f->ZielRot, f->ZielGruen, f->ZielBlau}), (std::vector<int>{12, 200, 45}));
  EXPECT_EQ((std::vector<int>{f->Rot, f->Gruen, f->Blau}), (std::vector<int>{100, 255, 7}));
  EXPECT_EQ(f->Label2->Caption().toStdString(), "100");
  EXPECT_EQ(f->Label3->Caption().toStdString(), "255");
  EXPECT_EQ(f->Label4->Caption().toStdString(), "7");
  EXPECT_EQ(Pixel(5, 5), QColor(12, 200, 45));       // the square
  EXPECT_EQ(Pixel(100, 100), QColor(100, 255, 7));   // the disc
  EXPECT_EQ(Pixel(100, 25), QColor(100, 255, 7));    // inside the rim
  EXPECT_EQ(Pixel(100, 15), QColor(12, 200, 45));    // outside it

  QTest::mouseClick(f->Command3, Qt::LeftButton);
  EXPECT_EQ(f->Label5->Caption().toStdString(), "Quadrat: ( 12,  200,  45 )");
  QTest::mouseClick(f->Command3, Qt::LeftButton);
  EXPECT_TRUE(f->Label5->Caption().isEmpty());
  // Command3 toggles the label; this third press fills it again so that the new task has something
  // to empty.
  QTest::mouseClick(f->Command3, Qt::LeftButton);
  Naechste({1, 2, 3, 4, 5, 6});
  QTest::mouseClick(f->Command1, Qt::LeftButton);
  EXPECT_TRUE(f->Label5->Caption().isEmpty()) << "a new task empties the check";
}

TEST_F(Farbspiel, StepButtonsMoveTheirComponentAndTheDiscMergesWhenEqual) {
  Naechste({20, 40, 30, 9, 41, 30});  // target (20, 30, 40), disc (9, 30, 41)
  QTest::mouseClick(f->Command1, Qt::LeftButton);
  QTest::mouseClick(f->Command12, Qt::LeftButton);  // R ++ -> 19
  QTest::mouseClick(f->Command4, Qt::LeftButton);   // R +  -> 20
  QTest::mouseClick(f->Command8, Qt::LeftButton);   // B -  -> 40
  EXPECT_EQ(f->Label2->Caption().toStdString(), "20");
  EXPECT_EQ(f->Label4->Caption().toStdString(), "40");
  EXPECT_EQ(Pixel(100, 100), Pixel(5, 5));
  EXPECT_EQ(Pixel(100, 100), QColor(20, 30, 40));

  struct Fall {
    Schaltflaeche* knopf;
    // Points into the form, so each row sets its own start value directly and doesn't depend on
    // the rows before it.
    std::int16_t* wert;
    int vorher, nachher;
  };
  // Each of the twelve step buttons appears once. Rows such as 246 + 10 = 256, held at 255, check
  // the limit through the button as well.
  const Fall faelle[] = {
      {f->Command4, &f->Rot, 255, 255},   {f->Command15, &f->Rot, 5, 0},     {f->Command11, &f->Gruen, 250, 255},
      {f->Command14, &f->Gruen, 3, 0},    {f->Command6, &f->Gruen, 0, 0},    {f->Command10, &f->Blau, 100, 110},
      {f->Command13, &f->Blau, 100, 90},  {f->Command9, &f->Blau, 254, 255}, {f->Command5, &f->Rot, 1, 0},
      {f->Command7, &f->Gruen, 17, 18},   {f->Command12, &f->Rot, 246, 255}, {f->Command8, &f->Blau, 0, 0},
  };
  for (const Fall& c : faelle) {
    *c.wert = std::int16_t(c.vorher);
    QTest::mouseClick(c.knopf, Qt::LeftButton);
    EXPECT_EQ(*c.wert, c.nachher) << c.knopf->text().toStdString();
  }
}

TEST_F(Farbspiel, SquareStaysSquareAboveTheButtonsOnWideScreens) {
  for (auto [sw, sh] : {std::pair{15360, 11520}, std::pair{28800, 16200}, std::pair{19200, 12000},
                        std::pair{12000, 9000}}) {
    f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Einheiten::SetzeBildschirm(sw, sh, 15);
    f = FormInstanz<Rovoru::Rovoru>();
    f->Show();
    SCOPED_TRACE(sw);
    // The tolerance equals the 15 given to SetzeBildschirm as its last argument.
    EXPECT_NEAR(f->Picture1->Width(), f->Picture1->Height(), 15);
    EXPECT_LT(f->Picture1->Top() + f->Picture1->Height(), f->Command1->Top());
    EXPECT_LT(f->Picture1->Left() + f->Picture1->Width(), f->Command4->Left());
  }
}

TEST_F(Farbspiel, EachProgramStartSeedsFromTheClockOnce) {
  // Removes the queue, so the numbers now depend on the clock set below before each form is
  // created.
  Zufallsgenerator::SetzeQuelle(nullptr);
  auto ziel = [this](const QDateTime& jetzt) {
    f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Uhr::SetzeUhr([jetzt] { return jetzt; });
    f = FormInstanz<Rovoru::Rovoru>();
    f->Show();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    std::vector<int> v{f->ZielRot, f->ZielGruen, f->ZielBlau, f->Rot, f->Gruen, f->Blau};
    QTest::mouseClick(f->Command1, Qt::LeftButton);  // the next task goes on in the same sequence
    v.insert(v.end(), {f->ZielRot, f->ZielGruen, f->ZielBlau});
    return v;
  };
  const QDateTime t(QDate(2026, 12, 26), QTime(14, 0, 0));
  const auto a = ziel(t), b = ziel(t.addMSecs(1)), c = ziel(t);
  EXPECT_NE(a, b);
  EXPECT_EQ(a, c);
  // Entries 0 to 2 are the first target and 6 to 8 the second. The clock stands still within a
  // run, so seeding again at the second press would repeat the first target.
  EXPECT_NE(std::vector<int>(a.begin(), a.begin() + 3), std::vector<int>(a.begin() + 6, a.end()));
}
