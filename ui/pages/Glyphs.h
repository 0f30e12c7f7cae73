// The small pictures on the buttons of the frequencies page, drawn here rather than loaded.
//
// Each speed button has a 16 × 16 picture and a greyed copy of it for when the button is
// disabled; the spin arrows are black triangles, 9 × 6. Transparent where nothing is drawn,
// so that they sit on any button face.
#pragma once

#include <QIcon>
#include <QImage>

namespace sorvel {

enum class SpeedButtonPicture {
  HandPointingRight,  // pick the selected note into the selected row
  HandPointingLeft,   // clear the selected row
  GlowingBulb,        // auto-pick a whole scale
  ClearAllArrow,      // a red circular arrow round an exclamation mark: clear every row
};

enum class SpinArrow { Up, Down };

inline constexpr int kSpeedButtonPictureSize = 16;
inline constexpr int kSpinArrowWidth = 9;
inline constexpr int kSpinArrowHeight = 6;

QImage DrawSpeedButtonPicture(SpeedButtonPicture picture);
QImage DrawSpinArrow(SpinArrow arrow);

// The greyed copy of a picture, embossed as on a disabled button: the dark strokes in grey
// with a white shadow one pixel down and to the right.
QImage GreyedCopy(const QImage& picture);

// The picture for the normal state and its greyed copy for the disabled state, each drawn the
// first time it is shown.
QIcon SpeedButtonIcon(SpeedButtonPicture picture);
QIcon SpinArrowIcon(SpinArrow arrow);

}  // namespace sorvel
