// The drop form: layout of the square, runs with a scripted random source,
// the estimate's text, the reading of N, and presses and typing during a run.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLocale>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "Ereignisse.h"
#include "Farben.h"
#include "Formlader.h"
#include "Regenzahl/Form1.h"
#include "Zufallsgenerator.h"
#include "hilfen/Programmtreiber.h"

namespace {
using Op = Zeichenoperation;

struct Regenzahl_Form1 : Formlader<Regenzahl::Form1> {
  void Geladen() override { f->Picture1->Aufzeichnen(true); }
  std::vector<Op> Ops(Op::Art art) const {
    std::vector<Op> v;
    for (const Op& op : f->Picture1->Aufzeichnung())
      if (op.art == art) v.push_back(op);
    return v;
  }
  // Runs 'tat' inside the run's pump after drop n.
  void NachTropfen(int n, std::function<void()> tat) {
    Ereignisse::SetzePumpe([n, tat, zaehler = 0]() mutable {
      if (++zaehler == n) tat();
      DoEvents();
    });
  }
  void Start(const char* n) {
    f->Text1->setText(QString::fromUtf8(n));
    f->Picture1->AufzeichnungLeeren();
    f->Command1->click();
  }
  std::string Schaetzung() const { return f->Label1->Caption().toStdString(); }
};

// Every drop at the centre: all inside, the estimate exactly 4.
void AlleInnen() {
  Zufallsgenerator::SetzeQuelle([] { return 0.5f; });
}
}  // namespace

TEST_F(Regenzahl_Form1, LoadValuesAndTexts) {
  EXPECT_EQ(f->Caption().toStdString(), "Grundlagen der Statistik");
  EXPECT_EQ(f->Anzahl, 1000);
  EXPECT_EQ(f->Text1->Text().toStdString(), "1000");
  EXPECT_EQ(f->Label1->Caption().toStdString(), "");
  EXPECT_EQ(f->Label2->Caption().toStdString(), "π =");
  EXPECT_EQ(f->Label6->Caption().toStdString(),
            "Bitte N\r\n<=1000000\r\neingeben\r\nund dann\r\n auf Start\r\nklicken.");
  EXPECT_TRUE(f->Label4->Caption().endsWith(QStringLiteral("dividiert durch N liefert Pi/4.")));
  EXPECT_TRUE(f->Picture1->Aufzeichnung().empty()) << "the square is empty after load";
}

// The square stays square, on screen and off every control on any screen shape.
TEST_F(Regenzahl_Form1, TheSquareStaysSquareOnScreenAndCoversNoControl) {
  const int schirme[][2] = {{12000, 9000}, {15360, 11520}, {19200, 15360}, {28800, 16200}, {38400, 16200}};
  for (const auto& s : schirme) {
    Schliessen();
    Laden(s[0], s[1]);
    const QRect bild = f->Picture1->geometry();
    EXPECT_LE(std::abs(bild.width() - bild.height()), 1) << s[0] << "x" << s[1];
    EXPECT_TRUE(f->rect().contains(bild)) << s[0] << "x" << s[1];
    EXPECT_NEAR(bild.center().x(), f->width() / 2.0, 1) << "centred";
    for (QWidget* w : f->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      EXPECT_TRUE(f->rect().contains(w->geometry())) << s[0] << " " << w->metaObject()->className();
      if (w == f->Picture1 || w == f->Label6) continue;
      EXPECT_FALSE(bild.intersects(w->geometry())) << s[0] << " " << w->metaObject()->className();
    }
    // The right-aligned instructions begin right of the square.
    const QFontMetrics fm(f->Label6->font());
    int breitest = 0;
    for (const QString& z : f->Label6->text().split('\n')) breitest = std::max(breitest, fm.horizontalAdvance(z));
    EXPECT_GE(f->Label6->geometry().right() - breitest, bild.right()) << s[0];
  }
}

// A lattice of side 1/16 through the random source: (0, 500) and (500, 0)
// lie exactly on the circle and count as inside.
TEST_F(Regenzahl_Form1, LatticeRunCountsTheBoundaryInside) {
  std::vector<float> folge;
  int erwartet = 0;
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 16; ++j) {
      folge.push_back(float(i / 16.0));
      folge.push_back(float(j / 16.0));
      erwartet += (i - 8) * (i - 8) + (j - 8) * (j - 8) <= 64;
    }
  Zufallsgenerator::SetzeQuelle([folge, k = std::size_t(0)]() mutable { return folge[k++ % folge.size()]; });
  for (auto ort : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates)}) {
    QLocale::setDefault(ort);
    Start("256");
    EXPECT_EQ(f->Treffer, erwartet);
    EXPECT_EQ(f->Label1->Caption(), ort.toString(4.0 * erwartet / 256, 'f', 4));
    EXPECT_EQ(Ops(Op::Punkt).size(), 256u);
  }
}

