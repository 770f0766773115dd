#pragma once
// Text box, single- or multi-line, with a key-press event whose key code a
// handler can set to 0 to drop the key, and a change event for every change
// of its text (typed or set by the program).
#include <QLineEdit>
#include <QTextEdit>

#include "Steuerelement.h"

class Textfeld : public Steuerelement<QWidget>, public Geometriefolger {
  Q_OBJECT
 public:
  enum Ausrichtung { Links = 0, Rechts = 1, Mitte = 2 };

  Textfeld(QWidget* container, bool mehrzeilig = false, double breite = 1215, double hoehe = 285);

  QString Text() const;
  void setText(const QString& t);
  void setAlignment(Ausrichtung a);
  void setReadOnly(bool an);
  void setRahmen(bool an);
  // A multi-line box's blank room between its edge and its text, in pixels
  // (4 unless told otherwise).
  void setInnenrand(double pixel);
  bool Mehrzeilig() const { return mehrzeilig_ != nullptr; }

  // Sends a typed character as the user would (tests): a key press first,
  // then the character if it was not dropped.
  void Tippe(QChar zeichen);

  QWidget* Editor() const;

 signals:
  void Change();
  // Key code of a typed character (8 Backspace, 13 Enter); set it to 0 to drop the key.
  void KeyPress(int& KeyAscii);
  void Click();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void GeometrieGeaendert() override;

 private:
  void Ausrichten();
  QLineEdit* einzeilig_ = nullptr;
  QTextEdit* mehrzeilig_ = nullptr;
  Ausrichtung ausrichtung_ = Links;
};
