/*
 * Keeps the nuclei as flags with N as their count, and turns clock times and counts into diagram
 * values.
 */
#include "Kernfeld.h"

#include <cmath>

#include "Zahlen.h"
#include "Zufallsgenerator.h"

namespace Kernschwund {

void Kernfeld::Fuellen() {
  kern_.fill(true);
  N = Zellen;
}

int Kernfeld::Ziehen() { return int(Zahl::Int(double(Zufallsgenerator::Rnd()) * Zellen)); }

bool Kernfeld::Zerfall(int a) {
  if (!kern_[a]) return false;
  kern_[a] = false;
  --N;
  return true;
}

double Vergangen(double start, double jetzt) {
  constexpr double Tag = 86400;
  // Past midnight a day is added: from 86399.5 to 0.25 gives 0.75 s.
  return jetzt >= start ? jetzt - start : jetzt + Tag - start;
}

double Log10(double x) { return std::log(x) / std::log(10.0); }

float LinHoehe(double n) { return float(950 - n); }

float LogHoehe(double n) { return float(950 - 300 * float(Log10(n))); }

}  // namespace Kernschwund
