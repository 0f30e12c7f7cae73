// A design's entries in GoogleTest's failure messages, field by field.
#pragma once

#include <ostream>

#include "sheets/pages/DesignEntries.h"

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
       << "\", tuning A4 " << entries.tuning.reference << " temperament "
       << static_cast<int>(entries.tuning.temperament) << (entries.tuning.fromScala ? " scala" : "")
       << " key " << entries.tuning.key << " mode " << static_cast<int>(entries.tuning.mode)
       << " bottom " << entries.tuning.bottomDegree << " scale \""
       << (entries.tuning.scala ? entries.tuning.scala->text : "") << "\" mapping \""
       << (entries.tuning.keyboardMapping ? entries.tuning.keyboardMapping->text : "") << "\"";
  const FittingEntries& fitting = entries.fitting;
  const auto cell = [out](const std::optional<std::string>& text) {
    *out << (text ? '"' + *text + "\" " : std::string("null "));
  };
  *out << ", air " << fitting.airTemperature << " template "
       << static_cast<int>(fitting.templatePositions) << " tolerance " << fitting.toleranceCents
       << (fitting.taught ? " taught" : "") << ", positions [";
  for (const std::optional<std::string>& text : fitting.tube.positions) {
    cell(text);
  }
  *out << "], diameters [";
  for (const std::optional<std::string>& text : fitting.tube.diameters) {
    cell(text);
  }
  *out << "], measured [";
  for (const std::string& text : fitting.tube.measured) {
    *out << '"' << text << "\" ";
  }
  *out << "], length ";
  cell(fitting.tube.length);
  *out << "bottom \"" << fitting.tube.bottomMeasured << "\"}";
}

}  // namespace sorvel
