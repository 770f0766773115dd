// A million drops of the pi program, each drawn and followed by an event-pump
// call, against Qt's floor: the same points drawn by bare QPainter::drawPoint
// into a QImage of the square's size through one open painter, plus as many
// bare processEvents calls. The rounds alternate; prints the best of each and
// the ratio.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

#include "Anwendung.h"
#include "Einheiten.h"
#include "Regenzahl/Form1.h"
#include "Zufallsgenerator.h"

namespace {
constexpr int N = 1000000;

double Boden(QSize seite) {
  QImage bild(seite, QImage::Format_RGB32);
  bild.fill(Qt::white);
  Zufallsgenerator::Saat(1);
  QElapsedTimer uhr;
  uhr.start();
  QPainter p(&bild);
  p.setPen(QPen(QColor(255, 0, 0), 1));
  for (int i = 0; i < N; ++i) {
    const float x = Zufallsgenerator::Rnd() * seite.width();
    const float y = Zufallsgenerator::Rnd() * seite.height();
    p.drawPoint(QPointF(x, y));
    QCoreApplication::processEvents();
  }
  p.end();
  return uhr.nsecsElapsed() * 1e-9;
}

double Lauf(Regenzahl::Form1& f) {
  QElapsedTimer uhr;
  uhr.start();
  f.Command1->click();
  return uhr.nsecsElapsed() * 1e-9;
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Anwendung::Einrichten(app);
  Einheiten::SetzeBildschirm(15360, 11520, 15);
  Regenzahl::Form1 f;
  f.Show();
  f.Text1->setText(QStringLiteral("1000000"));
  QCoreApplication::processEvents();
  double boden = 1e9, lauf = 1e9;
  for (int runde = 0; runde < 3; ++runde) {
    boden = std::min(boden, Boden(f.Picture1->size()));
    lauf = std::min(lauf, Lauf(f));
  }
  std::printf("pi drops: floor %.3f s, program %.3f s, ratio %.2f (estimate %s)\n", boden, lauf, lauf / boden,
              qPrintable(f.Label1->Caption()));
  return 0;
}
