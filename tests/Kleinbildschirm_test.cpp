// Every form of every program on small, scaled and large screens, as it
// loads and in the states its buttons lead to: every label, button and text
// box shows its whole text in its own font (a wrapped label by its wrapped
// height), also inside a picture; no control runs out of the window or out of
// its picture, and no two visible controls cover each other.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DrehPBild.h"
#include "Einheiten.h"
#include "Bildlaufleiste.h"
#include "Ereignisse.h"
#include "Figur.h"
#include "Linie.h"
#include "Quadrat.h"
#include "Rahmen.h"
#include "Textfeld.h"
#include "Zeichenflaeche.h"
#include "frmDrallrad.h"
#include "frmDuffing.h"
#include "frmMenue.h"
#include "frmNL_Schwing.h"
#include "frmPeriode.h"
#include "frmPoincare.h"
#include "frmStabpendel.h"
#include "Divuru/frmDivuru.h"
#include "Divuru/frmErzwSchw.h"
#include "Divuru/frmFourier.h"
#include "Divuru/frmGruppengeschwindigkeit.h"
#include "Divuru/frmInterferenzen.h"
#include "Divuru/frmLissajous.h"
#include "Divuru/frmReibung.h"
#include "Divuru/frmStehendeWelle.h"
#include "Divuru/frmZeiger.h"
#include "Divuru/frmZirkularwelle.h"
#include "Feldkino/Form1.h"
#include "Funktakt/Funktakt.h"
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
#include "hilfen/Nahtstellen.h"
#include "hilfen/Pruefschirme.h"

