#pragma once
#include <cstdint>

#include "Bezeichnung.h"
#include "Form.h"
#include "Schaltflaeche.h"
#include "Textfeld.h"
#include "Zeichenflaeche.h"

namespace Regenzahl {

// N random drops on a square with its inscribed circle; four times the share
// inside the circle estimates pi.
class Form1 : public ::Form {
  Q_OBJECT
 public:
  Form1();

  Bezeichnung* Label3;  // title
  Bezeichnung* Label4;  // explanation
  Bezeichnung* Label2;  // "π ="
  Bezeichnung* Label1;  // the estimate
  Bezeichnung* Label5;  // "N ="
  Textfeld* Text1;
  Bezeichnung* Label6;  // instructions
  Zeichenflaeche* Picture1;
  Schaltflaeche* Command1;
  Schaltflaeche* Command2;

  std::int32_t Anzahl = 0;
  std::int32_t Treffer = 0;
  std::int32_t Tropfen = 0;

  void Command1_Click();
  void Command2_Click();
  void Text1_Change();

 protected:
  void Form_Load() override;
};

}  // namespace Regenzahl
