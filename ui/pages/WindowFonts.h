// The fonts of the window: one face for every caption, and the large one for the name of the
// program on the about page.
//
// The captions were laid out for MS Sans Serif. Where it is missing, a face with the same
// widths (Arial's, which Liberation Sans shares) keeps every caption within its place; a
// wider face is the last resort, and a caption that would then run into the next control is
// drawn a little condensed instead, at the same height.
#pragma once

#include <QFont>

class QString;

namespace sorvel {

// MS Sans Serif at 13 pixels, or the nearest sans-serif face that has Cyrillic.
QFont WindowFont();

// "Sorvel 1.2" on the about page: Times New Roman at 32 pixels, bold italic, or a serif face
// with Cyrillic where it is missing.
QFont ProgramNameFont();

// `font`, condensed just enough for `text` to fit in `room` pixels, or unchanged if it fits.
QFont CondensedToFit(const QFont& font, const QString& text, int room);

}  // namespace sorvel
