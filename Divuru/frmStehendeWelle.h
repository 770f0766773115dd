#pragma once
#include <array>
#include <cstdint>

#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Form.h"
#include "Rahmen.h"
#include "Schaltflaeche.h"
#include "Zeichenflaeche.h"
#include "Zeitgeber.h"

namespace Divuru {

// A standing wave from two counter-running waves: ten frames of one period,
// drawn once into persistent surfaces and shown one after the other.
class frmStehendeWelle : public Form {
  Q_OBJECT
 public:
  frmStehendeWelle();

  Bezeichnung* Label1;
  Bezeichnung* Label2;
  Bezeichnung* Label3;
  Bezeichnung* Label4;
  Bezeichnung* Label5;
  Bezeichnung* lblZahl;
  Bezeichnung* lblNext;
  Rahmen* Rahmen1;
  // The frames lie on one rectangle, each later one above the earlier ones:
  // making frame j visible covers frame j - 1 without hiding it.
  std::array<Zeichenflaeche*, 10> Picture1;
  Zeitgeber* Timer1;
  HBildlaufleiste* HScroll1;
  Schaltflaeche* cmdStart;
  Schaltflaeche* cmdEinzelBild;
  Schaltflaeche* cmdZahl;
  Schaltflaeche* cmdZurueck;

  std::int64_t SchirmBreite = 0, SchirmHoehe = 0;
  std::uint8_t Zahl = 1;        // wavelengths across the picture, 1 to 3
  std::int16_t BildNummer = 0;  // the frame shown last

  void Timer1_Timer();
  void cmdStart_Click();
  void cmdEinzelBild_Click();
  void cmdZahl_Click();
  void cmdZurueck_Click();

  void Bilder_Berechnen(int Zahl);
  void BilderLoeschen();

 protected:
  void Form_Load() override;

 private:
  void NaechstesBild();
};

}  // namespace Divuru
