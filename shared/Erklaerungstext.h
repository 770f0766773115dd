#pragma once
// Printed explanations and click-to-clear on a drawing surface.
#include <QString>
#include <QStringList>
#include <functional>

class Zeichenflaeche;

// Clears the surface, sets its font and prints the text one line per print;
// an empty entry starts a paragraph.
void Erklaerungstext(Zeichenflaeche& flaeche, const QString& schriftname, double punkte,
                     const QStringList& zeilen, bool fett = false);

// Clears the surface and draws its axes or frame again; the computation's
// state stays, so a following step continues.
void KlickLoescht(Zeichenflaeche& flaeche, const std::function<void()>& achsen = {});
