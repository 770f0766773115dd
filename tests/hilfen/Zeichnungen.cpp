/*
 * Narrows recorded drawing operations: kind, colour, pen and region each become a predicate for
 * one copying filter, whose result is a new query in recorded order, so calls chain and the source
 * stays unchanged.
 */
#include "hilfen/Zeichnungen.h"

#include <algorithm>
#include <iterator>

#include "Farben.h"

Zeichnungen Zeichnungen::Neu(Zeichenflaeche* z) {
  // r owns its vector, so emptying the recording next leaves it intact.
  Zeichnungen r(z->Aufzeichnung());
  z->AufzeichnungLeeren();
  return r;
}

Zeichnungen Zeichnungen::Wo(const std::function<bool(const Op&)>& passt) const {
  std::vector<Op> r;
  std::copy_if(ops_.begin(), ops_.end(), std::back_inserter(r), passt);
  return Zeichnungen(std::move(r));
}

Zeichnungen Zeichnungen::Art(Op::Art art) const {
  return Wo([art](const Op& o) { return o.art == art; });
}

Zeichnungen Zeichnungen::Farbe(int palettenindex) const { return Farbe(Palettenfarbe(palettenindex)); }

Zeichnungen Zeichnungen::Farbe(const QColor& farbe) const {
  return Wo([farbe](const Op& o) { return o.farbe == farbe; });
}

Zeichnungen Zeichnungen::Stift(int stift) const {
  return Wo([stift](const Op& o) { return o.stift == stift; });
}

Zeichnungen Zeichnungen::Im(double x1, double y1, double x2, double y2) const {
  // Corners may come in either order: (5, 8, 1, 2) gives l=1, r=5, o=2, u=8.
  const double l = std::min(x1, x2), r = std::max(x1, x2), o = std::min(y1, y2), u = std::max(y1, y2);
  auto drin = [=](double x, double y) { return x >= l && x <= r && y >= o && y <= u; };
  return Wo([drin](const Op& op) {
    switch (op.art) {
      case Op::Linie:
      case Op::Rahmen:
      // A line that crosses the region but ends outside is dropped.
      case Op::VollerRahmen: return drin(op.x1, op.y1) && drin(op.x2, op.y2);
      // A clear never matches, however large the region.
      case Op::Loeschen: return false;
      default: return drin(op.x1, op.y1);
    }
  });
}

QStringList Zeichnungen::Textzeilen() const {
  QStringList r;
  for (const Op& o : ops_)
    if (o.art == Op::Text) r << o.text;
  return r;
}
