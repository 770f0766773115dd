/*
 * Paints the apparatus by code into an image of fixed size, from the back to the front.
 * Apparatebild opens one painter and hands it to a function per part; the order of these calls
 * alone decides what covers what. The parts fit together through shared constants such as Achse,
 * Aussen, Rolle and Hebelende, but some positions are plain numbers that must be moved along by
 * hand. Pen and brush stay as the last helper left them, so a part sets its own before it draws.
 */
#include "Apparatebild.h"

#include "Schrift.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace Zuradazerur {

namespace {

const int Breite = 480;
const int Hoehe = 356;

// Wheel: centre, outer and inner radius of the rim.
const QPointF Achse(226, 146);
// In pixels. With the centre at y = 146 the rim's outer edge runs from y = 64 to y = 228, and the
// thread, brake and labels are placed to match.
const double Aussen = 82;
const double Innen = 68;

// Materials, each light, middle, dark.
struct Stoff {
    QColor hell, mittel, dunkel;
};
const Stoff Kupfer{QColor(0xf3, 0xb8, 0x82), QColor(0xc8, 0x75, 0x33), QColor(0x7a, 0x3d, 0x14)};
const Stoff Stahl{QColor(0xf2, 0xf4, 0xf6), QColor(0xa3, 0xad, 0xb6), QColor(0x4a, 0x53, 0x5c)};
const Stoff Eisen{QColor(0x6d, 0x7a, 0x86), QColor(0x3e, 0x49, 0x54), QColor(0x20, 0x27, 0x2e)};
const Stoff Messing{QColor(0xf7, 0xe0, 0x8a), QColor(0xd4, 0xaa, 0x3c), QColor(0x86, 0x66, 0x16)};
const Stoff Spule{QColor(0xe0, 0x7a, 0x45), QColor(0xb0, 0x4c, 0x22), QColor(0x6e, 0x28, 0x0e)};
const QColor Pfeilrot(0xd7, 0x19, 0x1c);
const QColor Textfarbe(0x14, 0x21, 0x3d);
const QColor Drehpfeil(0x1f, 0x4f, 0xa0);

// Point at angle w (degrees, counter-clockwise from the right) and radius r.
QPointF Polar(double w, double r)
{
    // The sine is subtracted because y grows downward in the image: Polar(90, 82) is (226, 64),
    // the top of the rim.
    const double b = qDegreesToRadians(w);
    return Achse + QPointF(r * qCos(b), -r * qSin(b));
}

// Gradient across a rectangle, light on the left (or top), dark on the other side.
QLinearGradient Quer(const QRectF& r, const Stoff& s, bool senkrecht = false)
{
    // The highlight sits at 30 % of the width, not at the edge, which makes a flat rectangle look
    // like a round column.
    QLinearGradient g(r.topLeft(), senkrecht ? r.bottomLeft() : r.topRight());
    g.setColorAt(0.0, s.mittel);
    g.setColorAt(0.3, s.hell);
    g.setColorAt(1.0, s.dunkel);
    return g;
}

// Shaded block of a material, corners rounded by rund.
void Block(QPainter& p, const QRectF& r, const Stoff& s, double rund = 0)
{
    p.setPen(QPen(s.dunkel, 1));
    p.setBrush(Quer(r, s));
    p.drawRoundedRect(r, rund, rund);
}

// Ball-like shading of a disc, the light from the upper left.
QRadialGradient Kugelig(const QPointF& m, double r, const Stoff& s)
{
    // The focal point lies about 0.57 r from the centre, still inside the disc, and moves the
    // bright spot to the upper left.
    QRadialGradient g(m, r, m + QPointF(-0.4 * r, -0.4 * r));
    g.setColorAt(0.0, s.hell);
    g.setColorAt(0.6, s.mittel);
    g.setColorAt(1.0, s.dunkel);
    return g;
}

// A bar of width b from a to e, rounded ends.
void Stab(QPainter& p, QPointF a, QPointF e, double b, const Stoff& s)
{
    // Three strokes on top of each other: the dark one is 2 pixels wider and leaves a 1 pixel
    // outline, the last is the narrow highlight.
    p.setPen(QPen(s.dunkel, b + 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, e);
    p.setPen(QPen(s.mittel, b, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, e);
    p.setPen(QPen(s.hell, b * 0.3, Qt::SolidLine, Qt::RoundCap));
    const QPointF d = e - a;
    const double l = std::hypot(d.x(), d.y());
    // Normal of length 0.2 b that shifts the highlight off the middle, upward for a bar running to
    // the right. The division needs a and e to differ.
    const QPointF n(-d.y() / l * b * 0.2, d.x() / l * b * 0.2);
    p.drawLine(a - n, e - n);
}

void Scheibe(QPainter& p, QPointF m, double r, const Stoff& s)
{
    // Replaces the caller's pen and brush, so a ring drawn after a disc needs Qt::NoBrush again or
    // it would cover the shading.
    p.setPen(QPen(s.dunkel, 1));
    p.setBrush(Kugelig(m, r, s));
    p.drawEllipse(m, r, r);
}

// Filled arrow head at e, pointing along direction (dx, dy).
void Spitze(QPainter& p, QPointF e, double dx, double dy, const QColor& c, double l = 9, double b = 4)
{
    // Only the direction of (dx, dy) counts, not its length, but it must not be zero. The head is
    // l long and 2 b wide at its base.
    const double n = std::hypot(dx, dy);
    const QPointF u(dx / n, dy / n), q(-u.y(), u.x());
    const QPointF f = e - l * u;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({e, f + b * q, f - b * q}));
}

void Pfeil(QPainter& p, QPointF a, QPointF e)
{
    const QPointF d = e - a;
    const double n = std::hypot(d.x(), d.y());
    p.setPen(QPen(Pfeilrot, 1.6, Qt::SolidLine, Qt::RoundCap));
    // The shaft stops 7 pixels short of e. The head is 9 long, so the two overlap by 2 and the
    // round cap doesn't blunt the tip.
    p.drawLine(a, e - d * (7.0 / n));
    Spitze(p, e, d.x(), d.y(), Pfeilrot);
}

// Labels in pixels, so that the picture is the same on every screen.
QFont Beschriftung()
{
    QFont f = Schrift(QStringLiteral("Arial"), 10, true);
    // Replaces the size passed to Schrift.
    f.setPixelSize(13);
    return f;
}

// Label with its left baseline point at (x, y).
void Text(QPainter& p, double x, double y, const QString& t)
{
    p.setPen(Textfarbe);
    p.drawText(QPointF(x, y), t);
}

void Hintergrund(QPainter& p)
{
    QLinearGradient wand(0, 0, 0, 312);
    wand.setColorAt(0, QColor(0xf4, 0xf7, 0xfb));
    wand.setColorAt(1, QColor(0xd8, 0xe1, 0xea));
    p.fillRect(QRectF(0, 0, Breite, 312), wand);
    QLinearGradient tisch(0, 312, 0, Hoehe);
    tisch.setColorAt(0, QColor(0xc9, 0x9a, 0x6a));
    tisch.setColorAt(1, QColor(0x8f, 0x62, 0x3a));
    p.fillRect(QRectF(0, 312, Breite, Hoehe - 312), tisch);
    p.setPen(QPen(QColor(0x6e, 0x48, 0x28), 1));
    p.drawLine(QPointF(0, 312.5), QPointF(Breite, 312.5));
}

void Grundplatte(QPainter& p)
{
    // Shadow on the table.
    QRadialGradient schatten(QPointF(240, 318), 220);
    schatten.setColorAt(0, QColor(0, 0, 0, 90));
    schatten.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(schatten);
    p.save();
    p.translate(240, 318);
    p.scale(1, 0.06);
    p.drawEllipse(QPointF(0, 0), 225, 225);
    p.restore();

    // The rectangle oben only spans the gradient. The top face itself is a trapezoid, 392 wide at
    // the back and 412 at the front, which gives the plate its depth.
    const QRectF oben(40, 290, 400, 10), vorn(34, 298, 412, 16);
    QLinearGradient go(oben.topLeft(), oben.bottomLeft());
    go.setColorAt(0, QColor(0x78, 0x8b, 0x96));
    go.setColorAt(1, QColor(0x55, 0x67, 0x72));
    p.setBrush(go);
    p.drawPolygon(QPolygonF({QPointF(44, 290), QPointF(436, 290), QPointF(446, 298), QPointF(34, 298)}));
    QLinearGradient gv(vorn.topLeft(), vorn.bottomLeft());
    gv.setColorAt(0, QColor(0x3d, 0x4e, 0x59));
    gv.setColorAt(1, QColor(0x22, 0x2d, 0x34));
    p.setBrush(gv);
    p.drawRoundedRect(vorn, 2, 2);
    // Feet.
    p.setBrush(QColor(0x1a, 0x1f, 0x24));
    for (double x : {46.0, 416.0})
        p.drawRoundedRect(QRectF(x, 313, 18, 4), 1.5, 1.5);
}

void Staender(QPainter& p)
{
    // Column from the base plate up to the axle.
    const QRectF saeule(Achse.x() - 9, Achse.y(), 18, 294 - Achse.y());
    Block(p, saeule, Stahl);
    Block(p, QRectF(Achse.x() - 26, 280, 52, 12), Eisen, 2);
}

// Motion transducer: housing on a post, pulley and hanging weight.
const QPointF Rolle(80, 76);
// The pulley's top, 76 - 12 = 64, is level with the rim's top, 146 - 82 = 64, so the thread
// between them is horizontal. Changing either radius or centre tilts that fit.
const double Rollenradius = 12;

void Messwandler(QPainter& p)
{
    Block(p, QRectF(17, 70, 8, 224), Stahl);
    Block(p, QRectF(8, 282, 26, 10), Eisen, 2);

    // Drawn before the housing, which reaches to x = 50 and hides the start of the arm at x = 44.
    Stab(p, QPointF(44, 76), Rolle, 5, Stahl);

    const QRectF gehaeuse(6, 56, 44, 38);
    QLinearGradient gg(gehaeuse.topLeft(), gehaeuse.bottomRight());
    gg.setColorAt(0, QColor(0x5d, 0x86, 0xb8));
    gg.setColorAt(1, QColor(0x1f, 0x3b, 0x63));
    p.setPen(QPen(QColor(0x16, 0x2a, 0x46), 1));
    p.setBrush(gg);
    p.drawRoundedRect(gehaeuse, 4, 4);
    p.setBrush(QColor(0xe8, 0xee, 0xf5));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(12, 62, 32, 9), 1.5, 1.5);
    p.setBrush(QColor(0x39, 0xd3, 0x53));
    p.drawEllipse(QPointF(40, 84), 2.5, 2.5);
    // Cable.
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Without this the open cable path would be filled as an area.
    p.setBrush(Qt::NoBrush);
    QPainterPath kabel(QPointF(12, 94));
    kabel.cubicTo(QPointF(10, 130), QPointF(2, 180), QPointF(4, 282));
    p.drawPath(kabel);

    Scheibe(p, Rolle, Rollenradius, Stahl);
    p.setPen(QPen(Stahl.dunkel, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(Rolle, Rollenradius - 3, Rollenradius - 3);
    Scheibe(p, Rolle, 3, Eisen);
    // The thread hangs from the left edge of the pulley, at x = 80 - 12 = 68; hook and weight are
    // centred on it.
    const double xf = Rolle.x() - Rollenradius;

    // Weight: brass cylinder on a hook.
    p.setPen(QPen(Stahl.dunkel, 1.4));
    // Qt counts arc angles in sixteenths of a degree, so 360 * 16 is the full circle.
    p.drawArc(QRectF(xf - 3, 181, 6, 7), 0, 360 * 16);
    const QRectF koerper(xf - 11, 190, 22, 26);
    Block(p, koerper, Messing);
    p.setBrush(Messing.hell);
    // A flat ellipse over the top edge turns the shaded rectangle into a cylinder seen slightly
    // from above.
    p.drawEllipse(QRectF(koerper.left(), koerper.top() - 3, koerper.width(), 6));
}

// Thread: wound on the rim, over the pulley, down to the weight.
void Faden(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 1.2));
    // The negative span runs clockwise, from the top of the rim to 55 degrees on the right. The
    // straight piece then leaves the rim at its top without a kink.
    p.drawArc(QRectF(Achse.x() - Aussen, Achse.y() - Aussen, 2 * Aussen, 2 * Aussen), 90 * 16, -35 * 16);
    p.drawLine(QPointF(Rolle.x(), Achse.y() - Aussen), QPointF(Achse.x(), Achse.y() - Aussen));
    const double r = Rollenradius;
    p.drawArc(QRectF(Rolle.x() - r, Rolle.y() - r, 2 * r, 2 * r), 90 * 16, 90 * 16);
    // Ends at y = 182, just inside the eye of the hook, which spans 181 to 188.
    p.drawLine(QPointF(Rolle.x() - r, Rolle.y()), QPointF(Rolle.x() - r, 182));
}

// Exciter lever behind the wheel, pivoted on the axle.
const QPointF Hebelende = Polar(-40, 104);

void Hebel(QPainter& p)
{
    // The lever reaches 22 pixels beyond the rim. Its outer end must stay visible, because
    // Schrittmotor joins its rod there.
    Stab(p, Achse, Hebelende, 8, Stahl);
    Scheibe(p, Hebelende, 5, Stahl);
}

void Schwungscheibe(QPainter& p)
{
    // Two circles in one path: the default odd-even rule fills only the band between them. The
    // spokes run 2 pixels into this band and are drawn before it, so the rim hides their ends.
    QPainterPath ring;
    ring.addEllipse(Achse, Aussen, Aussen);
    ring.addEllipse(Achse, Innen, Innen);

    // Shadow of the rim on the wall.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x30, 0x40, 45));
    p.drawPath(ring.translated(5, 6));

    // Three spokes.
    for (double w : {30.0, 150.0, 270.0})
        Stab(p, Polar(w, 10), Polar(w, Innen + 2), 9, Kupfer);

    // Rim.
    QLinearGradient g(Achse + QPointF(-Aussen, -Aussen), Achse + QPointF(Aussen, Aussen));
    g.setColorAt(0.0, Kupfer.hell);
    g.setColorAt(0.45, Kupfer.mittel);
    g.setColorAt(1.0, Kupfer.dunkel);
    p.setPen(QPen(Kupfer.dunkel, 1.2));
    p.setBrush(g);
    p.drawPath(ring);
    // Groove for the thread and the scale on the rim.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5a, 0x2c, 0x0e, 160), 1));
    p.drawEllipse(Achse, Aussen - 3, Aussen - 3);
    // 72 marks at 5 degrees make the full circle. An even i falls on a multiple of 10 degrees and
    // gets the longer mark, from radius 69.5 to 75.5, inside the groove at 79.
    for (int i = 0; i < 72; ++i) {
        const double w = i * 5.0;
        const double l = i % 2 == 0 ? 6 : 3.5;
        p.setPen(QPen(QColor(255, 246, 230, 200), i % 2 == 0 ? 1.1 : 0.8));
        p.drawLine(Polar(w, Innen + 1.5), Polar(w, Innen + 1.5 + l));
    }
    // Highlight along the upper left of the rim.
    p.setPen(QPen(QColor(255, 255, 255, 110), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(Achse.x() - Aussen + 5, Achse.y() - Aussen + 5, 2 * Aussen - 10, 2 * Aussen - 10),
              110 * 16, 60 * 16);

    // Unbalance mass on the rim.
    const double wu = 40;
    p.save();
    // The origin moves to radius 86 and the turn by -wu points the local x axis outward, since Qt
    // turns clockwise for positive angles. The block thus covers radius 79 to 93 and sits across
    // the rim's edge.
    p.translate(Polar(wu, Aussen + 4));
    p.rotate(-wu);
    Block(p, QRectF(-7, -8, 14, 16), Eisen, 2);
    p.restore();
}

// Spiral spring from the hub out to the lever.
void Spiralfeder(QPainter& p)
{
    const double r0 = 15, r1 = 42, windungen = 2.6;
    const double wEnde = -40;
    // The spring is traced from the inside out and must end at the lever's angle, -40. 2.6 turns
    // are 936 degrees, so it starts at 896.
    const double wStart = wEnde + 360 * windungen;
    QPainterPath feder;
    const int n = 400;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        // Angle and radius change evenly with t, which keeps the turns about 10.4 pixels apart.
        // Halfway, at t = 0.5, the point is at 428 degrees and radius 28.5.
        const QPointF q = Polar(wStart + (wEnde - wStart) * t, r0 + (r1 - r0) * t);
        if (i == 0)
            feder.moveTo(q);
        else
            feder.lineTo(q);
    }
    p.setBrush(Qt::NoBrush);
    // The same path is stroked twice, wide and dark, then thin and light, to look like round wire.
    p.setPen(QPen(QColor(0x12, 0x18, 0x22), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(feder);
    p.setPen(QPen(QColor(0x9c, 0xb0, 0xc4), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(feder);
    // Clamp of the outer end on the lever.
    Scheibe(p, Polar(wEnde, r1 + 1), 3.2, Stahl);

    // The hub comes last and covers the inner ends of the lever and of the spokes, which begin at
    // radius 10.
    Scheibe(p, Achse, 13, Stahl);
    Scheibe(p, Achse, 4.5, Eisen);
}

// Eddy-current brake: horseshoe electromagnet around the lower rim.
void Wirbelstrombremse(QPainter& p, bool vorn)
{
    // Called twice, with vorn false before the wheel and true after it, so that the rim passes
    // between yoke and pole shoes.
    const double x0 = Achse.x();
    if (!vorn) {
        // Holder from the column.
        Block(p, QRectF(x0 - 6, 262, 12, 20), Stahl);
        // Yoke.
        QPainterPath joch;
        // Outline of a U open at the top: down the inside of the left leg, along the bottom, up
        // the right leg and back around the outside. Each leg is 16 wide.
        joch.moveTo(x0 - 40, 198);
        joch.lineTo(x0 - 24, 198);
        joch.lineTo(x0 - 24, 238);
        joch.quadTo(x0 - 24, 244, x0 - 18, 244);
        joch.lineTo(x0 + 18, 244);
        joch.quadTo(x0 + 24, 244, x0 + 24, 238);
        joch.lineTo(x0 + 24, 198);
        joch.lineTo(x0 + 40, 198);
        joch.lineTo(x0 + 40, 250);
        joch.quadTo(x0 + 40, 264, x0 + 26, 264);
        joch.lineTo(x0 - 26, 264);
        joch.quadTo(x0 - 40, 264, x0 - 40, 250);
        joch.closeSubpath();
        p.setPen(QPen(Eisen.dunkel, 1));
        // One gradient spans the whole yoke, so the left leg comes out lighter than the right one.
        p.setBrush(Quer(joch.boundingRect(), Eisen));
        p.drawPath(joch);
        // Coils on both legs.
        for (double xs : {x0 - 32.0, x0 + 32.0}) {
            // The coil is 24 wide on a leg of 16 and stands out by 4 on both sides. The loop below
            // draws 9 winding lines, from y = 231 to 255.
            const QRectF sp(xs - 12, 228, 24, 30);
            Block(p, sp, Spule, 3);
            p.setPen(QPen(QColor(0x5a, 0x20, 0x0a, 150), 0.8));
            for (double y = sp.top() + 3; y < sp.bottom() - 1; y += 3)
                p.drawLine(QPointF(sp.left() + 1, y), QPointF(sp.right() - 1, y));
        }
        return;
    }
    // Pole shoes in front of the rim, so that the rim runs between the poles.
    for (double xs : {x0 - 32.0, x0 + 32.0}) {
        // At 32 pixels beside the axle the rim lies between about y = 206 and 221.5; the shoe,
        // from 203 to 227, covers it completely.
        const QRectF schuh(xs - 9, 203, 18, 24);
        Block(p, schuh, Eisen, 2);
        p.setPen(QPen(QColor(255, 255, 255, 70), 1));
        p.drawLine(QPointF(schuh.left() + 3, schuh.top() + 2), QPointF(schuh.left() + 3, schuh.bottom() - 2));
    }
}

// Stepper motor with the eccentric and the rod to the lever.
void Schrittmotor(QPainter& p)
{
    const QPointF m(418, 258);
    // Motor body, seen slightly from the side.
    const QRectF koerper(m.x() - 26, m.y() - 26, 52, 52);
    // Side and lid are the front's edges shifted by (10, -8), a simple oblique view. Both must use
    // the same shift to meet at the upper right corner.
    QPolygonF seite({koerper.topRight(), koerper.topRight() + QPointF(10, -8),
                     koerper.bottomRight() + QPointF(10, -8), koerper.bottomRight()});
    p.setPen(QPen(Eisen.dunkel, 1));
    p.setBrush(Eisen.dunkel);
    p.drawPolygon(seite);
    QPolygonF deckel({koerper.topLeft(), koerper.topLeft() + QPointF(10, -8),
                      koerper.topRight() + QPointF(10, -8), koerper.topRight()});
    p.setBrush(Eisen.hell);
    p.drawPolygon(deckel);
    p.setBrush(Quer(koerper, Eisen, true));
    p.drawRoundedRect(koerper, 3, 3);
    p.setBrush(Eisen.dunkel);
    for (double dx : {-19.0, 19.0})
        for (double dy : {-19.0, 19.0})
            p.drawEllipse(m + QPointF(dx, dy), 2.2, 2.2);
    // Bracket to the base plate.
    Block(p, QRectF(m.x() - 22, koerper.bottom(), 44, 290 - koerper.bottom()), Stahl);

    // Eccentric disc and crank pin.
    Scheibe(p, m, 17, Stahl);
    p.setPen(QPen(Stahl.dunkel, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(m, 13, 13);
    // The pin sits about 9.5 pixels off the centre, well within the disc of radius 17; this offset
    // is the eccentricity.
    const QPointF zapfen = m + QPointF(-9, -3);
    Scheibe(p, m, 3, Eisen);

    // Starts at the same Hebelende the lever ends at. The two discs drawn afterwards cover the
    // rod's round ends and look like joints.
    Stab(p, Hebelende, zapfen, 4.5, Stahl);
    Scheibe(p, Hebelende, 3.5, Stahl);
    Scheibe(p, zapfen, 4, Messing);
}

// Curved double arrow beside the wheel for the turning.
void Drehrichtung(QPainter& p)
{
    const double r = Aussen + 14, w0 = 160, w1 = 222;
    const QRectF kreis(Achse.x() - r, Achse.y() - r, 2 * r, 2 * r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Drehpfeil, 2.4, Qt::SolidLine, Qt::FlatCap));
    const double rand = 7;  // degrees left free for the heads
    // Leaves 7 degrees at both ends, about 11.7 pixels at radius 96, which the heads of length 12
    // fill. The shaft runs from 167 to 215 degrees.
    p.drawArc(kreis, int((w0 + rand) * 16), int((w1 - w0 - 2 * rand) * 16));
    // Heads along the tangent at both ends.
    auto kopf = [&](double w, double richtung) {
        const double b = qDegreesToRadians(w);
        // Tangent of the circle in image coordinates: richtung 1 points counter-clockwise, -1
        // clockwise, so the two heads point away from each other.
        const QPointF t(-qSin(b) * richtung, -qCos(b) * richtung);
        Spitze(p, Polar(w, r), t.x(), t.y(), Drehpfeil, 12, 5.5);
    };
    kopf(w0, -1);
    kopf(w1, 1);
}

void Beschriftungen(QPainter& p)
{
    p.setFont(Beschriftung());
    // Measured after the font is set, since the widths place the centred and right-aligned labels.
    const QFontMetricsF fm(p.font());
    auto breite = [&](const QString& t) { return fm.horizontalAdvance(t); };

    const QString messwandler = QStringLiteral("Bewegung-Meßwandler");
    Text(p, 8, 24, messwandler);
    Pfeil(p, QPointF(60, 29), QPointF(74, 64));

    const QString gewicht = QStringLiteral("Gewicht");
    // Centred on x = 68, the line of the thread. The number is written out here and doesn't follow
    // Rolle.
    Text(p, 68 - breite(gewicht) / 2, 244, gewicht);
    Pfeil(p, QPointF(68, 231), QPointF(68, 219));

    const QString bremse = QStringLiteral("Wirbelstrom-Bremse");
    Text(p, 40, 282, bremse);
    Pfeil(p, QPointF(40 + breite(bremse) + 4, 276), QPointF(Achse.x() - 42, 252));

    // Common right edge of the labels on this side; their left ends follow from the text width,
    // and the arrows start 4 pixels before them.
    const double xr = 472;
    const QString scheibe = QStringLiteral("Schwungscheibe");
    Text(p, xr - breite(scheibe), 28, scheibe);
    Pfeil(p, QPointF(xr - breite(scheibe) - 4, 26), Polar(72, Aussen - 4));

    const QString unwucht = QStringLiteral("Unwucht");
    Text(p, xr - breite(unwucht), 82, unwucht);
    // The angle must equal wu in Schwungscheibe. Radius 94 lies just outside the mass, which ends
    // at 93.
    Pfeil(p, QPointF(xr - breite(unwucht) - 4, 78), Polar(40, Aussen + 12));

    const QString feder = QStringLiteral("Spiralfeder");
    Text(p, xr - breite(feder), 144, feder);
    // At 10 degrees the middle turn of the spring has a radius of about 30.2, so the tip lands on
    // the wire.
    Pfeil(p, QPointF(xr - breite(feder) - 4, 140), Polar(10, 30));

    const QString motor = QStringLiteral("Schrittmotor-Exzenter");
    Text(p, xr - breite(motor), 204, motor);
    Pfeil(p, QPointF(xr - breite(motor) / 2, 209), QPointF(418, 238));
}

}  // namespace

QImage Apparatebild()
{
    QImage bild(Breite, Hoehe, QImage::Format_RGB32);
    // A new QImage has undefined contents until it is filled.
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    Hintergrund(p);
    Grundplatte(p);
    Staender(p);
    Messwandler(p);
    // The back of the brake has to precede Schwungscheibe and its front has to follow it. Likewise
    // the lever goes behind the wheel, the spring in front of it.
    Wirbelstrombremse(p, false);
    Hebel(p);
    Schwungscheibe(p);
    Wirbelstrombremse(p, true);
    Faden(p);
    Spiralfeder(p);
    Schrittmotor(p);
    Drehrichtung(p);
    Beschriftungen(p);

    p.setPen(QPen(QColor(0x7d, 0x8a, 0x96), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the 1 pixel frame sharp and wholly inside the image.
    p.drawRect(QRectF(0.5, 0.5, Breite - 1, Hoehe - 1));
    // Ends the painting before the image is handed out, so no active painter still holds it.
    p.end();
    return bild;
}

}  // namespace Zuradazerur
