#include "hilfen/Programmtreiber.h"

#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

QString Programmpfad(const QString& name) { return QStringLiteral(PROGRAMM_VERZEICHNIS "/") + name; }

void StarteTreiber(QProcess& p, const QString& treiber, const QString& ende) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("ENDE"), ende);
  p.setProcessEnvironment(env);
  p.start(Programmpfad(treiber), {});
}

bool VirtuellerBildschirm::Verfuegbar() {
  return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

VirtuellerBildschirm::VirtuellerBildschirm(int breite, int hoehe) {
  // The server picks a free display itself and writes its number to its
  // standard output, so that parallel tests never race for one.
  server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                         QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(breite).arg(hoehe),
                                         QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  if (!server_.waitForStarted(10000)) return;
  QByteArray nummer;
  for (int i = 0; i < 300 && !nummer.contains('\n'); ++i) {
    server_.waitForReadyRead(100);
    nummer += server_.readAllStandardOutput();
  }
  if (nummer.trimmed().isEmpty()) return;
  name_ = QStringLiteral(":") + QString::fromLatin1(nummer.trimmed());
}

VirtuellerBildschirm::~VirtuellerBildschirm() {
  // Ended politely, the server removes its lock file.
  server_.terminate();
  if (!server_.waitForFinished(5000)) {
    server_.kill();
    server_.waitForFinished(5000);
  }
}

void VirtuellerBildschirm::Starte(QProcess& p, const QString& programm, QProcessEnvironment env) {
  // The X platform brings the system's D-Bus library, whose start-up
  // allocation a sanitizer build would report as ours; the file is read
  // when the program ends, so it lives as long as the display.
  if (unterdrueckung_.open()) {
    unterdrueckung_.write("leak:libdbus-1.so\n");
    unterdrueckung_.flush();
  }
  env.insert(QStringLiteral("DISPLAY"), name_);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=") + unterdrueckung_.fileName());
  p.setProcessEnvironment(env);
  p.start(programm, {});
}

QString VirtuellerBildschirm::WarteAufFenster(const QString& titel, int ms) const {
  QString fenster;
  for (int i = 0; i < ms / 100 && fenster.isEmpty(); ++i) {
    xdotool({QStringLiteral("search"), QStringLiteral("--name"), titel}, &fenster);
    if (fenster.isEmpty()) QThread::msleep(100);
  }
  return fenster;
}

bool VirtuellerBildschirm::Klick(int x, int y) const {
  return xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y), QStringLiteral("click"),
                  QStringLiteral("1")});
}

bool VirtuellerBildschirm::xdotool(const QStringList& args, QString* ausgabe) const {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), name_);
  p.setProcessEnvironment(env);
  p.start(QStringLiteral("xdotool"), args);
  if (!p.waitForFinished(5000)) return false;
  if (ausgabe) *ausgabe = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
