// The copied results as a real spreadsheet reads them: the HTML the corner menu puts on the
// clipboard for the worked whistle, converted by Gnumeric's importer (ssconvert, found when
// the build is configured), must bring every Russian label across as it is. Without the
// character set named, the importer reads the bytes as Latin-1 and the labels arrive as
// "Ð¢Ð¸Ð¿…" while the numbers look right.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "sheets/pages/ResultsCalculation.h"
#include "sheets/pages/SheetClipboard.h"
#include "testing/FakeWindow.h"
#include "testing/WorkedWhistleEntry.h"

namespace sorvel {
namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A folder of the test's own, taken away however the test ends.
class ScratchFolder {
 public:
  ScratchFolder()
      : path_(fs::temp_directory_path() / ("sorvel-clipboard-" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

TEST(ClipboardSpreadsheet, RussianLabelsArriveIntactInGnumeric) {
#ifdef _WIN32
  GTEST_SKIP() << "ssconvert is a Linux program, which a Windows build cannot start; the Linux "
                  "build reads the same HTML";
#endif
  const std::string ssconvert = SORVEL_SSCONVERT;
  if (ssconvert.empty() || ssconvert.find("NOTFOUND") != std::string::npos) {
    if (std::getenv("CI") != nullptr) {
      FAIL() << "ssconvert (Debian's gnumeric) is not installed, and CI must run this test";
    }
    GTEST_SKIP() << "ssconvert (Debian's gnumeric) is not installed";
  }

  testing::FakeWindow window;
  testing::EnterWorkedWhistle(window);
  CalculateResults(window.bench, window);
  ASSERT_NE(window.calculation.LastSolved(), nullptr);

  const ScratchFolder folder;
  const fs::path html = folder.Path() / "results.html";
  const fs::path csv = folder.Path() / "results.csv";
  std::ofstream(html, std::ios::binary)
      << ClipboardHtml(ResultsTable(*window.calculation.LastSolved(), window.Speaks().language));

  // The numbers as written in the C locale, whatever the maker's desktop is.
  const std::string command = "LC_ALL=C.UTF-8 '" + ssconvert + "' '" + html.string() + "' '" +
                              csv.string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string table = ReadWhole(csv);

  // The labels as the sheets show them, and a position from the worked whistle's layout.
  for (const char* text :
       {"Тип отверстия", "Диаметр", "Частота", "Положение от верха", "Положение от конца", "Зазор",
        "Частота отсечки", "Входное отверстие свистка", "Тоновое отверстие 1",
        "Тоновое отверстие 6", "Выходное отверстие", "319.5", "333.2"}) {
    EXPECT_NE(table.find(text), std::string::npos) << text << " not in:\n" << table;
  }
  EXPECT_EQ(table.find("Ð"), std::string::npos) << table;
}

}  // namespace
}  // namespace sorvel
