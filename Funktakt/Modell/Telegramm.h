#pragma once
// The minute telegram of the long-wave time signal: during each second of the
// current minute one bit of the telegram that announces the coming minute.
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace Funktakt {

// One weight of a two-digit BCD number by successive subtraction: each larger
// weight that fits is subtracted from the caller's variable, then the rest is
// compared with the routine's own weight. Return "1" or "0".
QString BCD_40(std::int16_t& IntZahl);
QString BCD_20(std::int16_t& IntZahl);
QString BCD_10(std::int16_t& IntZahl);
QString BCD_8(std::int16_t& IntZahl);
QString BCD_4(std::int16_t& IntZahl);
QString BCD_2(std::int16_t& IntZahl);
QString BCD_1(std::int16_t& IntZahl);

// What the telegram codes: the minute one minute after the clock's moment,
// with its hour, day, weekday (Sunday = 1), month and year minus 2000.
struct Telegrammwerte {
  std::int16_t Minute = 0, Stunde = 0, Tag = 0, Wochentag = 0, Monat = 0, Jahr = 0;
  bool operator==(const Telegrammwerte& o) const {
    return Minute == o.Minute && Stunde == o.Stunde && Tag == o.Tag && Wochentag == o.Wochentag && Monat == o.Monat &&
           Jahr == o.Jahr;
  }
  bool operator!=(const Telegrammwerte& o) const { return !(*this == o); }
};

// One minute after 'jetzt' in its own time zone: rolls over hour, midnight,
// month and year ends, the leap day and the daylight-saving changes.
Telegrammwerte KommendeMinute(const QDateTime& jetzt);

// Weekday with Sunday = 1, Monday = 2, ... Saturday = 7.
std::int16_t Wochentag(const QDate& datum);

// The digit printed in second s (0 to 59) for the coming minute 'w':
// "1" or "0", nothing for second 59.
QString Ziffer(int s, const Telegrammwerte& w);

// The digit of the clock's current second, for the minute after 'jetzt'.
QString Ziffer(const QDateTime& jetzt);

// The status line of a synchronised clock: the current date and time in
// words, "Dienstag, 31. Dezember  2024   23:59:30".
QString Datumszeile(const QDateTime& jetzt);

}  // namespace Funktakt
