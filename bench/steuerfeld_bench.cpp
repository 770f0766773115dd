// A control array of 900 labels completed at run time in a drawing surface
// (a 30 x 30 grid), against Qt's floor: 900 bare QLabels with the same font,
// colours and text placed in a plain widget. Prints the median times of
// loading (with placing, caption and show) and of the first paint, and their
// ratios to the floor.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "Bezeichnung.h"
#include "Einheiten.h"
#include "Farben.h"
#include "Form.h"
#include "Schrift.h"
#include "Steuerfeld.h"
#include "Zeichenflaeche.h"

namespace {
struct Zeiten {
  double laden, malen;
};

// Each field is sorted on its own, so the two medians may come from different runs. With the 15
// runs of main the middle is index 7; an empty vector would be read out of bounds.
Zeiten Median(std::vector<Zeiten> z) {
  auto mitte = [&](auto feld) {
    std::vector<double> v;
    for (const Zeiten& t : z) v.push_back(t.*feld);
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  return {mitte(&Zeiten::laden), mitte(&Zeiten::malen)};
}

// Builds the Qt window afresh for each run. Both times are read before the return destroys the
// window, so tearing down the 900 labels is not counted.
Zeiten Schicht() {
  QWidget fenster;
  fenster.resize(1024, 768);
  fenster.show();
  auto* flaeche = new QWidget(&fenster);
  flaeche->setGeometry(10, 10, 512, 537);
  flaeche->show();
  QElapsedTimer uhr;
  uhr.start();
  const QFont schrift = Schrift("Arial", 8.25, true);
  for (int i = 0; i < 900; ++i) {
    auto* l = new QLabel(QStringLiteral("O"), flaeche);
    l->setFont(schrift);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, RGBFarbe(255, 0, 0));
    l->setPalette(p);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Multiplying before dividing keeps the rounding from adding up: column 29 starts at 29 * 512
    // / 30 = 494, where 29 steps of a rounded 17 would give 493.
    l->setGeometry((i % 30) * 512 / 30, (i / 30) * 537 / 30, 17, 18);
    l->show();
  }
  const double laden = uhr.nsecsElapsed() * 1e-6;
  uhr.restart();
  // The grab renders the window and its children at once, without waiting for the event loop, so
  // the clock covers the whole paint.
  fenster.grab();
  return {laden, uhr.nsecsElapsed() * 1e-6};
}

Zeiten Feld() {
  Form f;
  auto* Picture1 = new Zeichenflaeche(&f);
  f.resize(1024, 768);
  f.show();
  // At 15 units per pixel this is the place and size of the surface in Schicht: 150 / 15 = 10,
  // 7680 / 15 = 512, 8064 / 15 = 537.6.
  Picture1->Move(150, 150, 7680, 8064);
  Picture1->Scale(0, 0, 150, 150);
  Picture1->show();
  QElapsedTimer uhr;
  uhr.start();
  Steuerfeld<Bezeichnung> Label1;
  Label1.Setze(0, new Bezeichnung(Picture1, QStringLiteral("Label1")));
  Label1(0)->setForeColor(RGBFarbe(255, 0, 0));
  Label1(0)->setAlignment(Bezeichnung::Mitte);
  Label1(0)->setSchrift(Schrift("Arial", 8.25, true));
  Label1(0)->Move(0, 0, 5, 5);
  Label1(0)->setCaption(QStringLiteral("O"));
  Label1(0)->show();
  for (int i = 1; i <= 899; ++i) {
    Label1.Laden(i);
    // In the scale of 150 by 150 a cell is 5 wide and high: element 31 goes to column 1, row 1, at
    // (5, 5).
    Label1(i)->Move((i % 30) * 5, 5 * (i / 30));
    Label1(i)->setCaption(QStringLiteral("O"));
    Label1(i)->setVisible(true);
  }
  const double laden = uhr.nsecsElapsed() * 1e-6;
  uhr.restart();
  f.grab();
  return {laden, uhr.nsecsElapsed() * 1e-6};
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Einheiten::SetzeBildschirm(15360, 11520, 15);
  std::vector<Zeiten> schicht, feld;
  // The two cases take turns, so that a drift in the machine's load touches both alike.
  for (int r = 0; r < 15; ++r) {
    schicht.push_back(Schicht());
    feld.push_back(Feld());
  }
  const Zeiten s = Median(schicht), f = Median(feld);
  std::printf("900 labels          load+place+show   first paint\n");
  std::printf("bare QLabel         %8.2f ms       %8.2f ms\n", s.laden, s.malen);
  std::printf("control array       %8.2f ms       %8.2f ms\n", f.laden, f.malen);
  std::printf("ratio               %8.2f          %8.2f\n", f.laden / s.laden, f.malen / s.malen);
  return 0;
}
