// Positions and cut-offs of the whistles the hole placement is held to, printed by
// tests/reference/hole_layout.py from the hole formulas in exact decimal arithmetic.
// The CTest entry HoleLayoutReference fails while this file differs from its printout:
//   python3 tests/reference/hole_layout.py > tests/core/HoleLayoutReference.h
#pragma once

namespace sorvel::reference {

// One number a line, as the script prints them.
// clang-format off

// 6 tone holes of 8 mm on a bore of 19, wall 3, blowing hole 10; notes from tone hole 1 down 493.88
// 440 392 349.23 329.63 293.66, open end 261.63.
// mm from the acoustic top: [0] blowing hole, [1] open end, [k + 1] tone hole k.
inline constexpr double kSixHolePosition[] = {
    46.95888,
    652.70392477534566,
    553.12520936146566,
    489.45843914135729,
    470.64923280595221,
    406.38132931731420,
    361.63449529789003,
    319.52645670726142,
};
// Hz, [k] tone hole k; [0] is unused.
inline constexpr double kSixHoleCutoff[] = {
    0.0,
    772.27343899732011,
    965.82390102026448,
    1776.9251027389603,
    961.29634623879700,
    1152.0549691863393,
    1187.6045474853633,
};

// 11 tone holes of 8 mm on a bore of 15, wall 2, blowing hole 10; notes from tone hole 1 down
// 587.33 554.37 493.88 440 392 369.99 349.23 329.63 311.13 293.66 277.18, open end 261.63.
// mm from the acoustic top: [0] blowing hole, [1] open end, [k + 1] tone hole k.
inline constexpr double kElevenHolePosition[] = {
    25.673684210526316,
    653.16386426441922,
    602.88045017983467,
    567.68204012686977,
    535.22535829315182,
    504.51471904527880,
    475.57042175197090,
    448.28037911608266,
    422.52316627083226,
    371.45516330084598,
    329.74552900162436,
    292.27555387237728,
    280.43865188527863,
};
// Hz, [k] tone hole k; [0] is unused.
inline constexpr double kElevenHoleCutoff[] = {
    0.0,
    1460.0932140610154,
    1745.1446811351581,
    1817.3597364371782,
    1868.3082559332715,
    1924.4713764587412,
    1981.9416030719806,
    2040.0627581237454,
    1448.8336483576293,
    1603.1522545552538,
    1691.4192101280772,
    3009.3585537924456,
};

// 6 tone holes of 10 mm on a bore of 30, wall 4, blowing hole 12; notes from tone hole 1 down 190
// 150 120 95 75 60, open end 40.
// mm from the acoustic top: [0] blowing hole, [1] open end, [k + 1] tone hole k.
inline constexpr double kBassPosition[] = {
    85.578947368421053,
    4302.6338333333333,
    2777.5219782654951,
    2210.1453005945526,
    1727.8644983971845,
    1352.8036845270469,
    1069.2980664401966,
    829.83856265614129,
};
// Hz, [k] tone hole k; [0] is unused.
inline constexpr double kBassCutoff[] = {
    0.0,
    138.20323321981105,
    226.58612475999298,
    245.76445136744049,
    278.68795963756803,
    320.54441699401883,
    348.78115595695634,
};
// clang-format on

}  // namespace sorvel::reference
