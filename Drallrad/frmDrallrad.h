#pragma once
#include <array>
#include <cstdint>

#include "Bezeichnung.h"
#include "Drehpendel.h"
#include "Form.h"
#include "Kontrollkaestchen.h"
#include "Linie.h"
#include "Schaltflaeche.h"
#include "Textfeld.h"
#include "Vergleich.h"
#include "Zeichenflaeche.h"
#include "Zeitgeber.h"

namespace Drallrad {

// The driven, damped torsion pendulum with an unbalance mass: time plot,
// phase space or Poincaré points, the animated apparatus, the comparison of
// two runs and the sweep of the damping.
class frmDrallrad : public Form {
  Q_OBJECT
 public:
  // DickDuenn: the pen-width button names the next action ("&Dick"/"&Dünn");
  // without it the caption stays "&Dick" (the stand-alone program).
  explicit frmDrallrad(bool DickDuenn = true);

  Bezeichnung* Label1;
  Zeichenflaeche* Picture1;  // time plot
  Bezeichnung* Label2;
  Zeichenflaeche* Picture2;  // phase plot
  Bezeichnung* Label3;
  Bezeichnung* Label5;       // text panel over Picture2
  Zeichenflaeche* Picture3;  // apparatus
  Linie* Line1;
  Zeitgeber* Timer1;
  Bezeichnung* LabelPhi0;
  Bezeichnung* LabelDelta;
  Bezeichnung* LabelAmplitude;
  Bezeichnung* LabelPeriode;
  Textfeld* txtPhi0;
  Textfeld* txtDelta;
  Textfeld* txtAmplitude;
  Textfeld* txtPeriode;
  Kontrollkaestchen* chkLangsam;
  Schaltflaeche* cmdNurPoincare;
  Schaltflaeche* cmdBreite;
  Schaltflaeche* cmdSchwingung;
  Schaltflaeche* cmdWeiter;
  Schaltflaeche* cmdEmpfehlung;
  Schaltflaeche* cmdHilfe;
  Schaltflaeche* cmdFeigenbaum;
  Schaltflaeche* cmdVergleich;
  Schaltflaeche* cmdEnde;

  // Model: parameters Pendel.P (Phi0, A0, T0, Delta), constants Pendel.K,
  // derived constants and the state t, Phi, Phi1, Phi2, Treiber.
  Drehpendel Pendel;
  float TreiberAlt = 0;
  float Schritte = 0;

  std::int64_t W1 = 0, H1 = 0, W2 = 0, H2 = 0;
  float SkalaZeitX = 0, SkalaZeitY = 0, SkalaPhaseX = 0, SkalaPhaseY = 0;

  bool NeuStart = false;
  bool Halt = false;
  bool FeigenbaumLaeuft = false;
  bool NurPoincare = false;
  bool Animation = false;
  bool Dick = false;
  bool GrossBild = false;
  std::uint8_t Lauf = 0;
  std::array<Probenfeld, 2> PhiFeld{}, Phi1Feld{};

  void cmdSchwingung_Click();
  void cmdWeiter_Click();
  void cmdNurPoincare_Click();
  void cmdBreite_Click();
  void cmdEmpfehlung_Click();
  void cmdHilfe_Click();
  void cmdFeigenbaum_Click();
  void cmdVergleich_Click();
  void cmdEnde_Click();
  void Picture1_Click();
  void Picture2_Click();
  void Picture3_Click();
  void Label5_Click();
  void Timer1_Timer();
  void txtPhi0_KeyPress(int& KeyAscii);
  void txtDelta_KeyPress(int& KeyAscii);
  void txtAmplitude_KeyPress(int& KeyAscii);
  void txtPeriode_KeyPress(int& KeyAscii);
  void txtPhi0_Change();
  void txtDelta_Change();
  void txtAmplitude_Change();
  void txtPeriode_Change();

 protected:
  void Form_Load() override;

 private:
  void InitParameter();
  void Anfangswerte();
  void Starten();
  void Vergleichen();
  void Fortsetzen();
  void Schwingung();
  bool PhasenRaum();
  void Marke();
  void Achsen_1();
  void Achsen_2();
  void Achsen_3();
  void Zeitachse(Zeichenflaeche& z, double W, double H, double lang);
  void BildZeigen();
  void Text();
  void Apparateskala();
  bool Apparat(double Phi);
  void Ansage_1();
  void Ansage_2();
  void Ansage(const QString& text);
  QFont TextSchrift(const QString& text);
  // The panel's font for a text: the screen's size ('gross' on a large screen,
  // 'klein' on a small one), or the largest smaller whole size that keeps the
  // text inside the panel (on a large screen down to 'klein').
  QFont PanelSchrift(const QString& name, double gross, double klein, const QString& text);
  void LIA_Schw();
  void Abstand();
  void Feigenbaum();
  void FeigenbaumStop();
  void Achsen_Feigenbaum();

  // A parameter or the panel changed: the next "&Weiter" refuses.
  void Geaendert();
  // Panel buttons: open the panel when closed, close it when open.
  void PanelUmschalten();
  double ZeitY(double phi) const;
  double PhaseX(double phi) const;
  double PhaseY(double phi1) const;
  void PhasenCursor();

  const bool DickDuenn_;
  unsigned long Aenderungen = 0;
};

}  // namespace Drallrad
