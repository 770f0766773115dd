#pragma once
// A label or text box laid over a drawing surface that shows a table, help
// text, period list or message in place of, or on top of, the drawing.
#include <QFont>
#include <QString>
#include <optional>

class QWidget;
class Textfeld;
class Bezeichnung;

namespace Textpanel {
// Sets font (if given) and text, shows the panel on top and hides 'verdeckt'
// (if given and the panel does not lie inside it).
void Zeige(Textfeld& panel, const QString& text, std::optional<QFont> schrift = {}, QWidget* verdeckt = nullptr);
void Zeige(Bezeichnung& panel, const QString& text, std::optional<QFont> schrift = {},
           QWidget* verdeckt = nullptr);
// Hides the panel and shows 'zeigen' (if given) again.
void Verberge(QWidget& panel, QWidget* zeigen = nullptr);
}  // namespace Textpanel
