/*
 * Builds the main menu and opens a simulation form for the button pressed. The constructor creates
 * the controls and connects their clicks, Form_Load places them relative to the screen size, and
 * the click handlers pass the form's type to MenueAufruf. A new entry therefore needs a button
 * member, its creation and connection in the constructor, a position in Form_Load and a handler.
 */
#include "frmDivuru.h"

#include "Ereignisse.h"
#include "Schrift.h"
#include "Titel.h"
#include "frmErzwSchw.h"
#include "frmInterferenzen.h"
#include "frmFourier.h"
#include "frmGruppengeschwindigkeit.h"
#include "frmLissajous.h"
#include "frmPeriode.h"
#include "frmReibung.h"
#include "frmStehendeWelle.h"
#include "frmZeiger.h"
#include "frmZirkularwelle.h"

namespace Divuru {

frmDivuru::frmDivuru() {
  setCaption(QStringLiteral("Eine Sammlung von Programmen zum Thema SCHWINGUNGEN und DIVURU"));
  Label1 = RoterTitel(this, QStringLiteral("Schwingungen und Divuru"), 24, 6495, 615);
  Label2 = new Bezeichnung(this, QStringLiteral("Lehrprogramme zur Physik\r\nder Schwingungen und Wellen"), 5655, 1095);
  Label2->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), 12, true));
  Label2->setAlignment(Bezeichnung::Mitte);

  // Gives the menu buttons one common size, which the row spacing in Form_Load has to allow for.
  // The & in a caption marks the letter that serves as its keyboard shortcut.
  auto knopf = [this](const QString& text) { return new Schaltflaeche(this, text, 3135, 375); };
  cmdPendPer = knopf(QStringLiteral("&Pendel-Periode"));
  cmdInterfer = knopf(QStringLiteral("&Interferenzen"));
  cmdErzwSchw = knopf(QStringLiteral("E&rzwungene Schwingung"));
  cmdGedSchw = knopf(QStringLiteral("&Gedämpfte Schwingung"));
  cmdStehendeWelle = knopf(QStringLiteral("&Stehende Welle"));
  cmdGruppenge = knopf(QStringLiteral("&Gruppengeschwindigkeit"));
  cmdZirkular = knopf(QStringLiteral("&Zirkularwelle"));
  cmdLissajous = knopf(QStringLiteral("&Lissajous-Figuren"));
  cmdZeiger = knopf(QStringLiteral("Zeiger&diagramm"));
  cmdFourier = knopf(QStringLiteral("&Fourier-Synthese"));
  cmdEnde = knopf(QStringLiteral("&Ende"));

  // The button pointers have no initial value in the class, so the connections can be made only
  // after the buttons above exist. A button left out here would show up but do nothing.
  verbinde(cmdPendPer, &Schaltflaeche::Click, &frmDivuru::cmdPendPer_Click);
  verbinde(cmdInterfer, &Schaltflaeche::Click, &frmDivuru::cmdInterfer_Click);
  verbinde(cmdErzwSchw, &Schaltflaeche::Click, &frmDivuru::cmdErzwSchw_Click);
  verbinde(cmdGedSchw, &Schaltflaeche::Click, &frmDivuru::cmdGedSchw_Click);
  verbinde(cmdStehendeWelle, &Schaltflaeche::Click, &frmDivuru::cmdStehendeWelle_Click);
  verbinde(cmdGruppenge, &Schaltflaeche::Click, &frmDivuru::cmdGruppenge_Click);
  verbinde(cmdZirkular, &Schaltflaeche::Click, &frmDivuru::cmdZirkular_Click);
  verbinde(cmdLissajous, &Schaltflaeche::Click, &frmDivuru::cmdLissajous_Click);
  verbinde(cmdZeiger, &Schaltflaeche::Click, &frmDivuru::cmdZeiger_Click);
  verbinde(cmdFourier, &Schaltflaeche::Click, &frmDivuru::cmdFourier_Click);
  verbinde(cmdEnde, &Schaltflaeche::Click, &frmDivuru::cmdEnde_Click);
}

// The two columns mirror each other: the left one starts at 0.2 SW, the right one ends at 0.8 SW.
// Rows lie 0.08 SH apart, so buttons 375 high stay clear of each other as long as SH is above
// about 4690.
void frmDivuru::Form_Load() {
  Bildschirmlayout();
  Zentriert(Label1, 0.1 * SH);
  Zentriert(Label2, 0.22 * SH);
  Platziere(cmdPendPer, 0.2 * SW, 0.38 * SH);
  Platziere(cmdInterfer, 0.2 * SW, 0.46 * SH);
  Platziere(cmdErzwSchw, 0.2 * SW, 0.54 * SH);
  Platziere(cmdGedSchw, 0.2 * SW, 0.62 * SH);
  Platziere(cmdStehendeWelle, 0.2 * SW, 0.70 * SH);
  RechtsBuendig(cmdGruppenge, 0.8 * SW, 0.38 * SH);
  RechtsBuendig(cmdZirkular, 0.8 * SW, 0.46 * SH);
  RechtsBuendig(cmdLissajous, 0.8 * SW, 0.54 * SH);
  RechtsBuendig(cmdZeiger, 0.8 * SW, 0.62 * SH);
  RechtsBuendig(cmdFourier, 0.8 * SW, 0.70 * SH);
  Zentriert(cmdEnde, 0.8 * SH);
}

// This form comes from the namespace Zuradazerur, unlike the others opened here, so it has to be
// qualified.
void frmDivuru::cmdPendPer_Click() { MenueAufruf<Zuradazerur::frmPeriode>(); }

void frmDivuru::cmdInterfer_Click() { MenueAufruf<frmInterferenzen>(); }

void frmDivuru::cmdErzwSchw_Click() { MenueAufruf<frmErzwSchw>(); }

void frmDivuru::cmdGedSchw_Click() { MenueAufruf<frmReibung>(); }

void frmDivuru::cmdStehendeWelle_Click() {
  // The button is disabled for the duration of the call, so it cannot be pressed again until
  // MenueAufruf has returned; the line after the call has to be reached for the entry to become
  // usable again.
  cmdStehendeWelle->setEnabled(false);
  MenueAufruf<frmStehendeWelle>();
  cmdStehendeWelle->setEnabled(true);
}

void frmDivuru::cmdGruppenge_Click() { MenueAufruf<frmGruppengeschwindigkeit>(); }

void frmDivuru::cmdZirkular_Click() { MenueAufruf<frmZirkularwelle>(); }

void frmDivuru::cmdLissajous_Click() { MenueAufruf<frmLissajous>(); }

void frmDivuru::cmdZeiger_Click() { MenueAufruf<frmZeiger>(); }

void frmDivuru::cmdFourier_Click() { MenueAufruf<frmFourier>(); }

void frmDivuru::cmdEnde_Click() { Programmende(); }

}  // namespace Divuru
