/*
 * Reads total and available memory from text laid out like Linux's /proc/meminfo and words byte
 * counts for display. The parser scans the whole stream line by line, so the order of the entries
 * does not matter.
 */
#include "ui/pages/MemoryFigures.h"

#include <limits>
#include <optional>
#include <sstream>

#include "sheets/numbers/NumberText.h"

namespace sorvel {

namespace {

// "MemTotal:       16303968 kB": the count is in kibibytes whatever the unit says.
std::optional<std::uint64_t> KilobyteCount(const std::string& line, const std::string& key) {
  if (line.compare(0, key.size(), key) != 0) {
    return std::nullopt;
  }
  std::istringstream rest(line.substr(key.size()));
  std::uint64_t kilobytes = 0;
  // The upper bound keeps the later multiplication by 1024 from wrapping around; a count beyond it
  // is treated like a missing line.
  if (!(rest >> kilobytes) || kilobytes > std::numeric_limits<std::uint64_t>::max() / 1024) {
    return std::nullopt;
  }
  return kilobytes;
}

}  // namespace

PhysicalMemory ParseMemInfo(std::istream& meminfo) {
  std::optional<std::uint64_t> total;
  std::optional<std::uint64_t> available;
  std::optional<std::uint64_t> free;
  std::string line;
  while (std::getline(meminfo, line)) {
    if (auto value = KilobyteCount(line, "MemTotal:")) {
      total = value;
    } else if (auto value = KilobyteCount(line, "MemAvailable:")) {
      available = value;
    } else if (auto value = KilobyteCount(line, "MemFree:")) {
      free = value;
    }
  }
  PhysicalMemory memory;
  memory.totalBytes = total.value_or(0) * 1024;
  // MemFree stands in only when no MemAvailable line could be read; with neither, the figure is 0.
  memory.availableBytes = available.value_or(free.value_or(0)) * 1024;
  return memory;
}

std::string MemoryFigureText(std::uint64_t bytes) {
  // Back to kibibytes, as a double so that a part of one survives: 1536 bytes gives 1.5.
  return KilobyteText(static_cast<double>(bytes) / 1024.0);
}

}  // namespace sorvel
