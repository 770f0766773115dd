#include "Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "Bildtakt.h"
#include "Einheiten.h"
#include "Ereignisse.h"
#include "Schrift.h"
#include "Steuerelement.h"
#include "Zeitgeber.h"

Form::Form() : QWidget(nullptr) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFont(StandardSchrift());
  setWindowTitle(QStringLiteral("Form1"));
  setAutoFillBackground(true);
  Bildtakt::Fenster(this);
}

Form::~Form() = default;

void Form::Laden() {
  if (geladen_ || entladen_) return;
  geladen_ = true;
  Wache w(*this);
  Form_Load();
}

void Form::Show() {
  Laden();
  if (!Geladen()) return;
  show();
  raise();
  activateWindow();
}

void Form::ZeigeModal() {
  QPointer<Form> selbst(this);
  Laden();
  if (!selbst || !Geladen()) return;
  if (QApplication::activeWindow() != this) aufrufer_ = QApplication::activeWindow();
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  ++modalTiefe_;
  while (selbst && Geladen() && isVisible())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  if (!selbst) return;
  --modalTiefe_;
  PruefeLoeschung();
}

void Form::Hide() { hide(); }

void Form::Unload() {
  if (entladen_) return;
  if (startform_) {
    Programmende();
    return;
  }
  entladen_ = true;
  for (Zeitgeber* t : findChildren<Zeitgeber*>()) t->setEnabled(false);
  hide();
  PruefeLoeschung();
}

bool Form::Geladen() const { return !entladen_ && !ProgrammEndet(); }

bool Form::Aktiv() const { return Geladen() && isVisible(); }

void Form::AlsStartform() { startform_ = true; }

void Form::VomLaufzeitBesessen() { besessen_ = true; }

void Form::PruefeLoeschung() {
  if (besessen_ && entladen_ && modalTiefe_ == 0 && laufendeHandler_ == 0) {
    besessen_ = false;  // once
    deleteLater();
  }
}

Form::Wache::Wache(Form& f) : form_(&f) { ++f.laufendeHandler_; }

Form::Wache::~Wache() {
  if (!form_) return;
  --form_->laufendeHandler_;
  form_->PruefeLoeschung();
}

void Form::closeEvent(QCloseEvent* e) {
  // Closing a window unloads its form; closing the start form ends the program.
  e->ignore();
  Unload();
}

void Form::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  // Without this the caller stays inactive (its access keys do nothing) until
  // it is clicked; the same when a handler of this form still runs hidden.
  QPointer<QWidget> aufrufer = std::exchange(aufrufer_, nullptr);
  if (e->spontaneous() || !aufrufer || !aufrufer->isVisible()) return;
  // A third window in front keeps the focus (the caller may still be the
  // active one when the form goes before its own activation arrived).
  QWidget* aktiv = QApplication::activeWindow();
  if (aktiv && aktiv != this && aktiv != aufrufer) return;
  aufrufer->raise();
  aufrufer->activateWindow();
}

void Form::Bildschirmlayout() {
  SW = Einheiten::SW();
  SH = Einheiten::SH();
  const double tpp = Einheiten::TwipsProPixel();
  QRect bereich(0, 0, int(SW / tpp), int(SH / tpp));
  if (QScreen* s = QGuiApplication::primaryScreen()) bereich.moveTopLeft(s->availableGeometry().topLeft());
  // Without a window manager the geometry is the maximised window.
  setGeometry(bereich);
  setWindowState(windowState() | Qt::WindowMaximized);
}

void Form::Zentriert(QWidget* w, double oben) {
  Lage::Setze(w, (double(SW) - Lage::Breite(w)) / 2, oben, Lage::Breite(w), Lage::Hoehe(w));
}

void Form::RechtsBuendig(QWidget* w, double rechts, double oben) {
  Lage::Setze(w, rechts - Lage::Breite(w), oben, Lage::Breite(w), Lage::Hoehe(w));
}

void Form::Platziere(QWidget* w, double links, double oben) {
  Lage::Setze(w, links, oben, Lage::Breite(w), Lage::Hoehe(w));
}
