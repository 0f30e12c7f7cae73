// The six-hole whistle that every layer of Sorvel is checked against: bore 19, wall 3, blowing
// hole 10, tone holes 8, a C major scale from C4. Its results sheet is worked from the hole
// formulas in exact decimal arithmetic by tests/reference/hole_layout.py, which checks the
// rows written out here once.
#pragma once

#include <array>

namespace sorvel::testing {

inline constexpr const char* kWorkedBore = "19";
inline constexpr const char* kWorkedWall = "3";
inline constexpr const char* kWorkedBlowingHole = "10";
inline constexpr const char* kWorkedToneHole = "8";  // every one of the six
// Tone hole 1 down to tone hole 6, then the open end: what auto-pick gives from C4.
inline constexpr std::array<const char*, 7> kWorkedFrequencies = {
    "493.88", "440", "392", "349.23", "329.63", "293.66", "261.63"};

// Results rows 1 to 8, columns 1 to 5.
inline constexpr std::array<std::array<const char*, 5>, 8> kWorkedResults = {{
    {"10.0", "  -----------", "47.0/605.7", "272.6", "  -----------"},
    {"8.0", "493.9", "319.5/333.2", "42.1", "1187.6"},
    {"8.0", "440.0", "361.6/291.1", "44.7", "1152.1"},
    {"8.0", "392.0", "406.4/246.3", "64.3", "961.3"},
    {"8.0", "349.2", "470.6/182.1", "18.8", "1776.9"},
    {"8.0", "329.6", "489.5/163.2", "63.7", "965.8"},
    {"8.0", "293.7", "553.1/99.6", "99.6", "772.3"},
    {"19.0", "261.6", "652.7/0.0", "  -----------", "  -----------"},
}};

}  // namespace sorvel::testing
