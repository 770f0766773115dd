// A million set-points with an event-pump call after each, on the layer's
// drawing surface, against Qt's floor: bare QPainter::drawPoint into a QImage
// through one painter kept open (as a careful Qt program draws), plus the same
// number of bare processEvents calls. The rounds alternate; prints the best
// of each and the ratio.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "Anwendung.h"
#include "Ereignisse.h"
#include "Farben.h"
#include "Form.h"
#include "Zeichenflaeche.h"

namespace {
constexpr int N = 1000000;

double Boden() {
  QImage bild(800, 600, QImage::Format_RGB32);
  bild.fill(Qt::white);
  QElapsedTimer uhr;
  uhr.start();
  QPainter p(&bild);
  p.setPen(QPen(QColor(255, 0, 0), 1));
  for (int i = 0; i < N; ++i) {
    p.drawPoint(i % 800, (i / 800) % 600);
    QCoreApplication::processEvents();
  }
  p.end();
  return uhr.nsecsElapsed() * 1e-9;
}

double Schicht(Zeichenflaeche& z) {
  QElapsedTimer uhr;
  uhr.start();
  for (int i = 0; i < N; ++i) {
    z.PSet(i % 800, (i / 800) % 600, Palettenfarbe(12));
    DoEvents();
  }
  return uhr.nsecsElapsed() * 1e-9;
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Anwendung::Einrichten(app);
  Form f;
  f.resize(820, 620);
  auto* z = new Zeichenflaeche(&f);
  z->setGeometry(0, 0, 800, 600);
  z->Scale(0, 0, 800, 600);
  f.show();
  QCoreApplication::processEvents();
  double boden = 1e9, schicht = 1e9;
  for (int runde = 0; runde < 5; ++runde) {
    boden = std::min(boden, Boden());
    schicht = std::min(schicht, Schicht(*z));
  }
  std::printf("set-points: floor %.3f s, layer %.3f s, ratio %.2f\n", boden, schicht, schicht / boden);
  return 0;
}
