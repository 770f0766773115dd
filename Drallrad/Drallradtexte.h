/*
 * Keeps the German texts as constant arrays of lines and joins one of them into a single QString
 * on request. A caller passes an array to Zeilen, which takes the number of lines from the array
 * type, so lines can be added or removed without adjusting a count. The arrays are inline
 * constexpr, so several sources may include the header without duplicate definitions. The limits
 * named in the help, such as -150° to +150° for Phi0, are plain text here and enforce nothing.
 */
#pragma once
// Texts of the torsion pendulum form: the instructions of the comparison and
// of the damping sweep, the table of recommended parameters and the help.
// One entry per line; the panel joins them with CR LF.
#include <QString>
#include <cstddef>

namespace Drallrad {

namespace Drallradtexte {

// Instructions of the comparison of two runs.
inline constexpr const char* Ansage1[] = {
    "",
    "    In diesem Programmteil sollen zwei Zeitdarstellungen mit unterschiedlichen",
    "    Anfangsbedingungen miteinander verglichen werden, um z.B. die Sensitivität",
    "    des Systems zu zeigen.",
    "",
    "    Verändern Sie nun den Anfangswinkel Phi0 oder die Dämpfung Delta ein klein wenig.",
    "    Rufen Sie dann 'Vergleich' ein zweites Mal auf.",
    "",
    "    Anschließend wird der Abstand der Zustände im Phasenraum (bei gleicher Exzenterphase)",
    "    halblogarithmisch dargestellt.",
};

// Instructions of the damping sweep.
inline constexpr const char* Ansage2[] = {
    "",
    "    In diesem Programmteil wird der zeitliche Verlauf der Schwingung für ",
    "    v-proportionale Dämpfungen zwischen 1 und 0 berechnet. Es werden aber ",
    "    nur die (positiven und negativen) Extremwerte der Auslenkung Phi(t)",
    "    gezeichnet.Damit das System einschwingen kann, läuft die Schwingung ",
    "    zuerst 300 s; erst dann beginnt die ebenfalls 300 s dauernde Aufzeichnung. ",
    "",
    "    Klicken Sie 'Feigenbaum' ein zweites Mal an, wird die Prozedur abgebrochen. ",
    "    Sie können das letzte Delta dann verwenden, um sich (mit Start) den ",
    "    dazugehörigen Schwingungstyp anzusehen.",
    "",
    "    Im chaotischen Bereich: Poincaré-Punkte wählen. Start und Weiter liefert",
    "    dann den Seltsamen Attraktor!",
};

// Recommended parameter sets, columns aligned for a fixed-pitch font.
inline constexpr const char* Empfehlung[] = {
    " Empfohlene Parameter: Delta  Phi0        A0   T0   ",
    "  ---------------------------------------------------",
    "  freie Schwingung      0,0285 150         0         ",
    "  Sensitivität (l/r)    0,2    140/140,1   0         ",
    "  Sensitivität          0,2    50/50,01     5,2  4,2  ",
    "  1-fach                0,87   20          5,2  4,2  ",
    "  2-fach                0,78   20          5,2  4,2  ",
    "  4-fach                0,71   20          5,2  4,2  ",
    "  Chaos 1-seitig        0,68   20          5,2  4,2  ",
    "  Chaos 2-seitig        0,62   20          5,2  4,2  ",
    "  Fenster im Chaos      0,3    20/70       5,2  4,2  ",
    "  Fenster im Chaos      0,5    150         5,2  4,2  ",
    "  Einzugsbereiche (l/r) 0,80   135,5/135,6 5,2  4,2  ",
    "  Feigenbaumdiagramm     -      -          -   3,5/4,2 ",
    "  Sensitivität und Einzugsbereiche: Vergleich-Button! ",
    "  Numerische Eingaben mit DezimalKOMMA! ",
};

// Help; the doubled apostrophes around Langsam belong to the text.
inline constexpr const char* Hilfe[] = {
    "   Phi0  = Anfangsamplitude in Grad (-150° bis + 150°)   ",
    "    Delta = Wirbelstrom-Dämpfung (exp-Delta*t) (0 bis 10) und mechanische Reibung!",
    "    A0    = Generatoramplitude in Grad (0° bis 45°)",
    "    T0    = Generatorperiode in s (0,1s bis 10s)",
    "",
    "    Bei sehr schnellen PCs ''Langsam'' einstellen!",
    "    Nach Anklicken des Bildes stoppt dessen Animation, und das Programm läuft viel schneller.",
    "",
    "    Um zwei Kurven miteinander zu vergleichen (Sensitivität!) sollte man die erste Kurve mit",
    "    Vergleich aufrufen, dann den Parameter ändern und nochmals mit Vergleich fortsetzen.",
    "",
    "    Mit Start beginnt die Zeit. Weiter setzt sie fort. Durch Anklicken kann man die Diagramme",
    "    löschen und weitermachen, bis sich die Schwingung stabilisiert hat.",
    "    Legen Sie auch mal Poincaré-Punkte (Dick) über die Bahn (Dünn)!",
    "",
    "    Mit Empfehlung erhalten Sie Parameter für charakteristische Schwingungsmoden.",
    "    Wenn man Empfehlung, Vergleich und ? nochmals anklickt, wird der Text gelöscht. ",
};

// The lines joined by CR LF.
template <std::size_t N>
QString Zeilen(const char* const (&zeilen)[N]) {
  // N is deduced because the array is taken by reference; a plain pointer parameter would lose the
  // length. An array has at least one element, so no empty case arises, and a single line comes
  // back without any separator.
  QString text;
  for (std::size_t i = 0; i < N; ++i) {
    // The separator goes before every line but the first, so the text does not end in an extra
    // blank line. The 10 lines of Ansage1 get 9 separators. Empty entries count as lines: the one
    // at the start of Ansage1 makes the text begin with CR LF, which shows as a blank first line.
    if (i > 0) text += QStringLiteral("\r\n");
    // The lines contain umlauts and degree signs, which take two bytes each in UTF-8, so the
    // literals must be compiled as UTF-8; a one-byte decoding would turn each into two characters.
    // Blanks are kept as they are, and the columns of Empfehlung depend on that.
    text += QString::fromUtf8(zeilen[i]);
  }
  return text;
}

}  // namespace Drallradtexte

}  // namespace Drallrad
