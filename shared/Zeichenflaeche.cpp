/*
 * Draws figures and text into a backing image and copies that image to the screen in paintEvent. A
 * figure's scale coordinates go through ZuPixel, are painted with the painter from Maler, widen
 * the changed box in Geaendert and, while aufzeichnen_ is set, are stored as an operation. The
 * first change requests a frame from Bildtakt; ZumBild then turns the gathered box into one
 * update. Figures and print share the position cx_, cy_, and the remembered pen holds only for the
 * painter now open.
 */
#include "Zeichenflaeche.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <cmath>

#include "Einheiten.h"
#include "Schrift.h"
#include "Zahlen.h"

namespace {
// The blank in front holds the place of the sign: 5 becomes " 5 " and -5 becomes "-5 ".
QString Zahlteil(const QString& plain) { return plain.startsWith('-') ? plain + ' ' : ' ' + plain + ' '; }
constexpr double ZweiPi = 6.283185307179586;

Zeichenoperation Op(Zeichenoperation::Art art, double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0,
                    double radius = 0, double start = 0, double ende = 0) {
  Zeichenoperation op;
  op.art = art;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  op.radius = radius;
  op.start = start;
  op.ende = ende;
  return op;
}
}  // namespace

Druckteil::Druckteil(float x) : text(Zahlteil(Zahl::Text(x))) {}
Druckteil::Druckteil(double x) : text(Zahlteil(Zahl::Text(x))) {}
Druckteil::Druckteil(int x) : text(Zahlteil(Zahl::Text(x))) {}
Druckteil::Druckteil(long x) : text(Zahlteil(Zahl::Text(x))) {}
Druckteil::Druckteil(long long x) : text(Zahlteil(Zahl::Text(x))) {}

Zeichenflaeche::Zeichenflaeche(QWidget* container, double breite, double hoehe)
    : Steuerelement<QWidget>(container), schrift_(Schrift(QStringLiteral("MS Sans Serif"), 8.25)) {
  // Qt does not erase the widget first, so paintEvent must cover every pixel itself. Mouse
  // tracking delivers MouseMove with no button held.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  Move(0, 0, breite, hoehe);
}

// ---- scale -----------------------------------------------------------

void Zeichenflaeche::Scale(double links, double oben, double breite, double hoehe) {
  benutzerMassstab_ = true;
  sl_ = links;
  st_ = oben;
  // A zero extent would divide by zero in ZuPixel, so it becomes 1. Negative extents are kept and
  // turn the axis: with Scale(-10, 10, 20, -20) on 200 by 200 pixels, y = 10 is the top edge and
  // (0, 0) lands on pixel (100, 100).
  sw_ = breite == 0 ? 1 : breite;
  sh_ = hoehe == 0 ? 1 : hoehe;
}

void Zeichenflaeche::ScaleTwips() { benutzerMassstab_ = false; }

double Zeichenflaeche::ScaleLeft() const { return benutzerMassstab_ ? sl_ : 0; }
double Zeichenflaeche::ScaleTop() const { return benutzerMassstab_ ? st_ : 0; }
double Zeichenflaeche::ScaleWidth() const {
  return benutzerMassstab_ ? sw_ : Einheiten::TwipsAusPixel(width());
}
double Zeichenflaeche::ScaleHeight() const {
  return benutzerMassstab_ ? sh_ : Einheiten::TwipsAusPixel(height());
}

QPointF Zeichenflaeche::ZuPixel(double x, double y) const {
  const double b = std::max(1, width()), h = std::max(1, height());
  return QPointF((x - ScaleLeft()) * b / ScaleWidth(), (y - ScaleTop()) * h / ScaleHeight());
}

QPointF Zeichenflaeche::AusPixel(QPointF p) const {
  const double b = std::max(1, width()), h = std::max(1, height());
  return QPointF(ScaleLeft() + p.x() * ScaleWidth() / b, ScaleTop() + p.y() * ScaleHeight() / h);
}

