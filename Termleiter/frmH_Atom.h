#pragma once
#include "Eigenwertformular.h"

namespace Termleiter {

// The radial wave function R(r) of the hydrogen s states, shot outward from
// r = 1e-14 m to 1 nm with the typed energy.
class frmH_Atom : public Eigenwertformular {
  Q_OBJECT
 public:
  frmH_Atom();

  float EnergieEV = 0;
  float h = 0;

  void cmdBerechnen_Click();
  void Text1_Change();
  void cmdHilfe_Click();
  void Skala();

 protected:
  void Form_Load() override;
};

}  // namespace Termleiter
