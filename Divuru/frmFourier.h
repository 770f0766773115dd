#pragma once
#include <cstdint>

#include "Bezeichnung.h"
#include "Form.h"
#include "Fourier.h"
#include "Schaltflaeche.h"
#include "Zeichenflaeche.h"

namespace Divuru {

// Fourier synthesis: four wave forms built one order per press of
// "nächstes k", the partial waves above, the running sum below.
class frmFourier : public Form {
  Q_OBJECT
 public:
  frmFourier();

  Zeichenflaeche* Picture1;
  Schaltflaeche* cmdRechteck;
  Schaltflaeche* cmdDreieck;
  Schaltflaeche* cmdSaegezahn;
  Schaltflaeche* cmdHalbwelle;
  Schaltflaeche* cmdWeiter;
  Schaltflaeche* cmdZurueck;
  Bezeichnung* lblOrdnung;
  Bezeichnung* lblFormel;
  Bezeichnung* Label1;
  Bezeichnung* Label2;

  std::int64_t Bildbreite = 0, Bildhoehe = 0;  // W, H in twips
  std::uint8_t Ordnung = 0;
  float Koeffizient = 0;  // a_k in twips
  std::uint8_t Farbe = 0;
  bool WeiterFlag = false;
  bool Halbwellenmodus = false;
  Fourier::Werte Partialwerte{};
  Fourier::Werte Gesamtwerte{};

  // A series button pressed while another series waits ends that one and
  // starts afresh; hiding the form ends the waiting series.
  void cmdRechteck_Click();
  void cmdDreieck_Click();
  void cmdSaegezahn_Click();
  void cmdHalbwelle_Click();
  void cmdWeiter_Click();
  void cmdZurueck_Click();
  void Picture1_Click();
  void Label2_Click();

  void Achsen();
  void Partialwelle(int k, float Amplitude);
  void H_Partialwelle(int k, float Amplitude);
  void Halbwelle_0();
  void Gesamtwelle();
  void ButtonsGrau();

 protected:
  void Form_Load() override;

 private:
  void Reihe(Fourier::Funktion f, Schaltflaeche* knopf);
  // False when the series ended before its last order.
  bool Serie(Fourier::Funktion f, Schaltflaeche* knopf);
  void Zeichne(const Fourier::Werte& werte, double achse, double y0, const QColor& farbe);
  // Sleeps until "nächstes k" was pressed; false when the series must end.
  bool warten();
};

}  // namespace Divuru
