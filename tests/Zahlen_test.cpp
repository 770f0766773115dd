// Number rules: conversions in a German and an English locale.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

#include "Zahlen.h"
#include "hilfen/Lesefaelle.h"

namespace {
// Tests the conversions between numbers and text, and the rounding to whole numbers, with the
// default locale switched by a small guard object. The guard sets the language when it is built
// and puts German back when it goes out of scope, even if an assertion leaves the test early.
// Table-driven tests create it inside the language loop, so one language does not leak into the
// next. Some checks create no guard and rely on German being the default when they start.
struct Gebietsschema {
  explicit Gebietsschema(QLocale::Language l) { QLocale::setDefault(QLocale(l, l == QLocale::German ? QLocale::Germany : QLocale::UnitedStates)); }
  ~Gebietsschema() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
};

// The value is stored as a Double; the flag tells the test to narrow it first, which selects the
// Single overload.
struct TextFall {
  double wert;
  bool single;
  const char* deutsch;
  const char* englisch;
};

// A Single shows up to 7 significant digits and a Double up to 15, so 0.1f + 0.2f reads 0,3. The
// exponent form begins at 1E+07 for a Single and 1E+15 for a Double, and is already used for 1E-05
// while 0,0001 stays plain. Negative zero loses its sign.
const TextFall textFaelle[] = {
    {0.2, true, "0,2", "0.2"},
    {0.2, false, "0,2", "0.2"},
    {-1.5, true, "-1,5", "-1.5"},
    {-0.0, true, "0", "0"},
    {-0.0, false, "0", "0"},
    {100, true, "100", "100"},
    {1.0 / 3, true, "0,3333333", "0.3333333"},
    {1.0 / 3, false, "0,333333333333333", "0.333333333333333"},
    {1e7, true, "1E+07", "1E+07"},
    {123456789, true, "1,234568E+08", "1.234568E+08"},
    {1e-5, true, "1E-05", "1E-05"},
    {0.0001, true, "0,0001", "0.0001"},
    {1e15, false, "1E+15", "1E+15"},
    {123456789012345.0, false, "123456789012345", "123456789012345"},
    {0.1f + 0.2f, true, "0,3", "0.3"},
};
}  // namespace

TEST(Zahlen, PlainConversionSingleAndDouble) {
  for (auto sprache : {QLocale::German, QLocale::English}) {
    Gebietsschema g(sprache);
    for (const TextFall& f : textFaelle) {
      const QString t = f.single ? Zahl::Text(float(f.wert)) : Zahl::Text(f.wert);
      EXPECT_EQ(t.toStdString(), sprache == QLocale::German ? f.deutsch : f.englisch) << f.wert;
    }
  }
}

// The German locale is set on purpose: a conversion that followed the locale would show a comma
// here.
TEST(Zahlen, LeadingBlankConversionAlwaysUsesPoint) {
  Gebietsschema g(QLocale::German);
  EXPECT_EQ(Zahl::TextMitBlank(0.5f).toStdString(), " 0.5");
  EXPECT_EQ(Zahl::TextMitBlank(0.0).toStdString(), " 0");
  EXPECT_EQ(Zahl::TextMitBlank(-2.25).toStdString(), "-2.25");
  EXPECT_EQ(Zahl::TextMitBlank(-0.0f).toStdString(), " 0");
}

// The sign is judged after rounding: -0.004 gives 0,00, but -0.005 gives -0,01. The Double nearest
// 1.0005 lies slightly below it, so the expected 1,001 needs rounding on the decimal digits.
TEST(Zahlen, PatternsRoundHalfAwayFromZeroWithoutMinusZero) {
  struct {
    double x;
    int n;
    const char* text;
  } faelle[] = {
      {0.125, 2, "0,13"},  {1.0005, 3, "1,001"}, {-0.004, 2, "0,00"}, {-0.005, 2, "-0,01"},
      {2.0, 3, "2,000"},   {9.9996, 3, "10,000"}, {0.00004, 4, "0,0000"}, {123.45678, 4, "123,4568"},
      {1.999, 2, "2,00"},  {-1.25, 1, "-1,3"},
  };
  // This loop sets no locale and needs German as the default on entry.
  for (const auto& f : faelle) EXPECT_EQ(Zahl::Muster(f.x, f.n).toStdString(), f.text) << f.x;
  Gebietsschema g(QLocale::English);
  EXPECT_EQ(Zahl::Muster(0.5, 2).toStdString(), "0.50");
  // A Single is formatted from its own seven digits: 0.1f is not 0.100000001.
  EXPECT_EQ(Zahl::Muster(2.675f, 2).toStdString(), "2.68");
}

TEST(Zahlen, ReadingWithUserSeparatorAcceptsTheComma) {
  for (auto sprache : {QLocale::German, QLocale::English}) {
    Gebietsschema g(sprache);
    for (const Lesefall& f : Lesefaelle) {
      auto w = Zahl::AusText(QString::fromUtf8(f.text));
      const bool ok = sprache == QLocale::German ? f.deutschOk : f.englischOk;
      // This has to stop the test on a mismatch, since reading an empty optional below would be
      // undefined.
      ASSERT_EQ(w.has_value(), ok) << f.text;
      if (ok) {
        EXPECT_DOUBLE_EQ(*w, sprache == QLocale::German ? f.deutsch : f.englisch) << f.text;
      }
    }
  }
  // Overflow counts as unreadable: 1e39 exceeds the Single range of about 3.4e38 and 1e999 that of
  // a Double, and neither becomes infinity.
  EXPECT_FALSE(Zahl::SingleAusText(QStringLiteral("1e39")).has_value());
  EXPECT_FALSE(Zahl::AusText(QStringLiteral("1e999")).has_value());
}

// Reading stops at the first character that cannot continue the number, so the comma in "0,5"
// leaves 0. Blanks are skipped even between digits, which makes " 1 2" twelve. Text without a
// number yields 0, not a failure.
TEST(Zahlen, PointReaderTakesTheLeadingNumber) {
  struct {
    const char* text;
    double wert;
  } faelle[] = {{" 12.5abc", 12.5}, {"abc", 0}, {" 1 2", 12}, {"-3.25e1", -32.5},
                {"0,5", 0},         {"", 0},    {".5", 0.5},  {"7.", 7}};
  for (const auto& f : faelle) EXPECT_DOUBLE_EQ(Zahl::MitPunkt(QString::fromUtf8(f.text)), f.wert) << f.text;
}

// Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. NaN gives 0 and values beyond 64
// bits stop at the limits, where a bare C++ cast would be undefined.
TEST(Zahlen, IntegerPartIsFloorAndRoundingGoesToEven) {
  EXPECT_EQ(Zahl::Int(-1.5), -2);
  EXPECT_EQ(Zahl::Int(1.5f), 1.0f);
  struct {
    double x;
    long long n;
  } faelle[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.49999, 0}, {1e10 + 0.5, 10000000000}};
  for (const auto& f : faelle) EXPECT_EQ(Zahl::Ganzzahl(f.x), f.n) << f.x;
  EXPECT_EQ(Zahl::Ganzzahl(NAN), 0);
  EXPECT_EQ(Zahl::Ganzzahl(INFINITY), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Zahl::Ganzzahl(-1e300), std::numeric_limits<std::int64_t>::min());
}
