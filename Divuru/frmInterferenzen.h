#pragma once
#include "Zweiwellenform.h"

namespace Divuru {

// Two sine waves of different amplitude, wavelength and phase, drawn point by
// point with a delay, and then their sum.
class frmInterferenzen : public Zweiwellenform<double> {
 public:
  frmInterferenzen();

 protected:
  void Form_Load() override;
  void Zeichnen() override;
};

}  // namespace Divuru
