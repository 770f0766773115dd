#pragma once
// Branches of a Feigenbaum column: clusters of values parted by more than
// about a pixel of the diagram.
#include <algorithm>
#include <vector>

inline int Feigenbaumzweige(std::vector<double> werte, double luecke = 0.002) {
  if (werte.empty()) return 0;
  std::sort(werte.begin(), werte.end());
  int zweige = 1;
  for (std::size_t i = 1; i < werte.size(); ++i)
    if (werte[i] - werte[i - 1] > luecke) ++zweige;
  return zweige;
}
