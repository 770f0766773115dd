/*
 * Shows the menu that opens the two eigenvalue forms or ends the program. The constructor creates
 * the controls and connects the buttons, while captions and positions that depend on the screen
 * wait for Form_Load. Each click handler passes straight on to one helper call.
 */
#include "Termleiter.h"

#include "Ereignisse.h"
#include "Schrift.h"
#include "Titel.h"
#include "frmH_Atom.h"
#include "frmOszillator.h"

namespace Termleiter {

Termleiter::Termleiter() {
  setCaption(QStringLiteral("Integration der radialen Schrödinger-Gleichung"));
  const QString sans = QStringLiteral("MS Sans Serif");
  Label1 = RoterTitel(this, QString(), 24, 9000, 615);
  Label1->Move(0, 1560);
  Label2 = new Bezeichnung(this, QString(), 5400, 1335);
  Label2->setSchrift(Schrift(sans, 18, true));
  Label2->setAlignment(Bezeichnung::Mitte);
  Label2->setWordWrap(true);
  Command1 = new Schaltflaeche(this, QStringLiteral("&H-Atom"), 2775, 495);
  Command2 = new Schaltflaeche(this, QStringLiteral("Harmonischer &Oszillator"), 2895, 495);
  Command3 = new Schaltflaeche(this, QStringLiteral("&Ende"), 2775, 495);
  verbinde(Command1, &Schaltflaeche::Click, &Termleiter::Command1_Click);
  verbinde(Command2, &Schaltflaeche::Click, &Termleiter::Command2_Click);
  verbinde(Command3, &Schaltflaeche::Click, &Termleiter::Command3_Click);
}

void Termleiter::Form_Load() {
  Bildschirmlayout();
  // The constructor has already put Label1 at the left edge, 1560 down; with the full width SW its
  // text can be centred on the form.
  Label1->setWidth(SW);
  Label2->Move(0.2 * SW, 0.3 * SH, 0.6 * SW, Label2->Height());
  Label1->setCaption(QStringLiteral("Termleiter"));
  Label2->setCaption(QStringLiteral("Energieeigenwerte der Schrödinger-Gleichung\r\nmit dem Schießverfahren"));
  const double knopf = GrosserBildschirm(12000, Ueber) ? 12 : 10;
  for (Schaltflaeche* b : {Command1, Command2, Command3})
    b->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), knopf));
  // Command1 starts at 0.1 * SW and Command3 ends at 0.9 * SW, which leaves equal margins around
  // the centred Command2.
  Platziere(Command1, 0.1 * SW, 0.7 * SH);
  RechtsBuendig(Command3, 0.9 * SW, 0.7 * SH);
  Zentriert(Command2, 0.7 * SH);
}

void Termleiter::Command1_Click() { MenueAufruf<frmH_Atom>(); }

void Termleiter::Command2_Click() { MenueAufruf<frmOszillator>(); }

void Termleiter::Command3_Click() { Programmende(); }

}  // namespace Termleiter
