// Command button: the keys that press it when it has the keyboard focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "Form.h"
#include "Schaltflaeche.h"
#include "Textfeld.h"

namespace {
// Two step buttons and a text box; the focus is moved to a step button, as
// the forms do for keyboard stepping.
struct Stufenform : Form {
  Stufenform() {
    cmdStart = new Schaltflaeche(this, QStringLiteral("&Start"));
    cmdWeiter = new Schaltflaeche(this, QStringLiteral("&Weiter"));
    cmdWeiter->Move(1500, 0);
    Text1 = new Textfeld(this);
    Text1->Move(3000, 0);
    QObject::connect(cmdStart, &Schaltflaeche::Click, [this] { ++start; });
    QObject::connect(cmdWeiter, &Schaltflaeche::Click, [this] { ++weiter; });
  }
  Schaltflaeche* cmdStart;
  Schaltflaeche* cmdWeiter;
  Textfeld* Text1;
  int start = 0, weiter = 0;
};
}  // namespace

TEST(Schaltflaeche, KeysThatPressTheFocusedButton) {
  struct Fall {
    const char* name;
    Qt::Key taste;
    Qt::KeyboardModifiers mod;
    int wiederholt;  // auto-repeated presses after the first
    bool gesperrt;
    int klicks;
  } faelle[] = {
      {"Enter", Qt::Key_Return, Qt::NoModifier, 0, false, 1},
      {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier, 0, false, 1},
      {"Space", Qt::Key_Space, Qt::NoModifier, 0, false, 1},
      {"Enter held down repeats", Qt::Key_Return, Qt::NoModifier, 2, false, 3},
      {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, 0, false, 0},
      {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, 0, false, 0},
      {"a letter", Qt::Key_A, Qt::NoModifier, 0, false, 0},
      {"Enter on a disabled button", Qt::Key_Return, Qt::NoModifier, 0, true, 0},
  };
  for (const Fall& c : faelle) {
    Stufenform f;
    f.Show();
    QApplication::setActiveWindow(&f);
    f.cmdWeiter->setFocus();
    f.cmdWeiter->setEnabled(!c.gesperrt);
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_TRUE(fokus != nullptr) << c.name;
    QTest::keyPress(fokus, c.taste, c.mod);
    for (int i = 0; i < c.wiederholt; ++i) {
      QKeyEvent wieder(QEvent::KeyPress, c.taste, c.mod, QString(), true);
      QApplication::sendEvent(fokus, &wieder);
    }
    QTest::keyRelease(fokus, c.taste, c.mod);
    EXPECT_EQ(f.weiter, c.klicks) << c.name;
    EXPECT_EQ(f.start, 0) << c.name;
    f.Hide();
  }
}

// Alt and the access key press the button before any event runs, so a window
// closed right after it gets no late click.
TEST(Schaltflaeche, AccessKeyPressesAtOnceAndNeverLater) {
  Stufenform f;
  f.Show();
  QApplication::setActiveWindow(&f);
  f.Text1->Editor()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
  EXPECT_EQ(f.weiter, 1) << "the access key clicks at once";
  f.Hide();
  QTest::qWait(250);
  EXPECT_EQ(f.weiter, 1) << "no second, late click into the hidden window";
  EXPECT_EQ(f.start, 0);
}

TEST(Schaltflaeche, EnterInATextBoxPressesNoButton) {
  Stufenform f;
  f.Show();
  QApplication::setActiveWindow(&f);
  f.Text1->Editor()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(f.start + f.weiter, 0);
}
