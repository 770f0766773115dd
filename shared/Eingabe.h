#pragma once
// Numeric entry: the key filter of the comma boxes and the reading of their text.
#include <optional>

#include "Lesung.h"

class Textfeld;

// Lets through the digits, the comma, Backspace and, where the user's decimal
// separator is not a comma, that separator too (with mitMinus also "-");
// any other key is dropped (KeyAscii = 0) with a beep.
void ZiffernKommaFilter(int& KeyAscii, bool mitMinus = false);

// The box's text as a number with the user's decimal separator (the comma is
// always accepted), or nothing when the text is not numeric. The Single form
// also gives nothing beyond the float range.
// The change handler then applies the form's failure rule:
//   the value becomes 0:   P = ZahlAusText(*txtP).value_or(0);
//   the value stays:       if (auto v = ZahlAusText(*txtDelta)) Delta = *v;
// and its own range clamp or acceptance test. The box's text stays as typed.
std::optional<float> ZahlAusText(const Textfeld& box);
std::optional<double> ZahlAusTextDouble(const Textfeld& box);

// The readings with their three outcomes (Lesung.h), for a form that answers
// a number beyond the range otherwise than a text that is not numeric.
Zahl::Lesung<float> LesungAusText(const Textfeld& box);
Zahl::Lesung<double> LesungAusTextDouble(const Textfeld& box);
// Reading with a decimal point (boxes without the comma filter).
Zahl::Lesung<double> LesungMitPunkt(const Textfeld& box);
