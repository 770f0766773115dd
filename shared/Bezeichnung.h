#pragma once
// Label: caption (CR LF becomes a line break), alignment, word wrap,
// sizing to its text, transparent or coloured back, click events.
#include <QLabel>

#include "Steuerelement.h"

class Bezeichnung : public Steuerelement<QLabel> {
  Q_OBJECT
 public:
  enum Ausrichtung { Links = 0, Rechts = 1, Mitte = 2 };

  explicit Bezeichnung(QWidget* container, const QString& caption = QString(), double breite = 1215,
                       double hoehe = 255);

  QString Caption() const { return caption_; }
  void setCaption(const QString& c);
  void setAlignment(Ausrichtung a);
  void setWordWrap(bool an);
  // Sized to its text: the width follows the text (with word wrap, the height).
  void setAutoSize(bool an);
  // A transparent label shows the surface behind it.
  void setTransparent(bool an);
  // Clicks go through to the control below (a drawing surface).
  void setKlickDurchlassen(bool an);
  void setRahmen(bool an);
  // A hidden label in the same container with this one's designed properties
  // (size, font, colours, alignment, border, caption): a control array's new element.
  Bezeichnung* Kopie() const;

 signals:
  void Click();
  void DblClick();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void schriftGeaendert() override { Anpassen(); }

 private:
  void Anpassen();
  QString caption_;
  bool autoSize_ = false;
};
