#pragma once
// Drawing surface: a widget drawing into a backing image, in twips or in a
// user scale (left, top, width, height; y down). No antialiasing, so that a
// line drawn again in white leaves no trace. What is drawn goes to the screen
// with the program's next frame (Bildtakt.h).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "Bildtakt.h"
#include "Steuerelement.h"

// One drawing operation, recorded in scale units (tests).
struct Zeichenoperation {
  enum Art { Loeschen, Linie, Rahmen, VollerRahmen, Punkt, Kreis, Text };
  Art art = Loeschen;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double radius = 0, start = 0, ende = 0;  // circles; start = ende = 0 for a whole circle
  QColor farbe;
  int stift = 1;
  bool gepunktet = false;
  QString text;
};

// An item of a print: text as it stands, a number in the plain conversion
// with a blank before it when not negative and one blank after it.
struct Druckteil {
  Druckteil(const QString& t) : text(t) {}
  Druckteil(const char* t) : text(QString::fromUtf8(t)) {}
  Druckteil(float x);
  Druckteil(double x);
  Druckteil(int x);
  Druckteil(long x);
  Druckteil(long long x);
  QString text;
};

class Zeichenflaeche : public Steuerelement<QWidget>, public Bildtakt::Teilnehmer {
  Q_OBJECT
 public:
  enum Linienart { Durchgezogen = 0, Gestrichelt = 1, Gepunktet = 2 };
  enum Fuellart { Voll = 0, Transparent = 1 };

  explicit Zeichenflaeche(QWidget* container, double breite = 3000, double hoehe = 2000);

  // Scale: twips (default) or a user scale.
  void Scale(double links, double oben, double breite, double hoehe);
  void ScaleTwips();
  double ScaleLeft() const;
  double ScaleTop() const;
  double ScaleWidth() const;
  double ScaleHeight() const;

  // State.
  QColor BackColor() const { return hintergrund_; }
  void setBackColor(const QColor& c);  // clears the drawing
  QColor ForeColor() const { return vordergrund_; }
  void setForeColor(const QColor& c) { vordergrund_ = c; }
  int DrawWidth() const { return stift_; }
  void setDrawWidth(int px);
  int DrawStyle() const { return linienart_; }
  void setDrawStyle(int art) { linienart_ = art; }
  int FillStyle() const { return fuellart_; }
  void setFillStyle(int art) { fuellart_ = art; }
  QColor FillColor() const { return fuellfarbe_; }
  void setFillColor(const QColor& c) { fuellfarbe_ = c; }
  bool AutoRedraw() const { return persistent_; }
  void setAutoRedraw(bool an) { persistent_ = an; }
  QFont Schriftart() const { return schrift_; }
  void setFontName(const QString& name);
  void setFontSize(double punkte);
  void setFontBold(bool fett);
  void setSchrift(const QFont& f) { schrift_ = f; }
  double CurrentX() const { return cx_; }
  double CurrentY() const { return cy_; }
  void setCurrentX(double x) { cx_ = x; }
  void setCurrentY(double y) { cy_ = y; }
  // A single border around the surface (on by default).
  void setBorder(bool an);
  bool Border() const { return rahmen_; }

  // Operations (coordinates in the current scale; no colour: the foreground).
  void Cls();
  void Line(double x1, double y1, double x2, double y2, std::optional<QColor> farbe = {});
  void LineTo(double x, double y, std::optional<QColor> farbe = {});
  void Box(double x1, double y1, double x2, double y2, std::optional<QColor> farbe = {});
  void BoxGefuellt(double x1, double y1, double x2, double y2, std::optional<QColor> farbe = {});
  void PSet(double x, double y, std::optional<QColor> farbe = {});
  // Circle of radius r (horizontal units); with angles an arc counter-clockwise
  // from start to ende (radians; start > ende wraps through 0).
  void Circle(double x, double y, double r, std::optional<QColor> farbe = {});
  void Circle(double x, double y, double r, std::optional<QColor> farbe, double start, double ende);
  void Print(std::initializer_list<Druckteil> teile);
  void Print(const Druckteil& teil) { Print({teil}); }
  void Print() { Print({QString()}); }
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text = QStringLiteral("X")) const;
  QColor Point(double x, double y) const;

  // A stored picture shown behind the drawing; autoSize sizes the surface to it.
  void setBild(const QImage& bild, bool autoSize);
  void setMausZeiger(Qt::CursorShape form) { setCursor(form); }

  // Tests: record every operation.
  void Aufzeichnen(bool an) { aufzeichnen_ = an; }
  const std::vector<Zeichenoperation>& Aufzeichnung() const { return aufzeichnung_; }
  void AufzeichnungLeeren() { aufzeichnung_.clear(); }
  // The drawing as it stands (at device pixels).
  const QImage& Abbild() const {
    Passend();
    return bild_;
  }

  Lage::Massstab MassstabFuerKinder() const;
  QPointF ZuPixel(double x, double y) const;
  QPointF AusPixel(QPointF p) const;

 signals:
  void Click();
  void DblClick();
  // Button: 1 left, 2 right, 4 middle; shift: 1 shift, 2 ctrl, 4 alt.
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;

 private:
  void Leeren();
  void Zeile(const QString& zeile);
  QFont Druckschrift() const;
  void Rechteck(double x1, double y1, double x2, double y2, const QColor& f, bool voll);
  void Passend() const;
  // The painter on the backing image stays open across operations; it ends
  // for a repaint, a new image size and a clear, and before the image is read.
  QPainter& Maler();
  void MalerBeenden() const;
  void Geaendert(double x1, double y1, double x2, double y2);
  void Vormerken();
  QWidget* ZumBild() override;
  void Aufzeichnen(const Zeichenoperation& op);
  void StiftSetzen(QPainter& p, const QColor& farbe, bool punkt);
  void MausSignal(QMouseEvent* e, int welches);

  mutable QImage bild_;
  mutable QPainter maler_;  // after bild_: ends before the image goes
  mutable QSize gepruefteGroesse_;  // the widget's size when the image was last fitted
  // The open painter's pen.
  bool stiftGesetzt_ = false;
  QColor stiftFarbe_;
  int stiftBreite_ = 0;
  Qt::PenStyle stiftArt_ = Qt::SolidLine;
  QImage gespeichertesBild_;
  bool benutzerMassstab_ = false;
  double sl_ = 0, st_ = 0, sw_ = 1, sh_ = 1;
  QColor hintergrund_ = Qt::white, vordergrund_ = Qt::black, fuellfarbe_ = Qt::black;
  int stift_ = 1, linienart_ = Durchgezogen, fuellart_ = Transparent;
  bool persistent_ = false, verborgen_ = false, rahmen_ = true;
  QFont schrift_;
  double cx_ = 0, cy_ = 0;
  bool aufzeichnen_ = false;
  std::vector<Zeichenoperation> aufzeichnung_;
  QRect schmutzig_;  // changed since the last frame, in pixels
  std::array<double, 4> kasten_{};  // bounding box of what was drawn since then: left, top, right, bottom
  bool kastenBelegt_ = false, vorgemerkt_ = false;
  bool gedrueckt_ = false;
};
