/*
 * Turns typed text into a value, an overflow with its sign, or the answer that it is no number.
 * LiesZahl and LiesMitPunkt collect the accepted characters with a point as separator, and
 * Umgewandelt converts them; LiesSingle narrows LiesZahl's result to float. LiesZahl rejects text
 * with characters left over, while LiesMitPunkt stops at the first one it cannot use and converts
 * what came before.
 */
#include "Lesung.h"

#include <QByteArray>
#include <charconv>
#include <algorithm>

#include "Zahlen.h"

namespace Zahl {
namespace {
bool IstZiffer(QChar c) { return c >= '0' && c <= '9'; }

// The number of integer digits of the collected characters' value (<= 0 for
// a value below 1, 0 for zero): tells an overflow from an underflow.
long Groessenordnung(const char* a, const char* b) {
  long ganzeStellen = 0, fuehrendeNullen = 0;
  bool nachPunkt = false, signifikant = false;
  for (; a != b && *a != 'e'; ++a) {
    if (*a == '.') {
      nachPunkt = true;
    } else if (!signifikant && *a == '0') {
      if (nachPunkt) ++fuehrendeNullen;
    } else {
      signifikant = true;
      if (!nachPunkt) ++ganzeStellen;
    }
  }
  if (!signifikant) return 0;
  long exponent = 0;
  if (a != b) {
    ++a;
    const bool negativ = a != b && *a == '-';
    if (a != b && (*a == '-' || *a == '+')) ++a;
    // The cap keeps a long row of exponent digits from overflowing the long.
    for (; a != b && *a >= '0' && *a <= '9'; ++a) exponent = std::min(exponent * 10 + (*a - '0'), 1000000L);
    if (negativ) exponent = -exponent;
  }
  // 12e400 gives 2 + 400 = 402, an overflow; 0.001e-400 gives -2 - 400 = -402, an underflow.
  return (ganzeStellen > 0 ? ganzeStellen : -fuehrendeNullen) + exponent;
}

// The collected characters (sign, digits, a point, an exponent) as a double,
// whatever the C library's locale; an overflow is out of range, an underflow 0.
Lesung<double> Umgewandelt(const QByteArray& zeichen) {
  const char* a = zeichen.constData();
  const char* const b = a + zeichen.size();
  const bool negativ = a != b && *a == '-';
  // from_chars accepts no leading plus, so the sign is taken off here and a minus is applied again
  // at the end.
  if (a != b && (*a == '+' || *a == '-')) ++a;
  double wert = 0;
  const auto r = std::from_chars(a, b, wert);
  if (r.ec == std::errc::result_out_of_range) {
    // from_chars reports the same error for too large and too small, so the magnitude decides.
    if (Groessenordnung(a, b) > 0) return Lesung<double>::Ueberlauf(negativ);
    wert = 0;
  }
  return Lesung<double>::MitWert(negativ ? -wert : wert);
}
}  // namespace

Lesung<double> LiesZahl(const QString& text) {
  const QString s = text.trimmed();
  const QChar eigener = Dezimaltrenner();
  QByteArray c;
  int i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) c += char(s[i++].unicode());
  int ziffern = 0;
  bool trenner = false;
  for (; i < s.size(); ++i) {
    QChar z = s[i];
    if (IstZiffer(z)) {
      c += char(z.unicode());
      ++ziffern;
    } else if ((z == ',' || z == eigener) && !trenner) {
      c += '.';
      trenner = true;
    } else {
      break;
    }
  }
  // A lone sign or separator ends here.
  if (ziffern == 0) return Lesung<double>::OhneZahl();
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    c += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) c += char(s[i++].unicode());
    int expZiffern = 0;
    for (; i < s.size() && IstZiffer(s[i]); ++i, ++expZiffern) c += char(s[i].unicode());
    // "1e" is no number here, whereas LiesMitPunkt reads it as 1.
    if (expZiffern == 0) return Lesung<double>::OhneZahl();
  }
  if (i != s.size()) return Lesung<double>::OhneZahl();
  return Umgewandelt(c);
}

Lesung<float> LiesSingle(const QString& text) {
  const Lesung<double> d = LiesZahl(text);
  if (d.KeineZahl()) return Lesung<float>::OhneZahl();
  // 1e39 fits a double but lies beyond the float maximum of about 3.4e38, so it counts as an
  // overflow too.
  if (d.AusserhalbBereich() || std::fabs(d.Wert()) > double(std::numeric_limits<float>::max()))
    return Lesung<float>::Ueberlauf(d.Wert() < 0);
  return Lesung<float>::MitWert(static_cast<float>(d.Wert()));
}

Lesung<double> LiesMitPunkt(const QString& text) {
  QByteArray c;
  bool punkt = false, exponent = false, ziffern = false;
  for (int i = 0; i < text.size(); ++i) {
    QChar z = text[i];
    // Blanks are skipped wherever they stand: "1 000" reads as 1000.
    if (z == ' ' || z == '\t' || z == '\n' || z == '\r') continue;
    if (IstZiffer(z)) {
      c += char(z.unicode());
      ziffern = true;
    } else if ((z == '+' || z == '-') && (c.isEmpty() || c.endsWith('e'))) {
      c += char(z.unicode());
    } else if (z == '.' && !punkt && !exponent) {
      c += '.';
      punkt = true;
    } else if ((z == 'e' || z == 'E' || z == 'd' || z == 'D') && ziffern && !exponent) {
      // D is stored as e, the only exponent letter from_chars knows in lower case: "1d3" reads as
      // 1000.
      c += 'e';
      exponent = true;
    } else {
      break;
    }
  }
  if (!ziffern) return Lesung<double>::OhneZahl();
  return Umgewandelt(c);
}

}  // namespace Zahl
