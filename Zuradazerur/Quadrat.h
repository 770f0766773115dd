#pragma once
#include <QString>
#include <cstdint>

#include "Bezeichnung.h"
#include "Form.h"
#include "Rahmen.h"
#include "Schaltflaeche.h"
#include "Textfeld.h"
#include "Zeichenflaeche.h"

namespace Zuradazerur {

// Four quadratic maps iterated as a table, as a cobweb diagram and as a
// Feigenbaum diagram over the control parameter P.
class Quadrat : public Form {
  Q_OBJECT
 public:
  Quadrat();

  Bezeichnung* Label1;
  Rahmen* frmAuswahl;
  Schaltflaeche* cmdFunktionen;
  Schaltflaeche* cmdParameter;
  Schaltflaeche* cmdDarstellung;
  Schaltflaeche* cmdErklaerung;
  Schaltflaeche* cmdEnde;
  Rahmen* frmFunktionen;
  Schaltflaeche* cmdF1;
  Schaltflaeche* cmdF2;
  Schaltflaeche* cmdF3;
  Schaltflaeche* cmdF4;
  Rahmen* frmParameter;
  Bezeichnung* lblP;
  Textfeld* txtP;
  Bezeichnung* lblXo;
  Textfeld* txtXo;
  Rahmen* frmDarstellung;
  Schaltflaeche* cmdTabellarisch;
  Schaltflaeche* cmdGrafisch;
  Schaltflaeche* cmdFeigenbaum;
  Schaltflaeche* cmdWeiter;
  Zeichenflaeche* Grafik;
  Bezeichnung* lblPXo;
  Bezeichnung* Label2;
  Bezeichnung* Label3;

  float P = 3;
  float Xo = 0.2f;
  float X = 0;
  std::uint8_t Funktion = 1;
  std::uint8_t Ansicht = 1;  // 0 none, 1 table, 2 cobweb, 3 Feigenbaum
  bool WeiterAktiv = false;
  QString Tabelle;
  std::int16_t Schritt = 0;
  float Pmin = 0, Pmax = 0;
  float NetzX = 0, NetzY = 0, NetzXalt = 0, NetzYalt = 0;

  void cmdFunktionen_Click();
  void cmdParameter_Click();
  void cmdDarstellung_Click();
  void cmdErklaerung_Click();
  void cmdEnde_Click();
  void cmdF1_Click();
  void cmdF2_Click();
  void cmdF3_Click();
  void cmdF4_Click();
  void txtP_KeyPress(int& KeyAscii);
  void txtXo_KeyPress(int& KeyAscii);
  void txtP_Change();
  void txtXo_Change();
  void cmdTabellarisch_Click();
  void cmdGrafisch_Click();
  void cmdFeigenbaum_Click();
  void cmdWeiter_Click();
  void Grafik_Click();
  void Grafik_MouseMove(int Button, int Shift, float x, float y);

  float y(float x) const;

 protected:
  void Form_Load() override;

 private:
  void Voreinstellung();
  void FormelAnzeigen();
  void KnoepfeZuruecksetzen();
  void TabellenSchritt();
  void IterationAbbrechen();
  void TabelleDrucken();
  void GrafikRahmen();
  void Funktionskurve();
  void GrafikSchritt();

  void FunktionWaehlen(Schaltflaeche* knopf, std::uint8_t funktion, bool logistisch);
  void AnsichtWaehlen(Schaltflaeche* knopf);
  void Anmalen(Schaltflaeche* knopf, bool gewaehlt);
  void Hinweis(const QStringList& zeilen);
  void NurRahmen(Rahmen* sichtbar);
  // P from txtP when its text is a number: the table takes any P >= 0, the
  // diagrams only one within the map's limit.
  void PAusTextfeld(bool mitGrenze);
};

}  // namespace Zuradazerur
