#pragma once
// The red title of a form: centred text in "MS Sans Serif" bold.
#include <QString>

class Bezeichnung;
class QWidget;

// Sized to its text.
Bezeichnung* RoterTitel(QWidget* container, const QString& text, double punkte = 24);
// Of a designed size (twips), the text centred in it; at least one line of
// its font high.
Bezeichnung* RoterTitel(QWidget* container, const QString& text, double punkte, double breite, double hoehe);
