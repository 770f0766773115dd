/*
 * Sets up the Qt application and runs one start form to the program's end. The constructor creates
 * the QApplication and passes it to Einrichten, which can also be called on a QApplication made
 * elsewhere; Ausfuehren then shows the form, runs the event loop and deletes the form.
 */
#include "Anwendung.h"

#include <QIcon>
#include <QPalette>
#include <QStyleFactory>

#include "Ereignisse.h"
#include "Schrift.h"

// If the resources sit in a static library, the linker may drop them without this call, and the
// icon path would find nothing.
static void RessourcenLaden() { Q_INIT_RESOURCE(laufzeit); }

Anwendung::Anwendung(int& argc, char** argv, const QString& programmname) {
  QApplication::setApplicationName(programmname);
  QApplication::setApplicationVersion(QStringLiteral("1.00"));
  QApplication::setOrganizationName(QStringLiteral("Physik-Lehrprogramme"));
  // QApplication keeps referring to argc and argv, so the caller's variables must outlive this
  // object.
  app_ = std::make_unique<QApplication>(argc, argv);
  Einrichten(*app_);
}

Anwendung::~Anwendung() = default;

void Anwendung::Einrichten(QApplication& app) {
  RessourcenLaden();
  app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // A fixed light palette: back colours show and black axes stay visible on a dark desktop.
  QPalette p;
  p.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
  p.setColor(QPalette::WindowText, Qt::black);
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
  p.setColor(QPalette::Text, Qt::black);
  p.setColor(QPalette::Button, QColor(0xE1, 0xE1, 0xE1));
  p.setColor(QPalette::ButtonText, Qt::black);
  p.setColor(QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
  p.setColor(QPalette::ToolTipText, Qt::black);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
  app.setPalette(p);
  app.setFont(StandardSchrift());
  app.setWindowIcon(QIcon(QStringLiteral(":/laufzeit/programm.png")));
  // Closing the last window does not end exec by itself.
  app.setQuitOnLastWindowClosed(false);
}

int Anwendung::Ausfuehren(Form* start) {
  start->Show();
  int status = 0;
  // Show may already have ended the program; a quit before exec has no effect, so the loop must
  // not be entered then.
  if (!ProgrammEndet()) status = app_->exec();
  delete start;
  return ProgrammEndet() ? 0 : status;
}
