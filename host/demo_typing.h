#pragma once

#include <QString>
#include <QWidget>

namespace orvane_host {

// Types |text| into |field| as a person at a keyboard would: printable ASCII as presses
// of its keys, other printable characters (accents, CJK, emoji) as key presses that carry
// the character, and the rest (control and format characters) as text an input method
// commits, so that a "\n" in a nickname lands in the field instead of pressing Enter.
void TypeText(QWidget* field, const QString& text);

}  // namespace orvane_host
