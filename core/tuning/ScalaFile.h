// Scales and keyboard mappings shared as Scala files (.scl, .kbm), read as the format's
// documentation defines them, and refused whole, naming the line, when they break it.
//
// A .scl file: lines beginning with "!" are comments; the first other line describes the
// scale (it may be empty), the second gives the number of pitches, and that many lines follow,
// each a pitch above the scale's implicit 1/1: in cents when it holds a period ("386.3"),
// otherwise a ratio ("5/4", or "2" for 2/1). The last pitch is the period the scale repeats
// at, usually 2/1. A .kbm file gives, after its comments, the size of its map, the first and
// last keys it retunes, the key degree 0 sits on, a reference key and its frequency, the
// degree taken as the period, and then one degree (or "x", no note) for each key of the map.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvel {

// What was wrong, on which line (1 the file's first), and the text found there; the words
// are the catalogue's (sheets/texts/TuningTexts.h).
struct ScalaProblem {
  enum Kind {
    kEmptyFile,              // nothing but comments, or no bytes at all
    kFileTooLarge,           // more than kMaxScalaFileBytes
    kNotText,                // a byte no text file holds (NUL, control characters)
    kNoPitchCount,           // the file ends before the line with the number of pitches
    kNotAPitchCount,         // that line holds no whole number
    kTooManyPitches,         // more than kMaxScalaPitches
    kFewerPitchesThanCount,  // the file ends early; the line is the count's
    kMorePitchesThanCount,   // a pitch line past the count
    kNotAPitch,              // neither cents nor a ratio
    kRatioNotPositive,       // a zero or negative ratio
    kRatioTooLarge,          // a numerator or denominator beyond 2147483647
    kNotIncreasing,          // a pitch not above the one before (the first above 1/1)
    kPitchTooHigh,           // a pitch above kMaxScalaPitchCents
    kMissingMappingLine,     // a .kbm file ends before one of its entries
    kNotAWholeNumber,        // a .kbm entry that should be a whole number
    kKeyOutOfRange,          // a key outside 0 … 127
    kNotAFrequency,          // the reference frequency is no positive number
    kMoreKeysThanMapSize,    // a mapping line past the map's size
    kReferenceKeyUnmapped,   // the reference key has "x", no note, in the map
    kTonicNotHeard,          // the map puts degree 0 outside the frequencies heard
    kRatioDividesByZero,     // a ratio over 0, "3/0"
    kNumberOutOfRange,       // a .kbm whole number outside 0 … kMaxScalaPitches
  };
  Kind kind = kEmptyFile;
  int line = 0;
  std::string text;
  bool operator==(const ScalaProblem&) const = default;
};

inline constexpr std::size_t kMaxScalaFileBytes = 1 << 20;
inline constexpr int kMaxScalaPitches = 1024;
// The highest pitch a ratio of the format's numbers reaches, 2147483647/1, about 31 octaves: a
// pitch in cents above it is no scale a flute's notes can be tuned from, and its notes would
// leave the numbers a frequency can be written in.
inline constexpr double kMaxScalaPitchCents = 37200.0;
// The frequencies a keyboard mapping may tune to, the range of hearing: a map that tunes its
// reference key or its degree 0 outside it would fill a flute's frequency sheet with numbers
// no tube can play.
inline constexpr double kLowestHeardHertz = 16.0;
inline constexpr double kHighestHeardHertz = 20000.0;

struct ScalaScale {
  std::string description;
  // The pitches as listed, in cents above 1/1, rising; the last is the period. None listed
  // leaves the scale its 1/1 alone, repeating at 2/1.
  std::vector<double> pitchCents;

  double PeriodCents() const { return pitchCents.empty() ? 1200.0 : pitchCents.back(); }
  // Degrees within one period: 1/1 and every listed pitch but the period.
  int DegreesPerPeriod() const {
    return pitchCents.empty() ? 1 : static_cast<int>(pitchCents.size());
  }
};

struct KeyboardMapping {
  int mapSize = 0;  // 0: every key the next degree
  int firstKey = 0;
  int lastKey = 127;
  int middleKey = 60;  // the key of degree 0; key 60 is C4
  int referenceKey = 69;
  double referenceFrequency = 440.0;
  int periodDegree = 0;  // 0: the scale's own period
  // The degree of each key of the map from the middle key on; empty for "x".
  std::vector<std::optional<int>> degrees;
  int referenceKeyLine = 0;  // where the reference key was given, for problems found later
};

// Either what was read, or the one problem that refused it.
template <typename Value>
struct ScalaReading {
  std::optional<Value> value;
  ScalaProblem problem;
};

ScalaReading<ScalaScale> ReadScalaScale(std::string_view bytes);
ScalaReading<KeyboardMapping> ReadKeyboardMapping(std::string_view bytes);

// The file's lines without its comments (and without a byte-order mark), each ended by "\n":
// a .scl or .kbm that reads as the same scale or mapping, its description kept.
std::string WithoutComments(std::string_view bytes);

}  // namespace sorvel
