// Reading numbers from text: a value, numeric but beyond the range, or not
// numeric; and the rounding of a reading into the integer types.
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <cstdint>
#include <limits>

#include "Lesung.h"

namespace {
using L = Zahl::Lesung<double>;

// Digits beyond every double: strtod overflows on them.
const QString vierhundertZiffern = QStringLiteral("1") + QString(400, QChar('0'));

// Picks the reading function under test: Zahl_ runs LiesZahl, Single runs LiesSingle, and Punkt
// runs LiesMitPunkt. The enumerator's number leads each failure message.
enum Leser { Zahl_, Single, Punkt };

struct Fall {
  Leser leser;
  QString text;
  L::Ergebnis art;
  double wert;  // of a value; of an out-of-range reading: below zero or not (-1 / 1)
};

// Goes through int so that a float reading's result can be compared with the table's L::Ergebnis.
// This relies on both instantiations giving the same numbers to the same results.
L::Ergebnis Art(const Zahl::Lesung<float>& l) { return L::Ergebnis(int(l.Art())); }
}  // namespace

TEST(Lesung, EachReaderTellsValueOutOfRangeAndNotNumericApart) {
  // Must come before the readings, because the table expects "1,5" to give 1.5. The default locale
  // is process-wide and is not put back here, so later tests in the same run see it too.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const Fall faelle[] = {
      {Zahl_, "1,5", L::Gueltig, 1.5},
      {Zahl_, "1e308", L::Gueltig, 1e308},
      {Zahl_, "1e-400", L::Gueltig, 0},  // too small to hold is zero, not out of range
      {Zahl_, "1e309", L::Ausserhalb, 1},
      {Zahl_, "-1e309", L::Ausserhalb, -1},
      {Zahl_, vierhundertZiffern, L::Ausserhalb, 1},
      {Zahl_, "abc", L::NichtNumerisch, 0},
      {Zahl_, "", L::NichtNumerisch, 0},
      {Zahl_, "1e", L::NichtNumerisch, 0},
      {Zahl_, "1e999x", L::NichtNumerisch, 0},
      {Single, "3,4e38", L::Gueltig, double(3.4e38f)},
      {Single, "1e39", L::Ausserhalb, 1},
      {Single, "-1e39", L::Ausserhalb, -1},
      {Single, "1e309", L::Ausserhalb, 1},
      {Single, "x", L::NichtNumerisch, 0},
      {Punkt, " 12.5abc", L::Gueltig, 12.5},
      {Punkt, "2,5", L::Gueltig, 2},  // reading stops at the comma
      {Punkt, "- 3", L::Gueltig, -3},
      {Punkt, "1e999", L::Ausserhalb, 1},
      {Punkt, "-1d999", L::Ausserhalb, -1},
      {Punkt, vierhundertZiffern, L::Ausserhalb, 1},
      {Punkt, "abc", L::NichtNumerisch, 0},
      {Punkt, "-", L::NichtNumerisch, 0},
      {Punkt, "", L::NichtNumerisch, 0},
  };
  for (const Fall& f : faelle) {
    // Cut to 20 characters, otherwise the 401-digit entry would fill the message.
    const std::string name = std::to_string(int(f.leser)) + " '" + f.text.left(20).toStdString() + "'";
    // LiesSingle yields a Lesung<float>, so it gets its own checks; the continue at the end keeps
    // it away from the double checks below.
    if (f.leser == Single) {
      const Zahl::Lesung<float> l = Zahl::LiesSingle(f.text);
      // A wrong kind ends the whole test here, since the checks that follow choose their
      // expectation by f.art.
      ASSERT_EQ(Art(l), f.art) << name;
      if (f.art == L::Gueltig) {
        // Exact comparison holds because 3.4e38f widened to double and narrowed again is the same
        // float.
        EXPECT_EQ(l.Wert(), float(f.wert)) << name;
      }
      if (f.art == L::Ausserhalb) {
        EXPECT_EQ(l.Negativ(), f.wert < 0) << name;
        EXPECT_EQ(l.Wert(), f.wert < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max());
      }
      if (f.art == L::NichtNumerisch) {
        EXPECT_EQ(l.Wert(), 0) << name;
      }
      // The fallback replaces out-of-range readings too: "1e39" gives -7 here, although Wert()
      // gives the largest float.
      EXPECT_EQ(l.WertOder(-7), f.art == L::Gueltig ? float(f.wert) : -7) << name;
      continue;
    }
    const L l = f.leser == Zahl_ ? Zahl::LiesZahl(f.text) : Zahl::LiesMitPunkt(f.text);
    ASSERT_EQ(l.Art(), f.art) << name;
    EXPECT_EQ(l.IstWert(), f.art == L::Gueltig) << name;
    EXPECT_EQ(l.AusserhalbBereich(), f.art == L::Ausserhalb) << name;
    EXPECT_EQ(l.KeineZahl(), f.art == L::NichtNumerisch) << name;
    if (f.art == L::Gueltig) {
      EXPECT_EQ(l.Wert(), f.wert) << name;
    }
    if (f.art == L::Ausserhalb) {
      EXPECT_EQ(l.Negativ(), f.wert < 0) << name;
      // lowest() is the most negative double; min() would be the smallest positive normal one.
      EXPECT_EQ(l.Wert(), f.wert < 0 ? std::numeric_limits<double>::lowest() : std::numeric_limits<double>::max());
    }
    if (f.art == L::NichtNumerisch) {
      EXPECT_EQ(l.Wert(), 0) << name;
    }
  }
}

