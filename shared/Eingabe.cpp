/*
 * Filters typed keys for number boxes and reads the boxes' text as numbers through Zahl.
 */
#include "Eingabe.h"

#include "Dienste.h"
#include "Textfeld.h"
#include "Zahlen.h"

// Changes the key in place: a refused one becomes 0 and beeps. Code 8, the backspace, passes; only
// single keys are judged, so "1,,2" can still be typed.
void ZiffernKommaFilter(int& KeyAscii, bool mitMinus) {
  const int trenner = Zahl::Dezimaltrenner().unicode();
  const bool erlaubt = (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == ',' || KeyAscii == 8 ||
                       KeyAscii == trenner || (mitMinus && KeyAscii == '-');
  if (!erlaubt) {
    KeyAscii = 0;
    Piep::Piep();
  }
}

std::optional<float> ZahlAusText(const Textfeld& box) { return Zahl::SingleAusText(box.Text()); }

std::optional<double> ZahlAusTextDouble(const Textfeld& box) { return Zahl::AusText(box.Text()); }

Zahl::Lesung<float> LesungAusText(const Textfeld& box) { return Zahl::LiesSingle(box.Text()); }

Zahl::Lesung<double> LesungAusTextDouble(const Textfeld& box) { return Zahl::LiesZahl(box.Text()); }

Zahl::Lesung<double> LesungMitPunkt(const Textfeld& box) { return Zahl::LiesMitPunkt(box.Text()); }
