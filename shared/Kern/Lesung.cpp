#include "Lesung.h"

#include <QByteArray>
#include <cstdlib>

#include "Zahlen.h"

namespace Zahl {
namespace {
bool IstZiffer(QChar c) { return c >= '0' && c <= '9'; }

// strtod of the collected characters; an overflow gives an infinity.
Lesung<double> Umgewandelt(const QByteArray& zeichen) {
  const double wert = std::strtod(zeichen.constData(), nullptr);
  if (std::isinf(wert)) return Lesung<double>::Ueberlauf(wert < 0);
  return Lesung<double>::MitWert(wert);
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
  if (ziffern == 0) return Lesung<double>::OhneZahl();
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    c += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) c += char(s[i++].unicode());
    int expZiffern = 0;
    for (; i < s.size() && IstZiffer(s[i]); ++i, ++expZiffern) c += char(s[i].unicode());
    if (expZiffern == 0) return Lesung<double>::OhneZahl();
  }
  if (i != s.size()) return Lesung<double>::OhneZahl();
  return Umgewandelt(c);
}

Lesung<float> LiesSingle(const QString& text) {
  const Lesung<double> d = LiesZahl(text);
  if (d.KeineZahl()) return Lesung<float>::OhneZahl();
  if (d.AusserhalbBereich() || std::fabs(d.Wert()) > double(std::numeric_limits<float>::max()))
    return Lesung<float>::Ueberlauf(d.Wert() < 0);
  return Lesung<float>::MitWert(static_cast<float>(d.Wert()));
}

Lesung<double> LiesMitPunkt(const QString& text) {
  QByteArray c;
  bool punkt = false, exponent = false, ziffern = false;
  for (int i = 0; i < text.size(); ++i) {
    QChar z = text[i];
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
