// The number rules under every C library number locale: a desktop's LANG sets
// LC_NUMERIC when the program starts, and neither a shown number nor a read
// one may follow it; only the user's number format (QLocale) and the rule's
// own separator decide.
#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <cstdlib>
#include <string>

#include "Lesung.h"
#include "Zahlen.h"
#include "hilfen/Nahtstellen.h"

namespace {

// The C library's number locale set for the scope of a test.
class CZahlenformat {
 public:
  explicit CZahlenformat(const char* name) : vorher_(std::setlocale(LC_NUMERIC, nullptr)) {
    if (!std::getenv("LOCPATH")) setenv("LOCPATH", GEBIETSSCHEMATA, 1);
    gesetzt_ = std::setlocale(LC_NUMERIC, name) != nullptr;
  }
  ~CZahlenformat() { std::setlocale(LC_NUMERIC, vorher_.c_str()); }
  bool Gesetzt() const { return gesetzt_; }

 private:
  std::string vorher_;
  bool gesetzt_ = false;
};

enum class Regel { Single, Double, MitBlank, Muster2, Muster3, Muster4, Lesen, LesenSingle, MitPunkt };

struct Fall {
  Regel regel;
  double wert;       // the number shown, or the value read
  const char* text;  // the text shown or read, in the German number format
  const char* englisch;  // the same in the English one (nullptr: as German)
};

const Fall faelle[] = {
    {Regel::Single, 2.322f, "2,322", "2.322"},
    {Regel::Single, 1.0 / 3, "0,3333333", "0.3333333"},
    {Regel::Single, 123456789, "1,234568E+08", "1.234568E+08"},
    {Regel::Single, -1.5e-5, "-1,5E-05", "-1.5E-05"},
    {Regel::Double, 0.5002164841, "0,5002164841", "0.5002164841"},
    {Regel::Double, -13.608087, "-13,608087", "-13.608087"},
    {Regel::Double, 1e15, "1E+15", nullptr},
    {Regel::MitBlank, 0.75, " 0.75", nullptr},
    {Regel::MitBlank, -2.25, "-2.25", nullptr},
    {Regel::Muster2, 7.2, "7,20", "7.20"},
    {Regel::Muster2, 1.1, "1,10", "1.10"},
    {Regel::Muster3, 2.32186, "2,322", "2.322"},
    {Regel::Muster3, -0.0004, "0,000", "0.000"},
    {Regel::Muster4, 3.144, "3,1440", "3.1440"},
    {Regel::Muster4, 123.45678, "123,4568", "123.4568"},
    {Regel::Lesen, 1.5, "1,5", nullptr},
    {Regel::Lesen, -2.5e-3, "-2,5e-3", nullptr},
    {Regel::Lesen, 0.1, "0.1", "0.1"},  // numeric in English only
    {Regel::LesenSingle, 0.25, "0,25", nullptr},
    {Regel::MitPunkt, -13.608087, "-13.608087", nullptr},
    {Regel::MitPunkt, 0.6, "0.6", nullptr},
    {Regel::MitPunkt, 1000.6, "1000.6", nullptr},
    {Regel::MitPunkt, -25, "-2.5e1", nullptr},
    {Regel::MitPunkt, 0, "1e-400", nullptr},
};

QString Gezeigt(const Fall& f) {
  switch (f.regel) {
    case Regel::Single: return Zahl::Text(float(f.wert));
    case Regel::Double: return Zahl::Text(f.wert);
    case Regel::MitBlank: return Zahl::TextMitBlank(f.wert);
    case Regel::Muster2: return Zahl::Muster(f.wert, 2);
    case Regel::Muster3: return Zahl::Muster(f.wert, 3);
    default: return Zahl::Muster(f.wert, 4);
  }
}

// The value read, or NaN where the text is not numeric.
double Gelesen(const Fall& f, const QString& text) {
  if (f.regel == Regel::MitPunkt) return Zahl::MitPunkt(text);
  if (f.regel == Regel::LesenSingle) return double(Zahl::SingleAusText(text).value_or(NAN));
  return Zahl::AusText(text).value_or(NAN);
}

class ZahlenUnterCGebietsschema : public Nahtfixture<::testing::TestWithParam<const char*>> {};

}  // namespace

TEST_P(ZahlenUnterCGebietsschema, ShownAndReadNumbersFollowOnlyTheUserFormat) {
  CZahlenformat c(GetParam());
  ASSERT_TRUE(c.Gesetzt()) << GetParam() << " not found in " << GEBIETSSCHEMATA;
  for (const bool deutsch : {true, false}) {
    QLocale::setDefault(deutsch ? QLocale(QLocale::German, QLocale::Germany)
                                : QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Fall& f : faelle) {
      const char* text = deutsch || !f.englisch ? f.text : f.englisch;
      const bool lesen = f.regel >= Regel::Lesen;
      if (!lesen) {
        EXPECT_EQ(Gezeigt(f).toStdString(), text) << f.wert << (deutsch ? " German" : " English");
        continue;
      }
      const double w = Gelesen(f, QString::fromLatin1(text));
      const bool numerisch = !(f.regel == Regel::Lesen && deutsch && f.englisch);
      if (numerisch)
        EXPECT_DOUBLE_EQ(w, f.wert) << text << (deutsch ? " German" : " English");
      else
        EXPECT_TRUE(std::isnan(w)) << text << " is not numeric in the German format";
    }
  }
}

TEST_P(ZahlenUnterCGebietsschema, OverflowAndUnderflowAreToldApart) {
  CZahlenformat c(GetParam());
  ASSERT_TRUE(c.Gesetzt());
  EXPECT_TRUE(Zahl::LiesZahl(QStringLiteral("-1e400")).AusserhalbBereich());
  EXPECT_TRUE(Zahl::LiesZahl(QStringLiteral("-1e400")).Negativ());
  EXPECT_TRUE(Zahl::LiesMitPunkt(QStringLiteral("0.001e312")).AusserhalbBereich());
  EXPECT_DOUBLE_EQ(Zahl::LiesMitPunkt(QStringLiteral("1000e-330")).Wert(), 0);
  EXPECT_TRUE(Zahl::LiesMitPunkt(QStringLiteral("1000e-330")).IstWert());
  EXPECT_TRUE(Zahl::LiesSingle(QStringLiteral("1e39")).AusserhalbBereich());
}

INSTANTIATE_TEST_SUITE_P(Gebietsschemata, ZahlenUnterCGebietsschema,
                         ::testing::Values("C", "de_DE.UTF-8", "en_US.UTF-8"),
                         [](const auto& info) {
                           std::string n = info.param;
                           return n.substr(0, n.find('.')) == "C" ? std::string("C") : n.substr(0, 5);
                         });
