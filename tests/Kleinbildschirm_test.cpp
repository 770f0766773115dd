// Every built form at small and scaled screens (800 x 600, and the logical
// sizes of 1280 x 720 and of 1920 x 1080 at 150 % and 200 %) as it loads: no
// control runs out of the window, no two controls cover each other, no
// caption is cut.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "DrehPBild.h"
#include "Einheiten.h"
#include "Linie.h"
#include "Quadrat.h"
#include "Schriftanpassung.h"
#include "frmDrallrad.h"
#include "frmDuffing.h"
#include "frmMenue.h"
#include "frmNL_Schwing.h"
#include "frmPeriode.h"
#include "frmPoincare.h"
#include "frmStabpendel.h"
#include "Divuru/frmDivuru.h"
#include "Divuru/frmFourier.h"
#include "Divuru/frmGruppengeschwindigkeit.h"
#include "Divuru/frmInterferenzen.h"
#include "Divuru/frmLissajous.h"
#include "Divuru/frmStehendeWelle.h"
#include "Divuru/frmZeiger.h"
#include "Divuru/frmZirkularwelle.h"
#include "Funktakt/Funktakt.h"
#include "Divuru/frmErzwSchw.h"
#include "Divuru/frmReibung.h"
#include "Feldkino/Form1.h"
#include "Kernschwund/Kernschwund.h"
#include "Ladekette/Form1.h"
#include "Regenzahl/Form1.h"
#include "Rovodi/Rovodi.h"
#include "Rovoru/Rovoru.h"
#include "Sprungtopf/Form1.h"
#include "Termleiter/Termleiter.h"
#include "Termleiter/frmH_Atom.h"
#include "Termleiter/frmOszillator.h"
#include "Wogenbund/Form1.h"
#include "Zaviv/Form1.h"
#include "Zeve/Form1.h"

using Zuradazerur::DrehPBild;
using Zuradazerur::Quadrat;
using Zuradazerur::frmDuffing;
using Zuradazerur::frmMenue;
using Zuradazerur::frmNL_Schwing;
using Zuradazerur::frmPeriode;
using Zuradazerur::frmPoincare;
using Zuradazerur::frmStabpendel;
using Drallrad::frmDrallrad;

namespace {
// Loads the listed forms one after another on the listed screens and measures their direct child
// controls. The test sets the screen first, then calls the entry's loader, shows the form and
// handles pending events, so that the geometry it reads belongs to that screen. Helpers reduce a
// control to the area it covers, measure its text and name it in failure messages. Unload and the
// deferred delete close the round before the next form is loaded.
struct Bildschirm {
  const char* name;
  int breite, hoehe;  // logical pixels
};
// Scaled sizes are the physical ones divided by the factor: 1920 / 1.5 = 1280 and 1080 / 1.5 =
// 720, 1920 / 2 = 960 and 1080 / 2 = 540.
const Bildschirm Bildschirme[] = {
    {"800x600", 800, 600}, {"1024x768", 1024, 768}, {"1280x720", 1280, 720},
    {"1920x1080 at 150 %", 1280, 720}, {"1920x1080 at 200 %", 960, 540}, {"1920x1080", 1920, 1080},
};

struct Formfall {
  const char* name;
  std::function<Form*()> laden;
};

// The closure keeps copies of the arguments and hands fresh ones to FormInstanz at each call, so
// one entry can load its form again for the next screen.
template <class F, class... A>
Formfall Fall(const char* name, A... a) {
  return {name, [=] { return static_cast<Form*>(FormInstanz<F>(A(a)...)); }};
}

// The entries hold loaders, not forms: the table is filled before main runs, too early for
// widgets, which need a QApplication.
const Formfall Formen[] = {
    Fall<frmMenue>("frmMenue"),     Fall<frmNL_Schwing>("frmNL_Schwing"), Fall<frmDuffing>("frmDuffing"),
    Fall<frmPeriode>("frmPeriode"), Fall<frmStabpendel>("frmStabpendel"), Fall<frmPoincare>("frmPoincare"),
    Fall<DrehPBild>("DrehPBild"),   Fall<Quadrat>("Quadrat"),             Fall<frmDrallrad>("frmDrallrad", true),
    Fall<Divuru::frmDivuru>("frmDivuru"), Fall<Divuru::frmInterferenzen>("frmInterferenzen"),
    Fall<Divuru::frmLissajous>("frmLissajous"), Fall<Divuru::frmStehendeWelle>("frmStehendeWelle"),
    Fall<Divuru::frmZirkularwelle>("frmZirkularwelle"), Fall<Divuru::frmZeiger>("frmZeiger"),
    Fall<Divuru::frmFourier>("frmFourier"), Fall<Divuru::frmGruppengeschwindigkeit>("frmGruppengeschwindigkeit"),
    Fall<Zeve::Form1>("Zeve Form1"), Fall<Funktakt::Funktakt>("Funktakt"),
    Fall<Divuru::frmReibung>("frmReibung"), Fall<Divuru::frmErzwSchw>("frmErzwSchw"),
    Fall<Rovodi::Rovodi>("Rovodi"), Fall<Feldkino::Form1>("Feldkino"), Fall<Ladekette::Form1>("Ladekette"),
    Fall<Sprungtopf::Form1>("Sprungtopf"), Fall<Kernschwund::Kernschwund>("Kernschwund"),
    Fall<Regenzahl::Form1>("Regenzahl"), Fall<Termleiter::Termleiter>("Termleiter"),
    Fall<Termleiter::frmH_Atom>("frmH_Atom"), Fall<Termleiter::frmOszillator>("frmOszillator"),
    Fall<Zaviv::Form1>("Zaviv"), Fall<Rovoru::Rovoru>("Rovoru"), Fall<Wogenbund::Form1>("Wogenbund"),
};

QString OhneZugriffstaste(QString t) {
  // Doubled ampersands are parked as \x01 first, since the removal would take them too: "A&&B &C"
  // becomes "A&B C", as the button shows it.
  t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  t.remove('&');
  t.replace('\x01', '&');
  return t;
}

// Visible controls placed directly on the form.
std::vector<QWidget*> Steuerelemente(Form& f) {
  std::vector<QWidget*> v;
  // Direct children only, because geometry() is relative to the parent, so nested controls would
  // come in other coordinates. isVisible() needs the form to be shown already.
  for (QWidget* w : f.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w->isVisible() && !w->isWindow()) v.push_back(w);
  return v;
}

// What a control covers: a label without a back colour only its text's ink.
QRect Bedeckt(const QWidget* w) {
  auto* l = qobject_cast<const QLabel*>(w);
  if (!l || l->autoFillBackground()) return w->geometry();
  const QFontMetricsF fm(l->font());
  const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
  const QRectF r = fm.boundingRect(QRectF(l->contentsRect()), flags, l->text());
  // The tight rectangle is measured from the baseline, so it moves down by the ascent: with
  // r.top() 3 and an ascent of 12, ink starting at -9 lands at y = 6. Wrapped or multi-line text
  // counts with its whole layout box.
  const QRectF tinte = l->text().contains('\n') || l->wordWrap()
                           ? r
                           : fm.tightBoundingRect(l->text()).translated(r.left(), r.top() + fm.ascent());
  // Rounded outward to whole pixels, moved from label to form coordinates, then clipped to the
  // label's own rectangle.
  return tinte.toAlignedRect().translated(w->pos()) & w->geometry();
}

// The label's text inside the label (a single line: its ink).
bool TextPasst(const QLabel* l) {
  const QFontMetricsF fm(l->font());
  if (l->text().contains('\n') || l->wordWrap())
    return Schriftanpassung::Passt(l->text(), l->font(), l->contentsRect().size(), l->wordWrap());
  const QRectF tinte = fm.tightBoundingRect(l->text());
  // Ink counts here, not line height, so a label lower than its font's line passes as long as the
  // glyphs fit.
  return tinte.width() <= l->contentsRect().width() && tinte.height() <= l->contentsRect().height();
}

std::string Name(const QWidget* w) {
  const QRect g = w->geometry();
  const std::string lage = " at " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " " +
                           std::to_string(g.width()) + "x" + std::to_string(g.height());
  if (auto* l = qobject_cast<const QLabel*>(w))
    return "label \"" + l->text().left(24).simplified().toStdString() + "\"" + lage;
  if (auto* b = qobject_cast<const QPushButton*>(w)) return "button \"" + b->text().toStdString() + "\"" + lage;
  return w->metaObject()->className() + lage;
}
}  // namespace

