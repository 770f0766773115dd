#pragma once
// Position and size of a control in its container's units: twips on a form
// or frame, the scale units inside a drawing surface.
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

// A control that lays out inner parts when it is moved or resized, also while hidden.
class Geometriefolger {
 public:
  virtual ~Geometriefolger() = default;
  virtual void GeometrieGeaendert() = 0;
};

namespace Lage {
// Container units per device-independent pixel, and the container's origin.
struct Massstab {
  double linksEinheit = 0, obenEinheit = 0;  // unit value at pixel 0
  double proPixelX = 15, proPixelY = 15;     // units per pixel
};
Massstab MassstabVon(const QWidget* container);

double Links(const QWidget* w);
double Oben(const QWidget* w);
double Breite(const QWidget* w);
double Hoehe(const QWidget* w);
void Setze(QWidget* w, double links, double oben, double breite, double hoehe);
void SetzeLinks(QWidget* w, double links);
void SetzeOben(QWidget* w, double oben);
void SetzeBreite(QWidget* w, double breite);
void SetzeHoehe(QWidget* w, double hoehe);

void SetzeVordergrund(QWidget* w, const QColor& c);
void SetzeHintergrund(QWidget* w, const QColor& c);
// "\r\n" in captions becomes a line break.
QString Zeilenumbrueche(QString text);
}  // namespace Lage

// Adds the properties every control has to a Qt widget class.
template <class Basis>
class Steuerelement : public Basis {
 public:
  using Basis::Basis;

  double Left() const { return Lage::Links(this); }
  double Top() const { return Lage::Oben(this); }
  double Width() const { return Lage::Breite(this); }
  double Height() const { return Lage::Hoehe(this); }
  void setLeft(double v) { Lage::SetzeLinks(this, v); }
  void setTop(double v) { Lage::SetzeOben(this, v); }
  void setWidth(double v) { Lage::SetzeBreite(this, v); }
  void setHeight(double v) { Lage::SetzeHoehe(this, v); }
  void Move(double links, double oben, double breite, double hoehe) {
    Lage::Setze(this, links, oben, breite, hoehe);
  }
  void Move(double links, double oben) { Lage::Setze(this, links, oben, Width(), Height()); }

  bool Visible() const { return !this->isHidden(); }
  bool Enabled() const { return this->isEnabled(); }

  void setForeColor(const QColor& c) { Lage::SetzeVordergrund(this, c); }
  void setBackColor(const QColor& c) { Lage::SetzeHintergrund(this, c); }
  void setSchrift(const QFont& f) {
    this->setFont(f);
    this->schriftGeaendert();
  }
  void setToolTipText(const QString& t) { this->setToolTip(t); }

 protected:
  virtual void schriftGeaendert() {}
};
