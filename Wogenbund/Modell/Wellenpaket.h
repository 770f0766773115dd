#pragma once
// The wave packet: N cosines whose wave numbers grow by P percent each,
//   y/N = (1/N) · Σ_{i=1..N} cos((1 + P·i/100) · (x − 500)/5),
// all with their crest at x = 500; and its intensity 2·(y/N)².
#include <cstdint>

namespace Wogenbund {

// y/N at sample x, summed in single precision.
float Summe(std::int16_t N, float P, double x);
float Intensitaet(float summe);

}  // namespace Wogenbund
