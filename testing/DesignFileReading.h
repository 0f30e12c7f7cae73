// A design file the test expects to open: its entries, or a failure of the test naming what the
// reader refused and an empty design in their place.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <variant>

#include "sheets/file/DesignFile.h"

namespace sorvel::testing {

inline DesignEntries ReadAcceptedDesign(std::string_view bytes) {
  auto read = ReadDesignFile(bytes);
  if (const auto* problem = std::get_if<DesignFileProblem>(&read)) {
    ADD_FAILURE() << "refused: kind " << problem->kind << " " << problem->detail;
    return {};
  }
  return std::get<DesignEntries>(read);
}

}  // namespace sorvel::testing
