#pragma once
#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Reibung.h"
#include "Schaltflaeche.h"
#include "Schwingungsformular.h"

namespace Divuru {

// The damped oscillation m x'' = -k x - D v - R sgn(v) (m = 1) released at
// x = 10: x(t) over 50 s with its periods, the envelopes of the viscous case
// and an explanation of both kinds of friction.
class frmReibung : public Zuradazerur::Schwingungsformular {
  Q_OBJECT
 public:
  frmReibung();

  Schaltflaeche* cmdHuellkurve;
  Schaltflaeche* cmdErklaerung;
  VBildlaufleiste* VScrollk;
  VBildlaufleiste* VScrollD;
  VBildlaufleiste* VScrollR;
  Bezeichnung* lblk;
  Bezeichnung* lblD;
  Bezeichnung* lblm;  // shows R

  // The oscillator: k, D, R, its state and its period list.
  Gezeichnet<Reibung::Schwinger> Oszillator{*this};
  bool berechnet = false;  // a complete run stands: gates the periods and the envelope

  void cmdBerechnen_Click();
  void Picture1_Click();
  void Text1_Click();
  void cmdTabelle_Click();
  void cmdHuellkurve_Click();
  void cmdErklaerung_Click();
  void VScrollk_Change();
  void VScrollD_Change();
  void VScrollR_Change();

  void Euler_Verfahren();
  void tics();
  void Huellkurve_zeichnen();

 protected:
  void Form_Load() override;
  Zuradazerur::Schwingung::Lauf& Schwingungslauf() override { return Oszillator; }

 private:
  // One envelope +-10 e^(-D t / 2) across the picture in colour 2.
  void Huelle(float Vorzeichen);
  void Parameter_uebernehmen(float& Variable, float Wert, Bezeichnung* lbl, const QString& Name);
};

}  // namespace Divuru
