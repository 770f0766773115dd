// The minute telegram against the public BCD time code (adapted to this
// program's fixed bits), and the date line of a synchronised clock. The zone
// is fixed to Europe/Berlin so that a machine in any zone gives the same bits.
#include <gtest/gtest.h>

#include <QTimeZone>
#include <string>

#include "Telegramm.h"

using namespace Funktakt;

namespace {
const QTimeZone Berlin("Europe/Berlin");

// BCD of v into 'anzahl' bits from 'erstes' on: units digit in weights
// 1, 2, 4, 8, tens digit in 10, 20, 40, 80.
void Bcd(std::string& t, int erstes, int anzahl, int v) {
  const int bits = (v / 10) << 4 | (v % 10);
  for (int i = 0; i < anzahl; ++i) t[erstes + i] = (bits >> i & 1) ? '1' : '0';
}

// The 59 digits of seconds 0 to 58 announcing the given minute. Fixed here:
// minute mark "1", summer-time bits "1", "0", start bit "1", check bits "1".
std::string Erwartet(int minute, int stunde, int tag, int wochentag, int monat, int jahr) {
  std::string t(59, '0');
  for (int s : {0, 17, 20, 28, 35, 58}) t[s] = '1';
  Bcd(t, 21, 7, minute);
  Bcd(t, 29, 6, stunde);
  Bcd(t, 36, 6, tag);
  Bcd(t, 42, 3, wochentag);
  Bcd(t, 45, 5, monat);
  Bcd(t, 50, 8, jahr - 2000);
  return t;
}

// Seconds 0 to 59 of the minute around 'jetzt', as the clock runs through it.
std::string Gesendet(const QDateTime& jetzt, QString* bei59 = nullptr) {
  const QDateTime anfang = jetzt.addSecs(-jetzt.time().second());
  std::string t;
  for (int s = 0; s < 59; ++s) t += Ziffer(anfang.addSecs(s)).toStdString();
  if (bei59) *bei59 = Ziffer(anfang.addSecs(59));
  return t;
}

struct Fall {
  const char* name;
  QDateTime jetzt;
  // The coming minute, written out by hand (weekday Sunday = 1).
  int minute, stunde, tag, wochentag, monat, jahr;
  const char* datumszeile;
};
void PrintTo(const Fall& f, std::ostream* o) { *o << f.name; }

QDateTime Berliner(int j, int mo, int t, int h, int mi, int s) {
  return QDateTime(QDate(j, mo, t), QTime(h, mi, s), Berlin);
}
// A moment given in UTC, shown in Berlin time (the doubled hour in autumn).
QDateTime AusUtc(int j, int mo, int t, int h, int mi, int s) {
  return QDateTime(QDate(j, mo, t), QTime(h, mi, s), QTimeZone::utc()).toTimeZone(Berlin);
}

const Fall Faelle[] = {
    {"NewYearsEve", Berliner(2024, 12, 31, 23, 59, 30), 0, 0, 1, 4, 1, 2025, "Dienstag, 31. Dezember  2024   23:59:30"},
    {"LeapDayComes", Berliner(2024, 2, 28, 23, 59, 10), 0, 0, 29, 5, 2, 2024, "Mittwoch, 28. Februar  2024   23:59:10"},
    {"NoLeapDayIn2023", Berliner(2023, 2, 28, 23, 59, 0), 0, 0, 1, 4, 3, 2023,
     "Dienstag, 28. Februar  2023   23:59:00"},
    {"LeapDayAfternoon", Berliner(2024, 2, 29, 13, 58, 45), 59, 13, 29, 5, 2, 2024,
     "Donnerstag, 29. Februar  2024   13:58:45"},
    {"HourRollsOver", Berliner(2003, 5, 12, 13, 59, 5), 0, 14, 12, 2, 5, 2003, "Montag, 12. Mai  2003   13:59:05"},
    {"SummerSaturday", Berliner(2024, 7, 13, 15, 42, 7), 43, 15, 13, 7, 7, 2024,
     "Sonnabend, 13. Juli  2024   15:42:07"},
    // 02:00 CET does not exist: 01:59 is followed by 03:00 CEST.
    {"SpringForward", Berliner(2024, 3, 31, 1, 59, 20), 0, 3, 31, 1, 3, 2024, "Sonntag, 31. März  2024   01:59:20"},
    // 02:59 CEST is followed by 02:00 CET, the second 02:59 by 03:00.
    {"FallBackFirstPass", AusUtc(2024, 10, 27, 0, 59, 50), 0, 2, 27, 1, 10, 2024,
     "Sonntag, 27. Oktober  2024   02:59:50"},
    {"FallBackSecondPass", AusUtc(2024, 10, 27, 1, 59, 50), 0, 3, 27, 1, 10, 2024,
     "Sonntag, 27. Oktober  2024   02:59:50"},
};

class Telegrammfall : public ::testing::TestWithParam<Fall> {};
}  // namespace

