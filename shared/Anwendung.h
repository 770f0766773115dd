#pragma once
// The application: Fusion style with a fixed light palette, fonts, icon,
// name and version; runs the start form until the program ends.
#include <QApplication>
#include <memory>

#include "Form.h"

class Anwendung {
 public:
  Anwendung(int& argc, char** argv, const QString& programmname);
  ~Anwendung();

  // Loads and shows the start form, runs the events, returns the exit status.
  template <class Startform, class... Args>
  int Starte(Args&&... args) {
    auto* f = new Startform(std::forward<Args>(args)...);
    f->AlsStartform();
    return Ausfuehren(f);
  }

  // Look and feel shared with the tests.
  static void Einrichten(QApplication& app);

 private:
  int Ausfuehren(Form* start);
  std::unique_ptr<QApplication> app_;
};
