// The icon of Sorvel: a flute lying across a rounded tile. Drawn at whatever size a desktop
// asks for, for the window and for the icon files installed beside the program.
#pragma once

#include <QIcon>
#include <QImage>

namespace sorvel {

QImage DrawProgramIcon(int size);

// The window's icon, at the sizes a title bar and a task bar use.
QIcon ProgramIcon();

}  // namespace sorvel