namespace {

// A state of a form: what the user does from the state before.
struct Zustand {
  std::string name;
  std::function<void(Form&)> tun;
};
// States run in table order on one loaded form without a reload in between, so each one starts
// from whatever the earlier ones left. Moving or dropping a step changes what the later ones test.
struct Formfall {
  std::string programm, form;
  // Called once per screen, after the screen size is set, so that the form loads under that size.
  std::function<Form*()> laden;
  std::vector<Zustand> zustaende;
  // A panel laid over its drawing by design: it hides what lies below it.
  std::function<const QWidget*(Form&)> tafel = [](Form&) { return nullptr; };
};

// A step takes the concrete form type F, so that the lambdas in the table can reach that form's
// own buttons and bars; Fall wraps each one into a function on Form&.
template <class F>
using Schritte = std::vector<std::pair<const char*, std::function<void(F&)>>>;

// F is named by the caller, and the trailing arguments are passed on to FormInstanz<F>. This is
// how frmDrallrad stands in the table twice, once loaded with true and once with false.
template <class F, class... A>
Formfall Fall(const char* programm, const char* form, Schritte<F> schritte = {}, A... a) {
  // The arguments are captured by value because the function runs long after this call has
  // returned, and more than once; A(a) hands a fresh copy to each load. The empty list is filled
  // with the states below, and 'tafel' keeps its default.
  Formfall fall{programm, form, [=] { return static_cast<Form*>(FormInstanz<F>(A(a)...)); }, {}};
  // The step is copied into the new lambda because 'schritte' ends with this call. The downcast to
  // F holds only because 'laden' of the same case makes an F, so steps and form must never be
  // mixed between cases.
  for (auto& [name, tun] : schritte)
    fall.zustaende.push_back({name, [tun = tun](Form& f) { tun(static_cast<F&>(f)); }});
  return fall;
}

// Adds a panel to a finished case. Without it 'tafel' yields nullptr, which equals no control, so
// that no overlap is excused. The panel is looked up again at every check, through the form under
// test.
template <class F>
Formfall MitTafel(Formfall fall, const QWidget* (*tafel)(F&)) {
  fall.tafel = [tafel](Form& f) { return tafel(static_cast<F&>(f)); };
  return fall;
}

// A press whose run lets events run: the run is stopped after 'pumpen' pumps.
void Lauf(Form& f, const std::function<void()>& druck, int pumpen = 20) {
  // The comparison is for equality, so the stop is asked for once, at pump number 'pumpen'. A run
  // that pumps fewer times ends by itself, and the state is then the one after the whole run.
  int n = 0;
  Ereignisse::SetzePumpe([&] {
    if (++n == pumpen) f.Laeufe.Stopp();
  });
  druck();
  // The pump refers to n, 'pumpen' and f of this call, so it has to be taken out before the
  // function returns; the next run of events would otherwise count in a dead variable.
  Ereignisse::SetzePumpe({});
}

// Every enabled bar of the form at one end of its range: the labels that show
// a bar's value at their longest.
void Balken(Form& f, bool maximum) {
  // The search goes down through pictures and frames too. Hidden and disabled bars are left alone,
  // since a user could not move them in this state.
  for (Bildlaufleiste* b : f.findChildren<Bildlaufleiste*>())
    if (b->isVisible() && b->isEnabled()) b->setValue(maximum ? b->Max() : b->Min());
}
// Both bar states need only a Form&, so the test appends them to every case. They come after the
// form's own states and therefore start from the last of those.
const Zustand BalkenOben{"every bar at its maximum", [](Form& f) { Balken(f, true); }};
const Zustand BalkenUnten{"every bar at its minimum", [](Form& f) { Balken(f, false); }};

// Types a text into a box key by key, as the user does.
void Tippe(Textfeld& box, const char* text) {
  // Emptied first, so that the typed text replaces the old one instead of being added to it.
  box.setText(QString());
  for (QChar c : QString::fromUtf8(text)) box.Tippe(c);
}

// The longest energies the eigenvalue forms' label must show (15 digits of a Double).
template <class F>
Schritte<F> Energien() {
  // Serves frmH_Atom and frmOszillator alike: any F works that has a Text1 box and the two click
  // methods used below.
  Schritte<F> s;
  // Capturing the bare pointer is enough, as the texts are literals and live as long as the
  // program.
  for (const char* e : {"0.5002164841", "-0.123456789012345", "-0.000001234567", "-13.6056923"})
    s.push_back({e, [e](F& f) { Tippe(*f.Text1, e); }});
  // The box still holds the last typed text here, -13.6056923, so the computation starts from that
  // entry.
  s.push_back({"a computed energy", [](F& f) { f.cmdBerechnen_Click(); }});
  s.push_back({"its help", [](F& f) { f.cmdHilfe_Click(); }});
  return s;
}

using namespace Zuradazerur;
// The table is built before main runs and holds only recipes. No form may be created here, since a
// widget needs a running QApplication; that happens in 'laden', inside the test.
const Formfall Formen[] = {
    Fall<frmMenue>("Zuradazerur", "frmMenue"),
    Fall<frmNL_Schwing>("Zuradazerur", "frmNL_Schwing",
                        {{"after a run", [](auto& f) { f.cmdBerechnen_Click(); }},
                         {"its periods", [](auto& f) { f.cmdTabelle_Click(); }},
                         {"the force diagram", [](auto& f) { f.cmdKraft_Click(); }}}),
    Fall<frmDuffing>("Zuradazerur", "frmDuffing",
                     {{"stage 1", [](auto& f) { f.cmdStart_Click(); }},
                      {"stage 2", [](auto& f) { f.cmdStart_Click(); }},
                      {"stage 3", [](auto& f) { f.cmdStart_Click(); }},
                      {"stage 4", [](auto& f) { f.cmdStart_Click(); }}}),
    Fall<frmPeriode>("Zuradazerur and Divuru", "frmPeriode"),
    Fall<frmStabpendel>("Zuradazerur", "frmStabpendel",
                        {{"during a run", [](auto& f) { Lauf(f, [&] { f.cmdStart_Click(); }); }}}),
    Fall<frmPoincare>("Zuradazerur", "frmPoincare",
                      {{"step 1", [](auto& f) { Lauf(f, [&] { f.cmdStart_Click(); }); }},
                       {"step 2", [](auto& f) { Lauf(f, [&] { f.cmdStart_Click(); }); }},
                       {"step 3", [](auto& f) { Lauf(f, [&] { f.cmdStart_Click(); }); }},
                       {"step 4", [](auto& f) { Lauf(f, [&] { f.cmdStart_Click(); }); }},
                       {"step 5", [](auto& f) { Lauf(f, [&] { f.cmdStart_Click(); }); }},
                       {"step 6", [](auto& f) { Lauf(f, [&] { f.cmdStart_Click(); }); }}}),
    Fall<DrehPBild>("Zuradazerur", "DrehPBild"),
    Fall<Quadrat>("Zuradazerur", "Quadrat",
                  {{"its maps", [](auto& f) { f.cmdFunktionen_Click(); }},
                   {"its parameters", [](auto& f) { f.cmdParameter_Click(); }},
                   {"its displays", [](auto& f) { f.cmdDarstellung_Click(); }},
                   {"the table", [](auto& f) { f.cmdTabellarisch_Click(); }},
                   {"the explanation", [](auto& f) { f.cmdErklaerung_Click(); }}}),
    Fall<Drallrad::frmDrallrad>("Zuradazerur", "frmDrallrad",
                      {{"its help", [](auto& f) { f.cmdHilfe_Click(); }},
                       {"its recommendations", [](auto& f) { f.cmdEmpfehlung_Click(); }},
                       {"the picture again", [](auto& f) { f.Label5_Click(); }},
                       {"during a run", [](auto& f) { Lauf(f, [&] { f.cmdSchwingung_Click(); }); }},
                       {"during a comparison", [](auto& f) { Lauf(f, [&] { f.cmdVergleich_Click(); }); }}},
                      true),
    Fall<Drallrad::frmDrallrad>("Drallrad", "frmDrallrad", {{"its help", [](auto& f) { f.cmdHilfe_Click(); }}}, false),

    Fall<Divuru::frmDivuru>("Divuru", "frmDivuru"),
    Fall<Divuru::frmInterferenzen>("Divuru", "frmInterferenzen",
                                   {{"during a run", [](auto& f) { Lauf(f, [&] { f.cmdBerechnen_Click(); }); }}}),
    Fall<Divuru::frmLissajous>("Divuru", "frmLissajous",
                               {{"during a run", [](auto& f) { Lauf(f, [&] { f.cmdBerechnen_Click(); }); }}}),
    Fall<Divuru::frmStehendeWelle>("Divuru", "frmStehendeWelle",
                                   {{"a single frame", [](auto& f) { f.cmdEinzelBild_Click(); }}}),
    Fall<Divuru::frmZirkularwelle>("Divuru", "frmZirkularwelle",
                                   {{"during a run", [](auto& f) { Lauf(f, [&] { f.cmdStop_Click(); }); }}}),
    Fall<Divuru::frmZeiger>("Divuru", "frmZeiger",
                            {{"during a run", [](auto& f) { Lauf(f, [&] { f.cmdStop_Click(); }); }}}),
    Fall<Divuru::frmFourier>("Divuru", "frmFourier",
                             {{"a square wave", [](auto& f) { Lauf(f, [&] { f.cmdRechteck_Click(); }); }}}),
    Fall<Divuru::frmGruppengeschwindigkeit>("Divuru", "frmGruppengeschwindigkeit",
                                            {{"the first snapshot", [](auto& f) { f.cmdWeiter_Click(); }},
                                             {"the second snapshot", [](auto& f) { f.cmdWeiter_Click(); }}}),
    Fall<Divuru::frmReibung>("Divuru", "frmReibung",
                             {{"after a run", [](auto& f) { f.cmdBerechnen_Click(); }},
                              {"its periods", [](auto& f) { f.cmdTabelle_Click(); }},
                              {"dry friction without an envelope",
                               [](auto& f) {
                                 // The bar is moved before the press that computes, and the
                                 // envelope button is pressed after it, so the state checked is
                                 // the one left by all three together.
                                 f.VScrollR->setValue(f.VScrollR->maximum());
                                 f.cmdBerechnen_Click();
                                 f.cmdHuellkurve_Click();
                               }},
                              {"the explanation", [](auto& f) { f.cmdErklaerung_Click(); }}}),
    Fall<Divuru::frmErzwSchw>("Divuru", "frmErzwSchw",
                              {{"the first window", [](auto& f) { f.cmdBerechnen_Click(); }},
                               {"the next window", [](auto& f) { f.cmdWeiter_Click(); }},
                               {"its periods", [](auto& f) { f.cmdTabelle_Click(); }},
                               {"the explanation", [](auto& f) { f.cmdErklaerung_Click(); }}}),

    Fall<Funktakt::Funktakt>("Funktakt", "Funktakt",
                             {{"during a minute", [](auto& f) { Lauf(f, [&] { f.cmdStart_Click(); }); }}}),
    Fall<Feldkino::Form1>("Feldkino", "Form1",
                          {{"the first frame", [](auto& f) { f.cmdStart_Click(); }},
                           {"the film", [](auto& f) { f.cmdFilm_Click(); }}}),
    Fall<Ladekette::Form1>("Ladekette", "Form1",
                           {{"its help", [](auto& f) { f.cmdHelp_Click(); }},
                            {"a sheet", [](auto& f) { f.cmdStart_Click(); }}}),

    Fall<Zeve::Form1>("Zeve", "Form1",
                      {{"the listing", [](auto& f) { f.Label6_Click(); }},
                       {"at the start", [](auto& f) { f.cmdAnfang_Click(); }},
                       {"after a throw", [](auto& f) { Lauf(f, [&] { f.cmdStart_Click(); }, 100000); }},
                       {"the analytic results", [](auto& f) { f.cmdAnalytisch_Click(); }},
                       {"its help", [](auto& f) { f.cmdHelp_Click(); }}}),
    Fall<Sprungtopf::Form1>("Sprungtopf", "Form1",
                            {{"after the last jump",
                              [](auto& f) {
                                // Presses until Label26 shows, which is taken as the sign of the
                                // last jump. The bound of 10000 keeps the test from hanging if the
                                // label never appears; the form is then checked as it stands. The
                                // form must already be shown, because isVisible() is false inside
                                // a hidden window.
                                for (int i = 0; i < 10000 && !f.Label26->isVisible(); ++i) f.Command1_Click();
                              }}}),
    MitTafel<Kernschwund::Kernschwund>(  // the help lies over the grid
        Fall<Kernschwund::Kernschwund>("Kernschwund", "Kernschwund",
                                       {{"during a recording", [](auto& f) { Lauf(f, [&] { f.cmdStart_Click(); }); }},
                                        {"without help", [](auto& f) { f.cmdHelp_Click(); }},
                                        {"the logarithmic diagram", [](auto& f) { f.cmdLinLog_Click(); }},
                                        {"its help again", [](auto& f) { f.cmdHelp_Click(); }}}),
        [](Kernschwund::Kernschwund& f) -> const QWidget* { return f.Label4; }),
    Fall<Regenzahl::Form1>("Regenzahl", "Form1",
                           {{"during a run", [](auto& f) { Lauf(f, [&] { f.Command1_Click(); }); }}}),

    Fall<Termleiter::Termleiter>("Termleiter", "Termleiter"),
    Fall<Termleiter::frmH_Atom>("Termleiter", "frmH_Atom", Energien<Termleiter::frmH_Atom>()),
    Fall<Termleiter::frmOszillator>("Termleiter", "frmOszillator", Energien<Termleiter::frmOszillator>()),
    Fall<Zaviv::Form1>("Zaviv", "Form1",
                       {{"the graph before any record", [](auto& f) { f.cmdGrafik_Click(); }},
                        {"a converging lens", [](auto& f) { f.cmdSammellinse_Click(); }},
                        {"a record", [](auto& f) { f.Picture1_DblClick(); }},
                        {"a diverging lens", [](auto& f) { f.cmdZerstreuungslinse_Click(); }},
                        {"a second record", [](auto& f) { f.Picture1_DblClick(); }},
                        {"the graph", [](auto& f) { f.cmdGrafik_Click(); }}}),
    Fall<Rovodi::Rovodi>("Rovodi", "Rovodi",
                         {{"during a plot", [](auto& f) { Lauf(f, [&] { f.cmdZeichnen_Click(); }); }},
                          {"the envelope", [](auto& f) { Lauf(f, [&] { f.cmdHuellkurve_Click(); }); }}}),
    Fall<Rovoru::Rovoru>("Rovoru", "Rovoru",
                         {{"a new colour", [](auto& f) { f.Command1_Click(); }},
                          {"its solution", [](auto& f) { f.Command3_Click(); }}}),
    Fall<Wogenbund::Form1>("Wogenbund", "Form1", {{"a packet", [](auto& f) { f.cmdStart_Click(); }}}),
};

// The room a label lays its text out in: inside its frame and margin, and
// indented (by half an "x" when framed) on the sides it is aligned to.
QRect Textraum(const QLabel* l) {
  const int r = l->margin();
  QRect raum = l->contentsRect().adjusted(r, r, -r, -r);
  // An indent that was never set is -1. With a frame QLabel then uses half the width of an "x", so
  // an "x" of 7 px gives 3 px; without a frame m stays negative and the room is not narrowed.
  const int m = l->indent() < 0 && l->frameWidth() > 0 ? l->fontMetrics().horizontalAdvance(u'x') / 2 : l->indent();
  if (m > 0) {
    // The four tests are independent, and each setter moves one edge only. With m = 4 a room 100
    // px wide becomes 96 px for left-aligned text, while horizontally centred text keeps all 100.
    if (l->alignment() & Qt::AlignLeft) raum.setLeft(raum.left() + m);
    if (l->alignment() & Qt::AlignRight) raum.setRight(raum.right() - m);
    if (l->alignment() & Qt::AlignTop) raum.setTop(raum.top() + m);
    if (l->alignment() & Qt::AlignBottom) raum.setBottom(raum.bottom() - m);
  }
  return raum;
}

// The label's whole text laid out in its room (may run beyond it).
QRectF Textrechteck(const QLabel* l) {
  const QRect raum = Textraum(l);
  // The flag for mnemonics is left out, so an "&" in a label counts as a drawn character. Line
  // breaks in the text are kept, as no single-line flag is set.
  const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
  // The width is that of the room, so a wrapped label breaks where it does on screen. The huge
  // height lets the lines grow freely, so the true height can be compared with the room instead of
  // being limited by it.
  return QFontMetricsF(l->font()).boundingRect(QRectF(raum.left(), raum.top(), raum.width(), 1e6), flags, l->text());
}

// The room of a box's line: inside its frame and text margins, less 2 px at either side.
QRect Zeilenraum(const QLineEdit* e) {
  // The option is filled by hand because the line edit's own initStyleOption is protected.
  // initFrom sets only the general fields, so the frame width has to be added or the style would
  // take no frame off.
  QStyleOptionFrame opt;
  opt.initFrom(e);
  opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  // Where the style takes off just the frame, a box 100 px wide with a 2 px frame and no text
  // margins leaves 96 px, and 92 px after the 2 px at either side.
  return (e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e) - e->textMargins()).adjusted(2, 0, -2, 0);
}