TEST(Kleinbildschirm, EveryFormFitsItsControlsAndTextsOnSmallAndScaledScreens) {
  for (const Bildschirm& s : Bildschirme) {
    for (const Formfall& fall : Formen) {
      SCOPED_TRACE(std::string(fall.name) + " on " + s.name);
      // Passed at 15 units per logical pixel, 800 x 600 as 12000 x 9000, and before the form is
      // loaded, since its layout is tested as it loads.
      Einheiten::SetzeBildschirm(s.breite * 15, s.hoehe * 15, 15);
      Form* f = fall.laden();
      f->Show();
      QCoreApplication::processEvents();
      const std::vector<QWidget*> ctl = Steuerelemente(*f);
      for (QWidget* w : ctl) {
        EXPECT_TRUE(QRect(0, 0, s.breite, s.hoehe).contains(w->geometry())) << Name(w) << " out of the screen";
        if (auto* l = qobject_cast<QLabel*>(w)) {
          EXPECT_TRUE(TextPasst(l)) << Name(w) << " cut";
        }
        if (auto* b = qobject_cast<QPushButton*>(w)) {
          const double noetig = QFontMetricsF(b->font()).horizontalAdvance(OhneZugriffstaste(b->text()));
          // Four pixels of the width must stay free: a button 80 wide takes a caption of at most
          // 76.
          EXPECT_LE(noetig, b->width() - 4) << Name(w) << " cut";
        }
      }
      for (std::size_t i = 0; i < ctl.size(); ++i)
        for (std::size_t j = i + 1; j < ctl.size(); ++j) {
          // Frames stacked at one place are shown in turn (the standing wave's cycle);
          // line controls may cross, as the axes of a drawing do.
          const bool linien = qobject_cast<Linie*>(ctl[i]) && qobject_cast<Linie*>(ctl[j]);
          // Exempt are identical rectangles and pairs of two lines; a line through a label's ink
          // still fails.
          if (ctl[i]->geometry() != ctl[j]->geometry() && !linien) {
            EXPECT_FALSE(Bedeckt(ctl[i]).intersects(Bedeckt(ctl[j])))
              << Name(ctl[i]) << " and " << Name(ctl[j]) << " cover each other";
          }
        }
      f->Unload();
      // Unload leaves the deletion to a posted event, which is delivered here so that forms do not
      // pile up over the rounds. The pointers in ctl must not be used after this.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  Einheiten::SetzeBildschirm(0, 0);
}
