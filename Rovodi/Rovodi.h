#pragma once
#include <cstdint>

#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Form.h"
#include "Schaltflaeche.h"
#include "Zeichenflaeche.h"

namespace Rovodi {

// Fraunhofer pattern of n parallel slits on a screen, drawn column by column
// while every bar stays live; the single-slit envelope over it.
class Rovodi : public ::Form {
  Q_OBJECT
 public:
  Rovodi();

  Bezeichnung* Label1;
  Zeichenflaeche* Picture1;
  HBildlaufleiste *HScrollLambda, *HScrollAnzahl, *HScrollGitterkonstante, *HScrollSpaltbreite, *HScrollAbstand,
      *HScrollBreite;
  Bezeichnung *LabelLambda, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
  Schaltflaeche *cmdZeichnen, *cmdHuellkurve, *cmdEnde;

  float Divurulaenge = 632.8f;    // nm
  std::int16_t Spaltzahl = 3;
  float Gitterkonstante = 0.1f;   // mm
  float Spaltbreite = 0.05f;      // mm
  float Abstand = 2;              // m
  float Ausschnittbreite = 10;    // cm
  std::int16_t Bildpunkte = 1000;
  std::int16_t Bildpunkt = 0;

  void cmdZeichnen_Click();
  void cmdHuellkurve_Click();
  void cmdEnde_Click();
  void Picture1_Click();
  void Label7_Click();
  void HScrollLambda_Change();
  void HScrollAnzahl_Change();
  void HScrollGitterkonstante_Change();
  void HScrollSpaltbreite_Change();
  void HScrollAbstand_Change();
  void HScrollBreite_Change();

  // One curve of n slits (read afresh at every column) in palette colour c.
  void Plotten(const std::int16_t& n, int c);

 protected:
  void Form_Load() override;

 private:
  void Beschriften();  // every label from the values in force
};

}  // namespace Rovodi
