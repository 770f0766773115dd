#pragma once
// A rotation angle that grows by a step per frame for as long as a user lets
// an animation run: held within one turn [0, 2 pi) in double, so that the
// Single a form computes with never loses its step however many turns pass.
class Drehwinkel {
 public:
  explicit Drehwinkel(double start = 0) { Setze(start); }

  // Turns by the step (negative turns back) and wraps by whole turns.
  void Drehen(double schritt) { Setze(wert_ + schritt); }
  void Setze(double winkel);

  // The angle within one turn, as the form's Single.
  float Wert() const { return float(wert_); }
  double WertDouble() const { return wert_; }

 private:
  double wert_ = 0;
};