Lage::Massstab Zeichenflaeche::MassstabFuerKinder() const {
  Lage::Massstab m;
  m.linksEinheit = ScaleLeft();
  m.obenEinheit = ScaleTop();
  m.proPixelX = ScaleWidth() / std::max(1, width());
  m.proPixelY = ScaleHeight() / std::max(1, height());
  return m;
}

// ---- state -----------------------------------------------------------

void Zeichenflaeche::setBackColor(const QColor& c) {
  hintergrund_ = c;
  Leeren();
}

void Zeichenflaeche::setDrawWidth(int px) { stift_ = std::clamp(px, 1, 32); }

void Zeichenflaeche::setFontName(const QString& name) {
  schrift_ = Schrift(name, schrift_.pointSizeF(), schrift_.bold());
}
void Zeichenflaeche::setFontSize(double punkte) { schrift_.setPointSizeF(punkte); }
void Zeichenflaeche::setFontBold(bool fett) { schrift_.setBold(fett); }

void Zeichenflaeche::setBorder(bool an) {
  rahmen_ = an;
  update();
}

// ---- drawing -----------------------------------------------------------

// What changed since the last frame is gathered as one bounding box in
// pixels, each figure with a margin for its pen.
void Zeichenflaeche::Geaendert(double x1, double y1, double x2, double y2) {
  // With a pen of 1 the margin is 3: a line from (10, 20) to (40, 5) gives the box 7, 2, 43, 23.
  const double rand = stift_ + 2;
  const double links = std::min(x1, x2) - rand, rechts = std::max(x1, x2) + rand;
  const double oben = std::min(y1, y2) - rand, unten = std::max(y1, y2) + rand;
  // A filled box means a frame is already requested, so later figures only widen it.
  if (!kastenBelegt_) {
    kasten_ = {links, oben, rechts, unten};
    kastenBelegt_ = true;
    Vormerken();
    return;
  }
  kasten_[0] = std::min(kasten_[0], links);
  kasten_[1] = std::min(kasten_[1], oben);
  kasten_[2] = std::max(kasten_[2], rechts);
  kasten_[3] = std::max(kasten_[3], unten);
}

// The changes go to the screen with the program's next frame.
void Zeichenflaeche::Vormerken() {
  if (vorgemerkt_) return;
  vorgemerkt_ = true;
  Bildtakt::Anfordern(this);
}

QWidget* Zeichenflaeche::ZumBild() {
  vorgemerkt_ = false;
  if (kastenBelegt_) {
    // toAlignedRect rounds outward, so no partly touched pixel is left out; a full clear from
    // Leeren is already in schmutzig_ and is merged.
    schmutzig_ |= QRectF(QPointF(kasten_[0], kasten_[1]), QPointF(kasten_[2], kasten_[3])).toAlignedRect();
    kastenBelegt_ = false;
  }
  if (schmutzig_.isEmpty()) return nullptr;
  update(schmutzig_);
  schmutzig_ = QRect();
  return this;
}

// Operations hold the caller's scale units, not pixels, and the colour already resolved, so later
// changes of size or fore colour do not alter them.
void Zeichenflaeche::Aufzeichnen(const Zeichenoperation& op) { aufzeichnung_.push_back(op); }

// The painter keeps its pen while colour, width and style stay. Dotted and
// dashed lines are drawn at width 1 only; a point is always solid.
void Zeichenflaeche::StiftSetzen(QPainter& p, const QColor& farbe, bool punkt) {
  const Qt::PenStyle art = punkt || stift_ > 1         ? Qt::SolidLine
                           : linienart_ == Gepunktet   ? Qt::DotLine
                           : linienart_ == Gestrichelt ? Qt::DashLine
                                                       : Qt::SolidLine;
  // Setting a pen only on a change saves work in long runs of points. Whoever sets the painter's
  // pen directly must clear stiftGesetzt_, or this test skips a needed change.
  if (stiftGesetzt_ && farbe == stiftFarbe_ && stift_ == stiftBreite_ && art == stiftArt_) return;
  QPen stift(farbe, stift_, art, stift_ > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin);
  p.setPen(stift);
  stiftGesetzt_ = true;
  stiftFarbe_ = farbe;
  stiftBreite_ = stift_;
  stiftArt_ = art;
}

