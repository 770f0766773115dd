// Numeric entry: the key filter of the comma boxes, typed through a real text
// box, and the reading of the box's text with the two failure rules.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "Dienste.h"
#include "Eingabe.h"
#include "Textfeld.h"
#include "hilfen/Lesefaelle.h"

namespace {
const QLocale deutsch(QLocale::German, QLocale::Germany);
const QLocale englisch(QLocale::English, QLocale::UnitedStates);

struct Gebietsschema {
  explicit Gebietsschema(const QLocale& l) { QLocale::setDefault(l); }
  ~Gebietsschema() { QLocale::setDefault(deutsch); }
};

// A numeric box on a plain window, its key presses through the filter.
struct Kommafeld {
  explicit Kommafeld(bool mitMinus) {
    box = new Textfeld(&fenster);
    QObject::connect(box, &Textfeld::KeyPress, [mitMinus](int& KeyAscii) { ZiffernKommaFilter(KeyAscii, mitMinus); });
    fenster.show();
  }
  QLineEdit* Editor() const { return static_cast<QLineEdit*>(box->Editor()); }
  QWidget fenster;
  Textfeld* box;
};

// One key: a character as typed, or a key that types none.
struct Taste {
  Taste(char c) : zeichen(c) {}
  Taste(Qt::Key k) : taste(k) {}
  char zeichen = 0;
  Qt::Key taste = Qt::Key_unknown;
};

struct Tastenfall {
  const char* name;
  std::vector<Taste> tasten;
  bool mitMinus;
  const char* deutschText;  // after the keys, from "12" with the cursor between the digits
  int deutschPiepe;
  const char* englischText;
  int englischPiepe;
};

const Tastenfall tastenfaelle[] = {
    {"digits", {'5', '0', '9'}, false, "15092", 0, "15092", 0},
    {"comma", {','}, false, "1,2", 0, "1,2", 0},
    {"point is the separator only where the user's is", {'.'}, false, "12", 1, "1.2", 0},
    {"minus", {'-'}, false, "12", 1, "12", 1},
    {"minus in the variant", {'-'}, true, "1-2", 0, "1-2", 0},
    {"letters", {'a', 'e', 'E'}, false, "12", 3, "12", 3},
    {"blank", {' '}, false, "12", 1, "12", 1},
    {"plus and slash", {'+', '/'}, true, "12", 2, "12", 2},
    {"Backspace", {Qt::Key_Backspace}, false, "2", 0, "2", 0},
    {"Delete types no character", {Qt::Key_Delete}, false, "1", 0, "1", 0},
    {"arrows type no character", {Qt::Key_Left, '5', Qt::Key_Right, Qt::Key_Right, '7'}, false, "5127", 0, "5127", 0},
    {"Home and End", {Qt::Key_Home, '3', Qt::Key_End, '4'}, false, "3124", 0, "3124", 0},
    {"Enter is a key code outside the set", {Qt::Key_Return}, false, "12", 1, "12", 1},
};
}  // namespace

TEST(Eingabe, KeysTypedIntoACommaBoxPassOrBeep) {
  for (const QLocale& l : {deutsch, englisch}) {
    Gebietsschema g(l);
    const bool de = l.language() == QLocale::German;
    for (const Tastenfall& f : tastenfaelle) {
      Kommafeld feld(f.mitMinus);
      feld.box->setText(QStringLiteral("12"));
      feld.Editor()->setCursorPosition(1);
      const long vorher = Piep::Anzahl();
      for (const Taste& t : f.tasten) {
        if (t.zeichen)
          QTest::keyClick(feld.Editor(), t.zeichen);
        else
          QTest::keyClick(feld.Editor(), t.taste);
      }
      EXPECT_EQ(feld.box->Text().toStdString(), de ? f.deutschText : f.englischText) << f.name << " " << de;
      EXPECT_EQ(Piep::Anzahl() - vorher, de ? f.deutschPiepe : f.englischPiepe) << f.name << " " << de;
    }
  }
}

// The codes that pass the filter in each number format; every other ASCII
// code is dropped with a beep. Swiss German writes a decimal point.
struct Filterfall {
  QLocale gebietsschema;
  bool mitMinus;
  const char* durch;
};

TEST(Eingabe, FilterPassesDigitsCommaBackspaceAndTheUsersSeparatorOnly) {
  const QLocale schweiz(QLocale::German, QLocale::Switzerland);
  const Filterfall faelle[] = {
      {deutsch, false, "0123456789,\b"},  {deutsch, true, "0123456789,\b-"},
      {englisch, false, "0123456789,.\b"}, {englisch, true, "0123456789,.\b-"},
      {schweiz, false, "0123456789,.\b"},  {schweiz, true, "0123456789,.\b-"},
  };
  for (const Filterfall& f : faelle) {
    Gebietsschema g(f.gebietsschema);
    const std::string durch = f.durch;
    for (int code = 0; code < 128; ++code) {
      const bool soll = code != 0 && durch.find(char(code)) != std::string::npos;
      int KeyAscii = code;
      const long vorher = Piep::Anzahl();
      ZiffernKommaFilter(KeyAscii, f.mitMinus);
      EXPECT_EQ(KeyAscii, soll ? code : 0) << code << " " << f.gebietsschema.name().toStdString() << " " << f.mitMinus;
      EXPECT_EQ(Piep::Anzahl() - vorher, soll ? 0 : 1) << code << " " << f.gebietsschema.name().toStdString();
    }
  }
}

