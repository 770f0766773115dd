#pragma once
// A query over the drawing operations a surface recorded: filter by kind,
// colour, pen and region, then count, index or read the texts.
//   Zeichnungen::Neu(f->Picture1).Linien().Farbe(12).Stift(2).size()
#include <QColor>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <vector>

#include "Zeichenflaeche.h"

class Zeichnungen {
 public:
  using Op = Zeichenoperation;

  Zeichnungen() = default;
  Zeichnungen(std::vector<Op> ops) : ops_(std::move(ops)) {}  // NOLINT: a recording reads as a query
  // What the surface recorded so far; Neu also empties its recording, so the
  // next call sees only what was drawn after it.
  static Zeichnungen Von(const Zeichenflaeche* z) { return Zeichnungen(z->Aufzeichnung()); }
  static Zeichnungen Neu(Zeichenflaeche* z);

  Zeichnungen Wo(const std::function<bool(const Op&)>& passt) const;
  Zeichnungen Art(Op::Art art) const;
  Zeichnungen Linien() const { return Art(Op::Linie); }
  Zeichnungen Punkte() const { return Art(Op::Punkt); }
  Zeichnungen Kreise() const { return Art(Op::Kreis); }
  Zeichnungen Texte() const { return Art(Op::Text); }
  Zeichnungen Farbe(int palettenindex) const;
  Zeichnungen Farbe(const QColor& farbe) const;
  Zeichnungen Stift(int stift) const;
  // Operations whose points (both ends of a line or box, the centre of a
  // circle) lie in the rectangle, edges included, in the surface's scale.
  Zeichnungen Im(double x1, double y1, double x2, double y2) const;

  QStringList Textzeilen() const;  // the printed texts in order
  bool BeginntMitLoeschen() const { return !ops_.empty() && ops_.front().art == Op::Loeschen; }

  std::size_t size() const { return ops_.size(); }
  bool empty() const { return ops_.empty(); }
  const Op& operator[](std::size_t i) const { return ops_[i]; }
  const Op& front() const { return ops_.front(); }
  const Op& back() const { return ops_.back(); }
  std::vector<Op>::const_iterator begin() const { return ops_.begin(); }
  std::vector<Op>::const_iterator end() const { return ops_.end(); }
  const std::vector<Op>& Liste() const { return ops_; }

 private:
  std::vector<Op> ops_;
};
