// The longest computations a user waits for, as a click on the built form,
// against plain loops written from the models' formulas: once drawing the
// same primitives with one open QPainter on a QImage of the picture's size
// (the pen set when its colour or width changes, the events let run where the
// form lets them run), once without drawing. The three take turns round by
// round; prints min, median and max of the ratios form / QPainter loop and
// form / bare loop, and the share of pixels where the QPainter loop's picture
// differs from the form's. Run with QT_QPA_PLATFORM=offscreen or on an X
// display; the argument is the number of rounds.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "Anwendung.h"
#include "Divuru/frmErzwSchw.h"
#include "Drallrad/frmDrallrad.h"
#include "Einheiten.h"
#include "Farben.h"
#include "Form.h"
#include "Rovodi/Rovodi.h"
#include "Schrift.h"
#include "Termleiter/frmH_Atom.h"
#include "Termleiter/frmOszillator.h"
#include "Zeichenflaeche.h"
#include "Zuradazerur/Quadrat.h"

namespace {

// One open painter on an image of the picture's pixel size, in the picture's scale.
class Maler {
 public:
  explicit Maler(const Zeichenflaeche& z)
      : bild_(z.Abbild().size(), QImage::Format_RGB32),
        hintergrund_(z.BackColor()),
        fx_(bild_.width() / z.ScaleWidth()),
        fy_(bild_.height() / z.ScaleHeight()) {
    bild_.fill(hintergrund_);
    p_.begin(&bild_);
    p_.setRenderHint(QPainter::Antialiasing, false);
  }
  ~Maler() {
    p_.end();
    letztes = bild_;
  }
  void Fuellen() { bild_.fill(hintergrund_); }
  void Linie(double x1, double y1, double x2, double y2, const QColor& f, int stift) {
    Stift(f, stift);
    p_.drawLine(QPointF(x1 * fx_, y1 * fy_), QPointF(x2 * fx_, y2 * fy_));
  }
  void Punkt(double x, double y, const QColor& f, int stift) {
    Stift(f, stift);
    p_.drawPoint(QPointF(x * fx_, y * fy_));
  }
  void Rahmen(double x1, double y1, double x2, double y2, const QColor& f) {
    Stift(f, 1);
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(QRectF(QPointF(x1 * fx_, y1 * fy_), QPointF(x2 * fx_, y2 * fy_)));
  }
  void Text(double x, double y, const QString& text, double groesse, bool fett) {
    QFont f = Schrift(QStringLiteral("MS Sans Serif"), groesse, fett);
    f.setStyleStrategy(QFont::NoAntialias);
    p_.setFont(f);
    Stift(Qt::black, 1);
    p_.drawText(QRectF(x * fx_, y * fy_, 400, 100), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  }
  void Pumpen() { QCoreApplication::processEvents(); }
  static QImage letztes;  // what the last loop drew

 private:
  void Stift(const QColor& f, int stift) {
    if (f == farbe_ && stift == stift_) return;
    farbe_ = f;
    stift_ = stift;
    QPen pen(f, stift);
    pen.setCapStyle(stift > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p_.setPen(pen);
  }
  QImage bild_;
  QColor hintergrund_;
  QPainter p_;
  double fx_, fy_;
  QColor farbe_;
  int stift_ = 0;
};

// The same calls drawing nothing; the coordinates are kept, so that the
// arithmetic stays.
class Leer {
 public:
  explicit Leer(const Zeichenflaeche&) {}
  void Fuellen() {}
  void Linie(double x1, double y1, double x2, double y2, const QColor&, int) { summe_ += x1 + y1 + x2 + y2; }
  void Punkt(double x, double y, const QColor&, int) { summe_ += x + y; }
  void Rahmen(double, double, double, double, const QColor&) {}
  void Text(double x, double y, const QString&, double, bool) { summe_ += x + y; }
  void Pumpen() {}
  ~Leer() { senke = summe_; }
  static volatile double senke;

 private:
  double summe_ = 0;
};
volatile double Leer::senke = 0;
QImage Maler::letztes;

const QColor Rot = Palettenfarbe(12), Schwarz = Palettenfarbe(0), Blau = Palettenfarbe(9), Gruen = Palettenfarbe(2);

// ---- the loops from the models' formulas ----------------------------------

// The shooting step: y'' = f(x, y, y'), y by an Euler step, the slopes' y
// terms from Euler predictions, the fourth slope with the half step for y'.
template <class Z, class F>
void Schiessen(Z& z, float h, int n, double y, double dy, double x0, double (*ort)(int, float, double), F f, double cx,
               double cy, double (*px)(int), double (*py)(double), double grenze) {
  const double hd = h, h2d = float(h / 2);
  for (int i = 1; i <= n; ++i) {
    const double x = ort(i, h, x0);
    const double k1 = f(x, y, dy);
    const double k2 = f(x + h2d, y + h2d * dy, dy + h2d * k1);
    const double k3 = f(x + h2d, y + h2d * dy, dy + h2d * k2);
    const double k4 = f(x + hd, y + hd * dy, dy + h2d * k3);
    const double yNeu = y + hd * dy;
    dy = dy + hd * (k1 + 2 * k2 + 2 * k3 + k4) / 6;
    y = yNeu;
    if (std::fabs(y) < grenze) {
      z.Linie(cx, cy, px(i), py(y), Rot, 2);
      cx = px(i);
      cy = py(y);
    }
  }
}

template <class Z>
void Achse(Z& z, double breite, double abstand, int von, int bis, int ohne, double (*wert)(int), double versatz,
           double nmX) {
  z.Fuellen();
  z.Linie(0, 300, breite, 300, Schwarz, 1);
  for (int i = von; i <= bis; ++i) {
    if (i == ohne) continue;
    z.Linie(abstand * i, 290, abstand * i, 310, Schwarz, 1);
    z.Text(abstand * i - versatz, 308, QString::number(wert(i)), 8, true);
  }
  z.Text(nmX, 302, QStringLiteral("nm"), 12, true);
}

template <class Z>
void Wasserstoff(const Zeichenflaeche& bild) {
  Z z(bild);
  Achse(
      z, 1000, 100, 1, 9, 0, [](int i) { return i / 10.0; }, 12, 960);
  const double E = float(float(-14) * 1.602e-19);
  Schiessen(
      z, 1e-14f, 100000, 1.0, -1e9, 0, [](int i, float h, double) { return double(float(double(h) * i)); },
      [E](double r, double R, double dR) { return -2 * dR / r - (2.30708e-28 / r + E) * 1.6382e38 * R; }, 0, 50,
      [](int i) { return i / 100.0; }, [](double R) { return 300 - 250 * R; }, 2);
}

template <class Z>
void Oszillator(const Zeichenflaeche& bild) {
  Z z(bild);
  Achse(
      z, 600, 50, 1, 11, 6, [](int i) { return 0.1 * i - 0.6; }, 8, 580);
  z.Linie(300, 0, 300, 600, Schwarz, 1);
  const double E = float(0.8f * 1.602e-19);
  Schiessen(
      z, 2e-12f, 600, 0.0, 1e10, 0, [](int i, float h, double) { return double(float(double(h) * i - 6e-10)); },
      [E](double x, double Psi, double) { return (4.2035 * (x * x) - E) * 1.6382e38 * Psi; }, 0, 300,
      [](int i) { return double(i); }, [](double Psi) { return 300 - 5 * Psi; }, 505);
}

// Fraunhofer pattern of n slits, column by column, the events let run after each.
template <class Z>
void Spalte(const Zeichenflaeche& bild, const Rovodi::Rovodi& f) {
  Z z(bild);
  const float Lmm = 1000 * f.Abstand, Wmm = 10 * f.Ausschnittbreite, k = 3.1416f / f.Divurulaenge * 1e6f;
  const float b = f.Spaltbreite, g = f.Gitterkonstante, n = f.Spaltzahl;
  const int spalten = f.Bildpunkte;
  auto hoehe = [&](int spalte) {
    const float x = float(spalte) * Wmm / float(spalten) - Wmm / 2;
    const float s = x / std::sqrt(x * x + Lmm * Lmm);
    const float beta = b * k * s;
    const float spalt = std::fabs(beta) < 1e-6f ? 1.0f : std::sin(beta) / beta;
    const float sigma = std::sin(g * k * s);
    const float tau = std::sin(n * k * g * s);
    const float gitter = std::fabs(sigma) < 1e-3f ? n * n : (tau / sigma) * (tau / sigma);
    return 600 - spalt * spalt * 500 / n / n * gitter;
  };
  double vx = 0, vy = hoehe(0);
  for (int s = 0; s <= spalten; ++s) {
    if (s == spalten / 2) continue;
    const double y = hoehe(s);
    z.Linie(vx, vy, s, y, Rot, 2);
    vx = s;
    vy = y;
    z.Pumpen();
  }
}

// The driven oscillator x'' = -k x - D v + 2 cos(w t) over one 50 s window of
// 5000 steps (the first point the state the window starts from), its drive,
// the zero-crossing ticks and the time scale.
struct Erzwungen {
  float x = 0, v = 0;
  std::int64_t t = -1;
};

template <class Z>
void Fenster(const Zeichenflaeche& bild, Erzwungen& s, float W, float H, float k, float D, float w) {
  Z z(bild);
  z.Fuellen();
  z.Linie(0, H / 2, W, H / 2, Schwarz, 1);
  const float schritt = W / 5000.0f;
  const std::int64_t erster = s.t + 1;
  double cx = 0, cy = H / 2 - H * (s.x * 0.04);
  for (int i = 1; i <= 5000; ++i) {
    const float px = i * schritt;
    const float xAlt = s.x, v = s.v;
    const double t = s.t * 0.01;
    const double xh = xAlt + 0.005 * v, xe = xAlt + 0.01 * v;
    const float a1 = float(-k * xAlt - D * v + 2.0 * std::cos(w * t));
    const float a2 = float(-k * xh - D * (v + 0.005 * a1) + 2.0 * std::cos(w * (t + 0.005)));
    const float a3 = float(-k * xh - D * (v + 0.005 * a2) + 2.0 * std::cos(w * (t + 0.005)));
    const float a4 = float(-k * xe - D * (v + 0.01 * a3) + 2.0 * std::cos(w * (t + 0.01)));
    const float a = float((a1 + 2 * a2 + 2 * a3 + a4) / 6.0);
    s.x = float(xAlt + 0.01 * v + 0.5 * a * 0.0001);
    s.v = float(v + 0.01 * a);
    ++s.t;
    if (s.x < 0 && xAlt >= 0) {
      z.Linie(px, 0.45 * H, px, 0.55 * H, Blau, 2);
      cy = H / 2;
      cx = px;
    }
    const double y = H / 2 - H * (s.x * 0.04);
    z.Linie(cx, cy, px, y, Rot, 2);
    cx = px;
    cy = y;
  }
  cx = 0;
  cy = H / 2 - H * (float(2.0 * std::cos(double(w) * (erster * 0.01))) * 0.04);
  for (int i = 1; i <= 5000; ++i) {
    const double y = H / 2 - H * (float(2.0 * std::cos(double(w) * ((erster + i) * 0.01))) * 0.04);
    z.Linie(cx, cy, i * schritt, y, Gruen, 2);
    cx = i * schritt;
    cy = y;
  }
  for (int i = 100; i < 5000; i += 100) {
    const bool zehn = (erster + i) % 1000 == 0;
    z.Linie(i * schritt, (zehn ? 0.48 : 0.49) * H, i * schritt, (zehn ? 0.52 : 0.51) * H, Schwarz, 1);
    if (zehn) z.Text(i * schritt - 140, 0.54 * H, QString::number((erster + i) / 100) + 's', 8, false);
  }
}

// Feigenbaum diagram of the logistic map: 401 columns of 200 + 600 iterates,
// the events let run before each column.
template <class Z>
void Logistisch(const Zeichenflaeche& bild, float Xo) {
  Z z(bild);
  z.Fuellen();
  z.Rahmen(20, 10, 120, 110, Schwarz);
  z.Text(4, 8, QStringLiteral("X = 1"), 12, false);
  z.Text(4.5, 107.5, QStringLiteral("P = 2,8"), 12, false);
  z.Text(122, 107.5, QStringLiteral("P = 4"), 12, false);
  const float Pmin = 2.8f, Pmax = 4, schritt = (Pmax - Pmin) / 400;
  auto y = [](float P, float X) {
    X = std::clamp(X, 0.0f, 1.0f);
    const float wert = P * X * (1.0f - X);
    return !(wert > 0.0f) ? 0.0f : wert > 1.0f ? 1.0f : wert;
  };
  for (float P = Pmin; P <= Pmax; P += schritt) {
    z.Pumpen();
    const float spalte = (P - Pmin) / (Pmax - Pmin) * 100 + 20;
    float x = Xo;
    for (int i = 0; i < 200; ++i) x = y(P, x);
    for (int i = 0; i < 600; ++i) {
      x = y(P, x);
      z.Punkt(spalte, 110 - 100 * x, Rot, 1);
    }
  }
}

// The torsion pendulum's damping sweep: for 201 dampings 300 s settling and
// 300 s recording of semi-implicit Euler steps of 0.02 s, a point at every
// turning point, the events let run twice per damping.
template <class Z>
void Drehpendel(const Zeichenflaeche& bild, const Drallrad::frmDrallrad& f) {
  Z z(bild);
  const double W = double(f.W1), H = double(f.H1);
  z.Fuellen();
  z.Linie(0, H / 2, W, H / 2, Schwarz, 1);
  for (int j = 0; j <= 10; ++j) {
    const double x = (0.9 - 0.08 * j) * W;
    z.Linie(x, 0.53 * H, x, 0.47 * H, Schwarz, 1);
    z.Text(x - 0.008 * W, 0.55 * H, QString::number(j / 10.0), 8, false);
  }
  const Drallrad::DrehpendelKonstanten& K = f.Pendel.K;
  const Drallrad::DrehpendelParameter& P = f.Pendel.P;
  const double TrMom = double(K.r) * K.r * K.m + K.J0;
  const float k = float(K.Dr / TrMom), TG = float(double(K.m) * K.r * 9.81 / TrMom);
  const float A = float(double(P.A0) * k / 180 * 3.141592654), Omega = float(6.283185308 / P.T0);
  const double skalaY = float(H / 2 / K.PhiMax);
  auto sgn = [](double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; };
  for (float D = 1; D >= 0; D -= 0.005f) {
    double Phi = P.Phi0 / 180 * 3.141592654, Phi1 = 0;
    Phi1 += (-double(k) * Phi - P.Delta * Phi1 + A + double(TG) * std::sin(Phi)) * 0.02;
    z.Pumpen();
    const double x = (0.9 - 0.8 * double(D)) * W;
    double PhiAlt1 = 0;
    for (std::int64_t n = 1;; ++n) {
      const double t = double(n) * 0.02;
      if (t > 600) break;
      const double Phi2 = -double(k) * Phi - D * Phi1 - sgn(Phi1) * K.mu + double(A) * std::cos(double(Omega) * t) +
                          double(TG) * std::sin(Phi);
      Phi1 += Phi2 * 0.02;
      Phi += Phi1 * 0.02;
      if (Phi > K.PhiMax) Phi = K.PhiMax, Phi1 = -Phi1;
      if (Phi < -K.PhiMax) Phi = -K.PhiMax, Phi1 = -Phi1;
      if (t <= 300) {
        PhiAlt1 = Phi1;
        continue;
      }
      if ((Phi1 > 0 && PhiAlt1 < 0) || (Phi1 < 0 && PhiAlt1 > 0)) z.Punkt(x, H / 2 - skalaY * Phi, Rot, 1);
      PhiAlt1 = Phi1;
    }
    z.Pumpen();
  }
}

// ---- measuring -----------------------------------------------------------

double Sekunden(const std::function<void()>& f, int wdh) {
  QElapsedTimer uhr;
  uhr.start();
  for (int i = 0; i < wdh; ++i) f();
  return uhr.nsecsElapsed() * 1e-9 / wdh;
}

// Lets what the form drew reach the screen before the next measurement.
void Ruhe() {
  QElapsedTimer uhr;
  uhr.start();
  while (uhr.elapsed() < 40) QCoreApplication::processEvents();
}

struct Fall {
  const char* name;
  int runden, wdh;
  std::function<void()> form, maler, leer;
  const Zeichenflaeche* bild;
};

// The share of pixels where the loop's picture differs from the form's
// (after one run of each), a check that the loop draws what the form does.
double Abweichung(const Fall& f) {
  f.form();
  const QImage form = f.bild->Abbild().convertToFormat(QImage::Format_RGB32);
  f.maler();
  const QImage& schleife = Maler::letztes;
  if (schleife.size() != form.size()) return 1;
  long n = 0;
  for (int y = 0; y < form.height(); ++y)
    for (int x = 0; x < form.width(); ++x) n += form.pixel(x, y) != schleife.pixel(x, y);
  return double(n) / (double(form.width()) * form.height());
}

void Messen(const Fall& f) {
  const double abweichung = Abweichung(f);
  Ruhe();
  std::vector<double> zuMaler, zuLeer, tForm, tMaler, tLeer;
  for (int r = 0; r < f.runden; ++r) {
    double form = 0, maler = 0, leer = 0;
    // The order turns round by round.
    for (int j = 0; j < 3; ++j) {
      switch ((r + j) % 3) {
        case 0: form = Sekunden(f.form, f.wdh); break;
        case 1: maler = Sekunden(f.maler, f.wdh); break;
        default: leer = Sekunden(f.leer, f.wdh); break;
      }
      Ruhe();
    }
    zuMaler.push_back(form / maler);
    zuLeer.push_back(form / leer);
    tForm.push_back(form);
    tMaler.push_back(maler);
    tLeer.push_back(leer);
  }
  auto m = [](std::vector<double> v, double faktor = 1) {
    std::sort(v.begin(), v.end());
    return std::array<double, 3>{v.front() * faktor, v[v.size() / 2] * faktor, v.back() * faktor};
  };
  const auto a = m(zuMaler), b = m(zuLeer), c = m(tForm, 1000), d = m(tMaler, 1000), e = m(tLeer, 1000);
  std::printf(
      "%-34s form %8.2f ms  QPainter loop %8.2f ms  bare loop %7.3f ms  form/QPainter %5.2f %5.2f %5.2f"
      "  form/bare %6.2f %6.2f %6.2f  pixels unlike the form's %.3f %%\n",
      f.name, c[1], d[1], e[1], a[0], a[1], a[2], b[0], b[1], b[2], 100 * abweichung);
  std::fflush(stdout);
}

template <class F>
F* Laden() {
  F* f = FormInstanz<F>();
  f->Show();
  Ruhe();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Anwendung::Einrichten(app);
  Einheiten::SetzeBildschirm(15360, 11520, 15);  // 1024 x 768
  const int n = argc > 1 ? std::max(3, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
  std::printf("median times, then min median max of each ratio over %d rounds (fewer for the diagrams)\n", n);

  {
    auto* f = Laden<Termleiter::frmH_Atom>();
    const Zeichenflaeche& b = *f->Picture1;
    Messen({"hydrogen shooting", n, 1, [f] { f->cmdBerechnen_Click(); }, [&b] { Wasserstoff<Maler>(b); },
            [&b] { Wasserstoff<Leer>(b); }, &b});
    f->Unload();
  }
  {
    auto* f = Laden<Termleiter::frmOszillator>();
    const Zeichenflaeche& b = *f->Picture1;
    Messen({"oscillator shooting", n, 20, [f] { f->cmdBerechnen_Click(); }, [&b] { Oszillator<Maler>(b); },
            [&b] { Oszillator<Leer>(b); }, &b});
    f->Unload();
  }
  {
    auto* f = Laden<Rovodi::Rovodi>();
    const Zeichenflaeche& b = *f->Picture1;
    Messen({"slit pattern (Rovodi)", n, 3, [f] { f->cmdZeichnen_Click(); }, [&b, f] { Spalte<Maler>(b, *f); },
            [&b, f] { Spalte<Leer>(b, *f); }, &b});
    f->Unload();
  }
  {
    auto* f = Laden<Divuru::frmErzwSchw>();
    const Zeichenflaeche& b = *f->Picture1;
    const float W = float(f->Bildbreite), H = float(f->Bildhoehe);
    const float k = f->Oszillator.k, D = f->Oszillator.D, w = f->Oszillator.w;
    Messen({"driven oscillation, first window", n, 3, [f] { f->cmdBerechnen_Click(); },
            [&] {
              Erzwungen s;
              Fenster<Maler>(b, s, W, H, k, D, w);
            },
            [&] {
              Erzwungen s;
              Fenster<Leer>(b, s, W, H, k, D, w);
            },
            &b});
    // The form is at its first window; the loops start at their second.
    Erzwungen sm, sl;
    f->cmdBerechnen_Click();
    Fenster<Leer>(b, sm, W, H, k, D, w);
    Fenster<Leer>(b, sl, W, H, k, D, w);
    Messen({"driven oscillation, next window", n, 3, [f] { f->cmdWeiter_Click(); },
            [&] { Fenster<Maler>(b, sm, W, H, k, D, w); }, [&] { Fenster<Leer>(b, sl, W, H, k, D, w); }, &b});
    f->Unload();
  }
  {
    auto* f = Laden<Zuradazerur::Quadrat>();
    const Zeichenflaeche& b = *f->Grafik;
    const float Xo = f->Xo;
    Messen({"logistic Feigenbaum diagram", std::max(3, n / 2), 1, [f] { f->cmdFeigenbaum_Click(); },
            [&b, Xo] { Logistisch<Maler>(b, Xo); }, [&b, Xo] { Logistisch<Leer>(b, Xo); }, &b});
    f->Unload();
  }
  {
    auto* f = Laden<Drallrad::frmDrallrad>();
    const Zeichenflaeche& b = *f->Picture1;
    Messen({"torsion Feigenbaum sweep", std::max(3, n / 5), 1,
            [f] {
              if (f->FeigenbaumLaeuft) f->cmdFeigenbaum_Click();  // a finished sweep: the press stops it
              f->cmdFeigenbaum_Click();
            },
            [&b, f] { Drehpendel<Maler>(b, *f); }, [&b, f] { Drehpendel<Leer>(b, *f); }, &b});
    f->Unload();
  }
  return 0;
}
