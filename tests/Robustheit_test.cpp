// Robustness of every form of every program; see hilfen/Robustheit.h for
// what it checks and how a program adds its forms.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Einheiten.h"
#include "Ereignisse.h"
#include "Form.h"
#include "Kontrollkaestchen.h"
#include "Schaltflaeche.h"
#include "Textfeld.h"
#include "Zeichenflaeche.h"
#include "hilfen/Robustheit.h"

namespace {

using Bedienung::Ende;

// With dauer 1 the end comes on tick 20 to 109, so a form is used for about 0.2 to 1.1 s. Ticks
// that find the form inactive do not count towards this.
constexpr int TaktMs = 10;                  // one random action per tick
// From the end to the return of the modal call; the sanitizers slow every
// step several times, more so with the suite running in parallel.
#ifdef __SANITIZE_ADDRESS__
constexpr qint64 RueckkehrGrenzeMs = 8000;
#else
// Counted from the moment Beenden triggers the end, so it bounds how long a calculation in the
// form may run on before it notices.
constexpr qint64 RueckkehrGrenzeMs = 3000;
#endif
// Unterprozess waits 20 s longer than this, so a hanging child reports itself before its parent
// gives up on it.
constexpr int WachhundSekunden = 40;        // a case that takes longer hangs

// Aborts the process when a case hangs in a loop that lets no events run.
class Wachhund {
 public:
  // The wait runs in a thread of its own because a QTimer would not fire while the main thread is
  // stuck in a loop without events. The predicate is checked before the first wait, so a case that
  // finishes at once is not missed, and only a timeout with fertig_ still false aborts.
  explicit Wachhund(std::string fall) : fall_(std::move(fall)) {
    faden_ = std::thread([this] {
      std::unique_lock<std::mutex> l(m_);
      if (!cv_.wait_for(l, std::chrono::seconds(WachhundSekunden), [this] { return fertig_; })) {
        std::fprintf(stderr, "hang: %s did not end within %d s\n", fall_.c_str(), WachhundSekunden);
        std::fflush(stderr);
        std::abort();
      }
    });
  }
  // The flag is set under the mutex so that the change cannot fall between the thread's check and
  // its wait. The join must come before the members go, since the thread uses them to the last.
  ~Wachhund() {
    {
      std::lock_guard<std::mutex> l(m_);
      fertig_ = true;
    }
    cv_.notify_all();
    faden_.join();
  }

 private:
  std::string fall_;
  std::mutex m_;
  std::condition_variable cv_;
  bool fertig_ = false;
  std::thread faden_;
};

bool Sichtbar(const QWidget* w) { return w->isVisible() && w->isEnabled(); }

// Sends a mouse event with an explicit button state.
void Maus(QWidget* w, QEvent::Type typ, QPoint p, Qt::MouseButton knopf, Qt::MouseButtons knoepfe) {
  // The event carries both the button that changed and the buttons held down, which is how a move
  // during a drag differs from a plain move. sendEvent returns only after the handler has run, so
  // w may be gone afterwards.
  QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), knopf, knoepfe, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// The random user of one form.
class Bediener : public QObject {
 public:
  // dauer stretches the time before the end for forms that take long to get going.
  // endknopf: the back button ends the program (the program end presses it).
  Bediener(unsigned saat, Ende ende, int dauer, QString zurueck, bool endknopf = false)
      : zufall_(saat), ende_(ende), zurueckText_(std::move(zurueck)), endknopf_(endknopf) {
    // This takes the first number of the sequence, so the length of a case follows from its seed
    // as the actions do.
    bisEnde_ = dauer * (20 + int(zufall_() % 90));
    connect(&takt_, &QTimer::timeout, this, &Bediener::Takt);
  }

  // Takes the freshly built form: records its drawings and starts ticking.
  void Bedienen(Form* f) {
    form_ = f;
    // The children are collected once, so a surface that the form creates later is not recorded or
    // checked.
    for (Zeichenflaeche* z : f->findChildren<Zeichenflaeche*>()) {
      z->Aufzeichnen(true);
      flaechen_.emplace_back(z);
    }
    // Every caption starts with the empty string, so without the first test a form that has no
    // back button would have all its buttons taken for one.
    for (Schaltflaeche* b : f->findChildren<Schaltflaeche*>())
      if (!zurueckText_.isEmpty() && b->Caption().startsWith(zurueckText_)) zurueck_.push_back(b);
    takt_.start(TaktMs);
  }

