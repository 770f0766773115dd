#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "Bezeichnung.h"
#include "Form.h"
#include "Schaltflaeche.h"
#include "Schwingung.h"
#include "Textfeld.h"
#include "Zeichenflaeche.h"
#include "Zahlanzeige.h"

namespace Zuradazerur {

// The oscillation plot form: x(t) over 50 s across Picture1, one 0.01 s step
// per plot position, a blue tick at each downward zero crossing and the period
// list PeriodenText, shown in the period box Text1 by "&Perioden".
//
// A form built on it owns its oscillator, a model of Schwingung.h drawn
// through Gezeichnet, and supplies its controls and their layout, the header
// of the period list, its time scale and the run itself, composed of
// Zeitachse, Periodenliste_beginnen, Kurvenanfang, Kurve and, for the ticks
// stepped like the run (Schwingung::Zeitmarken_*), Zeitskala. The model
// chooses the type of its running time (Schwingung::Zeitlauf).
class Schwingungsformular : public Form {
  Q_OBJECT
 public:
  // The back button's caption differs per form ("&Zurück", "&Zurück ").
  explicit Schwingungsformular(const QString& zurueck = QStringLiteral("&Zurück"));

  Bezeichnung* Label1;   // title
  Bezeichnung* Label2;   // formula
  Zeichenflaeche* Picture1;
  Textfeld* Text1;       // the period box inside Picture1
  Schaltflaeche* cmdBerechnen;
  Schaltflaeche* cmdTabelle;
  Schaltflaeche* cmdZurueck;

  QString PeriodenText;
  std::int64_t Bildbreite = 0, Bildhoehe = 0;  // W and H of Picture1

  void cmdZurueck_Click();

 protected:
  // The model M (tested on its own) whose steps this form draws: a tick and
  // the period at each downward zero crossing, the curve at every step.
  template <class M>
  class Gezeichnet : public M {
   public:
    explicit Gezeichnet(Schwingungsformular& form) : form_(form) {}

   protected:
    void Marker() override { form_.Marker(this->Periode_eintragen()); }
    void Punkt() override { form_.Punkt(); }

   private:
    Schwingungsformular& form_;
  };
  // The form's oscillator.
  virtual Schwingung::Lauf& Schwingungslauf() = 0;

  // Maximises the window and places title, formula and picture: Label1 centred
  // at oben1 * SH with 24 or 18 pt, Label2 centred at oben2 * SH with 14 or
  // 12 pt, Picture1 at 0.05 SW, 0.2 SH, 0.9 SW x 0.5 SH; reads W and H back.
  // The caller runs Bildschirmlayout first and makes its large-screen test.
  void Plotlayout(bool gross, double oben1, double oben2);

  // Label2 keeps the given size in twips and wraps its text instead of
  // sizing itself to it.
  void Formel_fest(double Breite, double Hoehe);

  // The time axis from (0, H/2) to (W, H/2) in colour 0 with pen 1, then pen 2.
  void Zeitachse();
  // PeriodenText = the header and a line break; the run's periods start afresh.
  void Periodenliste_beginnen(const QString& Kopftext);
  // The text cursor to the curve's start at the current x.
  void Kurvenanfang();
  // Steps across the picture: the curve in colour 12, Marker at each downward
  // zero crossing. Returns the number of steps.
  long Kurve();
  // The time ticks in colour 0 with pen 1, in the order given: a one-second
  // tick from 0.49 H to 0.51 H, a ten-second tick from 0.48 H to 0.52 H
  // labelled with its second and "s" at (px + dx, yAnteil * H).
  void Zeitskala(const std::vector<Schwingung::Zeitmarke>& Marken, double dx, double yAnteil);
  // Height of a displacement in the picture: H/2 - 0.04 H y.
  virtual double Kurvenhoehe(float y) const;

  // Shows the period list in the period box.
  void Perioden_zeigen();
  // A parameter slider's label: the name, a line break and the value.
  template <class T>
  static void Parameter_anzeigen(Bezeichnung* lbl, const QString& name, T wert) {
    lbl->setCaption(Zahlanzeige::NameUndWert(name, wert));
  }
  // After a parameter change: clears the picture, the period list and the box's text.
  void Plot_verwerfen();

 private:
  // A tick from (px, 0.45 H) to (px, 0.55 H) in colour 9, the cursor back to
  // the axis, and where a period was recorded, the period and two blanks.
  void Marker(bool periodeNeu);
  // A continued line to (px, Kurvenhoehe(x)) in colour 12.
  void Punkt();
};

}  // namespace Zuradazerur
