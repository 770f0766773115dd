/*
 * Turns requested font names into fonts with a fallback family each, and Latin letters into Greek
 * ones. Names are matched by their beginning, ignoring case and outer blanks; an unknown name ends
 * up sans serif.
 */
#include "Schrift.h"

#include <QStringList>

QFont Schrift(const QString& name, double punkte, bool fett) {
  const QString n = name.trimmed().toLower();
  QFont f;
  if (n.startsWith(QLatin1String("courier"))) {
    f.setFamilies(QStringList{QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
  } else if (n.startsWith(QLatin1String("times"))) {
    f.setFamilies(QStringList{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    f.setStyleHint(QFont::Serif);
  } else {
    f.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
  }
  // A size of zero or less falls back to the standard size, as Qt accepts only positive point
  // sizes.
  f.setPointSizeF(punkte > 0 ? punkte : 8.25);
  f.setBold(fett);
  return f;
}

QFont StandardSchrift() { return Schrift(QStringLiteral("MS Sans Serif"), 8.25); }

QString SymbolZeichen(QChar c) {
  // The two tables run in parallel, so their order must match: 'q' at index 7 gives theta, and 'Q'
  // its capital. 'j' and 'v' have no entry and come back unchanged.
  static const char* latein = "abgdezhqiklmnxoprstufcyw";
  static const char16_t griechisch[] = u"αβγδεζηθικλμνξοπρστυφχψω";
  const char* p = std::char_traits<char>::find(latein, 24, char(c.toLower().unicode()));
  if (!p) return QString(c);
  QChar g(griechisch[p - latein]);
  return QString(c.isUpper() ? g.toUpper() : g);
}
