#include "Zahlen.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>

#include "Lesung.h"

namespace Zahl {

double Int(double x) { return std::floor(x); }
float Int(float x) { return std::floor(x); }

std::int64_t Ganzzahl(double x) {
  // Beyond the 64-bit range (or not a number) the conversion is clamped.
  if (std::isnan(x)) return 0;
  if (x >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (x <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(std::nearbyint(x));
}

QChar Dezimaltrenner() {
  const QString s = QLocale().decimalPoint();
  return s.isEmpty() ? QChar('.') : s.at(0);
}

namespace {

// x in the given format with 'stellen' significant digits (general) or
// 'stellen' - 1 decimals of the mantissa (scientific), always with a point,
// whatever the C library's locale.
QString Formatiert(double x, std::chars_format art, int stellen) {
  char puffer[64];
  const auto r = std::to_chars(puffer, puffer + sizeof puffer, x, art, stellen);
  return QString::fromLatin1(puffer, int(r.ptr - puffer));
}

// Shortest %g form with the given number of significant digits, in the
// style "1E+07" / "1,5E-05" for the exponent form.
QString Gekuerzt(double x, int stellen, QChar trenner) {
  if (x == 0 || std::isnan(x)) return QStringLiteral("0");
  if (std::isinf(x)) return x > 0 ? QStringLiteral("1E+308") : QStringLiteral("-1E+308");
  const QString s = Formatiert(x, std::chars_format::general, stellen);
  QString mantisse = s, exponent;
  const int e = s.indexOf('e');
  if (e >= 0) {
    mantisse = s.left(e);
    exponent = s.mid(e + 1);
  }
  if (mantisse.contains('.')) {
    while (mantisse.endsWith('0')) mantisse.chop(1);
    if (mantisse.endsWith('.')) mantisse.chop(1);
  }
  if (mantisse == QLatin1String("-0")) mantisse = QStringLiteral("0");
  mantisse.replace('.', trenner);
  if (exponent.isEmpty()) return mantisse;
  // exponent like "+07" or "-05": keep sign and at least two digits
  QChar vorzeichen = exponent.at(0);
  QString ziffern = exponent.mid(1);
  while (ziffern.size() > 2 && ziffern.startsWith('0')) ziffern.remove(0, 1);
  return mantisse + 'E' + vorzeichen + ziffern;
}

QString Ganz(long long x) { return QString::number(x); }

// Rounds the decimal digit string of x (with 'stellen' significant digits)
// half away from zero to n decimals.
QString MusterAus(double x, int stellen, int n) {
  if (!std::isfinite(x)) x = 0;
  // parse mantissa digits and exponent
  QString s = Formatiert(x, std::chars_format::scientific, stellen - 1);
  bool negativ = s.startsWith('-');
  if (negativ) s.remove(0, 1);
  const int e = s.indexOf('e');
  int exponent = s.mid(e + 1).toInt();
  QString ziffern = s.left(e);
  ziffern.remove('.');
  // value = 0.ziffern * 10^(exponent+1); build integer of round(x * 10^n)
  // digits before the point: exponent + 1
  const int vor = exponent + 1;
  // number of digits to keep: vor + n
  const int behalten = vor + n;
  QString ganz;  // digits of |x| * 10^n, rounded
  if (behalten < 0) {
    ganz = QStringLiteral("0");
  } else {
    QString kopf = ziffern.left(behalten);
    while (kopf.size() < behalten) kopf += '0';
    const bool aufrunden = behalten < ziffern.size() && ziffern.at(behalten) >= '5';
    if (kopf.isEmpty()) kopf = QStringLiteral("0");
    if (aufrunden) {
      int i = kopf.size() - 1;
      while (i >= 0) {
        if (kopf[i] == '9') {
          kopf[i] = '0';
          --i;
        } else {
          kopf[i] = QChar(kopf[i].unicode() + 1);
          break;
        }
      }
      if (i < 0) kopf.prepend('1');
    }
    ganz = kopf;
  }
  while (ganz.size() <= n) ganz.prepend('0');
  QString ergebnis = ganz.left(ganz.size() - n);
  while (ergebnis.size() > 1 && ergebnis.startsWith('0')) ergebnis.remove(0, 1);
  if (n > 0) ergebnis += Dezimaltrenner() + ganz.right(n);
  bool nurNullen = true;
  for (QChar c : ganz)
    if (c != '0') nurNullen = false;
  if (negativ && !nurNullen) ergebnis.prepend('-');
  return ergebnis;
}

}  // namespace

QString Text(float x) { return Gekuerzt(x, 7, Dezimaltrenner()); }
QString Text(double x) { return Gekuerzt(x, 15, Dezimaltrenner()); }
QString Text(int x) { return Ganz(x); }
QString Text(long x) { return Ganz(x); }
QString Text(long long x) { return Ganz(x); }

QString TextMitBlank(float x) {
  QString s = Gekuerzt(x, 7, '.');
  return s.startsWith('-') ? s : ' ' + s;
}
QString TextMitBlank(double x) {
  QString s = Gekuerzt(x, 15, '.');
  return s.startsWith('-') ? s : ' ' + s;
}

QString Muster(double x, int n) { return MusterAus(x, 15, n); }
QString Muster(float x, int n) { return MusterAus(x, 7, n); }

std::optional<double> AusText(const QString& text) {
  const Lesung<double> l = LiesZahl(text);
  if (!l.IstWert()) return std::nullopt;
  return l.Wert();
}

std::optional<float> SingleAusText(const QString& text) {
  const Lesung<float> l = LiesSingle(text);
  if (!l.IstWert()) return std::nullopt;
  return l.Wert();
}

double MitPunkt(const QString& text) { return LiesMitPunkt(text).WertOder(0); }

}  // namespace Zahl
