/*
 * Declares a form whose constructor creates and connects the controls, whose Form_Load places
 * them, and whose click handlers open the chosen program or end the application.
 */
#pragma once
#include "Bezeichnung.h"
#include "Form.h"
#include "Schaltflaeche.h"

namespace Zuradazerur {

// The menu of the nonlinear-oscillation collection.
class frmMenue : public Form {
  Q_OBJECT
 public:
  frmMenue();

  // The control pointers have no initialisers here; the constructor sets them all.
  Bezeichnung* Label1;
  Bezeichnung* Label2;
  Schaltflaeche* cmdZuradazerur;
  Schaltflaeche* cmdDuffing;
  Schaltflaeche* cmdPeriode;
  Schaltflaeche* cmdStabpendel;
  Schaltflaeche* cmdPoincare;
  Schaltflaeche* cmdDrallrad;
  Schaltflaeche* cmdPohlBild;
  Schaltflaeche* cmdQuadrAbb;
  Schaltflaeche* cmdEnde;

  void cmdZuradazerur_Click();
  void cmdDuffing_Click();
  void cmdPeriode_Click();
  void cmdStabpendel_Click();
  void cmdPoincare_Click();
  void cmdDrallrad_Click();
  void cmdPohlBild_Click();
  void cmdQuadrAbb_Click();
  void cmdEnde_Click();

 protected:
  void Form_Load() override;
};

}  // namespace Zuradazerur
