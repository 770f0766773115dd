#pragma once
// Two RC relaxation oscillators A and B, each charging towards 5 V and firing
// (discharging to 0 V) above a threshold; a firing lifts the other circuit by
// 0.1 V. All voltages and the threshold are Single, so that a voltage capped
// at the threshold compares equal to it.
namespace Ladekette {

class Kreise {
 public:
  static constexpr double Vmax = 5;      // charging target in V
  static constexpr double RC = 1;        // time constant in s
  static constexpr double dt = 0.01;     // time step in s
  static constexpr double Sprung = 0.1;  // coupling jump in V
  static constexpr double Ende = 20;     // length of a sheet in s

  float t = 0, Va = 0, Vb = 0, Vaa = 0, Vba = 0;
  float Vbo = 4.6f;  // start voltage of B
  float Vtrig = 0;   // threshold, set by the first start

  // What a tick did: at most one circuit fires; the other's jump runs from
  // its value at the end of the previous tick to its value now.
  struct Tick {
    bool A = false, B = false;
    float SprungVon = 0, SprungBis = 0;
    bool Fertig = false;  // the sheet's 20 s are over
  };

  // A fresh run: A at 0, B at Vbo.
  void Start();
  // A fresh sheet of 20 s; the voltages go on.
  void Weiter() { t = 0; }
  // One explicit Euler step of dt, then the firing tests, A before B.
  Tick Schritt();

 private:
  static float Laden(float v);
  // The other circuit's jump, not above the threshold.
  float Springe(float v) const;
};

}  // namespace Ladekette
