#pragma once
#include "PauseKlick.h"
#include "Zweiwellenform.h"

namespace Divuru {

// Two harmonic oscillations on crossed time axes, drawn point by point with
// a delay, and their orthogonal composition; a click pauses and resumes.
class frmLissajous : public Zweiwellenform<float> {
 public:
  frmLissajous();

  Bezeichnung* Label3;
  // The pause flag: set by a click on the picture or on Label3, cleared by the next.
  PauseKlick Stopp;

  void cmdBerechnen_Click() override;
  void Label3_Click();
  void Picture1_Click();

 protected:
  void Form_Load() override;
  void Zeichnen() override;

 private:
  void Achsen();
};

}  // namespace Divuru
