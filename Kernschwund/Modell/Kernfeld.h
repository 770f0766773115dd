#pragma once
// Radioactive decay as a game of chance: 900 cells each holding a nucleus;
// a pass picks a random cell, and a nucleus still in it decays. The decay
// rate is proportional to the nuclei left, so N falls as 900 (899/900)^m.
#include <array>
#include <cstdint>

namespace Kernschwund {

class Kernfeld {
 public:
  static constexpr int Zellen = 900;
  static constexpr int Seite = 30;  // 30 x 30 cells

  Kernfeld() { Fuellen(); }

  // Every cell holds its nucleus again, N = 900.
  void Fuellen();
  // The cell the random source picks: Int(r * 900).
  static int Ziehen();
  // The nucleus in cell a decays if it is still there; true when it did.
  bool Zerfall(int a);
  bool Voll(int a) const { return kern_[a]; }

  std::int16_t N = Zellen;

 private:
  std::array<bool, Zellen> kern_{};
};

// Seconds from 'start' to 'jetzt', both seconds since midnight, counted on
// across midnight (where the clock starts again at 0).
double Vergangen(double start, double jetzt);

// The decimal logarithm.
double Log10(double x);
// Heights in the diagram (scale height 1000, y down): linear 950 - n,
// logarithmic 950 - 300 log10 n (n = 1000, 100, 10, 1 at 50, 350, 650, 950).
float LinHoehe(double n);
float LogHoehe(double n);

}  // namespace Kernschwund
