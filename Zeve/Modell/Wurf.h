#pragma once
// The throw in a field 40 m wide under gravity and the quadratic air drag
// a = -k·|v|·v, integrated by a semi-implicit Euler step: the velocity first,
// then the position with the new velocity. Every value is a Single; g and dt
// are Double constants, so each sum with them is formed in Double.
#include <QString>

namespace Zeve {

constexpr double g = 9.80665;     // m/s²
constexpr double dt = 0.01;       // s
constexpr float Feldbreite = 40;  // m

struct Startwerte {
  float Xo = 0, Yo = 0;    // m
  float Vxo = 0, Vyo = 0;  // m/s, Vyo upward
};

class Wurf {
 public:
  enum Schrittergebnis {
    Fliegt,    // the point is drawn, the flight goes on
    Gelandet,  // the point is drawn on the ground (y = 0), the flight is over
    ZuWeit,    // past the field: the point is not drawn, the flight is over
  };

  explicit Wurf(const Startwerte& s);

  // One step with the drag factor k in 1/m (read anew at every step).
  Schrittergebnis Schritt(float k);

  float x, y, vx, vy, v, t;
  float Ym;  // greatest height so far
  int Schritte = 0;
};

// The whole throw with a fixed k; the last step's result.
Wurf::Schrittergebnis Werfe(Wurf& w, float k);

// "Numerische Resultate :" with range, greatest height and time of flight
// rounded to 0.1 m and 0.01 s, or "Zu weit geworfen!" after a throw past the field.
QString NumerischeResultate(const Wurf& w, Wurf::Schrittergebnis ende, float k);

// The same throw without drag, exactly.
struct Analytisch {
  float T1;    // time to the top, s
  float Ymax;  // greatest height, m
  float R;     // time from the top to the ground, s
  float Xmax;  // range, m (not limited to the field)
};
Analytisch OhneReibung(const Startwerte& s);
QString AnalytischeResultate(const Analytisch& a);

}  // namespace Zeve
