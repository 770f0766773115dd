#pragma once
// Fonts by the names the forms use, mapped to the fonts of this system.
#include <QFont>
#include <QString>

// "MS Sans Serif", "Microsoft Sans Serif" (any case) -> a sans family;
// "Arial" -> Liberation Sans; "Courier", "Courier New" -> a fixed-pitch family.
QFont Schrift(const QString& name, double punkte, bool fett = false);

// The designed control font: "MS Sans Serif", 8.25 pt.
QFont StandardSchrift();

// A Greek letter written in a normal font where a form asks for "Symbol".
QString SymbolZeichen(QChar lateinisch);