TEST_F(Regenzahl_Form1, ThickPointsUpTo3000DropsAndTheCircleEvery10000) {
  AlleInnen();
  const struct {
    const char* n;
    std::size_t punkte;
    int stift;
    std::size_t kreise;
  } faelle[] = {{"3000", 3000, 2, 1}, {"3001", 3001, 1, 1}, {"20000", 20000, 1, 3}, {"1", 1, 2, 1}};
  for (const auto& c : faelle) {
    Start(c.n);
    const auto p = Ops(Op::Punkt);
    ASSERT_EQ(p.size(), c.punkte) << c.n;
    EXPECT_EQ(p.front().stift, c.stift) << c.n;
    EXPECT_EQ(p.front().farbe, Palettenfarbe(12));
    EXPECT_EQ(Ops(Op::Kreis).size(), c.kreise) << c.n;
    EXPECT_EQ(Ops(Op::Loeschen).size(), 1u);
    EXPECT_EQ(Schaetzung(), "4,0000");
  }
}

// The whole circle shows inside the square's border: its four extreme points
// (and drops at 0 and just below 1000) on pixels inside it, on any screen.
TEST_F(Regenzahl_Form1, TheCircleAndTheDropsLieInsideTheBorder) {
  const int schirme[][2] = {{12000, 9000}, {15360, 11520}, {14400, 8100}, {28800, 16200}};
  for (const auto& s : schirme) {
    Schliessen();
    Laden(s[0], s[1]);
    Start("0");
    const QImage& bild = f->Picture1->Abbild();
    const int w = bild.width(), h = bild.height();
    const int mx = int(f->Picture1->ZuPixel(500, 500).x()), my = int(f->Picture1->ZuPixel(500, 500).y());
    const auto Schwarz = [&](int x, int y) { return bild.pixelColor(x, y) == QColor(Qt::black); };
    const auto Erste = [&](auto schwarz, int von, int bis, int schritt) {
      for (int i = von; i != bis; i += schritt)
        if (schwarz(i)) return i;
      return -1;
    };
    const auto InZeile = [&](int x) { return Schwarz(x, my); };
    const auto InSpalte = [&](int y) { return Schwarz(mx, y); };
    EXPECT_EQ(Erste(InZeile, 0, w, 1), 1) << s[0];
    EXPECT_EQ(Erste(InZeile, w - 1, -1, -1), w - 2) << s[0];
    EXPECT_EQ(Erste(InSpalte, 0, h, 1), 1) << s[0];
    EXPECT_EQ(Erste(InSpalte, h - 1, -1, -1), h - 2) << s[0];
    f->Picture1->setDrawWidth(1);
    for (const auto& [x, px, py] : {std::tuple{0.0, 1, 1}, {999.999, w - 2, h - 2}}) {
      f->Picture1->PSet(x, x, Palettenfarbe(12));
      EXPECT_EQ(f->Picture1->Abbild().pixelColor(px, py), Palettenfarbe(12)) << s[0] << " drop at " << x;
    }
  }
}

// The estimate's single border is black; its text red.
TEST_F(Regenzahl_Form1, TheEstimatesBorderIsBlack) {
  AlleInnen();
  Start("10");
  const QImage bild = f->Label1->grab().toImage();
  const int h = bild.height(), w = bild.width();
  for (const QPoint p : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)})
    EXPECT_EQ(bild.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
  bool rot = false;
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x) rot = rot || bild.pixelColor(x, y) == QColor(255, 0, 0);
  EXPECT_TRUE(rot) << "the estimate in red";
}

// Reference: sigma = sqrt(pi (4 - pi)) / sqrt(N) for 10^4 drops from the seeded generator.
TEST_F(Regenzahl_Form1, SeededRunEstimatesPi) {
  Start("10000");
  const double schaetzung = QLocale().toDouble(f->Label1->Caption());
  EXPECT_NEAR(schaetzung, M_PI, 4 * std::sqrt(M_PI * (4 - M_PI)) / 100);
  EXPECT_EQ(f->Label1->Caption().size(), 6) << "four decimals";
}

