#pragma once
// The robustness test (tests/Robustheit_test.cpp): a seeded random user
// clicks, drags, types and scrolls in a form while its loops run, and at a
// random moment the form goes by its back button, by closing its window or by
// the end of the program (in a subprocess, which must end with status 0).
//
// A program joins with a file tests/Robustheit_<Program>_test.cpp holding a
// table of its forms, each opened the way its program opens it:
//
//   #include "hilfen/Robustheit.h"
//   const Bedienung::Formfall Formen[] = {
//       // from a button of the menu; the arguments after the stretch go to the form's constructor
//       Bedienung::AusMenue<frmMenue, frmDuffing>("frmDuffing", &frmMenue::cmdDuffing, 1),
//       // the start form of a one-form program, with the caption of its back button ("" if none)
//       Bedienung::Startform<frmDrallrad>("frmDrallrad", 1, "&Zurück", false),
//       // a form that its back button hides
//       Bedienung::Verbergend(Bedienung::AusMenue<frmDivuru, frmLissajous>("frmLissajous", ...)),
//       // the start form with an end button that ends the program
//       Bedienung::StartformMitEnde<Regenzahl::Form1>("Regenzahl", 1, "&Ende"),
//   };
//   ROBUSTHEIT_PROGRAMM(Zuradazerur, Formen);
//
// The stretch (1, 2, ...) lengthens the time before the end for a form whose
// loop needs a while to get going. Every form runs once with each entry of
// Bedienung::Laeufe() (seed, screen, number format, way of the end).
#include <gtest/gtest.h>

#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "Form.h"
#include "Schaltflaeche.h"
#include "hilfen/Nahtstellen.h"

namespace Bedienung {

enum class Ende { Zurueck, Fenster, Programmende };

// The program in the subprocess, as its main would start it: the start form
// (owned here), the form under test and what opens it once events run.
struct Programmstart {
  std::unique_ptr<Form> startform;
  QPointer<Form> form;
  std::function<void()> oeffnen;
};

// A form of a program and how the program opens it.
struct Formfall {
  std::string name;
  int dauer = 1;                           // stretch of the time before the end
  QString zurueck;                         // caption of the back button; empty: none
  bool endknopf = false;                   // that button ends the program ("&Ende")
  std::function<Form*()> instanz;          // the instance the next modal call shows
  std::function<void()> aufrufen;          // the modal call (in-process cases)
  std::function<Programmstart()> starten;  // the program around it (subprocess cases)
  bool verbirgt = false;                   // the back button hides the form instead of unloading it
};

// A form that the menu M opens with its button knopf.
template <class M, class F, class... A>
Formfall AusMenue(const char* name, Schaltflaeche* M::*knopf, int dauer, A... a) {
  Formfall f;
  f.name = name;
  f.dauer = dauer;
  f.zurueck = QStringLiteral("&Zurück");
  f.instanz = [=] { return static_cast<Form*>(FormInstanz<F>(A(a)...)); };
  f.aufrufen = [=] { MenueAufruf<F>(A(a)...); };
  f.starten = [=] {
    auto* menue = new M;
    menue->AlsStartform();
    menue->Show();
    Programmstart p;
    p.startform.reset(menue);
    p.form = FormInstanz<F>(A(a)...);
    Schaltflaeche* k = menue->*knopf;
    p.oeffnen = [menue, k] { QTimer::singleShot(0, menue, [k] { QTest::mouseClick(k, Qt::LeftButton); }); };
    return p;
  };
  return f;
}

// The start form F of a one-form program; zurueck is its back button's caption.
template <class F, class... A>
Formfall Startform(const char* name, int dauer, const char* zurueck, A... a) {
  Formfall f;
  f.name = name;
  f.dauer = dauer;
  f.zurueck = QString::fromUtf8(zurueck);
  f.instanz = [=] { return static_cast<Form*>(FormInstanz<F>(A(a)...)); };
  f.aufrufen = [=] { MenueAufruf<F>(A(a)...); };
  f.starten = [=] {
    auto* start = new F(A(a)...);
    start->AlsStartform();
    Programmstart p;
    p.startform.reset(start);
    p.form = start;
    p.oeffnen = [start] { start->Show(); };
    return p;
  };
  return f;
}

// A form whose back button hides it: after that end it must be hidden and
// still loaded (the test then unloads it, so that every case starts afresh).
inline Formfall Verbergend(Formfall f) {
  f.verbirgt = true;
  return f;
}

// The start form F of a one-form program whose button ende ("&Ende") ends
// the program: in-process the form ends by its window; the program end in the
// subprocess presses the button.
template <class F, class... A>
Formfall StartformMitEnde(const char* name, int dauer, const char* ende, A... a) {
  Formfall f = Startform<F>(name, dauer, ende, a...);
  f.endknopf = true;
  return f;
}

// One run: the seed of the random user, the screen, the number format, the end.
struct Lauf {
  unsigned saat;
  std::int64_t sw, sh;
  bool deutsch;
  Ende ende;
};

const std::vector<Lauf>& Laeufe();

using Parameter = std::tuple<Formfall, Lauf>;
std::string FallName(const ::testing::TestParamInfo<Parameter>& i);

inline void PrintTo(const Formfall& f, std::ostream* os) { *os << f.name; }
inline void PrintTo(const Lauf& l, std::ostream* os) { *os << "seed " << l.saat; }

}  // namespace Bedienung

class Robustheit : public Nahtfixture<::testing::TestWithParam<Bedienung::Parameter>> {
 protected:
  void SetUp() override;
  const Bedienung::Formfall& form() const { return std::get<0>(GetParam()); }
  const Bedienung::Lauf& lauf() const { return std::get<1>(GetParam()); }
  std::string Fallname() const;
  unsigned Saat() const;
  void ImProzess();
  void AlsKind();
  void Unterprozess();
};

#define ROBUSTHEIT_PROGRAMM(programm, formen)                                                      \
  INSTANTIATE_TEST_SUITE_P(                                                                        \
      programm, Robustheit,                                                                        \
      ::testing::Combine(::testing::ValuesIn(formen), ::testing::ValuesIn(::Bedienung::Laeufe())), \
      ::Bedienung::FallName)
