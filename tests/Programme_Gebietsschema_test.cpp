// Every program as a desktop starts it: in a process of its own under
// LANG=C, de_DE.UTF-8 and en_US.UTF-8 (the application sets the C library's
// number locale from it), driven to numbers it computes and shows
// (hilfen/treiber/zahlen_treiber.cpp). The texts are the same in all three,
// with the user's decimal separator where the number rule uses it: a comma in
// German, a point in C and English.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <string>
#include <vector>

#include "hilfen/Programmtreiber.h"

namespace {

struct Fall {
  const char* programm;
  // Some of the texts the German run shows, each a whole line (or the line itself).
  std::vector<const char*> deutsch;
};

const Fall faelle[] = {
    {"Zuradazerur", {"  85°         2,322 s         1,157", "Pendellänge = 1,10 m", "genäherte Periode = 2,103 s"}},
    {"Divuru", {"  85°         2,322 s         1,157", "Pendellänge = 1,10 m", "genäherte Periode = 2,103 s"}},
    {"Drallrad", {" 1 )  Phi0 =  49,5     Delta =  0,35 "}},
    {"Funktakt", {"Donnerstag, 31. Dezember  2026   12:01:58"}},
    {"Feldkino", {"4"}},
    {"Ladekette", {"Vbo = 3,7"}},
    {"Zeve", {"k = 0,03", "Xmax = 19,2 m", "Flugzeit = 2,97 s", "Flugzeit = 3,36 s"}},
    {"Sprungtopf", {"A:  8,571428", "B:  1,428571"}},
    {"Kernschwund", {" N = 2   t = 60,01 s ", "Halbwertszeit = 6,16 s"}},
    {"Regenzahl",
     {"3,1960", "N \"0.6\" Tropfen\t=\t1", "N \"3.5\" Tropfen\t=\t4", "N \"1000.6\" Tropfen\t=\t1001", "3,1968"}},
    {"Termleiter", {"Energie = -13,60809 eV", "Energie = 0,1 eV", "Energie = -25 eV", "Energie = -0,75 eV"}},
    {"Zaviv",
     {" 0,5 ", "Aufnahme 1 :  g = 1,5 m     b = 0,75 m   f = 0,5", "Aufnahme 2 :  g = 1 m     b = -0,34 m   f = -0,5"}},
    {"Rovodi", {"546,1 nm", "0,05 mm"}},
    {"Rovoru", {"Quadrat: ( 199,  131,  216 )"}},
    {"Wogenbund", {"P = 2,5%"}},
};

// The lines of a run with the decimal point of every number whose rule uses
// the user's separator ("=" lines) turned into a comma.
QStringList AufDeutsch(const QStringList& zeilen) {
  static const QRegularExpression punkt(QStringLiteral("(\\d)\\.(\\d)"));
  QStringList d;
  for (const QString& z : zeilen) {
    QStringList teile = z.split(QLatin1Char('\t'));
    if (teile.size() == 3 && teile[1] == QLatin1String("=")) teile[2].replace(punkt, QStringLiteral("\\1,\\2"));
    d << teile.join(QLatin1Char('\t'));
  }
  return d;
}

std::string Text(const QStringList& zeilen) { return zeilen.join(QLatin1Char('\n')).toStdString(); }

class ProgrammZahlen : public ::testing::TestWithParam<Fall> {};

TEST_P(ProgrammZahlen, SameTextsWithTheDecimalSeparatorOfEachLocale) {
  if (!VirtuellerBildschirm::Verfuegbar()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const QString schemata = QStringLiteral(GEBIETSSCHEMATA);
  for (const char* l : {"de_DE.UTF-8", "en_US.UTF-8"})
    ASSERT_TRUE(QFileInfo::exists(schemata + QLatin1Char('/') + QLatin1String(l) + QStringLiteral("/LC_NUMERIC")))
        << "the C library's locale " << l << " is missing in " << schemata.toStdString()
        << ": the build target gebietsschemata makes it (scripts/gebietsschemata)";
  const QString treiber = Programmpfad(QStringLiteral("zahlen_treiber"));
  ASSERT_TRUE(QFileInfo::exists(treiber)) << treiber.toStdString();
  VirtuellerBildschirm x;
  ASSERT_FALSE(x.Name().isEmpty()) << "the virtual display did not start";

  const char* const sprachen[] = {"C", "de_DE.UTF-8", "en_US.UTF-8"};
  // The C library's decimal separator and the user's.
  const char* const trennzeichen[] = {".\t.", ",\t,", ".\t."};
  QProcess p[3];  // goes before the display
  for (int i = 0; i < 3; ++i) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
      if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANGUAGE")) env.remove(name);
    env.insert(QStringLiteral("LANG"), QString::fromLatin1(sprachen[i]));
    env.insert(QStringLiteral("LOCPATH"), schemata);
    env.insert(QStringLiteral("PROGRAMM"), QString::fromLatin1(GetParam().programm));
    x.Starte(p[i], treiber, env);
  }
  QStringList zeilen[3];
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(sprachen[i]);
    ASSERT_TRUE(p[i].waitForFinished(60000)) << "the program did not end";
    ASSERT_EQ(p[i].exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(p[i].exitCode(), 0) << p[i].readAllStandardError().toStdString();
    zeilen[i] = QString::fromUtf8(p[i].readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(zeilen[i].size(), 1) << Text(zeilen[i]);
    ASSERT_EQ(zeilen[i].takeFirst().toStdString(), std::string("Dezimalzeichen\t") + trennzeichen[i])
        << "the program did not run with the decimal separators of its locale (the C library's, the user's)";
  }
  EXPECT_EQ(Text(zeilen[2]), Text(zeilen[0])) << "English as C";
  EXPECT_EQ(Text(zeilen[1]), Text(AufDeutsch(zeilen[0]))) << "German as C with decimal commas";
  for (const char* text : GetParam().deutsch) {
    const QString t = QString::fromUtf8(text);
    bool gezeigt = false;
    for (const QString& z : zeilen[1]) gezeigt = gezeigt || z == t || z.endsWith(QLatin1Char('\t') + t);
    EXPECT_TRUE(gezeigt) << "\"" << text << "\" not shown in German:\n" << Text(zeilen[1]);
  }
}

INSTANTIATE_TEST_SUITE_P(Programme, ProgrammZahlen, ::testing::ValuesIn(faelle),
                         [](const auto& i) { return std::string(i.param.programm); });

}  // namespace