// The backing image follows the widget's size, keeping what is drawn.
void Zeichenflaeche::Passend() const {
  gepruefteGroesse_ = size();
  // In device pixels: 300 by 200 at a ratio of 1.5 gives 450 by 300. At least 1 by 1, since no
  // painter can open an empty image.
  const QSize groesse = (size() * devicePixelRatioF()).expandedTo(QSize(1, 1));
  if (bild_.size() == groesse) return;
  MalerBeenden();
  QImage neu(groesse, QImage::Format_RGB32);
  neu.setDevicePixelRatio(devicePixelRatioF());
  neu.fill(hintergrund_);
  QPainter p(&neu);
  // The old drawing stays at the top left: a larger size adds background, a smaller one cuts for
  // good. The stored picture is laid in here only when there is no image yet.
  if (!bild_.isNull())
    p.drawImage(QPointF(0, 0), bild_);
  else if (!gespeichertesBild_.isNull())
    p.drawImage(QPointF(0, 0), gespeichertesBild_);
  p.end();
  bild_ = neu;
}

QPainter& Zeichenflaeche::Maler() {
  // An open painter has its image at the widget's size; it ends at each repaint.
  if (!maler_.isActive() || size() != gepruefteGroesse_) Passend();
  if (!maler_.isActive()) {
    maler_.begin(&bild_);
    maler_.setRenderHint(QPainter::Antialiasing, false);
    maler_.setRenderHint(QPainter::TextAntialiasing, false);
    // A newly begun painter has Qt's default pen, so the remembered one no longer holds.
    stiftGesetzt_ = false;
  }
  return maler_;
}

void Zeichenflaeche::MalerBeenden() const {
  if (maler_.isActive()) maler_.end();
}

void Zeichenflaeche::Leeren() {
  Passend();
  // fill writes the pixels directly, so no painter may be open; Maler opens a new one for the
  // stored picture, which thus survives each clear.
  MalerBeenden();
  bild_.fill(hintergrund_);
  if (!gespeichertesBild_.isNull()) Maler().drawImage(QPointF(0, 0), gespeichertesBild_);
  schmutzig_ = rect();
  Vormerken();
}

void Zeichenflaeche::Cls() {
  Leeren();
  // The origin of the scale, which is the top left corner only if the scale starts at 0, 0.
  cx_ = 0;
  cy_ = 0;
  if (!aufzeichnen_) return;
  Zeichenoperation op = Op(Zeichenoperation::Loeschen);
  op.farbe = hintergrund_;
  Aufzeichnen(op);
}

namespace {
// Tested before Begrenzt, because std::clamp lets a NaN through.
bool Endlich(double a, double b, double c = 0, double d = 0) {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}
// Pixel coordinates far outside are clipped anyway; keep them in a range
// the rasteriser handles.
QPointF Begrenzt(QPointF p) {
  return QPointF(std::clamp(p.x(), -1e6, 1e6), std::clamp(p.y(), -1e6, 1e6));
}
}  // namespace

void Zeichenflaeche::Line(double x1, double y1, double x2, double y2, std::optional<QColor> farbe) {
  const QColor f = farbe.value_or(vordergrund_);
  // The position moves even when nothing can be drawn. After a LineTo to a NaN the next LineTo
  // starts there and is skipped too, but it sets a finite position from which the one after draws
  // again.
  cx_ = x2;
  cy_ = y2;
  if (!Endlich(x1, y1, x2, y2)) return;
  const QPointF a = Begrenzt(ZuPixel(x1, y1)), b = Begrenzt(ZuPixel(x2, y2));
  // Maler comes before StiftSetzen, since opening a painter invalidates the remembered pen.
  QPainter& p = Maler();
  StiftSetzen(p, f, false);
  p.drawLine(a, b);
  Geaendert(a.x(), a.y(), b.x(), b.y());
  if (!aufzeichnen_) return;
  Zeichenoperation op = Op(Zeichenoperation::Linie, x1, y1, x2, y2);
  op.farbe = f;
  op.stift = stift_;
  op.gepunktet = linienart_ == Gepunktet;
  Aufzeichnen(op);
}

