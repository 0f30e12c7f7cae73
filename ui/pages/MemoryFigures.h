// How much physical memory the computer has in all and free, for the about page.
//
// Kept as 64-bit byte counts: a 32-bit count would wrap on any computer with 4 GB or more and
// show a figure that is neither.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace sorvel {

struct PhysicalMemory {
  std::uint64_t totalBytes = 0;
  std::uint64_t availableBytes = 0;
};

// The MemTotal and MemAvailable lines of a Linux /proc/meminfo text (MemFree where the kernel
// is too old to give MemAvailable); a line that is missing reads as 0.
PhysicalMemory ParseMemInfo(std::istream& meminfo);

// The figures of this computer now, asked of the system it runs on (ui/pages/PhysicalMemory.cpp);
// zero where the system will not tell.
PhysicalMemory ReadPhysicalMemory();

// A byte count as the about page shows it, in kilobytes: "16,303,968 KB".
std::string MemoryFigureText(std::uint64_t bytes);

}  // namespace sorvel
