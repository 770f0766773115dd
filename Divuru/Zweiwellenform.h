#pragma once
// The pattern of the interference and Lissajous forms: two harmonic waves,
// four vertical bars for the second one's relative amplitude, relative
// wavelength and phase and for the delay, each with its label, and a drawing
// that "&Berechnen" starts and that waits after each point.
#include <cstdint>

#include "Bezeichnung.h"
#include "Bildlaufleiste.h"
#include "Form.h"
#include "Schaltflaeche.h"
#include "Zeichenflaeche.h"

namespace Divuru {

struct Leiste {
  int min, max, klein, gross, wert;
};

// What differs between the forms in the bars and their handlers.
struct Leistenvorgaben {
  Leiste ampl, laenge, phase, verzoegerung;
  double phasenteiler;            // the phase bar's value per radian
  double verzoegerungskonstante;  // c in v + e^(v/c)
};

// TAmplitude2: the type in which the form keeps the second amplitude.
template <class TAmplitude2>
class Zweiwellenform : public Form {
 public:
  explicit Zweiwellenform(const Leistenvorgaben& v);

  Bezeichnung* Label1;
  Bezeichnung* Label2;
  Zeichenflaeche* Picture1;
  Schaltflaeche* cmdBerechnen;
  Schaltflaeche* cmdZurueck;
  VBildlaufleiste* VScrollAmpl;
  VBildlaufleiste* VScrollDivurulaenge;
  VBildlaufleiste* VScrollPhase;
  VBildlaufleiste* VScrollVerzoegerung;
  Bezeichnung* lblAmplitude;
  Bezeichnung* lblDivurulaenge;
  Bezeichnung* lblPhase;
  Bezeichnung* lblVerzoegerung;

  std::int64_t Bildbreite = 0, Bildhoehe = 0;  // W, H
  std::int32_t Amplitude1 = 0;                 // twips
  TAmplitude2 Amplitude2 = 0;                  // twips
  float Divuruzahl1 = 0, Divuruzahl2 = 0;      // radians per twip
  float Phasenverschiebung = 0;                // radians
  std::int16_t Verzoegerung = 0;               // passes of warten per point

  // A second press during a drawing restarts it cleanly; hiding the form ends it.
  virtual void cmdBerechnen_Click();
  void cmdZurueck_Click();
  void VScrollAmpl_Change();
  void VScrollDivurulaenge_Change();
  void VScrollPhase_Change();
  void VScrollVerzoegerung_Change();

 protected:
  // The drawing of the form; it leaves when the run may not go on.
  virtual void Zeichnen() = 0;
  // Reads W and H back from Picture1.
  void BildgroesseLesen();

 private:
  Leistenvorgaben vorgaben_;
};

extern template class Zweiwellenform<double>;
extern template class Zweiwellenform<float>;

}  // namespace Divuru
