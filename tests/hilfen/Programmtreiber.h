#pragma once
// Whole programs under test, each in a process of its own: the path of a
// built program or driver, and a private virtual X display (Xvfb) on which
// xdotool finds windows and clicks, as a user would.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

// A program or driver built beside the tests.
QString Programmpfad(const QString& name);

// Starts a driver (hilfen/treiber/) on the offscreen platform, asked to end
// its program in the given way (the environment variable ENDE).
void StarteTreiber(QProcess& p, const QString& treiber, const QString& ende);

class VirtuellerBildschirm {
 public:
  // Xvfb and xdotool are installed.
  static bool Verfuegbar();

  explicit VirtuellerBildschirm(int breite = 1024, int hoehe = 768);
  ~VirtuellerBildschirm();
  VirtuellerBildschirm(const VirtuellerBildschirm&) = delete;
  VirtuellerBildschirm& operator=(const VirtuellerBildschirm&) = delete;

  // The display's name (":n"); empty when the server did not start.
  const QString& Name() const { return name_; }

  // Starts the program on this display, in the given environment.
  void Starte(QProcess& p, const QString& programm, QProcessEnvironment env = QProcessEnvironment::systemEnvironment());
  // The id of a window with this title, waiting up to ms for it; empty if none.
  QString WarteAufFenster(const QString& titel, int ms) const;
  // A left click at the screen pixel (x, y); true on success.
  bool Klick(int x, int y) const;
  // Runs xdotool with the given arguments; true on success.
  bool xdotool(const QStringList& args, QString* ausgabe = nullptr) const;

 private:
  QProcess server_;
  QString name_;
  QTemporaryFile unterdrueckung_;
};

// Fixture of a test that runs a whole program on a display of its own,
// skipped unless Xvfb and xdotool are installed; Basis is ::testing::Test or
// ::testing::TestWithParam<P>. The program ends with the fixture at the latest.
template <class Basis = ::testing::Test>
struct Programmfixture : Basis {
  void SetUp() override {
    if (!VirtuellerBildschirm::Verfuegbar()) GTEST_SKIP() << "needs Xvfb and xdotool";
  }
  // Starts the built program and waits up to 30 s for its window with this
  // title (a part of it will do). Call in ASSERT_NO_FATAL_FAILURE.
  void Starte(const QString& name, const QString& titel) {
    const QString programm = Programmpfad(name);
    ASSERT_TRUE(QFileInfo::exists(programm)) << programm.toStdString();
    ASSERT_FALSE(x.Name().isEmpty()) << "the virtual display did not start";
    x.Starte(p, programm);
    ASSERT_TRUE(p.waitForStarted(10000));
    ASSERT_FALSE(x.WarteAufFenster(titel, 30000).isEmpty()) << "no window \"" << titel.toStdString() << "\"";
  }

  VirtuellerBildschirm x;
  QProcess p;  // goes before the display
};
