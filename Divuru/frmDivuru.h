#pragma once
#include "Bezeichnung.h"
#include "Form.h"
#include "Schaltflaeche.h"

namespace Divuru {

// The menu of the oscillation-and-wave collection: ten forms in two columns.
class frmDivuru : public Form {
  Q_OBJECT
 public:
  frmDivuru();

  Bezeichnung* Label1;
  Bezeichnung* Label2;
  Schaltflaeche* cmdPendPer;
  Schaltflaeche* cmdInterfer;
  Schaltflaeche* cmdErzwSchw;
  Schaltflaeche* cmdGedSchw;
  Schaltflaeche* cmdStehendeWelle;
  Schaltflaeche* cmdGruppenge;
  Schaltflaeche* cmdZirkular;
  Schaltflaeche* cmdLissajous;
  Schaltflaeche* cmdZeiger;
  Schaltflaeche* cmdFourier;
  Schaltflaeche* cmdEnde;

  // Each simulation button shows its form with one line: MenueAufruf<frmX>().
  void cmdPendPer_Click();
  void cmdInterfer_Click();
  void cmdErzwSchw_Click();
  void cmdGedSchw_Click();
  void cmdStehendeWelle_Click();
  void cmdGruppenge_Click();
  void cmdZirkular_Click();
  void cmdLissajous_Click();
  void cmdZeiger_Click();
  void cmdFourier_Click();
  void cmdEnde_Click();

 protected:
  void Form_Load() override;
};

}  // namespace Divuru