  bool EndeGeschehen() const { return endeGeschehen_; }
  qint64 MsSeitEnde() const { return seitEnde_.elapsed(); }
  int AnzahlZurueck() const { return int(zurueck_.size()); }
  const std::vector<std::string>& Befunde() const { return befunde_; }

  // The recent actions, for a failure message.
  std::string Protokoll() const {
    std::string s;
    for (const std::string& z : protokoll_) s += "  " + z + "\n";
    return s;
  }

  // Checks what the surfaces drew since the last check, and their state.
  void Pruefen() {
    // Takt calls this before each action, Beenden right before the end, and the test once more
    // after the return. The records are emptied each time, so whatever is found once
    // endeGeschehen_ is set was drawn after the end was triggered.
    for (const QPointer<Zeichenflaeche>& z : flaechen_) {
      if (!z) continue;
      // A loop that goes on after the end draws.
      if (endeGeschehen_ && !z->Aufzeichnung().empty())
        Befund("drawing after the end: " + std::to_string(z->Aufzeichnung().size()) + " operations, first of kind " +
               std::to_string(int(z->Aufzeichnung().front().art)));
      for (const Zeichenoperation& op : z->Aufzeichnung()) {
        for (double v : {op.x1, op.y1, op.x2, op.y2, op.radius, op.start, op.ende})
          if (!std::isfinite(v)) Befund("non-finite coordinate in a drawing operation");
      }
      z->AufzeichnungLeeren();
      // A non-finite value drawn leaves the text cursor on it.
      for (double v : {z->CurrentX(), z->CurrentY(), z->ScaleLeft(), z->ScaleTop(), z->ScaleWidth(), z->ScaleHeight()})
        if (!std::isfinite(v)) Befund("non-finite text cursor or scale of a drawing surface");
    }
  }

 private:
  // The text includes the action number, so repeats are dropped only within one action; the same
  // fault after a later action is listed again.
  void Befund(const std::string& was) {
    const std::string s = was + " after action " + std::to_string(gemacht_);
    if (befunde_.empty() || befunde_.back() != s) befunde_.push_back(s);
  }

  void Protokollieren(const QString& was) {
    protokoll_.push_back(std::to_string(gemacht_) + ": " + was.toStdString());
    if (protokoll_.size() > 40) protokoll_.pop_front();
  }

  // Each tick posts one action: a posted action may run a loop, and the next
  // ticks then come from inside it, as a user's clicks would.
  void Takt() {
    if (endeGeschehen_ || !form_ || !form_->Aktiv()) return;
    Pruefen();
    std::array<std::uint32_t, 4> r;
    // Four numbers are drawn on each counted tick, whether the action needs them or not. The
    // sequence therefore does not shift with the kind of action chosen or the controls visible at
    // the moment.
    for (std::uint32_t& x : r) x = zufall_();
    const int nummer = ++gemacht_;
    if (nummer >= bisEnde_) {
      takt_.stop();
      QTimer::singleShot(0, this, [this] { Beenden(); });
      return;
    }
    // The numbers are copied into the call, and the state is tested again when it runs, because
    // the end may have come or the form may have gone since it was posted.
    QTimer::singleShot(0, this, [this, r] {
      if (!endeGeschehen_ && form_ && form_->Aktiv()) Aktion(r);
    });
  }