// Each text is first read as a double and only then rounded, so the double's precision decides
// what the integer type gets to see.
TEST(Lesung, RoundingIntoIntegerTypesHalvesToEvenAndKnowsTheirRange) {
  using I = Zahl::Lesung<std::int64_t>;
  struct Ganzfall {
    const char* text;
    int bits;  // 8: unsigned byte, 16, 32, 64: signed
    I::Ergebnis art;
    std::int64_t wert;  // of a value; of an out-of-range reading its sign (-1 / 1)
  } faelle[] = {
      {"2.5", 32, I::Gueltig, 2},
      {"3.5", 32, I::Gueltig, 4},
      {"-2.5", 32, I::Gueltig, -2},
      {"2147483647", 32, I::Gueltig, 2147483647},
      {"2147483647.5", 32, I::Ausserhalb, 1},  // to the even 2^31
      {"2147483648", 32, I::Ausserhalb, 1},
      {"-2147483648.5", 32, I::Gueltig, -2147483648LL},  // to the even -2^31
      {"-2147483649", 32, I::Ausserhalb, -1},
      {"99999999999", 32, I::Ausserhalb, 1},
      {"1e999", 32, I::Ausserhalb, 1},
      {"abc", 32, I::NichtNumerisch, 0},
      {"32767", 16, I::Gueltig, 32767},
      {"32767.5", 16, I::Ausserhalb, 1},
      {"-32768.5", 16, I::Gueltig, -32768},
      {"255", 8, I::Gueltig, 255},
      {"255.5", 8, I::Ausserhalb, 1},
      {"-0.5", 8, I::Gueltig, 0},
      {"-1", 8, I::Ausserhalb, -1},
      {"9.2e18", 64, I::Gueltig, 9200000000000000000LL},
      {"9223372036854775807", 64, I::Ausserhalb, 1},  // is 2^63 as a double
      {"-9223372036854775808", 64, I::Gueltig, std::numeric_limits<std::int64_t>::min()},
  };
  for (const Ganzfall& f : faelle) {
    // "1e999" is out of range and "abc" not numeric already at this point; the table expects both
    // results to survive the rounding.
    const L l = Zahl::LiesMitPunkt(QString::fromLatin1(f.text));
    // These three start without a value, so every branch of the switch has to call nimm before
    // they are read.
    I::Ergebnis art;
    std::int64_t wert;
    bool negativ;
    // Generic because each target type gives a different Lesung; the result is copied into common
    // types so the checks after the switch are written once.
    auto nimm = [&](auto g) {
      art = I::Ergebnis(int(g.Art()));
      wert = std::int64_t(g.Wert());
      negativ = g.Negativ();
      using T = decltype(g.Wert());
      // Checked inside the lambda, where the target type T is still known: as an unsigned byte,
      // "-1" is held at 0 and "255.5" at 255.
      if (art == I::Ausserhalb) {
        EXPECT_EQ(wert,
                  negativ ? std::int64_t(std::numeric_limits<T>::min()) : std::int64_t(std::numeric_limits<T>::max()))
            << f.text << " is held at the bound";
      }
    };
    switch (f.bits) {
      case 8: nimm(l.Ganzzahlig<std::uint8_t>()); break;
      case 16: nimm(l.Ganzzahlig<std::int16_t>()); break;
      case 32: nimm(l.Ganzzahlig<std::int32_t>()); break;
      default: nimm(l.Ganzzahlig<std::int64_t>()); break;
    }
    ASSERT_EQ(art, f.art) << f.text << " in " << f.bits << " bits";
    if (art == I::Gueltig) {
      EXPECT_EQ(wert, f.wert) << f.text;
    }
    if (art == I::Ausserhalb) {
      // The sign needs its own check: "-1" as an unsigned byte is held at 0, which no longer shows
      // that the reading was negative.
      EXPECT_EQ(negativ, f.wert < 0) << f.text;
    }
    if (art == I::NichtNumerisch) {
      EXPECT_EQ(wert, 0) << f.text;
    }
  }
}