TEST_F(Regenzahl_Form1, TooLargeZeroAndNegativeNumbers) {
  AlleInnen();
  Start("1000");
  ASSERT_EQ(Schaetzung(), "4,0000");
  const struct {
    const char* text;
    const char* danach;
    std::int32_t anzahl;
    const char* schaetzung;
  } faelle[] = {
      {"1000001", "zu groß", 0, "4,0000"},
      {"12345678901", "zu groß", 0, "4,0000"},
      {"0", "0", 0, "4,0000"},
      {"abc", "abc", 0, "4,0000"},
      {"-5", "-5", -5, "0,0000"},
      {"-99999999999", "-99999999999", INT32_MIN, "0,0000"},
  };
  for (const auto& c : faelle) {
    Start("1000");
    Start(c.text);
    EXPECT_EQ(f->Text1->Text().toStdString(), c.danach) << c.text;
    EXPECT_EQ(f->Anzahl, c.anzahl) << c.text;
    EXPECT_TRUE(Ops(Op::Punkt).empty()) << c.text;
    EXPECT_EQ(Ops(Op::Kreis).size(), 1u) << "only the circle: " << c.text;
    EXPECT_EQ(Schaetzung(), c.schaetzung) << c.text;
  }
}

// Typing during a run changes only the N of the next run.
TEST_F(Regenzahl_Form1, TypingDuringARunLeavesItsResultAlone) {
  AlleInnen();
  f->Text1->setText(QStringLiteral("1000"));
  NachTropfen(300, [this] { f->Text1->setText(QStringLiteral("0")); });
  f->Command1->click();
  EXPECT_EQ(Ops(Op::Punkt).size(), 1000u);
  EXPECT_EQ(Schaetzung(), "4,0000");
  EXPECT_EQ(f->Anzahl, 0);
  f->Text1->setText(QStringLiteral("1000"));
  f->Picture1->AufzeichnungLeeren();
  NachTropfen(300, [this] { f->Text1->setText(QStringLiteral("1000001")); });
  f->Command1->click();
  EXPECT_EQ(Ops(Op::Punkt).size(), 1000u);
  EXPECT_EQ(Schaetzung(), "4,0000");
  EXPECT_EQ(f->Text1->Text().toStdString(), "zu groß");
}

// A second "&Start" restarts with fresh counters: one result, of the new run alone.
TEST_F(Regenzahl_Form1, SecondStartDuringARunRestartsWithFreshCounters) {
  AlleInnen();
  f->Text1->setText(QStringLiteral("1000"));
  NachTropfen(500, [this] {
    f->Text1->setText(QStringLiteral("800"));
    f->Command1->click();
  });
  f->Command1->click();
  EXPECT_FALSE(f->Laeufe.Aktiv());
  EXPECT_EQ(f->Treffer, 800);
  EXPECT_EQ(f->Tropfen, 801);
  EXPECT_EQ(Schaetzung(), "4,0000");
  EXPECT_EQ(Ops(Op::Punkt).size(), 500u + 800u);
  EXPECT_EQ(Ops(Op::Loeschen).size(), 2u);
}

// Closing the window during a run ends the run at its next drop.
TEST_F(Regenzahl_Form1, ClosingTheWindowDuringARunEndsIt) {
  f->Text1->setText(QStringLiteral("1000000"));
  f->Label1->setCaption(QStringLiteral("alt"));
  NachTropfen(1000, [this] { f->close(); });
  f->Command1->click();
  EXPECT_EQ(f->Tropfen, 1000);
  EXPECT_EQ(Schaetzung(), "alt");
  EXPECT_FALSE(f->Laeufe.Aktiv());
}

// The program: "&Ende" in the middle of a run of a million drops ends it at
// once with status 0.
using RegenzahlProgramm = Programmfixture<>;

TEST_F(RegenzahlProgramm, EndeDuringARunEndsTheProgramAtOnce) {
  ASSERT_NO_FATAL_FAILURE(Starte(QStringLiteral("Regenzahl"), QStringLiteral("Grundlagen der Statistik")));
  QThread::msleep(300);
  // On 1024 x 768: the box N at 0.1 SW, top 4680 twips; the buttons at 0.825 SH.
  ASSERT_TRUE(x.Klick(int(0.1 * 1024) + 40, 4680 / 15 + 12));
  ASSERT_TRUE(x.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
  ASSERT_TRUE(x.xdotool({QStringLiteral("type"), QStringLiteral("1000000")}));
  ASSERT_TRUE(x.Klick(int(0.05 * 1024) + 40, int(0.825 * 768) + 16));
  QThread::msleep(500);
  EXPECT_EQ(p.state(), QProcess::Running) << "the run goes on";
  QElapsedTimer uhr;
  uhr.start();
  ASSERT_TRUE(x.Klick(int(0.95 * 1024) - 40, int(0.825 * 768) + 16));
  ASSERT_TRUE(p.waitForFinished(20000)) << "the program did not end";
  EXPECT_LT(uhr.elapsed(), 3000) << "a run of a million drops takes longer";
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}