  void Beenden() {
    if (endeGeschehen_ || !form_) return;
    Pruefen();
    // Flag and clock are set before the end is triggered, since the click or close may itself run
    // events. Ticks and posted actions arriving there then do nothing, and a drawing made there
    // counts as late.
    endeGeschehen_ = true;
    seitEnde_.start();
    switch (ende_) {
      case Ende::Zurueck:
        Protokollieren(QStringLiteral("end: back button"));
        if (zurueck_.empty()) break;
        // A mouse click needs a visible and enabled target; otherwise the button is pressed
        // through its own method.
        if (Sichtbar(zurueck_.front()))
          QTest::mouseClick(zurueck_.front(), Qt::LeftButton);
        else
          zurueck_.front()->click();
        break;
      case Ende::Fenster:
        Protokollieren(QStringLiteral("end: window closed"));
        form_->close();
        break;
      case Ende::Programmende:
        Protokollieren(QStringLiteral("end: program end"));
        // Where the back button is what ends the program, it is pressed, so that the form's own
        // path to the end is tested; elsewhere Programmende is called directly.
        if (endknopf_ && !zurueck_.empty())
          zurueck_.front()->click();
        else
          Programmende();
        break;
    }
  }

  template <class T>
  std::vector<T*> Kandidaten() const {
    // Built anew for each action, because the form may show, hide or disable controls as it runs.
    std::vector<T*> v;
    for (T* w : form_->findChildren<T*>())
      if (Sichtbar(w)) v.push_back(w);
    return v;
  }

  // Two of six cases hit the first or last pixel, two go 25 pixels outside or, if that is not
  // wanted, to the half or third, and the rest fall anywhere. With n = 300, z = 98 leaves
  // remainder 2 and gives -25 or 150; z = 100 leaves 4 and gives 16 % 300 = 16.
  QPoint Punkt(QWidget* w, std::uint32_t a, std::uint32_t b, bool auchAussen) const {
    // A widget of width or height 0 counts as one pixel, which keeps the remainder in koordinate
    // from dividing by zero.
    const int breite = std::max(1, w->width()), hoehe = std::max(1, w->height());
    auto koordinate = [auchAussen](std::uint32_t z, int n) {
      switch (z % 6) {
        case 0: return 0;
        case 1: return n - 1;
        case 2: return auchAussen ? -25 : n / 2;
        case 3: return auchAussen ? n + 25 : n / 3;
        default: return int((z / 6) % std::uint32_t(n));
      }
    };
    return {koordinate(a, breite), koordinate(b, hoehe)};
  }

