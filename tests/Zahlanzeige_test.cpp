// Number display: every rule in a German and an English number format.
#include <gtest/gtest.h>

#include <QLocale>
#include <QWidget>
#include <functional>
#include <string>

#include "Bezeichnung.h"
#include "Zahlanzeige.h"

namespace {
// Compares number texts with their expected German and English forms, and the cut and rounded
// values behind them with exact numbers. Each table row holds a function instead of a finished
// text, so the conversion runs inside the test loop after the default locale has been switched; a
// text built with the table would be fixed to whatever locale was in force at start-up. The later
// tests leave the locale alone and look at the arithmetic, in Double and in Single, and at how a
// two-line caption arrives in a label.
struct Regelfall {
  const char* regel;
  std::function<QString()> anzeige;
  const char* deutsch;
  const char* englisch;
};

const Regelfall regelfaelle[] = {
    {"plain Single", [] { return Zahlanzeige::Text(0.2f); }, "0,2", "0.2"},
    {"plain Double", [] { return Zahlanzeige::Text(1.0 / 3); }, "0,333333333333333", "0.333333333333333"},
    {"plain negative", [] { return Zahlanzeige::Text(-1.5f); }, "-1,5", "-1.5"},
    {"plain whole number", [] { return Zahlanzeige::Text(200); }, "200", "200"},
    {"name, line break, value", [] { return Zahlanzeige::NameUndWert(QStringLiteral("k:"), 1.5f); }, "k:\r\n1,5",
     "k:\r\n1.5"},
    {"name, line break, whole value", [] { return Zahlanzeige::NameUndWert(QStringLiteral("Verzögerung:"), 200); },
     "Verzögerung:\r\n200", "Verzögerung:\r\n200"},
    {"pattern 0.00", [] { return Zahlanzeige::Muster00(1.0); }, "1,00", "1.00"},
    {"pattern 0.00 rounds", [] { return Zahlanzeige::Muster00(0.125); }, "0,13", "0.13"},
    {"pattern 0.00 of a Single on its own digits", [] { return Zahlanzeige::Muster00(2.675f); }, "2,68", "2.68"},
    {"pattern 0.00 of that Single widened to a Double", [] { return Zahlanzeige::Muster00(double(2.675f)); }, "2,67",
     "2.67"},
    {"pattern 0.00 never -0", [] { return Zahlanzeige::Muster00(-0.004); }, "0,00", "0.00"},
    {"pattern 0.00 of a whole number", [] { return Zahlanzeige::Muster00(3); }, "3,00", "3.00"},
    {"pattern 0.000", [] { return Zahlanzeige::Muster000(2.0066); }, "2,007", "2.007"},
    {"pattern 0.000 keeps the leading zero", [] { return Zahlanzeige::Muster000(-0.5); }, "-0,500", "-0.500"},
    {"pattern 0.0000", [] { return Zahlanzeige::Muster0000(0.5f); }, "0,5000", "0.5000"},
    {"pattern 0.0000 carries", [] { return Zahlanzeige::Muster0000(9.99996); }, "10,0000", "10.0000"},
    {"cut to 2", [] { return Zahlanzeige::Abgeschnitten2(1.2391); }, "1,23", "1.23"},
    {"cut to 2, trailing zeros vanish", [] { return Zahlanzeige::Abgeschnitten2(1.5); }, "1,5", "1.5"},
    {"cut to 2, whole", [] { return Zahlanzeige::Abgeschnitten2(3.004f); }, "3", "3"},
    {"cut to 2, negative downward", [] { return Zahlanzeige::Abgeschnitten2(-1.231); }, "-1,24", "-1.24"},
    {"cut to 2 of a Single", [] { return Zahlanzeige::Abgeschnitten2(2.0175f); }, "2,01", "2.01"},
    {"cut to 3", [] { return Zahlanzeige::Abgeschnitten3(2.00675); }, "2,006", "2.006"},
    {"cut to 3, negative downward", [] { return Zahlanzeige::Abgeschnitten3(-0.0001); }, "-0,001", "-0.001"},
    {"cut to 3, zero", [] { return Zahlanzeige::Abgeschnitten3(0.0009f); }, "0", "0"},
    {"rounded to 2", [] { return Zahlanzeige::GerundetText(0.125, 2); }, "0,13", "0.13"},
    {"rounded to 2, negative half goes up", [] { return Zahlanzeige::GerundetText(-0.125, 2); }, "-0,12", "-0.12"},
    {"rounded to 1", [] { return Zahlanzeige::GerundetText(1.25f, 1); }, "1,3", "1.3"},
    {"rounded to 1, small negative is 0", [] { return Zahlanzeige::GerundetText(-0.04, 1); }, "0", "0"},
    {"rounded to 3", [] { return Zahlanzeige::GerundetText(0.2004, 3); }, "0,2", "0.2"},
    {"rounded to 0", [] { return Zahlanzeige::GerundetText(-2.5, 0); }, "-2", "-2"},
    {"leading blank", [] { return Zahlanzeige::MitBlank(0.5f); }, " 0.5", " 0.5"},
    {"leading blank, zero", [] { return Zahlanzeige::MitBlank(0.0); }, " 0", " 0"},
    {"leading blank, negative", [] { return Zahlanzeige::MitBlank(-2.25); }, "-2.25", "-2.25"},
    {"leading blank, whole", [] { return Zahlanzeige::MitBlank(255); }, " 255", " 255"},
};
}  // namespace

