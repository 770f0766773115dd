// A picture whose width the layout sets as a share of the screen
// width keeps its 4:3-screen size on a wider screen: there its width is held at
// the same share of 4/3 of the screen height, so that a square picture stays
// square and a picture drawn by its width keeps its proportions and covers no
// control below it. Plain C++, no widgets.
#pragma once

#include <algorithm>

struct Bildkappe {
    double Seite;     // the picture's width in twips
    double FaktorX;   // Seite / (Anteil * SW): 1 up to 4:3, below 1 on wider screens
    double FaktorY;   // Seite / (Anteil * 4/3 * SH): 1 from 4:3 on, below 1 on narrower screens

    static Bildkappe Fuer(double SW, double SH, double Anteil)
    {
        const double nachBreite = Anteil * SW, nachHoehe = Anteil * SH * 4.0 / 3.0;
        const double seite = std::min(nachBreite, nachHoehe);
        return {seite, nachBreite > 0 ? seite / nachBreite : 1.0, nachHoehe > 0 ? seite / nachHoehe : 1.0};
    }

    // A place or size inside the picture given as a share of the screen width
    // or height on a 4:3 screen, following the picture's size on other screens.
    double X(double twips) const { return twips * FaktorX; }
    double Y(double twips) const { return twips * FaktorY; }
};
