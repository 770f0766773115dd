/*
 * A window that shows the drawn apparatus under a title, with a button that closes it. The
 * constructor creates the controls, and Form_Load places them by fractions of the screen height.
 */
#include "DrehPBild.h"

#include "Apparatebild.h"
#include "Schrift.h"
#include "Titel.h"

namespace Zuradazerur {

DrehPBild::DrehPBild() {
  Label1 = RoterTitel(this, QStringLiteral("Pohlsches Drehpendel mit Unwucht"));
  Picture1 = new Zeichenflaeche(this);
  Picture1->setBild(Apparatebild(), true);
  Picture1->setAutoRedraw(true);
  Picture1->setBorder(false);
  cmdZurueck = new Schaltflaeche(this, QStringLiteral("&Zurück"), 2535, 495);
  verbinde(cmdZurueck, &Schaltflaeche::Click, &DrehPBild::cmdZurueck_Click);
}

void DrehPBild::Form_Load() {
  Bildschirmlayout();
  Zentriert(Label1, 0.03 * SH);
  // On a low screen the picture shrinks, in its proportions, to end above the button.
  const double frei = 0.75 * SH - 0.13 * SH - cmdZurueck->Height() / 4;
  if (Picture1->Height() > frei) {
    // Drawn afresh at full size and then scaled once. A free height of 267 against a picture
    // height of 356 would give f = 0.75.
    const QImage bild = Apparatebild();
    const double f = frei / Picture1->Height();
    Picture1->setBild(bild.scaled(bild.size() * f, Qt::KeepAspectRatio, Qt::SmoothTransformation), true);
  }
  // Placed only now, when the picture has its final size.
  Zentriert(Picture1, 0.13 * SH);
  Zentriert(cmdZurueck, 0.75 * SH);
}

void DrehPBild::cmdZurueck_Click() { Unload(); }

}  // namespace Zuradazerur
