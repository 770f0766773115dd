#pragma once
#include <cstdint>

#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Schaltflaeche.h"
#include "Schwingungsformular.h"
#include "Zeichenflaeche.h"

namespace Zuradazerur {

// The oscillator m x'' = -k x - p x^3 - D x' (m = 1) released at x = 10:
// x(t) over 50 s with its periods, and the force against the displacement.
class frmNL_Schwing : public Schwingungsformular {
  Q_OBJECT
 public:
  frmNL_Schwing();

  Zeichenflaeche* Picture2;  // force inset inside Picture1
  Bezeichnung* Label3;       // "F"
  Bezeichnung* Label4;       // "x"
  Bezeichnung* Label5;       // legend of the linear part
  Schaltflaeche* cmdKraft;
  VBildlaufleiste* VScrollk;
  VBildlaufleiste* VScrollm;
  VBildlaufleiste* VScrollD;
  Bezeichnung* lblk;
  Bezeichnung* lblm;
  Bezeichnung* lblD;

  // The oscillator: its parameters k, p, D, its state and its period list.
  Gezeichnet<Schwingung::NL_Oszillator> Oszillator{*this};
  std::int64_t Bildbreite2 = 0, Bildhoehe2 = 0;  // W2 and H2 of Picture2

  void cmdBerechnen_Click();
  void Picture1_Click();
  void Picture2_Click();
  void Text1_Click();
  void cmdKraft_Click();
  void cmdTabelle_Click();
  void VScrollk_Change();
  void VScrollm_Change();
  void VScrollD_Change();

  void Euler_Verfahren();
  void Tics();
  void Kraftkurve();

 protected:
  void Form_Load() override;
  Schwingung::Lauf& Schwingungslauf() override { return Oszillator; }

 private:
  // One force curve F(x) for x from -10 to 10 in steps of 0.2, starting at
  // the point of x = -10.
  void Kraftlinie(float kk, float pp, int Farbe);
  // A slider's new value: its label, the plot and the period list go, the
  // force inset follows k and p.
  void Parameter_uebernehmen(float& Variable, float Wert, Bezeichnung* lbl, const QString& Name, bool MitKraft);
};

}  // namespace Zuradazerur
