// Every value of every list the design file keeps a word for (temperaments, modes, the
// template's position sources, the tube's drilled-from template, drill sets), saved in a design
// and opened again: the design comes back equal, and the words written for a list are, one for
// one, those docs/design-file.md gives its field; and every source named by the drawing. A value
// with no word, two values with one word, or a word the documentation does not know (and so a file
// no reader of it expects) fails here; a value left out of its list or given no word at all fails
// to build.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "core/acoustics/DrillSet.h"
#include "core/tuning/Mode.h"
#include "core/tuning/Temperament.h"
#include "sheets/drawing/TubeMeasures.h"
#include "sheets/file/DesignFile.h"
#include "sheets/texts/Messages.h"
#include "testing/DesignEntriesPrinter.h"
#include "testing/DesignFileReading.h"

namespace sorvel {
namespace {

using Json = nlohmann::json;
using Words = std::set<std::string>;

// Tuned to A4 = 415 and with the air and the own drills away from their defaults, so that the
// tuning system, the fitting and the choice of diameters are all written whatever the value
// walked.
constexpr const char* kDesign = R"({
  "format": "sorvel-design",
  "version": 2,
  "decimalSeparator": ".",
  "bore": "19",
  "wall": "3",
  "holeCount": 6,
  "blowingHole": "10",
  "toneHoleDiameters": ["8", "8", "8", "8", "8", "8", "", "", "", "", ""],
  "frequencyRows": ["", "", "", "", "", "", "", "", "", "", "", ""],
  "firstNote": 48,
  "tuningSystem": {"reference": 415, "temperament": "equal", "key": "D", "mode": "major",
                   "bottomDegree": 0},
  "airTemperature": 18.5,
  "templatePositions": "calculated",
  "fitting": {
    "positions": [null, null, null, null, null, null, null, null, null, null, null],
    "diameters": [null, null, null, null, null, null, null, null, null, null, null],
    "measured": ["", "", "", "", "", "", "", "", "", "", ""],
    "length": null,
    "bottomMeasured": "",
    "toleranceCents": 5.0,
    "taught": null
  },
  "diameterChoice": {"largestGap": 35, "wideGapHole": 0, "wideGap": 45, "smallestHole": 3,
                     "largestHole": null, "rimWall": 1.5, "drills": "anyTenth",
                     "ownDrills": "4 5.5"}
})";

// The words the documentation's table row of `field` gives, each written there as `"word"`.
Words DocumentedWords(std::string_view field) {
  std::ifstream file(SORVEL_DESIGN_FILE_DOC);
  std::stringstream text;
  text << file.rdbuf();
  const std::string row = "| `" + std::string(field) + "`";
  const std::regex word("`\"([^\"`]+)\"`");
  Words words;
  int rows = 0;
  std::string line;
  while (std::getline(text, line)) {
    if (line.starts_with(row)) {
      ++rows;
      for (auto found = std::sregex_iterator(line.begin(), line.end(), word);
           found != std::sregex_iterator(); ++found) {
        words.insert((*found)[1]);
      }
    }
  }
  EXPECT_EQ(rows, 1) << "the table rows of " << field << " in " << SORVEL_DESIGN_FILE_DOC;
  return words;
}

// Saves the design with each of `values` put in by `put`, opens it again and expects it back
// as it was; gives the words `wordOf` finds in the files written, one a value.
template <typename Values, typename Put, typename WordOf>
Words SavedAndOpenedWords(const Values& values, Put put, WordOf wordOf) {
  const DesignEntries design = testing::ReadAcceptedDesign(kDesign);
  Words words;
  for (const auto value : values) {
    SCOPED_TRACE(static_cast<int>(value));
    DesignEntries entries = design;
    put(entries, value);
    const std::string file = WriteDesignFile(entries);
    EXPECT_EQ(testing::ReadAcceptedDesign(file), entries);
    const Json written = Json::parse(file);
    const Json word = wordOf(written);
    EXPECT_TRUE(word.is_string()) << written.dump();
    words.insert(word.is_string() ? word.get<std::string>() : std::string());
  }
  EXPECT_EQ(words.size(), values.size()) << "two values written in one word";
  return words;
}

TEST(DesignFileLists, EveryTemperamentIsSavedInItsDocumentedWordAndOpened) {
  Words words = SavedAndOpenedWords(
      kTemperaments,
      [](DesignEntries& entries, Temperament value) { entries.tuning.temperament = value; },
      [](const Json& file) { return file["tuningSystem"]["temperament"]; });
  // The documentation names the Scala scale's word beside the temperaments'.
  EXPECT_FALSE(words.contains("scala"));
  words.insert("scala");
  EXPECT_EQ(words, DocumentedWords("temperament"));
}

TEST(DesignFileLists, EveryModeIsSavedInItsDocumentedWordAndOpened) {
  const Words words = SavedAndOpenedWords(
      kModes, [](DesignEntries& entries, Mode value) { entries.tuning.mode = value; },
      [](const Json& file) { return file["tuningSystem"]["mode"]; });
  EXPECT_EQ(words, DocumentedWords("mode"));
}

TEST(DesignFileLists, EveryTemplateSourceIsSavedInItsDocumentedWordAndOpened) {
  const Words words = SavedAndOpenedWords(
      kPositionSources,
      [](DesignEntries& entries, PositionSource value) {
        entries.fitting.templatePositions = value;
      },
      [](const Json& file) { return file["templatePositions"]; });
  EXPECT_EQ(words, DocumentedWords("templatePositions"));
}

// The drawing and the template name the source they show, in either language.
TEST(DesignFileLists, EveryTemplateSourceIsNamedInEachLanguage) {
  for (const Language language : {Language::kRussian, Language::kEnglish}) {
    std::set<std::string> texts;
    for (const PositionSource source : kPositionSources) {
      const std::string text = PositionSourceText(source, language);
      EXPECT_FALSE(text.empty()) << static_cast<int>(source);
      texts.insert(text);
    }
    EXPECT_EQ(texts.size(), kPositionSources.size()) << "two sources named alike";
  }
}

// A tube is drilled from a template it can be held against: the calculated or the refined one
// (sheets/fitting/FittingBench.h).
TEST(DesignFileLists, EveryTemplateATubeIsDrilledFromIsSavedInItsDocumentedWordAndOpened) {
  const Words words = SavedAndOpenedWords(
      std::array{PositionSource::kCalculated, PositionSource::kRefined},
      [](DesignEntries& entries, PositionSource value) { entries.fitting.drilledFrom = value; },
      [](const Json& file) { return file["fitting"]["drilledFrom"]; });
  // The row names "fitted" too, as the template that leaves the tube's own as it was.
  EXPECT_EQ(words, (Words{"calculated", "refined"}));
}

TEST(DesignFileLists, EveryDrillSetIsSavedInItsDocumentedWordAndOpened) {
  const Words words = SavedAndOpenedWords(
      acoustics::kDrillKinds,
      [](DesignEntries& entries, acoustics::DrillKind value) {
        entries.fitting.diameterChoice.drills = value;
      },
      [](const Json& file) { return file["diameterChoice"]["drills"]; });
  EXPECT_EQ(words, DocumentedWords("drills"));
}

}  // namespace
}  // namespace sorvel
