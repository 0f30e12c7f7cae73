// The speed of sound the holes are placed with.
//
// The hole calculation takes sound to travel at 345 m/s, room air at about 23 °C, whatever
// the day: its corrections were fitted at that speed, and a layout must not move with the
// weather of the room it was worked out in. The acoustic model is other physics and works
// out its own speed from the air's temperature (core/acoustics/AirConditions.h); only its
// default temperature is taken from this speed, so that by default it hears the air the holes
// were placed for.
#pragma once

namespace sorvel {

inline constexpr double kPlacementSoundSpeed = 345.0;  // m/s

}  // namespace sorvel
