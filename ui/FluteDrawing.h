// The picture of the about page: a cartoon flute player, black on white, drawn transparent
// round the figure so that it sits on the page's face colour.
#pragma once

#include <QImage>

namespace sorvel {

inline constexpr int kFluteDrawingWidth = 171;
inline constexpr int kFluteDrawingHeight = 185;

QImage DrawFlutePlayer();

}  // namespace sorvel
