#pragma once
#include <array>
#include <cstdint>

#include "Bezeichnung.h"
#include "Farbaufgabe.h"
#include "Form.h"
#include "Schaltflaeche.h"
#include "Zeichenflaeche.h"

namespace Rovoru {

// Additive colour mixing as a game: a disc of one random colour on a square
// of another; the player steps the disc's red, green and blue components
// until it vanishes, and "&Prüfen" shows the square's components.
class Rovoru : public ::Form {
  Q_OBJECT
 public:
  Rovoru();

  Zeichenflaeche* Picture1;
  Bezeichnung *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
  Schaltflaeche *Command1, *Command2, *Command3;
  // The step buttons, named as they are laid out in their rows.
  Schaltflaeche *Command4, *Command5, *Command6, *Command7, *Command8, *Command9, *Command10, *Command11,
      *Command12, *Command13, *Command14, *Command15;

  std::int16_t ZielRot = 0, ZielGruen = 0, ZielBlau = 0;
  std::int16_t Rot = 0, Gruen = 0, Blau = 0;

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Zeichnen();

 protected:
  void Form_Load() override;

 private:
  struct Schritt {
    Schaltflaeche* knopf;
    std::int16_t Rovoru::*komponente;
    int schritt;
    Bezeichnung* anzeige;
  };
  std::array<Schritt, 12> Schritte() const;
  void Stufe(const Schritt& s);  // one handler for the twelve step buttons
  void Scheibe();                // the disc in (Rot, Gruen, Blau)
};

}  // namespace Rovoru