TEST(Eingabe, BoxTextToValueInTheUsersNumberFormat) {
  QWidget fenster;
  Textfeld box(&fenster);
  for (const QLocale& l : {deutsch, englisch}) {
    Gebietsschema g(l);
    const bool de = l.language() == QLocale::German;
    for (const Lesefall& f : Lesefaelle) {
      box.setText(QString::fromUtf8(f.text));
      const std::optional<float> single = ZahlAusText(box);
      const std::optional<double> doppelt = ZahlAusTextDouble(box);
      const bool ok = de ? f.deutschOk : f.englischOk;
      ASSERT_EQ(single.has_value(), ok) << f.text << " " << de;
      ASSERT_EQ(doppelt.has_value(), ok) << f.text << " " << de;
      if (!ok) continue;
      const double soll = de ? f.deutsch : f.englisch;
      EXPECT_EQ(*single, float(soll)) << f.text;
      EXPECT_EQ(*doppelt, soll) << f.text;
    }
  }
  // Beyond the range of a Single: numeric, but no Single value.
  box.setText(QStringLiteral("1e39"));
  EXPECT_FALSE(ZahlAusText(box).has_value());
  EXPECT_EQ(ZahlAusTextDouble(box).value_or(0), 1e39);
}

TEST(Eingabe, FailureRulesWhileTypingAndEmptyingABox) {
  // Two boxes typed alike: one whose value becomes 0 when the text is not
  // numeric, one whose value stays as it was. The text is never rewritten.
  Kommafeld nullRegel(false), bleibtRegel(false);
  float nullWert = -7, bleibtWert = -7;
  QObject::connect(nullRegel.box, &Textfeld::Change,
                   [&] { nullWert = ZahlAusText(*nullRegel.box).value_or(0); });
  QObject::connect(bleibtRegel.box, &Textfeld::Change, [&] {
    if (auto v = ZahlAusText(*bleibtRegel.box)) bleibtWert = *v;
  });
  struct Schritt {
    Taste taste;
    const char* text;
    float nullWert, bleibtWert;
  } schritte[] = {
      {'2', "2", 2, 2},
      {',', "2,", 2, 2},
      {'5', "2,5", 2.5f, 2.5f},
      {'x', "2,5", 2.5f, 2.5f},  // dropped: no change
      {Qt::Key_Backspace, "2,", 2, 2},
      {Qt::Key_Backspace, "2", 2, 2},
      {Qt::Key_Backspace, "", 0, 2},
      {',', ",", 0, 2},
      {'7', ",7", 0.7f, 0.7f},
  };
  for (const Schritt& s : schritte) {
    for (Kommafeld* feld : {&nullRegel, &bleibtRegel}) {
      if (s.taste.zeichen)
        QTest::keyClick(feld->Editor(), s.taste.zeichen);
      else
        QTest::keyClick(feld->Editor(), s.taste.taste);
      EXPECT_EQ(feld->box->Text().toStdString(), s.text);
    }
    EXPECT_EQ(nullWert, s.nullWert) << s.text;
    EXPECT_EQ(bleibtWert, s.bleibtWert) << s.text;
  }
}

TEST(Eingabe, ReadingsTellTooLargeFromNotNumeric) {
  // A count box with the rule "above 1000000, also beyond the 32-bit range,
  // is too large; a text that is not a number reads 0", read with a point.
  struct Fall {
    QString text;
    bool zuGross;
    std::int32_t anzahl;
  } faelle[] = {
      {"1000000", false, 1000000}, {"1000001", true, 0},
      {"99999999999", true, 0},    {QStringLiteral("1") + QString(400, QChar('0')), true, 0},  // beyond every double
      {"-99999999999", true, 0},   {"abc", false, 0},
      {"2.5", false, 2},           {"-3", false, -3},
  };
  QWidget fenster;
  Textfeld box(&fenster);
  for (const Fall& f : faelle) {
    box.setText(f.text);
    const auto n = LesungMitPunkt(box).Ganzzahlig<std::int32_t>();
    const bool zuGross = n.AusserhalbBereich() || n.Wert() > 1000000;
    EXPECT_EQ(zuGross, f.zuGross) << f.text.left(20).toStdString();
    if (!zuGross) {
      EXPECT_EQ(n.Wert(), f.anzahl) << f.text.left(20).toStdString();
    }
  }
  // The comma box: beyond the float range is out of range, a letter is not numeric,
  // and the optional reading gives nothing for both, as before.
  box.setText(QStringLiteral("1e39"));
  EXPECT_TRUE(LesungAusText(box).AusserhalbBereich());
  EXPECT_TRUE(LesungAusTextDouble(box).IstWert());
  EXPECT_FALSE(ZahlAusText(box).has_value());
  box.setText(QStringLiteral("1x"));
  EXPECT_TRUE(LesungAusText(box).KeineZahl());
  EXPECT_FALSE(ZahlAusText(box).has_value());
}
