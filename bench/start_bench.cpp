// Start of the built programs, from exec to their first painted window,
// against an empty Qt window and a Qt window with the same kind of content
// (a title, labels, buttons with access keys, text boxes, a check box, a
// scroll bar and three pictures). Each process ends at its first paint
// through the generic plugin "erstesbild". The cases take turns run by run,
// so a change of the machine's load falls on all of them alike; prints the
// median and quartiles of each and the ratios of the medians.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
// A picture box: a backing image painted into the widget.
class Bild : public QWidget {
 public:
  explicit Bild(QWidget* eltern) : QWidget(eltern), bild_(400, 300, QImage::Format_RGB32) {
    bild_.fill(Qt::white);
    QPainter p(&bild_);
    p.setPen(Qt::red);
    p.drawLine(0, 150, 400, 150);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(rect(), bild_);
  }

 private:
  QImage bild_;
};

int Kind(const char* rolle, int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  if (std::strcmp(rolle, "qtinhalt") == 0) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    auto* titel = new QLabel(QStringLiteral("Pohlsches Drehpendel mit Unwucht"), &w);
    QFont f = titel->font();
    f.setPointSize(20);
    f.setBold(true);
    titel->setFont(f);
    titel->setStyleSheet(QStringLiteral("color: red"));
    titel->setGeometry(200, 10, 600, 40);
    for (int i = 0; i < 4; ++i) {
      (new QLabel(QStringLiteral("0 < Delta < 10"), &w))->setGeometry(20, 300 + 30 * i, 150, 20);
      (new QLineEdit(QStringLiteral("0,2"), &w))->setGeometry(200, 300 + 30 * i, 80, 20);
    }
    for (int i = 0; i < 9; ++i) (new QPushButton(QStringLiteral("&Weiter"), &w))->setGeometry(20 + 110 * i, 650, 100, 30);
    (new QCheckBox(QStringLiteral("Langsam"), &w))->setGeometry(20, 500, 100, 20);
    auto* leiste = new QScrollBar(Qt::Horizontal, &w);
    leiste->setGeometry(400, 620, 120, 16);
    (new Bild(&w))->setGeometry(20, 55, 980, 230);
    (new Bild(&w))->setGeometry(360, 290, 640, 345);
    (new Bild(&w))->setGeometry(130, 420, 215, 215);
  }
  w.showMaximized();
  return app.exec();
}

struct Fall {
  QString name, programm;
  QStringList argumente;
  std::vector<double> zeiten;
};

double Messe(const Fall& fall, const QProcessEnvironment& umgebung) {
  QProcess p;
  p.setProcessEnvironment(umgebung);
  p.setProgram(fall.programm);
  p.setArguments(fall.argumente);
  QElapsedTimer uhr;
  uhr.start();
  p.start();
  if (!p.waitForFinished(20000)) {
    p.kill();
    p.waitForFinished();
    return -1;
  }
  return uhr.nsecsElapsed() * 1e-9;
}

double Quantil(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, std::size_t(q * double(v.size())))];
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) return Kind(argv[1], argc, argv);
  QCoreApplication app(argc, argv);
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  const QString pluginpfad = QStringLiteral(PLUGIN_VERZEICHNIS);
  umgebung.insert(QStringLiteral("QT_PLUGIN_PATH"), umgebung.contains(QStringLiteral("QT_PLUGIN_PATH"))
                                                        ? pluginpfad + ':' + umgebung.value(QStringLiteral("QT_PLUGIN_PATH"))
                                                        : pluginpfad);
  umgebung.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("erstesbild"));

  const QString selbst = QCoreApplication::applicationFilePath();
  std::vector<Fall> faelle = {{QStringLiteral("empty Qt window"), selbst, {QStringLiteral("qt")}, {}},
                              {QStringLiteral("Qt window with content"), selbst, {QStringLiteral("qtinhalt")}, {}}};
  for (const QString& name : QStringLiteral(PROGRAMME).split(',')) {
    const QString pfad = QDir(QStringLiteral(PROGRAMM_VERZEICHNIS)).filePath(name);
    if (QFileInfo(pfad).isExecutable()) faelle.push_back({name, pfad, {}, {}});
  }
  constexpr int runden = 15;
  for (int r = 0; r < runden; ++r)
    for (Fall& f : faelle) f.zeiten.push_back(Messe(f, umgebung));

  std::printf("start to first painted window, %d runs each, taking turns (seconds: median [quartiles])\n", runden);
  const double leer = Quantil(faelle[0].zeiten, 0.5), inhalt = Quantil(faelle[1].zeiten, 0.5);
  for (const Fall& f : faelle) {
    const bool fehler = std::any_of(f.zeiten.begin(), f.zeiten.end(), [](double t) { return t < 0; });
    const double m = Quantil(f.zeiten, 0.5);
    std::printf("  %-24s %.3f [%.3f %.3f]  ratio to empty %.2f, to content %.2f%s\n", qPrintable(f.name), m,
                Quantil(f.zeiten, 0.25), Quantil(f.zeiten, 0.75), m / leer, m / inhalt,
                fehler ? "  (a run did not paint within 20 s)" : "");
  }
  return 0;
}
