// Start of a program to its first painted window against an empty Qt
// window: runs each as a subprocess of this program (the same binary with a
// role argument) and prints the ratio of the medians.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Anwendung.h"
#include "Form.h"
#include "Schaltflaeche.h"
#include "Zeichenflaeche.h"

namespace {
// Ends the process at the first paint of the window.
class ErsterPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) QTimer::singleShot(0, [] { std::_Exit(0); });
    return false;
  }
};

class Probe : public Form {
 public:
  Probe() {
    for (int i = 0; i < 10; ++i) new Schaltflaeche(this, QStringLiteral("&Knopf"));
    bild = new Zeichenflaeche(this);
  }
  Zeichenflaeche* bild;

 protected:
  void Form_Load() override {
    Bildschirmlayout();
    bild->Move(0.1 * SW, 0.1 * SH, 0.5 * SW, 0.5 * SH);
    bild->Line(0, 0, 1000, 1000);
  }
};

int Kind(const char* rolle, int argc, char** argv) {
  ErsterPaint filter;
  if (std::strcmp(rolle, "qt") == 0 || std::strcmp(rolle, "qttext") == 0) {
    QApplication app(argc, argv);
    app.installEventFilter(&filter);
    QWidget w;
    // "qttext": the same window with one labelled button, so that fonts load.
    if (std::strcmp(rolle, "qttext") == 0) new QPushButton(QStringLiteral("&Knopf"), &w);
    w.showMaximized();
    return app.exec();
  }
  Anwendung app(argc, argv, QStringLiteral("Probe"));
  qApp->installEventFilter(&filter);
  return app.Starte<Probe>();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Messen(const char* programm, const char* rolle) {
  std::vector<double> zeiten;
  for (int i = 0; i < 15; ++i) {
    QElapsedTimer uhr;
    uhr.start();
    QProcess p;
    p.start(QString::fromLocal8Bit(programm), {QString::fromLatin1(rolle)});
    p.waitForFinished(20000);
    zeiten.push_back(uhr.nsecsElapsed() * 1e-9);
  }
  return Median(zeiten);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) return Kind(argv[1], argc, argv);
  QCoreApplication app(argc, argv);
  const double qt = Messen(argv[0], "qt");
  const double qtText = Messen(argv[0], "qttext");
  const double schicht = Messen(argv[0], "schicht");
  std::printf("start to first paint: empty Qt window %.3f s, Qt window with a button %.3f s, layer form %.3f s\n",
              qt, qtText, schicht);
  std::printf("ratio to the empty window %.2f, to the window with a button %.2f\n", schicht / qt, schicht / qtText);
  return 0;
}