TEST(Telegramm, ZoneIsKnown) { ASSERT_TRUE(Berlin.isValid()) << "the tests need the zone data"; }

TEST_P(Telegrammfall, EveryBitMatchesThePublicCode) {
  const Fall& f = GetParam();
  ASSERT_TRUE(f.jetzt.isValid());
  QString bei59 = QStringLiteral("x");
  EXPECT_EQ(Gesendet(f.jetzt, &bei59), Erwartet(f.minute, f.stunde, f.tag, f.wochentag, f.monat, f.jahr));
  EXPECT_TRUE(bei59.isEmpty()) << "second 59 carries no bit";
}

TEST_P(Telegrammfall, DateLineShowsTheCurrentMoment) {
  EXPECT_EQ(Datumszeile(GetParam().jetzt).toStdString(), GetParam().datumszeile);
}

INSTANTIATE_TEST_SUITE_P(Berlin, Telegrammfall, ::testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Telegramm, WeekdayYearAndHourFieldsOfKnownDates) {
  // Sunday 1, Monday 2, Saturday 7; 2003 and hour 14 as BCD digits.
  struct {
    QDateTime jetzt;
    int erstes, anzahl;
    const char* bits;
  } const faelle[] = {
      {Berliner(2024, 3, 31, 10, 0, 0), 42, 3, "100"},     {Berliner(2024, 7, 13, 10, 0, 0), 42, 3, "111"},
      {Berliner(2024, 4, 1, 10, 0, 0), 42, 3, "010"},      {Berliner(2003, 6, 1, 10, 0, 0), 50, 8, "11000000"},
      {Berliner(2024, 1, 1, 13, 59, 0), 21, 7, "0000000"}, {Berliner(2024, 1, 1, 13, 59, 0), 29, 6, "001010"},
  };
  for (const auto& f : faelle) {
    const Telegrammwerte w = KommendeMinute(f.jetzt);
    std::string bits;
    for (int s = f.erstes; s < f.erstes + f.anzahl; ++s) bits += Ziffer(s, w).toStdString();
    EXPECT_EQ(bits, f.bits) << f.jetzt.toString(Qt::ISODate).toStdString();
  }
}

TEST(Telegramm, BcdRoutinesGiveTheDigitsOfEveryValueUpTo99) {
  using Routine = QString (*)(std::int16_t&);
  const struct {
    Routine r;
    int gewicht;
  } routinen[] = {{BCD_1, 1}, {BCD_2, 2}, {BCD_4, 4}, {BCD_8, 8}, {BCD_10, 10}, {BCD_20, 20}, {BCD_40, 40}};
  for (int v = 0; v <= 99; ++v) {
    const int bits = (v / 10) << 4 | (v % 10);
    for (int i = 0; i < 7; ++i) {
      std::int16_t z = std::int16_t(v);
      const char* erwartet = (bits >> i & 1) ? "1" : "0";
      EXPECT_EQ(routinen[i].r(z).toStdString(), erwartet) << "value " << v << ", weight " << routinen[i].gewicht;
    }
  }
}

TEST(Telegramm, BcdRoutinesLeaveTheCallersVariableReduced) {
  struct {
    QString (*r)(std::int16_t&);
    std::int16_t wert, rest;
  } const faelle[] = {{BCD_40, 93, 13}, {BCD_20, 93, 13}, {BCD_10, 93, 13}, {BCD_8, 93, 3},
                      {BCD_4, 59, 1},   {BCD_2, 59, 1},   {BCD_1, 93, 13},  {BCD_1, 7, 7}};
  for (const auto& f : faelle) {
    std::int16_t z = f.wert;
    f.r(z);
    EXPECT_EQ(z, f.rest) << "from " << f.wert;
  }
}

TEST(Telegramm, FixedBitsHoldOnEveryDayFrom2000To2079) {
  // Marks and check bits are "1", the year's weight 80 and bit 18 are "0",
  // whatever the date (no parity is computed).
  for (QDate d(2000, 1, 1); d.year() < 2080; d = d.addDays(1)) {
    const Telegrammwerte w = KommendeMinute(QDateTime(d, QTime(12, 34, 56), Berlin));
    for (int s : {0, 17, 20, 28, 35, 58}) ASSERT_EQ(Ziffer(s, w), QStringLiteral("1")) << d.toString().toStdString();
    for (int s : {18, 57}) ASSERT_EQ(Ziffer(s, w), QStringLiteral("0")) << d.toString().toStdString();
  }
}
