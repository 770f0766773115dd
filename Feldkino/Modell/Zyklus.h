#pragma once
// One cycle of an LC circuit in 24 frames: what each frame shows, and the
// curves of the coil and of the magnetic field loops.
#include <cstdint>
#include <vector>

namespace Feldkino {

constexpr int Bilder = 24;

// Current arrows: "<== i" above the circuit (links) or "i ==>" (rechts).
enum class Strom { Keiner, Links, Rechts };
// Field arrows pointing up or down.
enum class Pfeil { Keiner, Rauf, Runter };

struct Bildinhalt {
  int Stufe;      // electric level k, 0 (all energy in the coil) to 6 (all in the capacitor)
  int Schleifen;  // magnetic loop pairs B1 to B(6 - k)
  Strom Strompfeile;
  Pfeil Magnetpfeile;
  Pfeil Feldpfeile;  // electric arrows and plate charges
};

// The frame after 'phase' (-1 before the first frame): 0 follows 23.
std::int16_t NaechstePhase(std::int16_t phase);
// What frame p (0 to 23) draws.
Bildinhalt Inhalt(int p);

struct Punkt {
  double x, y;
};

// The coil's points, eight turns about the axis x = 160 (1006 points).
std::vector<Punkt> Spulenpunkte();

// Loop pair n (1 innermost to 6 outermost): the right-hand points; each is
// drawn again mirrored about x = 160 (629 steps).
std::vector<Punkt> Schleifenpunkte(int n);

// The electric field lines of level k: their x positions between the plates.
std::vector<double> Feldlinien(int k);

}  // namespace Feldkino
