/*
 * Builds the shared controls of the two-wave forms and turns bar positions into the second wave's
 * parameters. Each bar's Change handler writes one field and its label; cmdBerechnen_Click starts
 * the derived form's Zeichnen as a run. Amplitude2 and Divuruzahl2 are relative to the first
 * wave's values, so Amplitude1 and Divuruzahl1 must be set before the handlers give useful
 * results.
 */
#include "Zweiwellenform.h"

#include "Schrift.h"
#include "Titel.h"
#include "Verzoegerungsbalken.h"
#include "Warten.h"
#include "Zahlanzeige.h"

namespace Divuru {

template <class T>
Zweiwellenform<T>::Zweiwellenform(const Leistenvorgaben& v) : vorgaben_(v) {
  const QFont schrift975 = Schrift(QStringLiteral("MS Sans Serif"), 9.75);
  Label1 = RoterTitel(this, QString(), 24);
  Label2 = new Bezeichnung(this);
  Label2->setSchrift(Schrift(QStringLiteral("MS Sans Serif"), 9.75, true));
  Label2->setForeColor(QColor(0, 0, 255));
  Label2->setAlignment(Bezeichnung::Mitte);
  Picture1 = new Zeichenflaeche(this);
  Picture1->setBackColor(QColor(255, 255, 255));
  cmdBerechnen = new Schaltflaeche(this, QStringLiteral(" &Berechnen"));
  cmdZurueck = new Schaltflaeche(this, QStringLiteral("&Zurück "));
  for (Schaltflaeche* b : {cmdBerechnen, cmdZurueck}) b->setSchrift(schrift975);
  // Range, start value and step sizes come from the form's settings; the size is the same for the
  // four bars, and placing them is left to the form.
  auto leiste = [this](const Leiste& l) {
    auto* s = new VBildlaufleiste(this, l.min, l.max, l.wert, l.klein, l.gross);
    s->Move(0, 0, 255, 1215);
    return s;
  };
  VScrollAmpl = leiste(v.ampl);
  VScrollDivurulaenge = leiste(v.laenge);
  VScrollPhase = leiste(v.phase);
  VScrollVerzoegerung = leiste(v.verzoegerung);
  for (Bezeichnung** l : {&lblAmplitude, &lblDivurulaenge, &lblPhase, &lblVerzoegerung}) {
    *l = new Bezeichnung(this, QString(), 1335, 975);
    (*l)->setSchrift(schrift975);
    (*l)->setWordWrap(true);
  }
  // Connected after the bars have their start values, so creating them runs none of these handlers
  // and the labels are still empty when the constructor ends.
  this->verbinde(cmdBerechnen, &Schaltflaeche::Click, &Zweiwellenform::cmdBerechnen_Click);
  this->verbinde(cmdZurueck, &Schaltflaeche::Click, &Zweiwellenform::cmdZurueck_Click);
  this->verbinde(VScrollAmpl, &Bildlaufleiste::Change, &Zweiwellenform::VScrollAmpl_Change);
  this->verbinde(VScrollDivurulaenge, &Bildlaufleiste::Change, &Zweiwellenform::VScrollDivurulaenge_Change);
  this->verbinde(VScrollPhase, &Bildlaufleiste::Change, &Zweiwellenform::VScrollPhase_Change);
  this->verbinde(VScrollVerzoegerung, &Bildlaufleiste::Change, &Zweiwellenform::VScrollVerzoegerung_Change);
}

template <class T>
void Zweiwellenform<T>::BildgroesseLesen() {
  Bildbreite = Zahl::Ganzzahl(Picture1->Width());
  Bildhoehe = Zahl::Ganzzahl(Picture1->Height());
}

template <class T>
void Zweiwellenform<T>::cmdBerechnen_Click() {
  // Neustart lets a second press replace a running drawing, and EndetBeimVerbergen ties the run to
  // the form being visible, so the Hide in cmdZurueck_Click also ends it.
  Laeufe.Starte(
      Laufsteuerung::Neustart, [this] { Zeichnen(); }, Laufsteuerung::EndetBeimVerbergen);
}

template <class T>
void Zweiwellenform<T>::cmdZurueck_Click() {
  Hide();
}

template <class T>
void Zweiwellenform<T>::VScrollAmpl_Change() {
  // The bar counts hundredths of Amplitude1: 50 gives half of it. A later change of Amplitude1
  // does not reach Amplitude2 until this handler runs again.
  const int v = VScrollAmpl->Value();
  Amplitude2 = T(Amplitude1 / 100.0 * v);
  lblAmplitude->setCaption(QStringLiteral("rel. Amplitude: \r\n") + Zahlanzeige::Text(v / 100.0));
}

template <class T>
void Zweiwellenform<T>::VScrollDivurulaenge_Change() {
  // The bar sets the wavelength, which is inverse to the wave number: 200 doubles the wavelength
  // and halves Divuruzahl2. As v is a divisor, the bar's minimum must stay above 0.
  const int v = VScrollDivurulaenge->Value();
  Divuruzahl2 = Divuruzahl1 * 100 / float(v);
  lblDivurulaenge->setCaption(QStringLiteral("rel.\r\nDivurulänge: \r\n") + Zahlanzeige::Text(v / 100.0));
}

template <class T>
void Zweiwellenform<T>::VScrollPhase_Change() {
  const int v = VScrollPhase->Value();
  Phasenverschiebung = float(v / vorgaben_.phasenteiler);
  lblPhase->setCaption(QStringLiteral("rel.\r\nPhase: \r\n") + Zahlanzeige::Text(v / vorgaben_.phasenteiler));
}

template <class T>
void Zweiwellenform<T>::VScrollVerzoegerung_Change() {
  Verzoegerung = std::int16_t(Verzoegerungsbalken::Uebernehmen(
      *VScrollVerzoegerung, *lblVerzoegerung, vorgaben_.verzoegerungskonstante, 0, Verzoegerungsbalken::Dreizeilig));
}

// The member bodies are in this source, so another amplitude type needs its own line here and a
// matching extern declaration in the header.
template class Zweiwellenform<double>;
template class Zweiwellenform<float>;

}  // namespace Divuru
