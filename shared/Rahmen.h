#pragma once
// Frame: a captioned group of controls, placed in twips from its corner.
#include <QGroupBox>

#include "Steuerelement.h"

class Rahmen : public Steuerelement<QGroupBox> {
  Q_OBJECT
 public:
  Rahmen(QWidget* container, const QString& caption, double breite = 2000, double hoehe = 1500);
  void setCaption(const QString& c) { setTitle(Lage::Zeilenumbrueche(c)); }
  QString Caption() const { return title(); }
};
