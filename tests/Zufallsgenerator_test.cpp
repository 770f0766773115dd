// The random source: the unseeded sequence repeats on every program start,
// seeding follows the clock, and the numbers are uniform in [0, 1).
#include <gtest/gtest.h>

#include <QDateTime>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Dienste.h"

namespace {
constexpr int Laenge = 8;

std::vector<float> Folge(int n = Laenge) {
  std::vector<float> v;
  for (int i = 0; i < n; ++i) v.push_back(Zufallsgenerator::Rnd());
  return v;
}

const char* const KindVariable = "ZUFALL_KIND";

// Runs this test binary with only the given test, as a fresh program.
QString FrischerStart(const char* test) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(KindVariable), QStringLiteral("1"));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral("/proc/self/exe"), {QStringLiteral("--gtest_filter=") + QString::fromLatin1(test)});
  if (!p.waitForFinished(60000)) return {};
  for (const QString& zeile : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
    if (zeile.startsWith(QStringLiteral("Folge:"))) return zeile;
  return {};
}

struct Uhrzeit {
  explicit Uhrzeit(const QDateTime& t) {
    Uhr::SetzeUhr([t] { return t; });
  }
  ~Uhrzeit() { Uhr::SetzeUhr({}); }
};
}  // namespace

TEST(Zufallsgenerator, NeverSeededEveryProgramStartRepeatsTheSequence) {
  if (qEnvironmentVariableIsSet(KindVariable)) {
    // The child: the first numbers of a program that never seeds.
    QString zeile = QStringLiteral("Folge:");
    for (float r : Folge()) zeile += ' ' + QString::number(double(r), 'g', 17);
    std::printf("%s\n", zeile.toUtf8().constData());
    return;
  }
  const QString erster = FrischerStart("Zufallsgenerator.NeverSeededEveryProgramStartRepeatsTheSequence");
  const QString zweiter = FrischerStart("Zufallsgenerator.NeverSeededEveryProgramStartRepeatsTheSequence");
  ASSERT_FALSE(erster.isEmpty());
  EXPECT_EQ(erster.toStdString(), zweiter.toStdString());
  // The default-seeded Mersenne twister's first output is 3499211612; its top
  // 24 bits make the first number, the same with every standard library.
  const QStringList zahlen = erster.split(' ', Qt::SkipEmptyParts);
  ASSERT_EQ(zahlen.size(), Laenge + 1);
  EXPECT_EQ(zahlen[1].toDouble(), double(3499211612u >> 8) / 16777216.0);
}

TEST(Zufallsgenerator, SeedingFromTheClockRepeatsForTheSameMomentOnly) {
  const QDateTime t(QDate(2024, 3, 5), QTime(14, 30, 15, 250));
  std::vector<float> a, wieder, sekundeSpaeter, tagSpaeter, msSpaeter;
  {
    Uhrzeit u(t);
    Zufallsgenerator::Randomize();
    a = Folge();
    Zufallsgenerator::Randomize();  // a new run at the same moment
    wieder = Folge();
  }
  {
    Uhrzeit u(t.addSecs(1));
    Zufallsgenerator::Randomize();
    sekundeSpaeter = Folge();
  }
  {
    Uhrzeit u(t.addMSecs(1));
    Zufallsgenerator::Randomize();
    msSpaeter = Folge();
  }
  {
    Uhrzeit u(t.addDays(1));
    Zufallsgenerator::Randomize();
    tagSpaeter = Folge();
  }
  EXPECT_EQ(a, wieder);
  EXPECT_NE(a, sekundeSpaeter);
  EXPECT_NE(a, msSpaeter);
  EXPECT_NE(a, tagSpaeter) << "the same time of day on another day";
  // Seeded once (at load): later draws go on with the sequence, they do not restart.
  {
    Uhrzeit u(t);
    Zufallsgenerator::Randomize();
    const std::vector<float> lang = Folge(2 * Laenge);
    EXPECT_EQ(std::vector<float>(lang.begin(), lang.begin() + Laenge), a);
    EXPECT_NE(std::vector<float>(lang.begin() + Laenge, lang.end()), a);
  }
}

TEST(Zufallsgenerator, UniformInTheHalfOpenUnitInterval) {
  // 10^6 draws in 10 bins (the flea chosen as Int(r * 10)): each bin within
  // 5 standard deviations of 10^5, chi-square of 9 degrees of freedom below 40.
  Zufallsgenerator::Saat(12345);
  constexpr int N = 1000000;
  long faecher[10] = {};
  double summe = 0, kleinste = 1, groesste = 0;
  for (int i = 0; i < N; ++i) {
    const float r = Zufallsgenerator::Rnd();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    kleinste = std::min(kleinste, double(r));
    groesste = std::max(groesste, double(r));
    summe += r;
    const int fach = int(std::floor(r * 10.0f));
    ASSERT_LT(fach, 10);
    ++faecher[fach];
  }
  double chi2 = 0;
  for (long n : faecher) {
    EXPECT_NEAR(n, N / 10, 5 * std::sqrt(N * 0.1 * 0.9));
    chi2 += (n - N / 10.0) * (n - N / 10.0) / (N / 10.0);
  }
  EXPECT_LT(chi2, 40);
  EXPECT_NEAR(summe / N, 0.5, 5 * std::sqrt(1.0 / 12 / N));
  EXPECT_LT(kleinste, 1e-5);
  EXPECT_GT(groesste, 1 - 1e-5);
}