void Zeichenflaeche::LineTo(double x, double y, std::optional<QColor> farbe) { Line(cx_, cy_, x, y, farbe); }

void Zeichenflaeche::Box(double x1, double y1, double x2, double y2, std::optional<QColor> farbe) {
  Rechteck(x1, y1, x2, y2, farbe.value_or(vordergrund_), false);
}

void Zeichenflaeche::BoxGefuellt(double x1, double y1, double x2, double y2, std::optional<QColor> farbe) {
  Rechteck(x1, y1, x2, y2, farbe.value_or(vordergrund_), true);
}

// A box drawn in the line colour; filled with it, or with the fill settings.
void Zeichenflaeche::Rechteck(double x1, double y1, double x2, double y2, const QColor& f, bool voll) {
  cx_ = x2;
  cy_ = y2;
  if (!Endlich(x1, y1, x2, y2)) return;
  const QRectF r = QRectF(Begrenzt(ZuPixel(x1, y1)), Begrenzt(ZuPixel(x2, y2))).normalized();
  QPainter& p = Maler();
  StiftSetzen(p, f, false);
  // The painter keeps its brush between calls, so each box and circle sets its own.
  p.setBrush(voll ? QBrush(f) : fuellart_ == Voll ? QBrush(fuellfarbe_) : QBrush(Qt::NoBrush));
  p.drawRect(r);
  Geaendert(r.left(), r.top(), r.right(), r.bottom());
  if (!aufzeichnen_) return;
  Zeichenoperation op = Op(voll ? Zeichenoperation::VollerRahmen : Zeichenoperation::Rahmen, x1, y1, x2, y2);
  op.farbe = f;
  op.stift = stift_;
  Aufzeichnen(op);
}

void Zeichenflaeche::PSet(double x, double y, std::optional<QColor> farbe) {
  const QColor f = farbe.value_or(vordergrund_);
  cx_ = x;
  cy_ = y;
  if (!Endlich(x, y)) return;
  const QPointF a = Begrenzt(ZuPixel(x, y));
  QPainter& p = Maler();
  StiftSetzen(p, f, true);
  p.drawPoint(a);
  Geaendert(a.x(), a.y(), a.x(), a.y());
  if (!aufzeichnen_) return;
  Zeichenoperation op = Op(Zeichenoperation::Punkt, x, y, x, y);
  op.farbe = f;
  op.stift = stift_;
  Aufzeichnen(op);
}

void Zeichenflaeche::Circle(double x, double y, double r, std::optional<QColor> farbe) {
  Circle(x, y, r, farbe, 0, 0);
}

