// A delay bar's change: n from the bar's position, shown in its label on one
// or three lines.
#include <gtest/gtest.h>

#include <QWidget>

#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Verzoegerungsbalken.h"

TEST(Verzoegerungsbalken, PassCountFromTheBarShownInTheLabel) {
  QWidget form;
  HBildlaufleiste balken(&form, 0, 5000, 0);
  Bezeichnung label(&form);
  const struct {
    int v;
    // The position is divided by c in the exponent and abzug comes off the sum: 5000 with c 500
    // and abzug 0 gives 5000 + e^10 = 27026.47, so 27026. At position 0, an abzug of 1 cancels e^0
    // and n is 0.
    double c, abzug;
    Verzoegerungsbalken::Beschriftung art;
    std::int64_t n;
    const char* text;
  } faelle[] = {
      {0, 100, 1, Verzoegerungsbalken::Einzeilig, 0, "Verzögerung: 0"},
      {1000, 100, 1, Verzoegerungsbalken::Einzeilig, 23025, "Verzögerung: 23025"},  // 1000 + e^10 - 1
      {250, 50, 0, Verzoegerungsbalken::Dreizeilig, 398, "zeitl.\r\nVerzögerung:\r\n398"},  // 250 + e^5
      {5000, 500, 0, Verzoegerungsbalken::Dreizeilig, 27026, "zeitl.\r\nVerzögerung:\r\n27026"},
  };
  for (const auto& f : faelle) {
    // Must precede Uebernehmen, which takes the position from the bar.
    balken.setValue(f.v);
    EXPECT_EQ(Verzoegerungsbalken::Uebernehmen(balken, label, f.c, f.abzug, f.art), f.n) << f.v;
    // Caption keeps the \r\n breaks, whereas text() holds \n.
    EXPECT_EQ(label.Caption(), QString::fromUtf8(f.text)) << f.v;
  }
}