TEST(Zahlanzeige, EveryRuleInBothNumberFormats) {
  for (auto l : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates)}) {
    // The default locale must be set before the row's function is called, because the conversion
    // takes its separator from it.
    QLocale::setDefault(l);
    const bool de = l.language() == QLocale::German;
    for (const Regelfall& f : regelfaelle)
      EXPECT_EQ(f.anzeige().toStdString(), de ? f.deutsch : f.englisch) << f.regel << (de ? " (de)" : " (en)");
  }
  // The default locale is process-wide. Without this reset the English format would stay in force,
  // and the caption test below expects "0,75".
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

TEST(Zahlanzeige, CutTakesTheIntegerPartDownwardAndRoundingAddsAHalf) {
  // Int is the floor: the integer part of -1.5 is -2.
  struct {
    // Halves such as 0.0625 · 1000 = 62.5 are exact in binary, so these rows separate the two
    // rules cleanly: 62.5 is cut to 62 and rounded to 63, while -62.5 is cut to -63 and rounded to
    // -62. For -1.239 both rules meet at -1.24.
    double x;
    int n;
    double abgeschnitten, gerundet;
  } faelle[] = {
      {-1.5, 0, -2, -1},   {1.5, 0, 1, 2},      {-0.5, 0, -1, 0},       {2.5, 0, 2, 3},
      {1.239, 2, 1.23, 1.24}, {-1.239, 2, -1.24, -1.24}, {0.0625, 3, 0.062, 0.063}, {-0.0625, 3, -0.063, -0.062},
  };
  for (const auto& f : faelle) {
    EXPECT_DOUBLE_EQ(Zahlanzeige::Abgeschnitten(f.x, f.n), f.abgeschnitten) << f.x << " " << f.n;
    EXPECT_DOUBLE_EQ(Zahlanzeige::Gerundet(f.x, f.n), f.gerundet) << f.x << " " << f.n;
    // The same rows go through the Single overloads; the comparison allows a few units in the last
    // place, as the expected values are narrowed from Double.
    EXPECT_FLOAT_EQ(Zahlanzeige::Abgeschnitten(float(f.x), f.n), float(f.abgeschnitten)) << f.x << " " << f.n;
    EXPECT_FLOAT_EQ(Zahlanzeige::Gerundet(float(f.x), f.n), float(f.gerundet)) << f.x << " " << f.n;
  }
}

// The Single 1.005f lies just below 1.005: its product with 1000 in Double
// is cut to 1004, in Single it rounds up to 1005 first.
TEST(Zahlanzeige, SingleCutInDoubleDiffersFromTheCutInSingle) {
  const struct {
    float x;
    int n;
    // The first result multiplies in Double, the second in Single. 2.01f is really 2.00999999, so
    // in Double 200.999999 is cut to 200, while the Single product has already rounded to 201.
    // 80.04f lies just above 80.04, and both ways agree.
    float alsSingle, inSingle;
  } faelle[] = {{1.005f, 3, 1.004f, 1.005f}, {2.01f, 2, 2.0f, 2.01f}, {80.04f, 2, 80.04f, 80.04f}, {-0.5f, 0, -1, -1}};
  for (const auto& f : faelle) {
    // Exact equality is intended: the result has to be the very Single that the literal denotes,
    // or the two ways could not be told apart reliably.
    EXPECT_EQ(Zahlanzeige::AbgeschnittenAlsSingle(f.x, f.n), f.alsSingle) << f.x;
    EXPECT_EQ(Zahlanzeige::Abgeschnitten(f.x, f.n), f.inSingle) << f.x;
  }
}

// The text carries "\r\n", yet the label shows a plain "\n", so the caption setter converts the
// break. The window is declared before the label: the label is then destroyed first and the parent
// does not try to delete an object on the stack.
TEST(Zahlanzeige, NameAndValueCaptionShowsTwoLines) {
  QWidget fenster;
  Bezeichnung lbl(&fenster);
  lbl.setCaption(Zahlanzeige::NameUndWert(QStringLiteral("k:"), 0.75f));
  EXPECT_EQ(lbl.text().toStdString(), "k:\n0,75");
}
