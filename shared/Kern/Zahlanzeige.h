#pragma once
// Number display: the rules by which the forms turn numbers into text.
#include <QString>
#include <type_traits>

#include "Zahlen.h"

namespace Zahlanzeige {

// Plain conversion (Single or Double by the argument's type).
template <class T>
QString Text(T x) {
  return Zahl::Text(x);
}

// A caption of a name, a line break (CR LF) and the value: "k:", "\r\n", "1,5".
template <class T>
QString NameUndWert(const QString& name, T x) {
  return name + QStringLiteral("\r\n") + Zahl::Text(x);
}

// A whole number is shown as a Double; a Single keeps its own seven digits.
template <class T>
auto AlsGleitkomma(T x) {
  if constexpr (std::is_integral_v<T>)
    return double(x);
  else
    return x;
}

// Patterns "0.00", "0.000", "0.0000", rounded on the number's own digits
// (the Single 2.675 gives "2,68", the same value widened to a Double "2,67").
template <class T>
QString Muster00(T x) {
  return Zahl::Muster(AlsGleitkomma(x), 2);
}
template <class T>
QString Muster000(T x) {
  return Zahl::Muster(AlsGleitkomma(x), 3);
}
template <class T>
QString Muster0000(T x) {
  return Zahl::Muster(AlsGleitkomma(x), 4);
}

// Cut to n decimals: Int(x * 10^n) / 10^n, then the plain conversion. The
// integer part is the floor, so negatives are cut downward (-1.5 -> -2 at n = 0).
// Computed in the type of x (a Single stays a Single).
float Abgeschnitten(float x, int n);
double Abgeschnitten(double x, int n);
// A Single cut with its product in Double, the result stored as a Single
// (the period lists and tables keep their cut values so).
inline float AbgeschnittenAlsSingle(float x, int n) { return float(Abgeschnitten(double(x), n)); }
template <class T>
QString Abgeschnitten2(T x) {
  return Zahl::Text(Abgeschnitten(AlsGleitkomma(x), 2));
}
template <class T>
QString Abgeschnitten3(T x) {
  return Zahl::Text(Abgeschnitten(AlsGleitkomma(x), 3));
}

// Rounded to n decimals: Int(x * 10^n + 0.5) / 10^n.
float Gerundet(float x, int n);
double Gerundet(double x, int n);
template <class T>
QString GerundetText(T x, int n) {
  return Zahl::Text(Gerundet(AlsGleitkomma(x), n));
}

// The leading-blank conversion.
template <class T>
QString MitBlank(T x) {
  return Zahl::TextMitBlank(AlsGleitkomma(x));
}

}  // namespace Zahlanzeige
