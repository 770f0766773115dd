#pragma once
// Number display: the rules by which the forms turn numbers into text.
#include <QString>

#include "Zahlen.h"

namespace Zahlanzeige {

// Plain conversion (Single or Double by the argument's type).
template <class T>
QString Text(T x) {
  return Zahl::Text(x);
}

// A caption of a name, a line break and the value: "k:", "\n", "1,5".
template <class T>
QString NameUndWert(const QString& name, T x) {
  return name + QStringLiteral("\r\n") + Zahl::Text(x);
}

// Patterns "0.00", "0.000", "0.0000".
inline QString Muster00(double x) { return Zahl::Muster(x, 2); }
inline QString Muster000(double x) { return Zahl::Muster(x, 3); }
inline QString Muster0000(double x) { return Zahl::Muster(x, 4); }

// Cut to n decimals: Int(x * 10^n) / 10^n, then the plain conversion. The
// integer part is the floor, so negatives are cut downward (-1.5 -> -2 at n = 0).
// Computed in the type of x (a Single stays a Single).
float Abgeschnitten(float x, int n);
double Abgeschnitten(double x, int n);
template <class T>
QString Abgeschnitten2(T x) {
  return Zahl::Text(Abgeschnitten(x, 2));
}
template <class T>
QString Abgeschnitten3(T x) {
  return Zahl::Text(Abgeschnitten(x, 3));
}

// Rounded to n decimals: Int(x * 10^n + 0.5) / 10^n.
float Gerundet(float x, int n);
double Gerundet(double x, int n);
template <class T>
QString GerundetText(T x, int n) {
  return Zahl::Text(Gerundet(x, n));
}

// The leading-blank conversion.
template <class T>
QString MitBlank(T x) {
  return Zahl::TextMitBlank(x);
}

}  // namespace Zahlanzeige
