#pragma once
// Whole programs under test, each in a process of its own: the path of a
// built program or driver, and a private virtual X display (Xvfb) on which
// xdotool finds windows and clicks, as a user would.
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

  // Starts the program on this display.
  void Starte(QProcess& p, const QString& programm);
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
