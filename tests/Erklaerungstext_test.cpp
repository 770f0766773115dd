// Printed explanations and click-to-clear on a drawing surface.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QWidget>
#include <vector>

#include "Erklaerungstext.h"
#include "Farben.h"
#include "Zeichenflaeche.h"

namespace {
struct Zeichenfenster : ::testing::Test {
  void SetUp() override {
    fenster.resize(640, 480);
    Picture1 = new Zeichenflaeche(&fenster);
    Picture1->setGeometry(0, 0, 600, 450);
    fenster.show();
    Picture1->Aufzeichnen(true);
    // Something drawn before, and the cursor away from the corner.
    Picture1->Line(100, 3000, 5000, 3000, Palettenfarbe(12));
    Picture1->Print(QStringLiteral("alt"));
    // Empties the record, not the picture: the line at y = 3000 stays visible, so a test sees only
    // its own operations yet can still check that old drawing disappears.
    Picture1->AufzeichnungLeeren();
  }
  // Keeps only the text operations, in recorded order, so an index counts prints and skips the
  // leading clear.
  std::vector<Zeichenoperation> Texte() const {
    std::vector<Zeichenoperation> t;
    for (const Zeichenoperation& o : Picture1->Aufzeichnung())
      if (o.art == Zeichenoperation::Text) t.push_back(o);
    return t;
  }
  QWidget fenster;
  Zeichenflaeche* Picture1;
};
}  // namespace

TEST_F(Zeichenfenster, ExplanationClearsSetsTheFontAndPrintsLineByLineWithParagraphs) {
  Erklaerungstext(*Picture1, QStringLiteral("Courier"), 10,
                  {QStringLiteral("Erste Zeile"), QString(), QStringLiteral("Neuer Absatz"),
                   QStringLiteral("Letzte Zeile")},
                  true);
  ASSERT_FALSE(Picture1->Aufzeichnung().empty());
  EXPECT_EQ(Picture1->Aufzeichnung().front().art, Zeichenoperation::Loeschen);
  // QFontInfo describes the font actually resolved, so a substitute passes where Courier is not
  // installed, as long as it is fixed pitch.
  EXPECT_TRUE(QFontInfo(Picture1->Schriftart()).fixedPitch());
  EXPECT_EQ(Picture1->Schriftart().pointSizeF(), 10);
  EXPECT_TRUE(Picture1->Schriftart().bold());
  const std::vector<Zeichenoperation> t = Texte();
  // Four entries give three texts: the empty one records no text and shows only as a gap in the y
  // positions.
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].text.toStdString(), "Erste Zeile");
  EXPECT_EQ(t[1].text.toStdString(), "Neuer Absatz");
  EXPECT_EQ(t[2].text.toStdString(), "Letzte Zeile");
  // From the top-left corner, one line height per print; the empty entry is a line.
  const double zeile = t[2].y1 - t[1].y1;
  // The last two texts are neighbours, so their distance is one line; the first two lie two lines
  // apart because of the empty entry.
  const double px = 15;  // one pixel in twips
  EXPECT_EQ(t[0].x1, 0);
  EXPECT_EQ(t[0].y1, 0);
  EXPECT_NEAR(zeile, Picture1->TextHeight(), px);
  EXPECT_NEAR(t[1].y1, 2 * zeile, px);
  EXPECT_EQ(t[1].x1, 0);
}

TEST_F(Zeichenfenster, ClickClearsAndRedrawsTheAxesOrJustClears) {
  // Without this the later background check at the same point would prove nothing.
  ASSERT_EQ(Picture1->Point(2000, 3000), Palettenfarbe(12));
  int achsen = 0;
  KlickLoescht(*Picture1, [&] {
    ++achsen;
    Picture1->Line(0, 1500, 6000, 1500, Palettenfarbe(0));
  });
  const std::vector<Zeichenoperation>& a = Picture1->Aufzeichnung();
  ASSERT_EQ(a.size(), 2u);
  // The clear has to come before the callback, or it would wipe out the fresh axis.
  EXPECT_EQ(a[0].art, Zeichenoperation::Loeschen);
  EXPECT_EQ(a[1].art, Zeichenoperation::Linie);
  EXPECT_EQ(achsen, 1);
  EXPECT_EQ(Picture1->Point(3000, 1500), Palettenfarbe(0));
  EXPECT_EQ(Picture1->Point(2000, 3000), Picture1->BackColor()) << "the old curve is gone";
  Picture1->AufzeichnungLeeren();
  // With no callback the clear is the only operation recorded.
  KlickLoescht(*Picture1);
  ASSERT_EQ(Picture1->Aufzeichnung().size(), 1u);
  EXPECT_EQ(Picture1->Aufzeichnung()[0].art, Zeichenoperation::Loeschen);
}
