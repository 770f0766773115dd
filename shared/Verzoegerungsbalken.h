#pragma once
// A delay bar and its label: the bar's position v gives the pass count n of
// the waits (VerzoegerungAus), and the label shows n.
#include <QString>
#include <cstdint>

class Bezeichnung;
class Bildlaufleiste;

namespace Verzoegerungsbalken {
enum Beschriftung {
  Einzeilig,   // "Verzögerung: " and n
  Dreizeilig,  // "zeitl.", "Verzögerung:" and n on three lines
};

// The label's text for n.
QString Text(std::int64_t n, Beschriftung art = Einzeilig);

// In the bar's change handler: n = nearest integer to v + e^(v/c) - abzug for
// the bar's value v, shown in the label; returns n.
std::int64_t Uebernehmen(const Bildlaufleiste& balken, Bezeichnung& label, double c, double abzug = 0,
                         Beschriftung art = Einzeilig);
}  // namespace Verzoegerungsbalken
