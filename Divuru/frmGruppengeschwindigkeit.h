#pragma once
#include <cstdint>

#include "Bezeichnung.h"
#include "Form.h"
#include "Schaltflaeche.h"
#include "Zeichenflaeche.h"

namespace Divuru {

// Phase and group velocity: each press of "Weiter" adds a dotted snapshot of
// two sine waves, their sum and its envelope, one time step later and in the
// next colour, so that the snapshots side by side show how far each has run.
class frmGruppengeschwindigkeit : public Form {
  Q_OBJECT
 public:
  frmGruppengeschwindigkeit();

  Zeichenflaeche* Picture1;
  Bezeichnung* lblFormel;
  Schaltflaeche* cmdWeiter;
  Schaltflaeche* cmdZurueck;
  Bezeichnung* Label1;
  Bezeichnung* Label2;
  Bezeichnung* Label3;

  std::int64_t Bildbreite = 0, Bildhoehe = 0;  // W, H in twips
  float Zeit = -1;                             // snapshot counter, tau = Zeit / 100
  std::uint8_t Farbe = 11;                     // colour of the last snapshot

  // A press while a snapshot is drawn is ignored; hiding ends the snapshot.
  void cmdWeiter_Click();
  void cmdZurueck_Click();
  void Picture1_Click();
  void Label3_Click();

  void Achsen();

 protected:
  void Form_Load() override;

 private:
  void Momentaufnahme();
};

}  // namespace Divuru
