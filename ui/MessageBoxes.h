// The three message boxes of the window. Each waits for its one button before the handler
// that raised it goes on, and blocks the whole program while it is up.
#pragma once

#include <string>

class QWidget;

namespace sorvel {

// "Sorvel", the text, "OK": a stop of the results calculation.
void ShowPlainMessage(QWidget* parent, const std::string& text);

// "Error", an error icon, the text, "OK": a refused pick of a frequency.
void ShowErrorDialog(QWidget* parent, const std::string& text);

// "Sorvel", an error icon, the message of an error that ended a handler with a full stop
// added, "OK".
void ShowApplicationError(QWidget* parent, const std::string& message);

// The error's message as the application-wide error box shows it.
std::string ApplicationErrorText(const std::string& message);

}  // namespace sorvel
