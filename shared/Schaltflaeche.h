#pragma once
// Command button: caption with "&" before the access key, enabled, back colour.
// With the keyboard focus, Space and Enter press it; its access key (Alt and
// the letter) presses it at once.
#include <QPushButton>

#include "Steuerelement.h"

class Schaltflaeche : public Steuerelement<QPushButton> {
  Q_OBJECT
 public:
  Schaltflaeche(QWidget* container, const QString& caption, double breite = 1215, double hoehe = 495);

  QString Caption() const { return text(); }
  void setCaption(const QString& c) { setText(Lage::Zeilenumbrueche(c)); }

 signals:
  void Click();

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};
