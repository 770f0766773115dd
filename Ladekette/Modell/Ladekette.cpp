#include "Ladekette.h"

namespace Ladekette {

void Kreise::Start() {
  Va = 0;
  Vtrig = 4.9f;
  Vb = Vbo;
  t = 0;
}

float Kreise::Laden(float v) { return static_cast<float>(v + (Vmax - v) / RC * dt); }

float Kreise::Springe(float v) const {
  const auto s = static_cast<float>(v + Sprung);
  return s > Vtrig ? Vtrig : s;
}

Kreise::Tick Kreise::Schritt() {
  Tick k;
  t = static_cast<float>(t + dt);
  Va = Laden(Va);
  Vb = Laden(Vb);
  // Strict tests on Single: a voltage set to exactly Vtrig by a jump fires
  // only after it has charged above it.
  if (Va > Vtrig) {
    k.A = true;
    Va = 0;
    Vb = Springe(Vb);
    k.SprungVon = Vba;
    k.SprungBis = Vb;
  }
  if (Vb > Vtrig) {
    k.B = true;
    Vb = 0;
    Va = Springe(Va);
    k.SprungVon = Vaa;
    k.SprungBis = Va;
  }
  Vaa = Va;
  Vba = Vb;
  k.Fertig = t > Ende;
  return k;
}

}  // namespace Ladekette
