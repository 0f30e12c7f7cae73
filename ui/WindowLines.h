// The pieces the tuning check, the fitting window and the choice of diameters build their
// windows from alike: a line of text that wraps and can be copied, and the box of the air's
// temperature the notes are heard in.
#pragma once

#include <string>

class QDoubleSpinBox;
class QLabel;
class QWidget;

namespace sorvel {

// A plain-text label named `name` that wraps and whose text the maker can select and copy.
QLabel* WrappedLabel(const char* name, QWidget* parent);

// A wrapped line in bold: what a window has to say before anything else (no results yet, the
// entries changed, cells to mend).
QLabel* StatusLine(const char* name, QWidget* parent);

// Shows `text` in `label`, hiding the label while there is nothing to say.
void ShowLine(QLabel* label, const std::string& text);

// The air's temperature, `AirTemperature`, in °C to a tenth, within the range a design file
// keeps; it reports a value only once the maker has typed it whole (Enter, leaving the box) or
// stepped it with the arrows: "2" on the way to "25" is no air to hear notes in.
QDoubleSpinBox* AirTemperatureBox(double celsius, QWidget* parent);

}  // namespace sorvel
