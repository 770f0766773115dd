#pragma once
// The colour of each new drawing: the next palette index, where the indices
// a picture must not show are replaced in turn (the white of the background,
// the light grey that is faint on it).
#include <initializer_list>
#include <utility>

namespace Divuru::Farbfolge {

// An index reached and the index used in its place.
using Ersatz = std::pair<int, int>;

// farbe + 1, then each replacement in the given order.
int Naechste(int farbe, std::initializer_list<Ersatz> ersetzungen);

}  // namespace Divuru::Farbfolge