// A box's line without a border in its container's colour shows only its text.
const QLineEdit* Randlos(const QWidget* w) {
  // Yields the editor only for a single-line box that has no frame and the colour of its
  // container. In every other case the result is null, and Bedeckt counts the whole box. The
  // control must have a parent, which holds for the children Pruefe passes in.
  auto* t = qobject_cast<const Textfeld*>(w);
  auto* e = t ? qobject_cast<const QLineEdit*>(t->Editor()) : nullptr;
  if (!e || e->hasFrame()) return nullptr;
  auto* bild = qobject_cast<const Zeichenflaeche*>(w->parentWidget());
  // A picture is asked for its own BackColor(); any other container is judged by the window colour
  // of its palette.
  const QColor grund = bild ? bild->BackColor() : w->parentWidget()->palette().color(QPalette::Window);
  return e->palette().color(QPalette::Base) == grund ? e : nullptr;
}

// What a control covers in its container: a label without a back colour,
// and a borderless box in its container's colour, only its text (a label's
// single line: its ink).
QRect Bedeckt(const QWidget* w) {
  if (const QLineEdit* e = Randlos(w)) {
    // Widths are fractional here and pixels are whole, so both sides are rounded up: 41.2 px of
    // text cover 42.
    const QFontMetricsF fm(e->font());
    const QSize text(int(std::ceil(fm.horizontalAdvance(e->text()))), int(std::ceil(fm.height())));
    // The text is placed in the line's room by the box's alignment, in the box's own coordinates,
    // then moved into those of the container: 3,2 inside a box at 100,50 becomes 103,52. Cutting
    // with the geometry keeps a long text from covering more than its box.
    return QStyle::alignedRect(Qt::LeftToRight, e->alignment(), text, Zeilenraum(e)).translated(w->pos()) &
           w->geometry();
  }
  auto* l = qobject_cast<const QLabel*>(w);
  if (!l || l->autoFillBackground()) return w->geometry();
  // An empty rectangle intersects nothing, and Pruefe lets it pass the bounds check, so an empty
  // label without a back colour can lie anywhere.
  if (l->text().isEmpty()) return {};
  const QRectF r = Textrechteck(l);
  const QFontMetricsF fm(l->font());
  // tightBoundingRect measures from the baseline and treats a line break as an ordinary character,
  // so it serves single lines only. Adding the ascent moves it down to the text's top: with an
  // ascent of 12 and ink reaching 9 above the baseline, the ink starts 3 px below r.top().
  const QRectF tinte = l->text().contains('\n') || l->wordWrap()
                           ? r
                           : fm.tightBoundingRect(l->text()).translated(r.left(), r.top() + fm.ascent());
  // toAlignedRect rounds outwards, so a pixel that the ink touches only in part counts as covered.
  return tinte.toAlignedRect().translated(w->pos()) & w->geometry();
}

