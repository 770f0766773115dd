#pragma once
// A number read from text, with one of three outcomes: a value; numeric but
// beyond the range of the type it is read into; not numeric at all.
//
//   const auto n = Zahl::LiesMitPunkt(text).Ganzzahlig<std::int32_t>();
//   if (n.AusserhalbBereich() || n.Wert() > 1000000) ...   // "too large"
//   else Anzahl = n.Wert();                                 // 0 when not numeric
#include <QString>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Zahl {

template <class T>
class Lesung {
 public:
  enum Ergebnis { Gueltig, Ausserhalb, NichtNumerisch };

  static Lesung MitWert(T wert) { return Lesung(Gueltig, wert, false); }
  // Numeric, but too large for T (negativ: too far below zero).
  static Lesung Ueberlauf(bool negativ) {
    return Lesung(Ausserhalb, negativ ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max(), negativ);
  }
  static Lesung OhneZahl() { return Lesung(NichtNumerisch, T(0), false); }

  Ergebnis Art() const { return art_; }
  bool IstWert() const { return art_ == Gueltig; }
  bool AusserhalbBereich() const { return art_ == Ausserhalb; }
  bool KeineZahl() const { return art_ == NichtNumerisch; }
  // An out-of-range number below zero.
  bool Negativ() const { return negativ_; }

  // The value; beyond the range the bound on the number's side, 0 when not numeric.
  T Wert() const { return wert_; }
  // The value, or 'ersatz' for both failures.
  T WertOder(T ersatz) const { return IstWert() ? wert_ : ersatz; }

  // To the nearest integer, halves to the even neighbour; beyond the integer
  // type's range the reading is out of range.
  template <class I>
  Lesung<I> Ganzzahlig() const {
    static_assert(std::is_integral_v<I>, "an integer type");
    if (art_ == NichtNumerisch) return Lesung<I>::OhneZahl();
    if (art_ == Ausserhalb) return Lesung<I>::Ueberlauf(negativ_);
    const double r = std::nearbyint(double(wert_));
    // 2^digits is exact in a double, so the bounds are tested without rounding.
    const double oben = std::ldexp(1.0, std::numeric_limits<I>::digits);
    const double unten = std::is_signed_v<I> ? -oben : 0.0;
    if (r >= oben) return Lesung<I>::Ueberlauf(false);
    if (r < unten) return Lesung<I>::Ueberlauf(true);
    return Lesung<I>::MitWert(static_cast<I>(r));
  }

 private:
  Lesung(Ergebnis art, T wert, bool negativ) : art_(art), wert_(wert), negativ_(negativ) {}
  Ergebnis art_;
  T wert_;
  bool negativ_;
};

// The numeric test and conversion with the user's decimal separator (the
// comma always accepted): blanks around, a sign, digits, one separator and an
// exponent; anything else is not numeric. Beyond the double range: out of range.
Lesung<double> LiesZahl(const QString& text);
// The same into a Single: beyond the float range it is out of range.
Lesung<float> LiesSingle(const QString& text);
// Reading with a decimal point: the leading numeric part, blanks skipped, a
// point as separator; without a digit not numeric (value 0).
Lesung<double> LiesMitPunkt(const QString& text);

}  // namespace Zahl
