#include "Schriftanpassung.h"

#include <QFontMetricsF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <functional>

#include "Bezeichnung.h"
#include "Einheiten.h"
#include "Zeichenflaeche.h"

namespace Schriftanpassung {

bool Passt(const QString& text, const QFont& f, QSize platz, bool umbrechen) {
  const QFontMetricsF fm(f);
  const int flags = Qt::AlignLeft | Qt::AlignTop | (umbrechen ? Qt::TextWordWrap : 0);
  const QRectF noetig = fm.boundingRect(QRectF(0, 0, platz.width(), 1e6), flags, text);
  return noetig.width() <= platz.width() && noetig.height() <= platz.height();
}

namespace {
// 'f', or the largest whole size below it for which 'passt' holds, or 'kleinste'.
QFont Groesste(const QFont& f, double kleinste, const std::function<bool(const QFont&)>& passt) {
  if (passt(f)) return f;
  QFont g = f;
  for (double p = std::ceil(f.pointSizeF()) - 1; p > kleinste; --p) {
    g.setPointSizeF(p);
    if (passt(g)) return g;
  }
  g.setPointSizeF(std::min(kleinste, f.pointSizeF()));
  return g;
}
}  // namespace

QFont Passend(const QString& text, const QFont& f, QSize platz, bool umbrechen, double kleinste) {
  return Groesste(f, kleinste, [&](const QFont& g) { return Passt(text, g, platz, umbrechen); });
}

void Anpassen(Bezeichnung& label, const QFont& entwurf, double kleinste) {
  // Measured as the label lays its text out, inside its border if it has one.
  label.setSchrift(Groesste(entwurf, kleinste, [&](const QFont& g) {
    label.setSchrift(g);
    if (label.wordWrap()) return label.heightForWidth(label.width()) <= label.height();
    const QSize noetig = label.sizeHint();
    return noetig.width() <= label.width() && noetig.height() <= label.height();
  }));
}
void Darueber(Bezeichnung& label, double unten, const QFont& entwurf, double kleinste) {
  // A label lower than its text grows, down to 'unten' at most; where that
  // is too little, its font shrinks.
  label.setSchrift(entwurf);
  const int noetig = label.wordWrap() ? label.heightForWidth(label.width()) : label.sizeHint().height();
  const bool passt = label.wordWrap() || label.sizeHint().width() <= label.width();
  if (label.Top() + label.Height() <= unten && noetig <= label.height() && passt) return;
  label.setAutoSize(false);
  const double hoehe = std::max(label.Height(), Einheiten::TwipsAusPixel(noetig));
  label.setHeight(std::max(1.0, std::min(hoehe, unten - label.Top())));
  Anpassen(label, entwurf, kleinste);
}
void Anpassen(Zeichenflaeche& bild, const QString& text, double breite, const QFont& entwurf, double kleinste) {
  // Measured as the surface prints.
  bild.setSchrift(Groesste(entwurf, kleinste, [&](const QFont& g) {
    bild.setSchrift(g);
    return bild.TextWidth(text) <= breite;
  }));
}
}  // namespace Schriftanpassung
