/*
 * Steps a palette index by one and runs it through ordered replacements; a later pair also sees an
 * earlier pair's result.
 */
#include "Farbfolge.h"

namespace Divuru::Farbfolge {

int Naechste(int farbe, std::initializer_list<Ersatz> ersetzungen) {
  int n = farbe + 1;
  for (const Ersatz& e : ersetzungen)
    if (n == e.first) n = e.second;
  return n;
}

}  // namespace Divuru::Farbfolge
