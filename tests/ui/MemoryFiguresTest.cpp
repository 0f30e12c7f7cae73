// The memory figures of the about page, read from meminfo texts worked by hand.
#include <gtest/gtest.h>

#include <sstream>

#include "sheets/numbers/NumberSeparators.h"
#include "ui/pages/MemoryFigures.h"

namespace sorvel {
namespace {

TEST(MemoryFiguresTest, ReadsCountsBeyondFourGigabytes) {
  struct Case {
    const char* name;
    const char* meminfo;
    std::uint64_t total;
    std::uint64_t available;
  };
  const Case cases[] = {
      // 16303968 kB is 16 695 263 232 bytes: a 32-bit count would have wrapped to 3.9 GB.
      {"SixteenGigabytes",
       "MemTotal:       16303968 kB\nMemFree:         1203456 kB\n"
       "MemAvailable:    9876543 kB\nBuffers:          204800 kB\n",
       16695263232ULL, 10113580032ULL},
      {"OldKernelWithoutMemAvailable", "MemTotal: 2048 kB\nMemFree: 1024 kB\n", 2097152ULL,
       1048576ULL},
      {"NothingReadable", "garbage\nMemTotal: lots\n", 0, 0},
      {"Empty", "", 0, 0},
  };
  for (const Case& c : cases) {
    std::istringstream meminfo(c.meminfo);
    const PhysicalMemory memory = ParseMemInfo(meminfo);
    EXPECT_EQ(memory.totalBytes, c.total) << c.name;
    EXPECT_EQ(memory.availableBytes, c.available) << c.name;
  }
}

TEST(MemoryFiguresTest, WritesKilobytesGroupedInThrees) {
  ScopedSeparators separators({".", ","});
  EXPECT_EQ(MemoryFigureText(16695263232ULL), "16,303,968 KB");
  EXPECT_EQ(MemoryFigureText(1024ULL * 999), "999 KB");
  // Half a kilobyte rounds away from zero.
  EXPECT_EQ(MemoryFigureText(1536ULL), "2 KB");
  EXPECT_EQ(MemoryFigureText(0), "0 KB");
}

TEST(MemoryFiguresTest, ThisComputerHasSomeMemory) {
  const PhysicalMemory memory = ReadPhysicalMemory();
  EXPECT_GT(memory.totalBytes, 0U);
  EXPECT_LE(memory.availableBytes, memory.totalBytes);
}

}  // namespace
}  // namespace sorvel
