// The keys every window beside the pages shares with the main window and with a dialog.
//
// The maker's loop runs through several windows: the fitting table, the tuner, the tuning check,
// the drawing. The corner menu's shortcuts (Ctrl+M, Ctrl+U, Ctrl+T, Ctrl+S and the rest) work in
// each of them as on the pages, so that going from the tuner back to the fitting table or saving
// the design never needs the main window; and Esc or Ctrl+W closes the window, as Esc closes a
// dialog. A window closed is only hidden: it opens again as it was. A cell being typed into is
// taken before a shared key acts, so that Ctrl+S keeps what was typed.
#pragma once

class QWidget;

namespace sorvel {

struct MenuActions;

// Shares the corner menu's shortcuts with `window` and closes it on Esc or Ctrl+W. Esc closes
// only what no control of the window takes: a cell being typed into takes it back first, an open
// list closes first.
void ShareToolWindowKeys(QWidget* window, const MenuActions& actions);

}  // namespace sorvel
