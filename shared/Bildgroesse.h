#pragma once
// After the layout a form keeps its pictures' sizes for all drawing; the
// platform may have rounded them to whole pixels, so they are read back.

// The picture's width and height in its container's units, into the form's
// variables in their own type (float W1, H1 or 64-bit integers).
template <class T, class Bild>
void BildgroesseLesen(const Bild& bild, T& breite, T& hoehe) {
  breite = T(bild.Width());
  hoehe = T(bild.Height());
}