void Zeichenflaeche::Circle(double x, double y, double r, std::optional<QColor> farbe, double start,
                            double ende) {
  const QColor f = farbe.value_or(vordergrund_);
  cx_ = x;
  cy_ = y;
  // An infinite or NaN angle makes the sum non-finite, so one value checks both.
  if (!Endlich(x, y, r, start + ende)) return;
  const QPointF m = Begrenzt(ZuPixel(x, y));
  // The radius is in horizontal units; the figure is a true circle on screen.
  const double rp = std::min(1e6, std::fabs(r * std::max(1, width()) / ScaleWidth()));
  // With r = 2, a width of 200 pixels and a ScaleWidth of 20, rp is 20 and the box measures 40 by
  // 40.
  const QRectF kasten(m.x() - rp, m.y() - rp, 2 * rp, 2 * rp);
  QPainter& p = Maler();
  StiftSetzen(p, f, false);
  p.setBrush(fuellart_ == Voll ? QBrush(fuellfarbe_) : Qt::NoBrush);
  if (start == 0 && ende == 0) {
    p.drawEllipse(kasten);
  } else {
    // A negative angle draws the radius to that end as well (a sector).
    const bool sektor = start < 0 || ende < 0;
    double a = std::fmod(std::fabs(start), ZweiPi), b = std::fmod(std::fabs(ende), ZweiPi);
    // An arc that passes angle 0 comes out negative: from 3 pi / 2 to pi / 2 the difference is
    // -pi, and 2 pi more gives a half circle. Equal angles give a full turn.
    double spanne = b - a;
    if (spanne <= 0) spanne += ZweiPi;
    // Qt counts arcs in sixteenths of a degree, so a right angle is 90 * 16 = 1440.
    const int a16 = int(std::lround(a * 180 / M_PI * 16));
    const int s16 = int(std::lround(spanne * 180 / M_PI * 16));
    // An open arc is never filled; a sector is, with the fill settings.
    if (sektor)
      p.drawPie(kasten, a16, s16);
    else
      p.drawArc(kasten, a16, s16);
  }
  Geaendert(kasten.left(), kasten.top(), kasten.right(), kasten.bottom());
  if (!aufzeichnen_) return;
  Zeichenoperation op = Op(Zeichenoperation::Kreis, x, y, x, y, r, start, ende);
  op.farbe = f;
  op.stift = stift_;
  Aufzeichnen(op);
}

// With nothing to print the split still yields one empty line, so an empty Print moves down by a
// line.
void Zeichenflaeche::Print(std::initializer_list<Druckteil> teile) {
  Passend();
  QString text;
  for (const Druckteil& t : teile) text += t.text;
  // A line break inside the text starts a new line as a further print would.
  const QStringList zeilen = Lage::Zeilenumbrueche(text).split('\n');
  for (const QString& zeile : zeilen) Zeile(zeile);
}

