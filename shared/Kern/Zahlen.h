#pragma once
// Number rules: integer part, rounding to integers, number <-> text.
#include <QString>
#include <cstdint>
#include <optional>

namespace Zahl {

// Integer part: the largest integer not above x (also for negatives).
double Int(double x);
float Int(float x);

// Conversion to an integer: nearest, halves to the even neighbour.
std::int64_t Ganzzahl(double x);

// Plain conversion: shortest text, at most 7 (Single) or 15 (Double)
// significant digits, the user's decimal separator, "-" before negatives,
// no leading blank, leading zero kept ("0,2"), never "-0".
QString Text(float x);
QString Text(double x);
QString Text(int x);
QString Text(long x);
QString Text(long long x);

// Leading-blank conversion: a blank before non-negative numbers, always a point.
QString TextMitBlank(float x);
QString TextMitBlank(double x);

// Patterns "0.00", "0.000", "0.0000": that many decimals, rounded half away
// from zero on the number's own digits, the user's separator.
QString Muster(double x, int nachkommastellen);
QString Muster(float x, int nachkommastellen);

// Numeric test and conversion: accepts blanks around, a sign, digits, one
// decimal separator (the comma, and the user's own one) and an exponent.
// No group separators. Empty or non-numeric text gives nothing.
std::optional<double> AusText(const QString& text);
// The same into a Single; a value beyond the float range gives nothing.
std::optional<float> SingleAusText(const QString& text);

// Reading with a decimal point: the leading numeric part, blanks skipped,
// a point as separator, 0 if there is none (and 0 beyond the double range).
// Lesung.h tells these failures apart: out of range or not numeric.
double MitPunkt(const QString& text);

// The user's decimal separator (from the default QLocale).
QChar Dezimaltrenner();

}  // namespace Zahl
