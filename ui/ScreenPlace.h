// Where a window beside the pages opens: as large as it wishes where the screen has room, and
// never past the screen's free part, frame and title bar included, on a small or magnified
// screen; and, from one run to the next, at the size the maker left it at, and in the same place
// where the screen it stood on is still there.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace sorvel {

// Where a window that wishes for `wished` stands on a screen whose free part is `available`:
// no larger than that part, and moved into it where it would stand out past an edge.
QRect PlaceOnScreen(const QRect& wished, const QRect& available);

// Gives `window` its wished size about `centre`, within `available` once its frame is counted.
void FitOnScreen(QWidget& window, QSize wished, const QRect& available, QPoint centre);

// Where a window opens for the first time in a run: the size and place kept for it from the last
// run (ui/files/KeptChoices.h) where they were kept and its screen is still there, else the size
// kept, or `wished`, about `centre` on `screen`.
struct ScreenChoice {
  QSize size;
  QRect available;
  QPoint centre;
};
ScreenChoice WhereToOpen(const QWidget& window, QSize wished, const QScreen* screen, QPoint centre);

// From now on the window's size and place are kept, under its objectName, whenever it is
// resized, moved, closed or taken down.
void KeepPlaceOf(QWidget& window);

}  // namespace sorvel
