/*
 * Swaps a text panel in for a drawing surface and back by visibility alone. Nothing is remembered
 * between the calls, so the caller names the covered widget again when hiding the panel.
 */
#include "Textpanel.h"

#include <type_traits>

#include "Bezeichnung.h"
#include "Textfeld.h"

namespace Textpanel {
namespace {
template <class Panel>
void Anzeigen(Panel& panel, const QString& text, std::optional<QFont> schrift, QWidget* verdeckt) {
  if (schrift) panel.setSchrift(*schrift);
  // Decided at compile time, so each panel type needs to have only the setter used in its own
  // branch.
  if constexpr (std::is_same_v<Panel, Textfeld>)
    panel.setText(text);
  else
    panel.setCaption(text);
  panel.setVisible(true);
  // Needed where the surface stays visible and could otherwise lie above the panel.
  panel.raise();
  // A panel inside the surface it covers keeps the surface shown.
  if (verdeckt && !verdeckt->isAncestorOf(&panel)) verdeckt->setVisible(false);
}
}  // namespace

void Zeige(Textfeld& panel, const QString& text, std::optional<QFont> schrift, QWidget* verdeckt) {
  Anzeigen(panel, text, schrift, verdeckt);
}
void Zeige(Bezeichnung& panel, const QString& text, std::optional<QFont> schrift, QWidget* verdeckt) {
  Anzeigen(panel, text, schrift, verdeckt);
}
void Verberge(QWidget& panel, QWidget* zeigen) {
  panel.setVisible(false);
  if (zeigen) zeigen->setVisible(true);
}
}  // namespace Textpanel
