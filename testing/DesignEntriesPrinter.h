// A design's entries in GoogleTest's failure messages, field by field.
#pragma once

#include <ostream>

#include "sheets/DesignEntries.h"

namespace sorvel {

inline void PrintTo(const DesignEntries& entries, std::ostream* out) {
  *out << "{bore \"" << entries.bore << "\", wall \"" << entries.wall << "\", holes ";
  if (entries.holeCount) {
    *out << *entries.holeCount;
  } else {
    *out << "none";
  }
  *out << ", blowing hole \"" << entries.blowingHole << "\", tone holes [";
  for (const std::string& text : entries.toneHoleDiameters) {
    *out << '"' << text << "\" ";
  }
  *out << "], frequency rows [";
  for (const std::string& text : entries.frequencyRows) {
    *out << '"' << text << "\" ";
  }
  *out << "], first note " << entries.firstNote << ", separator \"" << entries.decimalSeparator
       << "\"}";
}

}  // namespace sorvel
