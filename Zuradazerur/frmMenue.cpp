/*
 * Shows a menu whose eight program buttons each open a form of their own, while a ninth ends the
 * program. The constructor creates the controls and connects each button to its handler; Form_Load
 * then places them as fractions of SW and SH. The handlers hold no state and differ in the form
 * class they give to MenueAufruf. A new entry therefore needs a button, a connection, a position
 * and a handler.
 */
#include "frmMenue.h"

#include "DrehPBild.h"
#include "Ereignisse.h"
#include "Schrift.h"
#include "frmDrallrad.h"
#include "frmDuffing.h"
#include "frmPoincare.h"
#include "frmStabpendel.h"
#include "frmNL_Schwing.h"
#include "frmPeriode.h"
#include "Quadrat.h"
#include "Titel.h"

namespace Zuradazerur {

frmMenue::frmMenue() {
  setCaption(QStringLiteral("Eine Sammlung von Programmen zum Thema ZURADAZERURE SCHWINGUNGEN"));
  Label1 = RoterTitel(this, QStringLiteral("Zuradazerure Schwingungen"));
  Label2 = new Bezeichnung(this, QStringLiteral("Physik-Lehrprogramme zur nichtlinearen Dynamik"));
  Label2->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), 12, true));
  Label2->setAlignment(Bezeichnung::Mitte);
  Label2->setAutoSize(true);

  // One size for all nine buttons, so the two columns in Form_Load come out equally wide.
  auto knopf = [this](const QString& text) { return new Schaltflaeche(this, text, 2775, 375); };
  cmdZuradazerur = knopf(QStringLiteral("&Zuradazerure Schwingung"));
  cmdDuffing = knopf(QStringLiteral("&Duffing-Potential"));
  cmdPeriode = knopf(QStringLiteral("&Pendelperiode"));
  cmdStabpendel = knopf(QStringLiteral("&Stabpendel"));
  cmdPoincare = knopf(QStringLiteral("Poincare-Punkte"));
  cmdDrallrad = knopf(QStringLiteral("&Pohlsches Drehpendel"));
  cmdPohlBild = knopf(QStringLiteral("Drehpendel &Bild"));
  cmdQuadrAbb = knopf(QStringLiteral("&Quadratische Abbildung"));
  cmdEnde = knopf(QStringLiteral("&Ende"));

  verbinde(cmdZuradazerur, &Schaltflaeche::Click, &frmMenue::cmdZuradazerur_Click);
  verbinde(cmdDuffing, &Schaltflaeche::Click, &frmMenue::cmdDuffing_Click);
  verbinde(cmdPeriode, &Schaltflaeche::Click, &frmMenue::cmdPeriode_Click);
  verbinde(cmdStabpendel, &Schaltflaeche::Click, &frmMenue::cmdStabpendel_Click);
  verbinde(cmdPoincare, &Schaltflaeche::Click, &frmMenue::cmdPoincare_Click);
  verbinde(cmdDrallrad, &Schaltflaeche::Click, &frmMenue::cmdDrallrad_Click);
  verbinde(cmdPohlBild, &Schaltflaeche::Click, &frmMenue::cmdPohlBild_Click);
  verbinde(cmdQuadrAbb, &Schaltflaeche::Click, &frmMenue::cmdQuadrAbb_Click);
  verbinde(cmdEnde, &Schaltflaeche::Click, &frmMenue::cmdEnde_Click);
}

// Four rows at 0.4 to 0.7 SH hold two columns. The left one is placed by its left edge at 0.15 SW
// and the right one by its right edge at 0.85 SW, which leaves equal margins whatever the button
// width. cmdEnde stands centred below them.
void frmMenue::Form_Load() {
  Bildschirmlayout();
  Zentriert(Label1, 0.12 * SH);
  Zentriert(Label2, 0.22 * SH);
  Platziere(cmdZuradazerur, 0.15 * SW, 0.4 * SH);
  Platziere(cmdDuffing, 0.15 * SW, 0.5 * SH);
  Platziere(cmdPeriode, 0.15 * SW, 0.6 * SH);
  Platziere(cmdStabpendel, 0.15 * SW, 0.7 * SH);
  RechtsBuendig(cmdPoincare, 0.85 * SW, 0.4 * SH);
  RechtsBuendig(cmdDrallrad, 0.85 * SW, 0.5 * SH);
  RechtsBuendig(cmdPohlBild, 0.85 * SW, 0.6 * SH);
  RechtsBuendig(cmdQuadrAbb, 0.85 * SW, 0.7 * SH);
  Zentriert(cmdEnde, 0.8 * SH);
  // Replaces the constructor's caption, which has neither the accent nor an access key; from here
  // on the key is O.
  cmdPoincare->setCaption(QStringLiteral("P&oincaré-Punkte"));
}

void frmMenue::cmdZuradazerur_Click() { MenueAufruf<frmNL_Schwing>(); }

void frmMenue::cmdDuffing_Click() { MenueAufruf<frmDuffing>(); }

void frmMenue::cmdPeriode_Click() { MenueAufruf<frmPeriode>(); }

void frmMenue::cmdStabpendel_Click() { MenueAufruf<frmStabpendel>(); }

void frmMenue::cmdPoincare_Click() { MenueAufruf<frmPoincare>(); }

// This form lives in the nested namespace Drallrad, and its call is the one that passes true; the
// other handlers leave the argument out.
void frmMenue::cmdDrallrad_Click() { MenueAufruf<Drallrad::frmDrallrad>(true); }

void frmMenue::cmdPohlBild_Click() { MenueAufruf<DrehPBild>(); }

void frmMenue::cmdQuadrAbb_Click() { MenueAufruf<Quadrat>(); }

// Goes through Programmende, whereas the back button of a form such as frmDuffing just unloads
// that form.
void frmMenue::cmdEnde_Click() { Programmende(); }

}  // namespace Zuradazerur
