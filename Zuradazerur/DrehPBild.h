#pragma once
#include "Bezeichnung.h"
#include "Form.h"
#include "Schaltflaeche.h"
#include "Zeichenflaeche.h"

namespace Zuradazerur {

// The stored picture of the torsion-pendulum apparatus.
class DrehPBild : public Form {
  Q_OBJECT
 public:
  DrehPBild();

  Bezeichnung* Label1;
  Zeichenflaeche* Picture1;
  Schaltflaeche* cmdZurueck;

  void cmdZurueck_Click();

 protected:
  void Form_Load() override;
};

}  // namespace Zuradazerur
