// Text panels over a drawing: shown with their font and text in place of, or
// on top of, the drawing, and hidden again.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTest>
#include <QWidget>

#include "Bezeichnung.h"
#include "Schrift.h"
#include "Textfeld.h"
#include "Textpanel.h"
#include "Zeichenflaeche.h"

namespace {
// A window with a drawing surface and, beside it in the same place, a panel
// created first (so that it lies below the surface until it is shown).
struct Panelfenster : ::testing::Test {
  void SetUp() override {
    fenster.resize(400, 300);
    box = new Textfeld(&fenster, true);
    lbl = new Bezeichnung(&fenster);
    Picture1 = new Zeichenflaeche(&fenster);
    for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(lbl), static_cast<QWidget*>(Picture1)})
      w->setGeometry(10, 10, 300, 200);
    box->setVisible(false);
    lbl->setVisible(false);
    fenster.show();
  }
  QWidget fenster;
  Textfeld* box;
  Bezeichnung* lbl;
  Zeichenflaeche* Picture1;
};
}  // namespace

TEST_F(Panelfenster, ShowingAListingReplacesTheDrawingAndHidingBringsItBack) {
  Textpanel::Zeige(*box, QStringLiteral("1,23  2,46\r\n3,69"), Schrift(QStringLiteral("Courier"), 10), Picture1);
  EXPECT_EQ(box->Text().toStdString(), "1,23  2,46\n3,69");
  EXPECT_TRUE(box->isVisible());
  EXPECT_FALSE(Picture1->isVisible());
  EXPECT_TRUE(QFontInfo(box->font()).fixedPitch());
  EXPECT_EQ(box->font().pointSizeF(), 10);
  Textpanel::Verberge(*box, Picture1);
  EXPECT_FALSE(box->isVisible());
  EXPECT_TRUE(Picture1->isVisible());
}

TEST_F(Panelfenster, AHelpLabelOnTopOfTheDrawingKeepsItsFontAndLiesAbove) {
  const QFont vorher = lbl->font();
  Textpanel::Zeige(*lbl, QStringLiteral("Hilfe:\r\nAnklicken schließt"));
  EXPECT_EQ(lbl->Caption().toStdString(), "Hilfe:\r\nAnklicken schließt");
  EXPECT_EQ(lbl->text().toStdString(), "Hilfe:\nAnklicken schließt");
  EXPECT_EQ(lbl->font(), vorher);
  EXPECT_TRUE(Picture1->isVisible()) << "only a panel in place of the drawing hides it";
  EXPECT_EQ(fenster.childAt(100, 100), lbl) << "the shown panel lies over the drawing";
  Textpanel::Verberge(*lbl);
  EXPECT_FALSE(lbl->isVisible());
  EXPECT_TRUE(Picture1->isVisible());
}

TEST_F(Panelfenster, APanelInsideTheDrawingKeepsTheDrawingShown) {
  auto* Text1 = new Textfeld(Picture1, true);
  Text1->setVisible(false);
  Textpanel::Zeige(*Text1, QStringLiteral("Perioden"), {}, Picture1);
  EXPECT_TRUE(Picture1->isVisible());
  EXPECT_TRUE(Text1->isVisible());
}

// A panel inside the surface gets its own click (the surface takes presses
// and would otherwise catch the release); a pass-through label gives it on.
TEST(PanelInTheDrawing, TakesItsOwnClickUnlessItLetsClicksThrough) {
  QWidget fenster;
  fenster.resize(400, 300);
  auto* Picture1 = new Zeichenflaeche(&fenster);
  Picture1->setGeometry(0, 0, 400, 300);
  auto* lbl = new Bezeichnung(Picture1);
  lbl->setGeometry(0, 0, 400, 300);
  fenster.show();
  int panel = 0, flaeche = 0;
  QObject::connect(lbl, &Bezeichnung::Click, [&] { ++panel; });
  QObject::connect(Picture1, &Zeichenflaeche::Click, [&] { ++flaeche; });
  for (bool durch : {false, true}) {
    lbl->setKlickDurchlassen(durch);
    panel = flaeche = 0;
    QTest::mouseClick(durch ? static_cast<QWidget*>(Picture1) : lbl, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(panel, durch ? 0 : 1) << durch;
    EXPECT_EQ(flaeche, durch ? 1 : 0) << durch;
  }
}
