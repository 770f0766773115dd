#pragma once
// Every seam of the layer at its default before and after each test, so that
// no test hands a set seam to the next: the machine's screen, German number
// format, the system's clocks and the frame clock's, the unseeded random
// generator, the real event pump, no pending program end, beeps muted.
#include <gtest/gtest.h>

#include "Dienste.h"

namespace Nahtstellen {
void Zuruecksetzen();
}

// Fixture base; Basis is ::testing::Test or ::testing::TestWithParam<P>.
// The seams are reset when the fixture is made and when it goes, so a
// fixture's own SetUp and TearDown need not call these.
template <class Basis = ::testing::Test>
struct Nahtfixture : Basis {
  Nahtfixture() {
    Nahtstellen::Zuruecksetzen();
    piepeVorher_ = Piep::Anzahl();
  }
  ~Nahtfixture() override { Nahtstellen::Zuruecksetzen(); }
  // Beeps since the test began.
  long Pieps() const { return Piep::Anzahl() - piepeVorher_; }

 private:
  long piepeVorher_ = 0;
};
