/*
 * Wraps one Qt editor, a QLineEdit or a QTextEdit, chosen in the constructor and never swapped;
 * the other pointer stays null and tells the methods which branch to take. Keys reach eventFilter
 * before the editor, so a KeyPress handler can drop them, and what the editor accepts comes back
 * through textChanged as Change. Tippe runs the same sequence without a real key event.
 */
#include "Textfeld.h"

#include <QKeyEvent>
#include <QMouseEvent>

Textfeld::Textfeld(QWidget* container, bool mehrzeilig, double breite, double hoehe)
    : Steuerelement<QWidget>(container) {
  if (mehrzeilig) {
    mehrzeilig_ = new QTextEdit(this);
    mehrzeilig_->setAcceptRichText(false);
    mehrzeilig_->setLineWrapMode(QTextEdit::WidgetWidth);
    mehrzeilig_->installEventFilter(this);
    // Keys arrive at the text edit itself but mouse events at its viewport, so both need the
    // filter.
    mehrzeilig_->viewport()->installEventFilter(this);
    connect(mehrzeilig_, &QTextEdit::textChanged, this, &Textfeld::Change);
  } else {
    einzeilig_ = new QLineEdit(this);
    einzeilig_->installEventFilter(this);
    connect(einzeilig_, &QLineEdit::textChanged, this, [this] { emit Change(); });
  }
  setFocusProxy(Editor());
  Move(0, 0, breite, hoehe);
}

QWidget* Textfeld::Editor() const {
  return mehrzeilig_ ? static_cast<QWidget*>(mehrzeilig_) : static_cast<QWidget*>(einzeilig_);
}

QString Textfeld::Text() const { return mehrzeilig_ ? mehrzeilig_->toPlainText() : einzeilig_->text(); }

void Textfeld::setText(const QString& t) {
  const QString text = Lage::Zeilenumbrueche(t);
  // Compared after the line breaks are converted. Equal text emits no Change, which also ends the
  // loop of a Change handler that sets the same text again.
  if (text == Text()) return;
  if (mehrzeilig_) {
    mehrzeilig_->setPlainText(text);
    // setPlainText drops the block formats, so the stored alignment is applied again.
    Ausrichten();
  } else {
    einzeilig_->setText(text);
  }
}

void Textfeld::setAlignment(Ausrichtung a) {
  ausrichtung_ = a;
  Ausrichten();
}

void Textfeld::Ausrichten() {
  const Qt::Alignment h =
      ausrichtung_ == Rechts ? Qt::AlignRight : ausrichtung_ == Mitte ? Qt::AlignHCenter : Qt::AlignLeft;
  if (einzeilig_) {
    einzeilig_->setAlignment(h | Qt::AlignVCenter);
    return;
  }
  // Formatting alone also raises textChanged; without the blocker an alignment would be reported
  // as Change.
  const QSignalBlocker sperre(mehrzeilig_);
  QTextCursor c(mehrzeilig_->document());
  c.select(QTextCursor::Document);
  QTextBlockFormat f;
  f.setAlignment(h);
  c.mergeBlockFormat(f);
}

void Textfeld::setReadOnly(bool an) {
  if (mehrzeilig_)
    mehrzeilig_->setReadOnly(an);
  else
    einzeilig_->setReadOnly(an);
}

void Textfeld::setRahmen(bool an) {
  if (mehrzeilig_)
    mehrzeilig_->setFrameStyle(an ? QFrame::StyledPanel : QFrame::NoFrame);
  else
    einzeilig_->setFrame(an);
}

void Textfeld::setInnenrand(double pixel) {
  if (mehrzeilig_) mehrzeilig_->document()->setDocumentMargin(pixel);
}

void Textfeld::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  GeometrieGeaendert();
}

void Textfeld::GeometrieGeaendert() {
  if (QWidget* editor = Editor()) editor->setGeometry(rect());
}

namespace {
// The key code of a key press, or -1 for keys that type no character
// (arrows, Delete, function keys), which pass without a key-press event.
int Tastencode(const QKeyEvent* k) {
  switch (k->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    // These may carry a control character as text, so they are excluded before the text is looked
    // at.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return -1;
    default: break;
  }
  const QString t = k->text();
  if (t.isEmpty()) return -1;
  return t.at(0).unicode();
}
}  // namespace

bool Textfeld::eventFilter(QObject* o, QEvent* e) {
  // Ctrl+Alt is let through because AltGr arrives as that pair on Windows and types characters
  // such as @.
  if (o == Editor() && e->type() == QEvent::ShortcutOverride &&
      (static_cast<QKeyEvent*>(e)->modifiers() & Qt::AltModifier) &&
      !(static_cast<QKeyEvent*>(e)->modifiers() & Qt::ControlModifier)) {
    // Alt + letter is an access key of the form, not text.
    e->ignore();
    return true;
  }
  if (o == Editor() && e->type() == QEvent::KeyPress) {
    const Qt::KeyboardModifiers m = static_cast<QKeyEvent*>(e)->modifiers();
    if ((m & Qt::AltModifier) && !(m & Qt::ControlModifier)) return true;  // an access key, not text
    int code = Tastencode(static_cast<QKeyEvent*>(e));
    if (code >= 0) {
      emit KeyPress(code);
      // Returning true keeps the event from the editor, so the character is never inserted.
      if (code == 0) return true;
    }
  } else if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    emit Click();
  }
  return QWidget::eventFilter(o, e);
}

void Textfeld::Tippe(QChar zeichen) {
  int code = zeichen.unicode();
  emit KeyPress(code);
  if (code == 0) return;
  if (code == 8) {
    if (einzeilig_) einzeilig_->backspace();
    else mehrzeilig_->textCursor().deletePreviousChar();
    return;
  }
  // The code is inserted as the handler left it: 46 changed to 44 turns a point into a comma.
  if (einzeilig_) einzeilig_->insert(QString(QChar(code)));
  else mehrzeilig_->insertPlainText(QString(QChar(code)));
}
