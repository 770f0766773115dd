#include "Schriftanpassung.h"

#include <QFontMetricsF>
#include <QRectF>
#include <cmath>

#include "Bezeichnung.h"

namespace Schriftanpassung {

bool Passt(const QString& text, const QFont& f, QSize platz, bool umbrechen) {
  const QFontMetricsF fm(f);
  const int flags = Qt::AlignLeft | Qt::AlignTop | (umbrechen ? Qt::TextWordWrap : 0);
  const QRectF noetig = fm.boundingRect(QRectF(0, 0, platz.width(), 1e6), flags, text);
  return noetig.width() <= platz.width() && noetig.height() <= platz.height();
}

QFont Passend(const QString& text, const QFont& f, QSize platz, bool umbrechen, double kleinste) {
  if (Passt(text, f, platz, umbrechen)) return f;
  QFont g = f;
  // The whole sizes below the designed one, from the largest.
  for (double p = std::ceil(f.pointSizeF()) - 1; p > kleinste; --p) {
    g.setPointSizeF(p);
    if (Passt(text, g, platz, umbrechen)) return g;
  }
  g.setPointSizeF(std::min(kleinste, f.pointSizeF()));
  return g;
}

void Anpassen(Bezeichnung& label, const QFont& entwurf, double kleinste) {
  // A label's text has a margin of its frame and indent inside.
  const QSize platz = label.contentsRect().size();
  label.setSchrift(Passend(label.text(), entwurf, platz, label.wordWrap(), kleinste));
}
}  // namespace Schriftanpassung
