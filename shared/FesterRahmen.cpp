// A window with a fixed single border: a title and a close button, no
// minimise and no maximise button. Bildschirmlayout still maximises it.
#include "Form.h"

void Form::setFesterRahmen() {
  const bool sichtbar = isVisible();
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  if (sichtbar) show();  // changing the flags hides a shown window
}
