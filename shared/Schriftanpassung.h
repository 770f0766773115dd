#pragma once
// A text takes the largest whole size that fits its place, never above its
// designed size: on a small screen a panel, table or caption shrinks its
// font instead of cutting the text or running over another control.
#include <QFont>
#include <QSize>
#include <QString>

class Bezeichnung;
class Zeichenflaeche;

namespace Schriftanpassung {
// The smallest size a text shrinks to (it may then be cut).
inline constexpr double Kleinste = 6;

// Whether 'text' (line breaks kept; wrapped at word ends with 'umbrechen')
// fits in 'platz' pixels in font 'f'.
bool Passt(const QString& text, const QFont& f, QSize platz, bool umbrechen);

// 'f' when the text fits at its size; otherwise 'f' at the largest whole
// size below that fits, and at 'kleinste' when none does.
QFont Passend(const QString& text, const QFont& f, QSize platz, bool umbrechen, double kleinste = Kleinste);

// The label's font for its caption in its present size, set on the label.
void Anpassen(Bezeichnung& label, const QFont& entwurf, double kleinste = Kleinste);
// A label above another control ends at 'unten' (twips in its container): a
// label lower than one line of its text grows towards 'unten'; on a low screen
// its height stops there and its font shrinks to fit.
void Darueber(Bezeichnung& label, double unten, const QFont& entwurf, double kleinste = Kleinste);
// The surface's font for printing one line of 'text' within 'breite' scale units.
void Anpassen(Zeichenflaeche& bild, const QString& text, double breite, const QFont& entwurf,
              double kleinste = Kleinste);
}  // namespace Schriftanpassung
