// The red title: colour, centred bold text at its size, and its width either
// following the text or kept at the designed size when the text is longer.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QWidget>

#include "Bezeichnung.h"
#include "Einheiten.h"
#include "Titel.h"

TEST(Titel, RedCentredBoldSizedToItsTextOrKeptAtItsDesignedSize) {
  Einheiten::SetzeBildschirm(12000, 9000, 15);
  QWidget form;
  const QString lang = QStringLiteral("Schwingungen mit linearer und kubischer Kraft");
  Bezeichnung* frei = RoterTitel(&form, QStringLiteral("Pendelperiode"));
  Bezeichnung* fest = RoterTitel(&form, lang, 19.5, 3000, 495);
  for (Bezeichnung* t : {frei, fest}) {
    EXPECT_EQ(t->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(t->font().bold());
    EXPECT_TRUE(t->alignment() & Qt::AlignHCenter);
  }
  EXPECT_EQ(frei->font().pointSizeF(), 24);
  EXPECT_EQ(fest->font().pointSizeF(), 19.5);
  const double vorher = frei->Width();
  frei->setCaption(lang);
  EXPECT_GT(frei->Width(), vorher) << "sized to its text";
  EXPECT_EQ(fest->Width(), 3000);
  EXPECT_EQ(fest->Height(), 495);
  Einheiten::SetzeBildschirm(0, 0);
}
