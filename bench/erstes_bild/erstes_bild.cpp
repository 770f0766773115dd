// Loaded into a started program through QT_QPA_GENERIC_PLUGINS=erstesbild:
// ends the process as soon as its first window has been painted, so that a
// program is timed as it is built, from exec to its first painted window.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {
class ErsterPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && !gesehen_) {
      gesehen_ = true;
      // After the paint has been flushed to the window.
      QTimer::singleShot(0, [] {
        std::fflush(nullptr);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  bool gesehen_ = false;
};
}  // namespace

class ErstesBild : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "erstes_bild.json")
 public:
  QObject* create(const QString&, const QString&) override {
    auto* filter = new ErsterPaint;
    QCoreApplication::instance()->installEventFilter(filter);
    return filter;
  }
};

#include "erstes_bild.moc"
