#pragma once
#include <array>
#include <cstdint>

#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Form.h"
#include "Kernfeld.h"
#include "Schaltflaeche.h"
#include "Steuerfeld.h"
#include "Zeichenflaeche.h"

namespace Kernschwund {

// Radioactive decay as a game of chance on 900 cells: a 60 s recording of
// N against time, the half-life mark, and a linear or logarithmic replay.
class Kernschwund : public Form {
  Q_OBJECT
 public:
  Kernschwund();

  Bezeichnung* Label2;
  Zeichenflaeche* Picture1;
  Steuerfeld<Bezeichnung> Label1;  // the cells: element 0 designed, 1 to 899 loaded at load
  Bezeichnung* Label4;
  Zeichenflaeche* Picture2;
  Bezeichnung *Label3, *Label5, *Label7;
  HBildlaufleiste* HScroll1;
  Schaltflaeche *cmdStart, *cmdStop, *cmdLinLog, *cmdHelp;

  // The nuclei (N is the field's count).
  Kernfeld Feld;
  std::int16_t Nend = 0;
  float Laufzeit = 0;
  double Startsekunden = 0;  // seconds since midnight: a Single would lose its step
  std::array<float, Kernfeld::Zellen + 1> Zeiten{};
  std::uint8_t Diagrammart = 0;
  std::int16_t Aufnahmedauer = 0;
  std::int32_t Verzoegerung = 0;

  void cmdStart_Click();
  void cmdStop_Click();
  void cmdLinLog_Click();
  void cmdHelp_Click();
  void Label4_Click();
  void HScroll1_Change();

 protected:
  void Form_Load() override;

 private:
  void Aufnahme();
  void Ende();
  void Feld_fuellen();
  void Lin_Diagramm();
  void Log_Diagramm();
  void Achsen();
  void Zeitachse();
  void Halbwertszeit(float t, float y);
  void warten();
  void Punkt(float t, float y);
};

}  // namespace Kernschwund
