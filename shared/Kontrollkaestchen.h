#pragma once
// Check box with the value 0 or 1; Click fires whenever the value changes.
#include <QCheckBox>

#include "Steuerelement.h"

class Kontrollkaestchen : public Steuerelement<QCheckBox> {
  Q_OBJECT
 public:
  Kontrollkaestchen(QWidget* container, const QString& caption, double breite = 1215, double hoehe = 255);
  int Value() const { return isChecked() ? 1 : 0; }
  void setValue(int v) { setChecked(v != 0); }
  void setCaption(const QString& c) { setText(Lage::Zeilenumbrueche(c)); }

 signals:
  void Click();
};
