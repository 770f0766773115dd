#pragma once
#include "Bezeichnung.h"
#include "Form.h"
#include "Schaltflaeche.h"
#include "Textfeld.h"
#include "Zeichenflaeche.h"

namespace Termleiter {

// The layout both eigenvalue forms share: title, method, the plot, the
// energy box with its label and the three buttons. The back button hides
// the form, so that the typed energy survives.
class Eigenwertformular : public Form {
  Q_OBJECT
 public:
  Eigenwertformular(const QString& titel, const QString& energietext);

  Bezeichnung* Label2;  // title
  Bezeichnung* Label3;  // method
  Zeichenflaeche* Picture1;
  Schaltflaeche* cmdBerechnen;
  Textfeld* Text1;
  Bezeichnung* Label1;  // the energy
  Schaltflaeche* cmdHilfe;
  Schaltflaeche* cmdEnde;

  void cmdEnde_Click() { Hide(); }

 protected:
  // Bildschirmlayout and the shared positions; the picture gets the user scale
  // breite x 600, the energy label its left edge at labelLinks * SW.
  void Layout(double breite, double labelLinks);
  bool Gross() const { return GrosserBildschirm(12000, Ueber); }
  // The instructions, one paragraph per text, then the lines 'danach' as they stand.
  void Hilfe(const QStringList& absaetze, const QStringList& danach = {});
  // The axis from 0 to breite at y = 300 with ticks every 'abstand', labelled
  // by 'wert' in font 8 bold; "nm" in font 12 at nmX. Clears the picture first.
  void Achse(double breite, double abstand, int von, int bis, int ohne, double (*wert)(int), double versatz,
             double nmX);
  void Energieanzeige(const QString& zahl);
};

}  // namespace Termleiter
