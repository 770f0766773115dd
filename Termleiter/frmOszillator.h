#pragma once
#include "Bildlaufleiste.h"
#include "Eigenwertformular.h"

namespace Termleiter {

// The one-dimensional harmonic oscillator, shot from x = -0.6 nm to +0.6 nm;
// the typed energy is doubled, so the eigenvalues read 0.5, 1.5, 2.5 eV.
class frmOszillator : public Eigenwertformular {
  Q_OBJECT
 public:
  frmOszillator();

  Bezeichnung* Label4;  // the formula inside the picture
  VBildlaufleiste* VScroll1;

  float EnergieDoppelt = 0;
  float Zoom = 0;

  void cmdBerechnen_Click() { RK4(); }
  void VScroll1_Change();
  void Text1_Change();
  void cmdHilfe_Click();
  void Skala();
  void RK4();

 protected:
  void Form_Load() override;
};

}  // namespace Termleiter