std::string Groesse(QSizeF s) {
  return QStringLiteral("%1x%2").arg(s.width(), 0, 'f', 1).arg(s.height(), 0, 'f', 1).toStdString();
}

// What of a control's text does not show: "" when it shows whole.
std::string Abgeschnitten(const QWidget* w) {
  // Both directions must fit, and an exact match counts as fitting.
  auto passt = [](QSizeF noetig, QSizeF platz) {
    return noetig.width() <= platz.width() && noetig.height() <= platz.height();
  };
  auto meldung = [](QSizeF noetig, QSizeF platz) {
    return "its text needs " + Groesse(noetig) + " px, it has " + Groesse(platz);
  };
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->text().isEmpty()) return {};
    const QSizeF noetig = Textrechteck(l).size(), platz = Textraum(l).size();
    return passt(noetig, platz) ? std::string() : meldung(noetig, platz);
  }
  if (auto* b = qobject_cast<const QPushButton*>(w)) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    const QRect platz = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    // With the mnemonic flag the "&" of a caption takes no width, so "&Start" measures as "Start".
    // There is no wrapping, so a caption that is too long shows up as missing width.
    const QSizeF noetig =
        QFontMetricsF(b->font()).boundingRect(QRectF(platz), Qt::AlignCenter | Qt::TextShowMnemonic, b->text()).size();
    return passt(noetig, platz.size()) ? std::string() : meldung(noetig, platz.size());
  }
  if (auto* t = qobject_cast<const Textfeld*>(w)) {
    if (auto* e = qobject_cast<const QLineEdit*>(t->Editor())) {
      // A text the user typed may scroll, as in any entry box; the program's own text shows whole.
      const QFontMetricsF fm(e->font());
      // setText clears the modified mark, so a text written by the program is measured again even
      // after the user has typed. For a modified text only the width is waived; the height must
      // still fit.
      const QSizeF noetig(e->isModified() ? 0 : fm.horizontalAdvance(e->text()), fm.height());
      const QSizeF platz = Zeilenraum(e).size();
      return passt(noetig, platz) ? std::string() : meldung(noetig, platz);
    }
    // An Editor() that is no QLineEdit is taken to be a QTextEdit, and the cast is used unchecked.
    // Another kind of editor would need its own branch before this one.
    auto* e = qobject_cast<const QTextEdit*>(t->Editor());
    if (e->toPlainText().isEmpty()) return {};
    // Wrapped at the box's width: its lines down to the last that is not
    // empty, below the document's top margin.
    QTextDocument* d = e->document();
    // Blank lines at the end need no room. For "a", "b" and two empty lines the walk goes back
    // from the fourth block to "b"; it stops at the first block at the latest.
    QTextBlock letzte = d->lastBlock();
    while (letzte.previous().isValid() && letzte.text().isEmpty()) letzte = letzte.previous();
    const QSizeF noetig(d->idealWidth(), d->documentLayout()->blockBoundingRect(letzte).bottom());
    const QSizeF zeilen(noetig.width(), noetig.height() - d->documentMargin());
    // The viewport is what remains inside the frame and beside a visible scroll bar, so it is the
    // area in which the text really shows.
    const QSizeF platz(e->viewport()->width(), e->viewport()->height());
    const bool rollt = e->verticalScrollBar()->isVisible();
    if (rollt && zeilen.height() <= platz.height())
      return "its lines need " + Groesse(zeilen) + " px, it has " + Groesse(platz) + " and still shows a scroll bar";
    if (!rollt && !passt(noetig, platz)) return meldung(noetig, platz) + " and no scroll bar";
    return {};
  }
  return {};
}

