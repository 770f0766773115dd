#include "Telegramm.h"

#include <array>

#include "Zahlen.h"

namespace Funktakt {
namespace {
const QString Eins = QStringLiteral("1");
const QString Null = QStringLiteral("0");

// Subtracts each of the weights that fits, in order, from the variable.
void Abziehen(std::int16_t& IntZahl, std::initializer_list<std::int16_t> gewichte) {
  for (std::int16_t g : gewichte)
    if (IntZahl >= g) IntZahl = std::int16_t(IntZahl - g);
}

QString Bit(bool eins) { return eins ? Eins : Null; }

const std::array<const char*, 7> Wochentage = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                               "Donnerstag", "Freitag", "Sonnabend"};
const std::array<const char*, 12> Monate = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                            "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
}  // namespace

QString BCD_40(std::int16_t& IntZahl) {
  Abziehen(IntZahl, {80});
  return Bit(IntZahl >= 40);
}
QString BCD_20(std::int16_t& IntZahl) {
  Abziehen(IntZahl, {80, 40});
  return Bit(IntZahl >= 20);
}
QString BCD_10(std::int16_t& IntZahl) {
  Abziehen(IntZahl, {80, 40, 20});
  return Bit(IntZahl >= 10);
}
QString BCD_8(std::int16_t& IntZahl) {
  Abziehen(IntZahl, {80, 40, 20, 10});
  return Bit(IntZahl >= 8);
}
QString BCD_4(std::int16_t& IntZahl) {
  Abziehen(IntZahl, {80, 40, 20, 10, 8});
  return Bit(IntZahl >= 4);
}
QString BCD_2(std::int16_t& IntZahl) {
  Abziehen(IntZahl, {80, 40, 20, 10, 8, 4});
  return Bit(IntZahl >= 2);
}
QString BCD_1(std::int16_t& IntZahl) {
  Abziehen(IntZahl, {80});
  const double rest = IntZahl;
  return Bit(rest - 2 * Zahl::Int(rest / 2) > 0);
}

std::int16_t Wochentag(const QDate& datum) {
  return std::int16_t(datum.dayOfWeek() % 7 + 1);  // Qt counts Monday = 1 ... Sunday = 7
}

Telegrammwerte KommendeMinute(const QDateTime& jetzt) {
  // addSecs counts elapsed time, so the wall clock of the result follows the zone.
  const QDateTime k = jetzt.addSecs(60);
  Telegrammwerte w;
  w.Minute = std::int16_t(k.time().minute());
  w.Stunde = std::int16_t(k.time().hour());
  w.Tag = std::int16_t(k.date().day());
  w.Wochentag = Wochentag(k.date());
  w.Monat = std::int16_t(k.date().month());
  w.Jahr = std::int16_t(k.date().year() - 2000);
  return w;
}

QString Ziffer(int s, const Telegrammwerte& w) {
  using Routine = QString (*)(std::int16_t&);
  static const Routine gewicht[] = {BCD_1, BCD_2, BCD_4, BCD_8, BCD_10, BCD_20, BCD_40};
  // Bit s of a field that starts at second 'erstes' with weight 1; a copy is
  // handed to the routine, which reduces it.
  auto feld = [s](std::int16_t wert, int erstes) { return gewicht[s - erstes](wert); };
  switch (s) {
    case 0:   // minute mark
    case 17:  // summer-time bit, always set
    case 20:  // start bit
    case 28:  // check bits, always "1"
    case 35:
    case 58: return Eins;
    case 59: return {};
  }
  if (s >= 21 && s <= 27) return feld(w.Minute, 21);
  if (s >= 29 && s <= 34) return feld(w.Stunde, 29);
  if (s >= 36 && s <= 41) return feld(w.Tag, 36);
  if (s >= 42 && s <= 44) return feld(w.Wochentag, 42);
  if (s >= 45 && s <= 49) return feld(w.Monat, 45);
  if (s >= 50 && s <= 56) return feld(w.Jahr, 50);
  return Null;  // unused bits, bit 18 and the year's weight 80
}

QString Ziffer(const QDateTime& jetzt) { return Ziffer(jetzt.time().second(), KommendeMinute(jetzt)); }

QString Datumszeile(const QDateTime& jetzt) {
  const QDate d = jetzt.date();
  return QString::fromUtf8(Wochentage[Wochentag(d) - 1]) + QStringLiteral(", ") + Zahl::Text(d.day()) +
         QStringLiteral(". ") + QString::fromUtf8(Monate[d.month() - 1]) + QStringLiteral("  ") +
         QString::number(d.year()) + QStringLiteral("   ") + jetzt.time().toString(QStringLiteral("hh:mm:ss"));
}

}  // namespace Funktakt
