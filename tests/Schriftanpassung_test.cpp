// The text-fitting rule: the largest whole size that fits, never above the designed one.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <algorithm>

#include "Bezeichnung.h"
#include "Form.h"
#include "Schrift.h"
#include "Schriftanpassung.h"
#include "Zeichenflaeche.h"

namespace {
// Three paragraphs set apart by line feeds: without wrapping the longest one sets the width
// needed, with wrapping the number of broken lines sets the height, so one text serves both kinds
// of case.
const QString Hilfe = QStringLiteral(
    "Die Schwingungsdauer T0 des ungedämpften Pendels ohne Unwucht ist einstellbar.\n"
    "Die Dämpfung Delta wird über die Wirbelstrombremse eingestellt.\n"
    "A0 ist die Amplitude des Erregers, T0 seine Periode.");
}

TEST(Schriftanpassung, LargestWholeSizeThatFitsNeverAboveTheDesignedOne) {
  struct {
    const char* fall;
    QString text;
    double entwurf;
    QSize platz;
    bool umbrechen, schrumpft;
  } faelle[] = {
      {"fits at the designed size", QStringLiteral("Zurück"), 9.75, {400, 100}, false, false},
      {"a long line in a narrow place", Hilfe, 12, {450, 400}, false, true},
      {"wrapped lines in a low place", Hilfe, 12, {300, 120}, true, true},
      {"a table of twenty lines", QStringLiteral("90°    2.367 s    1.180\n").repeated(20), 12, {400, 300}, false,
       true},
  };
  for (const auto& c : faelle) {
    const QFont entwurf = Schrift(QStringLiteral("Arial"), c.entwurf, true);
    const QFont f = Schriftanpassung::Passend(c.text, entwurf, c.platz, c.umbrechen);
    // Shrinking is read from the size alone: text that fits at 9.75 points must come back at 9.75,
    // not rounded down to 9.
    EXPECT_EQ(f.pointSizeF() < c.entwurf, c.schrumpft) << c.fall;
    EXPECT_TRUE(Schriftanpassung::Passt(c.text, f, c.platz, c.umbrechen)) << c.fall << " at " << f.pointSizeF();
    // Only a shrunken font has to be a whole size, since a designed size such as 9.75 may be
    // fractional. One point more must no longer fit, which shows that the result is the largest
    // size and not just one that fits.
    if (f.pointSizeF() < c.entwurf) {
      EXPECT_EQ(f.pointSizeF(), std::floor(f.pointSizeF())) << c.fall << ": a whole size";
      QFont groesser = f;
      groesser.setPointSizeF(f.pointSizeF() + 1);
      EXPECT_FALSE(Schriftanpassung::Passt(c.text, groesser, c.platz, c.umbrechen)) << c.fall;
    }
    EXPECT_EQ(f.family(), entwurf.family()) << c.fall;
    EXPECT_EQ(f.bold(), entwurf.bold()) << c.fall;
  }
  // A place that no size fits: the smallest size.
  const QFont winzig = Schriftanpassung::Passend(Hilfe, Schrift(QStringLiteral("Arial"), 12), {20, 5}, true);
  // When nothing fits, the search ends at its lower bound, so the caller still gets a usable font
  // though the text overflows.
  EXPECT_EQ(winzig.pointSizeF(), Schriftanpassung::Kleinste);
}

TEST(Schriftanpassung, ALabelShrinksToShowItsWholeCaptionAndGrowsBackWhenItFits) {
  // The form is declared before the label, so the label is destroyed first and leaves its parent;
  // in the other order the form would delete a child that lives on the stack.
  Form form;
  Bezeichnung label(&form);
  label.setWordWrap(true);
  label.setGeometry(0, 0, 300, 90);
  label.setCaption(Hilfe);
  const QFont entwurf = Schrift(QStringLiteral("Arial"), 12);
  Schriftanpassung::Anpassen(label, entwurf);
  EXPECT_LT(label.font().pointSizeF(), 12);
  const QFontMetricsF fm(label.font());
  // Measured with Qt directly and not with Passt; the height of 1e6 leaves the wrapped text room
  // to run to its full length.
  EXPECT_LE(fm.boundingRect(QRectF(0, 0, 300, 1e6), Qt::TextWordWrap, Hilfe).height(), 90);
  label.setGeometry(0, 0, 900, 400);
  // The designed font is passed again, not the label's present one, so the size can return to 12.
  Schriftanpassung::Anpassen(label, entwurf);
  EXPECT_EQ(label.font().pointSizeF(), 12);
}

// A title above the next control: left as it is when it ends above it; a
// title lower than its text grows towards the control; else cut to end there
// with a font that shows its whole text (two lines here).
TEST(Schriftanpassung, ALabelAboveAnotherEndsAboveItWithItsWholeText) {
  Form form;
  const QFont entwurf = Schrift(QStringLiteral("MS Sans Serif"), 24, true);
  const QString titel = QStringLiteral("Ged\u00e4mpfte Schwingung\r\n(viskose und trockene Reibung)");
  struct Fall {
    double unten;   // twips
    double anteil;  // designed height as a share of the text's
    bool kleiner;
  } faelle[] = {{3000, 1, false}, {3000, 0.9, false}, {900, 1, true}};
  for (const Fall& c : faelle) {
    Bezeichnung label(&form);
    // AutoSize is on just long enough to measure the text's height, then off so that the height
    // given to Move holds.
    label.setAutoSize(true);
    label.setSchrift(entwurf);
    label.setCaption(titel);
    const double hoehe = c.anteil * label.Height();
    label.setAutoSize(false);
    label.Move(0, 150, 9000, hoehe);
    Schriftanpassung::Darueber(label, c.unten, entwurf);
    EXPECT_LE(label.Top() + label.Height(), std::max(c.unten, 150 + hoehe)) << c.unten;
    EXPECT_EQ(label.font().pointSizeF() < 24, c.kleiner) << c.unten;
    EXPECT_LE(label.sizeHint().height(), label.height()) << c.unten << ": the whole text shows";
    // The bound above allows the old lower edge too; this one is tighter, with 15 twips (one pixel
    // at 96 dpi) for rounding.
    if (c.kleiner) EXPECT_LE(label.Top() + label.Height(), c.unten + 15);
  }
}

TEST(Schriftanpassung, APrintedLineShrinksToTheSurfaceWidthItIsGiven) {
  Form form;
  Zeichenflaeche bild(&form);
  bild.setGeometry(0, 0, 150, 150);
  bild.Scale(-5, -5, 10, 10);
  const QString hinweis = QStringLiteral("Klicken aktiviert/deaktiviert Bild");
  const QFont entwurf = Schrift(QStringLiteral("MS Sans Serif"), 8.25);
  struct {
    int pixel;
    bool schrumpft;
  } faelle[] = {{400, false}, {160, true}, {130, true}};
  for (const auto& c : faelle) {
    bild.setGeometry(0, 0, c.pixel, 150);
    // The width 9 is in the surface's own scale units, so the same 9 cover fewer pixels as the
    // surface narrows.
    Schriftanpassung::Anpassen(bild, hinweis, 9, entwurf);
    EXPECT_EQ(bild.Schriftart().pointSizeF() < 8.25, c.schrumpft) << c.pixel;
    EXPECT_LE(bild.TextWidth(hinweis), 9) << c.pixel;
  }
}