std::string Name(const QWidget* w) {
  const QRect g = w->geometry();
  std::string name = w->metaObject()->className();
  // simplified() turns line breaks into spaces, so that a label of several lines still gives a
  // message of one line.
  if (auto* l = qobject_cast<const QLabel*>(w)) name = "label \"" + l->text().left(40).simplified().toStdString() + "\"";
  if (auto* b = qobject_cast<const QPushButton*>(w)) name = "button \"" + b->text().simplified().toStdString() + "\"";
  if (auto* t = qobject_cast<const Textfeld*>(w))
    name = "text box \"" + t->Text().left(40).simplified().toStdString() + "\"";
  name += " at " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " " + std::to_string(g.width()) + "x" +
          std::to_string(g.height());
  if (qobject_cast<const Zeichenflaeche*>(w->parentWidget())) name += " in a picture";
  if (qobject_cast<const Rahmen*>(w->parentWidget())) name += " in a frame";
  return name;
}

// Line and shape controls are part of a drawing: they cross each other and
// the labels of the drawing as its lines do.
bool Zeichnung(const QWidget* w) { return qobject_cast<const Linie*>(w) || qobject_cast<const Figur*>(w); }

// Checks the visible controls of one container and, inside, its pictures and frames.
void Pruefe(const QWidget& behaelter, QRect raum, const QWidget* tafel) {
  // Only direct children are taken, because their geometries share the container's coordinates;
  // deeper ones are reached by the recursion below. Child windows are separate forms and not part
  // of this layout.
  std::vector<const QWidget*> ctl;
  for (const QWidget* w : behaelter.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w->isVisible() && !w->isWindow() && !Zeichnung(w)) ctl.push_back(w);
  std::vector<QRect> bedeckt;
  for (const QWidget* w : ctl) bedeckt.push_back(Bedeckt(w));
  for (std::size_t i = 0; i < ctl.size(); ++i) {
    const QWidget* w = ctl[i];
    // The covered area is tested, not the geometry, so a label without a back colour may overhang
    // as long as its text stays inside.
    EXPECT_TRUE(raum.contains(bedeckt[i]) || bedeckt[i].isEmpty())
        << Name(w) << " runs out of its " << (behaelter.isWindow() ? "window" : "container");
    const std::string ab = Abgeschnitten(w);
    EXPECT_EQ(ab, "") << Name(w) << " is cut: " << ab;
    // Inside a picture or frame the bounds become its own rectangle, starting at 0,0. The panel is
    // passed down, since it may lie at any depth.
    if (qobject_cast<const Zeichenflaeche*>(w) || qobject_cast<const Rahmen*>(w)) Pruefe(*w, w->rect(), tafel);
    // Starting behind i tests each pair once, and ctl[j] is then always the upper of the two.
    for (std::size_t j = i + 1; j < ctl.size(); ++j) {
      // Pictures stacked at one place are shown in turn (the standing wave's
      // frames); a panel hides what lies below it (ctl is in stacking order).
      if (w->geometry() == ctl[j]->geometry()) continue;
      // Only what lies below the panel is excused. A control stacked above it meets the panel as w
      // and is still compared with it.
      if (ctl[j] == tafel) continue;
      EXPECT_FALSE(bedeckt[i].intersects(bedeckt[j])) << Name(w) << " and " << Name(ctl[j]) << " cover each other";
    }
  }
}

