#pragma once
#include <cstdint>
#include <optional>

#include "Bezeichnung.h"
#include "Form.h"
#include "PauseKlick.h"
#include "Schaltflaeche.h"
#include "Telegramm.h"
#include "Zeichenflaeche.h"

namespace Funktakt {

// The radio clock driven by the computer's clock: during each second of the
// current minute one bit of the telegram of the coming minute.
class Funktakt : public Form {
  Q_OBJECT
 public:
  Funktakt();

  Schaltflaeche* cmdStart;
  Schaltflaeche* cmdSync;
  Schaltflaeche* cmdHalt;
  Schaltflaeche* cmdEnde;
  Zeichenflaeche* Picture1;  // carrier diagram and bit raster
  Zeichenflaeche* Picture2;  // digit row
  Bezeichnung* Label1;       // status line
  Bezeichnung* Label2;       // credit panel
  Bezeichnung* Label3;       // title
  Bezeichnung* Label4;       // explanation

  PauseKlick Halt;
  bool MinutenStart = false;
  bool Synchron = false;
  std::int16_t Amplitude = 0;
  float Omega = 0;

  void cmdStart_Click();
  void cmdSync_Click();
  void cmdHalt_Click();
  void Picture2_Click();
  void cmdEnde_Click();

  // Time from one poll of the clock to the next, in milliseconds.
  static constexpr int Pollabstand = 40;

 protected:
  void Form_Load() override;

 private:
  bool GrosserBildschirm() const { return SW >= 15000; }
  void Titel();
  void Traegerschwingung();
  void Marken();
  // One minute pass; false when the run has to end.
  bool Minuten();
  void Text(double x, double y, const QString& text);

  // The minute whose digits stand on the digit row.
  std::optional<Telegrammwerte> Zeilenminute;
};

}  // namespace Funktakt