  void Aktion(const std::array<std::uint32_t, 4>& r) {
    // The back buttons are left out so that no random click ends the form early; that is left to
    // Beenden.
    const auto knoepfe = [this] {
      std::vector<Schaltflaeche*> v;
      for (Schaltflaeche* b : Kandidaten<Schaltflaeche>())
        if (std::find(zurueck_.begin(), zurueck_.end(), b) == zurueck_.end()) v.push_back(b);
      return v;
    }();
    const auto leisten = Kandidaten<Bildlaufleiste>();
    const auto felder = Kandidaten<Textfeld>();
    const auto flaechen = Kandidaten<Zeichenflaeche>();
    const auto kaestchen = Kandidaten<Kontrollkaestchen>();
    const auto beschriftungen = Kandidaten<Bezeichnung>();

    // Kinds of action and their weights.
    enum Art {
      Knopf,
      KnopfMaus,
      Zugriffstaste,
      Leiste,
      Tippen,
      Taste,
      FeldKlick,
      FlaecheKlick,
      FlaecheZiehen,
      FlaecheDoppel,
      Kaestchen,
      Beschriftung
    };
    struct Gewicht {
      Art art;
      int gewicht;
      bool moeglich;
    };
    // A kind whose controls are absent drops out with its whole weight. A form with only buttons
    // and surfaces has the sum 6 + 6 + 2 + 3 + 2 + 1 = 20. A choice of 15 is reduced by 6, 6 and 2
    // to 1, which is below the 3 of FlaecheKlick, so the surface is clicked.
    const Gewicht arten[] = {
        {Knopf, 6, !knoepfe.empty()},          {KnopfMaus, 6, !knoepfe.empty()},
        {Zugriffstaste, 2, !knoepfe.empty()},  {Leiste, 5, !leisten.empty()},
        {Tippen, 5, !felder.empty()},          {Taste, 4, !felder.empty()},
        {FeldKlick, 1, !felder.empty()},       {FlaecheKlick, 3, !flaechen.empty()},
        {FlaecheZiehen, 2, !flaechen.empty()}, {FlaecheDoppel, 1, !flaechen.empty()},
        {Kaestchen, 2, !kaestchen.empty()},    {Beschriftung, 1, !beschriftungen.empty()},
    };
    int summe = 0;
    for (const Gewicht& g : arten)
      if (g.moeglich) summe += g.gewicht;
    // With nothing to operate the action is skipped; the remainder below would otherwise divide by
    // zero.
    if (summe == 0) return;
    int wahl = int(r[0] % std::uint32_t(summe));
    Art art = Knopf;
    for (const Gewicht& g : arten) {
      if (!g.moeglich) continue;
      if (wahl < g.gewicht) {
        art = g.art;
        break;
      }
      wahl -= g.gewicht;
    }
    // The list must not be empty, which holds because a kind is chosen only when its list has
    // entries.
    auto eines = [&r](const auto& v) { return v[r[1] % v.size()]; };

    switch (art) {
      case Knopf: {
        Schaltflaeche* b = eines(knoepfe);
        // Logged before the click, as in the other cases: the handler may run a loop in which
        // further actions are logged, and the order must stay that of their start.
        Protokollieren(QStringLiteral("click ") + b->Caption());
        b->click();
        break;
      }
      case KnopfMaus: {
        Schaltflaeche* b = eines(knoepfe);
        Protokollieren(QStringLiteral("mouse click ") + b->Caption());
        QTest::mouseClick(b, Qt::LeftButton);
        break;
      }
      case Zugriffstaste: {
        // Alt + the access key of a button (never the back button's).
        const QString c = eines(knoepfe)->Caption();
        // The letter after the first ampersand is the access key, so "&Start" gives Alt+s. A
        // caption without one uses up the action with no effect, and a letter outside Latin-1
        // becomes 0 and is not sent.
        const int i = c.indexOf(QLatin1Char('&'));
        if (i < 0 || i + 1 >= c.size()) break;
        const char taste = char(c.at(i + 1).toLower().toLatin1());
        Protokollieren(QStringLiteral("Alt+") + QLatin1Char(taste));
        if (taste) QTest::keyClick(form_.data(), taste, Qt::AltModifier);
        break;
      }
      case Leiste: {
        Bildlaufleiste* l = eines(leisten);
        // The + 1 below makes Max reachable: from 10 to 20 there are 11 values, and r[3] = 25
        // gives 10 + 25 % 11 = 13. Two of five draws go straight to an end of the range, where
        // errors are likeliest.
        const int spanne = l->Max() - l->Min();
        int wert = l->Min();
        switch (r[2] % 5) {
          case 0: wert = l->Min(); break;
          case 1: wert = l->Max(); break;
          default: wert = l->Min() + int(r[3] % std::uint32_t(spanne + 1)); break;
        }
        // About one action in seven uses a step or jump of the slider instead, and wert is then
        // not used.
        if (r[2] % 7 == 6) {
          static const QAbstractSlider::SliderAction aktionen[] = {
              QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
              QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
              QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
          Protokollieren(QStringLiteral("scroll bar step"));
          l->triggerAction(aktionen[r[3] % 6]);
        } else {
          Protokollieren(QStringLiteral("scroll bar to ") + QString::number(wert));
          l->setValue(wert);
        }
        break;
      }
      case Tippen: {
        static const char zeichen[] = "0123456789,.-,0-9aZe\b\b\b\r ";
        Textfeld* t = eines(felder);
        // The - 1 leaves out the terminating zero of the string. Characters that occur several
        // times, such as the backspace, come up more often.
        const char z = zeichen[r[2] % (sizeof(zeichen) - 1)];
        Protokollieren(QStringLiteral("type ") + QString::number(int(z)));
        t->Tippe(QLatin1Char(z));
        break;
      }
      case Taste: {
        Textfeld* t = eines(felder);
        QWidget* e = t->Editor();
        struct T {
          Qt::Key taste;
          char zeichen;
          Qt::KeyboardModifiers mod;
        };
        // Entries with a character are sent as that character, those with 0 by key code. Ctrl+A
        // selects the whole text, so the next character replaces it and a field can become short
        // or empty again.
        static const T tasten[] = {
            {Qt::Key_0, '0', {}},
            {Qt::Key_1, '1', {}},
            {Qt::Key_5, '5', {}},
            {Qt::Key_9, '9', {}},
            {Qt::Key_Comma, ',', {}},
            {Qt::Key_Period, '.', {}},
            {Qt::Key_Minus, '-', {}},
            {Qt::Key_A, 'a', {}},
            {Qt::Key_E, 'e', {}},
            {Qt::Key_Backspace, 0, {}},
            {Qt::Key_Backspace, 0, {}},
            {Qt::Key_Delete, 0, {}},
            {Qt::Key_Home, 0, {}},
            {Qt::Key_End, 0, {}},
            {Qt::Key_Left, 0, {}},
            {Qt::Key_Return, 0, {}},
            {Qt::Key_A, 0, Qt::ControlModifier},
        };
        const T& k = tasten[r[2] % (sizeof(tasten) / sizeof(tasten[0]))];
        Protokollieren(QStringLiteral("key ") + QString::number(int(k.taste)));
        if (k.zeichen)
          QTest::keyClick(e, k.zeichen, k.mod);
        else
          QTest::keyClick(e, k.taste, k.mod);
        break;
      }
      case FeldKlick: {
        Textfeld* t = eines(felder);
        QWidget* e = t->Editor();
        // A QTextEdit receives its mouse events on the viewport, so the click has to go there.
        if (auto* m = qobject_cast<QTextEdit*>(e)) e = m->viewport();
        Protokollieren(QStringLiteral("click text box"));
        QTest::mouseClick(e, Qt::LeftButton, {}, Punkt(e, r[2], r[3], false));
        break;
      }
      case FlaecheKlick: {
        Zeichenflaeche* z = eines(flaechen);
        const QPoint p = Punkt(z, r[2], r[3], false);
        Protokollieren(QStringLiteral("click surface at ") + QString::number(p.x()) + QLatin1Char(',') +
                       QString::number(p.y()));
        QTest::mouseClick(z, Qt::LeftButton, {}, p);
        break;
      }
      case FlaecheZiehen: {
        // Press inside, move across (also beyond the edges), release.
        Zeichenflaeche* z = eines(flaechen);
        // Each event may run form code that destroys the surface, so the guarded pointer is tested
        // before every further one.
        QPointer<Zeichenflaeche> zp(z);
        Protokollieren(QStringLiteral("drag on surface"));
        std::uint32_t a = r[2], b = r[3];
        Maus(z, QEvent::MouseButtonPress, Punkt(z, a, b, false), Qt::LeftButton, Qt::LeftButton);
        for (int i = 0; i < 4 && zp; ++i) {
          // Further positions are computed from the two numbers at hand, with unsigned wraparound,
          // rather than drawn from zufall_, which would shift all later actions.
          a = a * 1664525u + 1013904223u;
          b = b * 22695477u + 1u;
          Maus(z, QEvent::MouseMove, Punkt(z, a, b, true), Qt::NoButton, Qt::LeftButton);
        }
        if (zp) Maus(z, QEvent::MouseButtonRelease, Punkt(z, b, a, true), Qt::LeftButton, Qt::NoButton);
        // and a move without a button
        if (zp) Maus(z, QEvent::MouseMove, Punkt(z, a, b, false), Qt::NoButton, Qt::NoButton);
        break;
      }
      case FlaecheDoppel: {
        Zeichenflaeche* z = eines(flaechen);
        Protokollieren(QStringLiteral("double click surface"));
        QTest::mouseDClick(z, Qt::LeftButton, {}, Punkt(z, r[2], r[3], false));
        break;
      }
      case Kaestchen: {
        Kontrollkaestchen* k = eines(kaestchen);
        Protokollieren(QStringLiteral("toggle check box"));
        if (r[2] % 2)
          QTest::mouseClick(k, Qt::LeftButton);
        else
          k->setValue(1 - k->Value());
        break;
      }
      case Beschriftung: {
        Bezeichnung* b = eines(beschriftungen);
        Protokollieren(QStringLiteral("click label ") + b->Caption().left(20));
        QTest::mouseClick(b, Qt::LeftButton, {}, Punkt(b, r[2], r[3], false));
        break;
      }
    }
  }

  std::mt19937 zufall_;
  Ende ende_;
  QString zurueckText_;
  bool endknopf_;
  int bisEnde_ = 0;
  int gemacht_ = 0;
  bool endeGeschehen_ = false;
  QElapsedTimer seitEnde_;
  QTimer takt_;
  QPointer<Form> form_;
  std::vector<QPointer<Zeichenflaeche>> flaechen_;
  // Plain pointers, used only while form_ is known to exist, since the buttons are children of the
  // form.
  std::vector<Schaltflaeche*> zurueck_;
  std::deque<std::string> protokoll_;
  std::vector<std::string> befunde_;
};

// The result becomes part of the test name, so it may hold only characters that GoogleTest allows
// there.
const char* EndeName(Ende e) {
  switch (e) {
    case Ende::Zurueck: return "Zurueck";
    case Ende::Fenster: return "Fenster";
    case Ende::Programmende: return "Programmende";
  }
  return "";
}

constexpr char KindVariable[] = "ROBUSTHEIT_KIND";

}  // namespace

namespace Bedienung {

// A static inside the function is built on first use, so tables in other files can ask for the
// runs during their own start-up, whatever the order of initialization. The sizes are in twips: at
// 15 per pixel they stand for 1024 x 768, 1920 x 1080 and 640 x 480.
const std::vector<Lauf>& Laeufe() {
  static const std::vector<Lauf> laeufe = {
      {1, 15360, 11520, true, Ende::Zurueck},
      {2, 28800, 16200, true, Ende::Fenster},
      {3, 9600, 7200, false, Ende::Zurueck},
      {4, 15360, 11520, true, Ende::Programmende},
  };
  return laeufe;
}

std::string FallName(const ::testing::TestParamInfo<Parameter>& i) {
  const Lauf& l = std::get<1>(i.param);
  return std::get<0>(i.param).name + "_Saat" + std::to_string(l.saat) + "_" + EndeName(l.ende);
}

}  // namespace Bedienung

void Robustheit::SetUp() {
  // Screen and locale are set before the test body obtains a form, so that its layout and number
  // texts already follow them.
  Einheiten::SetzeBildschirm(lauf().sw, lauf().sh, 15);
  QLocale::setDefault(lauf().deutsch ? QLocale(QLocale::German, QLocale::Germany)
                                     : QLocale(QLocale::English, QLocale::UnitedStates));
}

std::string Robustheit::Fallname() const {
  const ::testing::TestInfo* i = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(i->test_suite_name()) + "." + i->name();
}

// The seed of a run; ROBUSTHEIT_SAAT=n explores another one.
unsigned Robustheit::Saat() const {
  // The variable replaces the seed of every run while the test names keep the listed one. A
  // subprocess inherits it and so uses the same seed as its parent.
  return qEnvironmentVariableIsSet("ROBUSTHEIT_SAAT") ? unsigned(qEnvironmentVariableIntValue("ROBUSTHEIT_SAAT"))
                                                      : lauf().saat;
}

// In-process: the modal call as the program makes it, ended by the back
// button or by closing the window; then the form is opened afresh and ended
// the other way (by its window alone when it has no back button).
void Robustheit::ImProzess() {
  Wachhund w(Fallname());
  const bool mitZurueck = !form().zurueck.isEmpty();
  std::vector<Ende> enden = {lauf().ende, lauf().ende == Ende::Zurueck ? Ende::Fenster : Ende::Zurueck};
  // A back button that ends the program would take the test process with it, so such a form is
  // closed only by its window here.
  if (!mitZurueck || form().endknopf) enden = {Ende::Fenster};
  for (const Ende ende : enden) {
    SCOPED_TRACE(EndeName(ende));
    // Adding the kind of end gives the two rounds different sequences from one seed.
    Bediener b(Saat() * 31 + unsigned(ende), ende, form().dauer, form().zurueck);
    QPointer<Form> f = form().instanz();
    ASSERT_TRUE(f && !f->Entladen()) << "a fresh instance";
    // This has to precede aufrufen, which returns only when the form has ended; the ticks reach
    // the form from the event loop inside that call.
    b.Bedienen(f);
    EXPECT_EQ(b.AnzahlZurueck(), mitZurueck ? 1 : 0) << "one back button";
    form().aufrufen();
    const qint64 ms = b.MsSeitEnde();
    EXPECT_TRUE(b.EndeGeschehen()) << "the modal call returned before the end\n" << b.Protokoll();
    EXPECT_LT(ms, RueckkehrGrenzeMs) << "the modal call returned late\n" << b.Protokoll();
    b.Pruefen();
    for (const std::string& s : b.Befunde()) ADD_FAILURE() << s << "\n" << b.Protokoll();
    // Such a form stays loaded after its back button, so the test unloads it itself; otherwise the
    // check for its destruction below would fail.
    if (ende == Ende::Zurueck && form().verbirgt && f) {
      EXPECT_FALSE(f->isVisible()) << "the back button hides the form";
      EXPECT_FALSE(f->Entladen()) << "the back button leaves the form loaded";
      f->Unload();
    }
    // Objects given to deleteLater are normally destroyed by a running event loop. None runs here
    // after the modal call, so the deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull()) << "the form was not destroyed";
  }
}

// In the subprocess: the program starts as its main starts it and opens the
// form; the program ends while the random user works in it.
void Robustheit::AlsKind() {
  Wachhund w(Fallname());
  Bediener b(Saat(), Ende::Programmende, form().dauer, form().zurueck, form().endknopf);
  Bedienung::Programmstart start = form().starten();
  QPointer<Form> f = start.form;
  // The random user is attached before the form opens, so it is ready if oeffnen already runs
  // events.
  b.Bedienen(f);
  start.oeffnen();
  const int status = QCoreApplication::exec();
  const qint64 ms = b.MsSeitEnde();
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(b.EndeGeschehen()) << "the program ended before the end\n" << b.Protokoll();
  EXPECT_LT(ms, RueckkehrGrenzeMs) << "the program ended late\n" << b.Protokoll();
  b.Pruefen();
  for (const std::string& s : b.Befunde()) ADD_FAILURE() << s << "\n" << b.Protokoll();
  EXPECT_TRUE(f) << "the form stays until the process ends";
}

// The parent: runs this very case in a subprocess and checks its end.
void Robustheit::Unterprozess() {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(KindVariable), QStringLiteral("1"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p.setProcessEnvironment(env);
  // Sanitizer reports go to the error stream; merging it puts them into the text searched below.
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QCoreApplication::applicationFilePath(),
          {QStringLiteral("--gtest_filter=") + QString::fromStdString(Fallname())});
  ASSERT_TRUE(p.waitForStarted(10000));
  const bool fertig = p.waitForFinished((WachhundSekunden + 20) * 1000);
  const std::string ausgabe = p.readAll().toStdString();
  ASSERT_TRUE(fertig) << "the subprocess did not end\n" << ausgabe;
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << ausgabe;
  EXPECT_EQ(p.exitCode(), 0) << ausgabe;
  // The undefined-behaviour sanitizer by default prints its finding and lets the program go on to
  // exit code 0, so the output has to be searched as well.
  EXPECT_EQ(ausgabe.find("runtime error"), std::string::npos) << ausgabe;
  EXPECT_EQ(ausgabe.find("Sanitizer"), std::string::npos) << ausgabe;
  // A filter that matches no test also ends with code 0; this line proves that the case really
  // ran.
  EXPECT_NE(ausgabe.find("[  PASSED  ] 1 test"), std::string::npos) << ausgabe;
}

// Runs that end by button or window stay in this process. A program end would stop the whole test
// run, so the case starts itself again as a child, which recognises its role by the variable;
// without that mark each child would start another.
TEST_P(Robustheit, RandomUseThenEndLeavesNoCrashHangOrNonFiniteDrawing) {
  if (lauf().ende != Ende::Programmende)
    ImProzess();
  else if (qEnvironmentVariableIsSet(KindVariable))
    AlsKind();
  else
    Unterprozess();
}
