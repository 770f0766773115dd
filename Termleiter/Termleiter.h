#pragma once
#include "Bezeichnung.h"
#include "Form.h"
#include "Schaltflaeche.h"

namespace Termleiter {

// The menu: hydrogen atom, harmonic oscillator, end.
class Termleiter : public Form {
  Q_OBJECT
 public:
  Termleiter();

  Bezeichnung* Label1;
  Bezeichnung* Label2;
  Schaltflaeche* Command1;
  Schaltflaeche* Command2;
  Schaltflaeche* Command3;

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

 protected:
  void Form_Load() override;
};

}  // namespace Termleiter
