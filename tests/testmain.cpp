// Test runner: one QApplication on the offscreen platform for all tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "Anwendung.h"
#include "Dienste.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Programs started by the tests leave system libraries' leaks unreported.
  qputenv("LSAN_OPTIONS", "suppressions=" TESTVERZEICHNIS "/lsan.supp");
  QApplication app(argc, argv);
  Anwendung::Einrichten(app);
  Piep::SetzeStumm(true);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
