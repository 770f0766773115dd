/*
 * Steps a throw forward in time and puts the outcome into words, with a closed solution without
 * drag beside it. A Wurf carries position, velocity and greatest height from one Schritt to the
 * next, and Werfe repeats Schritt until the flight ends. The text functions only format what the
 * stepping or OhneReibung has left behind.
 */
#include "Wurf.h"

#include <cmath>

#include "Zahlanzeige.h"

namespace Zeve {

Wurf::Wurf(const Startwerte& s)
    : x(s.Xo),
      y(s.Yo),
      vx(s.Vxo),
      vy(s.Vyo),
      v(float(std::sqrt(double(s.Vxo) * s.Vxo + double(s.Vyo) * s.Vyo))),
      t(0),
      Ym(s.Yo) {}

Wurf::Schrittergebnis Wurf::Schritt(float k) {
  ++Schritte;
  t = float(t + dt);
  // The drag uses the speed of the previous step.
  const float Ax = -k * vx * v;
  const float Ay = float(-g - k * vy * v);
  vx = float(vx + Ax * dt);
  vy = float(vy + Ay * dt);
  v = float(std::sqrt(double(vx) * vx + double(vy) * vy));
  x = float(x + vx * dt);
  y = float(y + vy * dt);
  // Leaves before Ym and the ground are looked at, so a step past the field neither raises Ym nor
  // counts as landed.
  if (x > Feldbreite) return ZuWeit;
  if (y > Ym) Ym = y;
  if (y < 0) y = 0;
  return y > 0 ? Fliegt : Gelandet;
}

Wurf::Schrittergebnis Werfe(Wurf& w, float k) {
  Wurf::Schrittergebnis e;
  do e = w.Schritt(k);
  while (e == Wurf::Fliegt);
  return e;
}

QString NumerischeResultate(const Wurf& w, Wurf::Schrittergebnis ende, float k) {
  if (ende == Wurf::ZuWeit) return QStringLiteral("Zu weit geworfen!");
  using Zahlanzeige::GerundetText;
  return QStringLiteral("Numerische Resultate :\r\n\r\nXmax = ") + GerundetText(w.x, 1) +
         QStringLiteral(" m\r\nYmax = ") + GerundetText(w.Ym, 1) + QStringLiteral(" m\r\nFlugzeit = ") +
         GerundetText(w.t, 2) + QStringLiteral(" s\r\nLuftreibung = - ") + Zahlanzeige::Text(k) + QStringLiteral("·v²");
}

Analytisch OhneReibung(const Startwerte& s) {
  Analytisch a;
  const double vy = s.Vyo;
  a.T1 = float(vy / g);
  a.Ymax = float(vy * vy / 2 / g + s.Yo);
  // Fall time from the top, sqrt(2·Ymax/g) written out. With Yo = 0 and Vyo = 9.80665, T1 and R
  // are both 1 s, a flight of 2 s.
  a.R = float(std::sqrt(vy * vy / (g * g) + 2 * double(s.Yo) / g));
  a.Xmax = (a.R + a.T1) * s.Vxo + s.Xo;
  return a;
}

QString AnalytischeResultate(const Analytisch& a) {
  using Zahlanzeige::GerundetText;
  return QStringLiteral("Analytische Resultate : \r\n\r\nXmax = ") + GerundetText(a.Xmax, 1) +
         QStringLiteral(" m\r\nYmax = ") + GerundetText(a.Ymax, 1) + QStringLiteral(" m\r\nFlugzeit = ") +
         GerundetText(a.R + a.T1, 2) + QStringLiteral(" s\r\nfür Luftreibung = 0");
}

}  // namespace Zeve