// Without antialiasing: printing a text again changes no pixel, and printing
// it in the back colour erases it.
QFont Zeichenflaeche::Druckschrift() const {
  QFont f = schrift_;
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

void Zeichenflaeche::Zeile(const QString& zeile) {
  const QFontMetricsF fm(Druckschrift(), this);
  const QPointF a = ZuPixel(cx_, cy_);
  if (!zeile.isEmpty() && Endlich(cx_, cy_)) {
    QPainter& p = Maler();
    p.setFont(Druckschrift());
    p.setPen(vordergrund_);
    // The text pen went past StiftSetzen; without this the next figure could be drawn with it.
    stiftGesetzt_ = false;
    const QRectF kasten(Begrenzt(a), QSizeF(fm.horizontalAdvance(zeile) + 2, fm.height() + 1));
    p.drawText(kasten, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, zeile);
    Geaendert(kasten.left(), kasten.top(), kasten.right(), kasten.bottom());
    if (aufzeichnen_) {
      Zeichenoperation op = Op(Zeichenoperation::Text, cx_, cy_, cx_, cy_);
      op.farbe = vordergrund_;
      op.text = zeile;
      Aufzeichnen(op);
    }
  }
  // Every print ends its line.
  cx_ = ScaleLeft();
  // Stepped in pixels and converted back, so the next line lies lower on the screen even when the
  // scale's y runs upward. With 13-pixel text, 260 pixels and a ScaleHeight of 100 the step is 5
  // units.
  cy_ = AusPixel(QPointF(0, a.y() + fm.height())).y();
}

double Zeichenflaeche::TextWidth(const QString& text) const {
  const QFontMetricsF fm(Druckschrift(), this);
  return fm.horizontalAdvance(text) * ScaleWidth() / std::max(1, width());
}

double Zeichenflaeche::TextHeight(const QString& text) const {
  const QFontMetricsF fm(Druckschrift(), this);
  Q_UNUSED(text);
  return fm.height() * ScaleHeight() / std::max(1, height());
}

QColor Zeichenflaeche::Point(double x, double y) const {
  Passend();
  const QPointF p = ZuPixel(x, y) * devicePixelRatioF();
  // floor keeps a point just outside, such as -0.5, at -1 and so invalid; a plain cast would give
  // pixel 0.
  const int px = int(std::floor(p.x())), py = int(std::floor(p.y()));
  if (!bild_.valid(px, py)) return QColor();
  return bild_.pixelColor(px, py);
}

void Zeichenflaeche::setBild(const QImage& bild, bool autoSize) {
  gespeichertesBild_ = bild;
  if (autoSize) resize(bild.deviceIndependentSize().toSize());
  Leeren();
}

// ---- widget events -----------------------------------------------------

void Zeichenflaeche::paintEvent(QPaintEvent* e) {
  // The drawing must be complete and its painter closed before the image is read; Maler opens
  // another on the next figure.
  MalerBeenden();
  QPainter p(this);
  const QRect r = rect();
  // The drawing shows only inside the border, at every scaling of the screen.
  const QRect ziel = e->rect() & (rahmen_ ? r.adjusted(1, 1, -1, -1) : r);
  const qreal dpr = devicePixelRatioF();
  // The source is in device pixels: at a ratio of 1.5 a target at (10, 10) of 20 by 20 reads from
  // (15, 15), 30 by 30.
  p.drawImage(ziel, bild_, QRectF(QPointF(ziel.topLeft()) * dpr, QSizeF(ziel.size()) * dpr));
  if (rahmen_) {
    // A sunken single border on the outermost pixels; not part of the drawing.
    const QColor dunkel(0x80, 0x80, 0x80), hell(0xE0, 0xE0, 0xE0);
    p.fillRect(QRect(0, 0, r.width(), 1), dunkel);
    p.fillRect(QRect(0, 0, 1, r.height()), dunkel);
    p.fillRect(QRect(0, r.height() - 1, r.width(), 1), hell);
    p.fillRect(QRect(r.width() - 1, 0, 1, r.height()), hell);
  }
}

void Zeichenflaeche::resizeEvent(QResizeEvent*) { Passend(); }

// Noted here so that a first show, with no hide before it, keeps what was already drawn.
void Zeichenflaeche::hideEvent(QHideEvent*) { verborgen_ = true; }

void Zeichenflaeche::showEvent(QShowEvent*) {
  // Without the persistent image the drawing does not survive being hidden.
  if (verborgen_ && !persistent_) Leeren();
  verborgen_ = false;
}

namespace {
int Knopf(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}
int Umschalt(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}
}  // namespace

void Zeichenflaeche::MausSignal(QMouseEvent* e, int welches) {
  const QPointF s = AusPixel(e->position());
  const float x = float(s.x()), y = float(s.y());
  switch (welches) {
    // A press or release names the one button that changed, a move the sum of those held, 0 for
    // none.
    case 0: emit MouseDown(Knopf(e->button()), Umschalt(e->modifiers()), x, y); break;
    case 1: emit MouseMove(Knopf(e->buttons()), Umschalt(e->modifiers()), x, y); break;
    default: emit MouseUp(Knopf(e->button()), Umschalt(e->modifiers()), x, y); break;
  }
}

void Zeichenflaeche::mousePressEvent(QMouseEvent* e) {
  gedrueckt_ = true;
  MausSignal(e, 0);
}
void Zeichenflaeche::mouseMoveEvent(QMouseEvent* e) { MausSignal(e, 1); }
void Zeichenflaeche::mouseReleaseEvent(QMouseEvent* e) {
  MausSignal(e, 2);
  // Evaluated after the MouseUp handlers; a release outside the surface makes no Click.
  const bool klick = gedrueckt_ && rect().contains(e->position().toPoint());
  gedrueckt_ = false;
  if (klick) emit Click();
}
// Qt sends this in place of the second press, so a double click yields MouseDown, MouseUp, Click,
// MouseDown, DblClick, MouseUp, Click.
void Zeichenflaeche::mouseDoubleClickEvent(QMouseEvent* e) {
  gedrueckt_ = true;
  MausSignal(e, 0);
  emit DblClick();
}
