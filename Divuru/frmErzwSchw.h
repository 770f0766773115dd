#pragma once
#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Erzwungen.h"
#include "Schaltflaeche.h"
#include "Schwingungsformular.h"
#include "Textfeld.h"

namespace Divuru {

// The driven oscillation m x'' = -k x - D v + A cos(w t) (m = 1, A = 2) from
// rest, window after window of 50 s with the drive, the periods and the
// largest displacement of each window.
class frmErzwSchw : public Zuradazerur::Schwingungsformular {
  Q_OBJECT
 public:
  frmErzwSchw();

  Textfeld* Text2;  // legend of the drive
  Textfeld* Text3;  // legend of x
  Textfeld* Text4;  // the window's maximum
  Schaltflaeche* cmdWeiter;
  Schaltflaeche* cmdErklaerung;
  VBildlaufleiste* VScrollk;
  VBildlaufleiste* VScrollD;
  VBildlaufleiste* VScrollw;
  VBildlaufleiste* VScrollFakt;
  Bezeichnung* lblk;
  Bezeichnung* lblD;
  Bezeichnung* lblw;
  Bezeichnung* lblFakt;

  // The oscillator: k, w, D, its state carried from window to window.
  Gezeichnet<Erzwungen::Schwinger> Oszillator{*this};
  float Fakt = 1;          // display scale of x(t)
  bool berechnet = false;  // a window stands: gates the periods and the next window

  void cmdBerechnen_Click();
  void cmdWeiter_Click();
  void Text1_Click();
  void cmdTabelle_Click();
  void cmdErklaerung_Click();
  void VScrollk_Change();
  void VScrollD_Change();
  void VScrollw_Change();
  void VScrollFakt_Change();

  void Berechnung();
  void tics();

 protected:
  void Form_Load() override;
  Zuradazerur::Schwingung::Lauf& Schwingungslauf() override { return Oszillator; }
  double Kurvenhoehe(float y) const override;

 private:
  // The drive 2 cos(w t) across the window in colour 2, not scaled.
  void Antriebskurve();
  void Parameter_uebernehmen(float& Variable, VBildlaufleiste* bar, Bezeichnung* lbl, const QString& Name);
};

}  // namespace Divuru
