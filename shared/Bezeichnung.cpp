#include "Bezeichnung.h"

#include <QMouseEvent>
#include <QPainter>

Bezeichnung::Bezeichnung(QWidget* container, const QString& caption, double breite, double hoehe)
    : Steuerelement<QLabel>(container) {
  setTextFormat(Qt::PlainText);
  setAlignment(Links);
  Move(0, 0, breite, hoehe);
  setCaption(caption);
}

void Bezeichnung::setCaption(const QString& c) {
  caption_ = c;
  setText(Lage::Zeilenumbrueche(c));
  Anpassen();
}

void Bezeichnung::setAlignment(Ausrichtung a) {
  const Qt::Alignment h = a == Rechts ? Qt::AlignRight : a == Mitte ? Qt::AlignHCenter : Qt::AlignLeft;
  QLabel::setAlignment(h | Qt::AlignTop);
}

void Bezeichnung::setWordWrap(bool an) {
  QLabel::setWordWrap(an);
  Anpassen();
}

void Bezeichnung::setAutoSize(bool an) {
  autoSize_ = an;
  Anpassen();
}

void Bezeichnung::setTransparent(bool an) { setAutoFillBackground(!an); }

void Bezeichnung::setKlickDurchlassen(bool an) { setAttribute(Qt::WA_TransparentForMouseEvents, an); }

// The text stands right inside the single border, as the platform's label
// has it (Qt would indent a framed label's text by half an "x" at its
// aligned edges, the top included, and so cut a line that fits).
void Bezeichnung::setRahmen(bool an) {
  setFrameStyle(an ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  setIndent(an ? 0 : -1);
}

// The border is black whatever the text's colour (Qt draws a plain frame in it).
void Bezeichnung::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  if (frameShape() != QFrame::Box) return;
  QPainter p(this);
  p.setPen(Qt::black);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

Bezeichnung* Bezeichnung::Kopie() const {
  auto* k = new Bezeichnung(parentWidget());
  k->hide();
  k->setGeometry(geometry());
  if (testAttribute(Qt::WA_SetFont)) k->setFont(font());
  if (testAttribute(Qt::WA_SetPalette)) k->setPalette(palette());
  if (testAttribute(Qt::WA_SetCursor)) k->setCursor(cursor());
  k->setAutoFillBackground(autoFillBackground());
  k->QLabel::setAlignment(alignment());
  k->QLabel::setWordWrap(wordWrap());
  k->setFrameStyle(frameStyle());
  k->setIndent(indent());
  k->setAttribute(Qt::WA_TransparentForMouseEvents, testAttribute(Qt::WA_TransparentForMouseEvents));
  k->setToolTip(toolTip());
  k->setEnabled(isEnabled());
  k->autoSize_ = autoSize_;
  k->setCaption(caption_);
  return k;
}

void Bezeichnung::Anpassen() {
  if (!autoSize_) return;
  if (wordWrap()) {
    resize(width(), heightForWidth(width()));
  } else {
    resize(sizeHint());
  }
}

// The label takes the press itself, so that its release (and click) comes to
// it also when it lies inside a control that takes presses.
void Bezeichnung::mousePressEvent(QMouseEvent* e) {
  QLabel::mousePressEvent(e);
  e->accept();
}

void Bezeichnung::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  // A release outside the label cancels the click. Qt sends a release after each press of a double
  // click, so the signals run Click, DblClick, Click.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}

void Bezeichnung::mouseDoubleClickEvent(QMouseEvent* e) {
  QLabel::mouseDoubleClickEvent(e);
  emit DblClick();
}