struct Kleinbildschirm : Nahtfixture<> {};
}  // namespace

TEST_F(Kleinbildschirm, EveryControlOfEveryFormShowsItsWholeTextAndCoversNoOtherInEveryState) {
  for (const Formfall& fall : Formen) {
    for (const Pruefschirm& s : Pruefschirme) {
      // Set before the form is loaded. The same 15 turns the sizes into pixels in 'pruefen': an sw
      // of 12000 would give a window bound of 800 px.
      Einheiten::SetzeBildschirm(s.sw, s.sh, 15);
      Form* f = fall.laden();
      f->Show();
      // Lets the pending show and layout events run first, so that sizes and visibility are final
      // when they are measured.
      QCoreApplication::processEvents();
      auto pruefen = [&](const std::string& zustand) {
        // Pruefe reports from a helper shared by all cases, so this trace is what tells which
        // program, form, state and screen a failure belongs to.
        SCOPED_TRACE(fall.programm + ", " + fall.form + ", " + zustand + ", on " + s.name);
        Pruefe(*f, QRect(0, 0, int(s.sw / 15), int(s.sh / 15)), fall.tafel(*f));
      };
      pruefen("as loaded");
      // A copy, because the table is constant and the next screen needs the same list without the
      // bar states added.
      std::vector<Zustand> zustaende = fall.zustaende;
      zustaende.insert(zustaende.end(), {BalkenOben, BalkenUnten});
      for (const Zustand& z : zustaende) {
        z.tun(*f);
        QCoreApplication::processEvents();
        pruefen(z.name);
      }
      f->Unload();
      // Deletions queued with deleteLater are not carried out by processEvents alone. Sending them
      // here, for all objects, removes what was queued before the next screen size is set and the
      // next form loads.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}
