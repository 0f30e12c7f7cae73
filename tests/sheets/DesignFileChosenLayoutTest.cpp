// The drills applied from «Подбор диаметров» in the design file: the optional "chosenLayout"
// object of version 2 read as docs/design-file.md describes it and written back as it was read,
// a file without it opened with no drills applied and written without it, a file of version 1
// that has it read as version 1, a design whose only change is the drills applied written as
// version 2, and every damaged value refused with its name. The JSON is written by hand from
// docs/design-file.md, and the layout it holds below it in the calculation's order by hand too.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "core/HoleLayout.h"
#include "sheets/file/DesignFile.h"
#include "testing/DesignEntriesPrinter.h"
#include "testing/DesignFileReading.h"

namespace sorvel {
namespace {

using Json = nlohmann::json;
using P = DesignFileProblem;

constexpr const char* kAppliedDesign = R"({
  "format": "sorvel-design",
  "version": 2,
  "decimalSeparator": ".",
  "bore": "19",
  "wall": "3",
  "holeCount": 6,
  "blowingHole": "10",
  "toneHoleDiameters": ["7", "7.5", "6.5", "8", "7", "6", "", "", "", "", ""],
  "frequencyRows": ["493.88", "440", "392", "349.23", "329.63", "293.66", "261.63", "", "", "",
                    "", ""],
  "firstNote": 48,
  "airTemperature": 23.0,
  "templatePositions": "chosen",
  "fitting": {
    "drilledFrom": "calculated",
    "positions": [null, null, null, null, null, null, null, null, null, null, null],
    "diameters": [null, null, null, null, null, null, null, null, null, null, null],
    "measured": ["", "", "", "", "", "", "", "", "", "", ""],
    "length": null,
    "bottomMeasured": "",
    "toleranceCents": 3.0,
    "taught": null
  },
  "chosenLayout": {
    "bore": 19.0,
    "wall": 3.0,
    "blowingHole": 10.0,
    "endFrequency": 261.63,
    "blowingHolePosition": 47.25,
    "endPosition": 647.5,
    "toneHoleDiameters": [7.0, 7.5, 6.5, 8.0, 7.0, 6.0],
    "frequencies": [493.88, 440.0, 392.0, 349.23, 329.63, 293.66],
    "toneHolePositions": [317.0, 359.5, 404.0, 467.0, 488.0, 552.0]
  }
})";

// The same layout as the calculation keeps it: tone hole 1 (nearest the blowing hole) is the
// calculation's hole 6, at Position[7]; tone hole 6 its hole 1, at Position[2].
ChosenLayout AppliedLayout() {
  ChosenLayout chosen;
  DesignState& d = chosen.design;
  d.HoleCount = 6;
  d.BoreDiameter = 19.0;
  d.WallThickness = 3.0;
  d.EmbouchureDiameter = 10.0;
  d.EndFrequency = 261.63;
  d.HoleDiameter = {0.0, 6.0, 7.0, 8.0, 6.5, 7.5, 7.0};
  d.HoleFrequency = {0.0, 293.66, 329.63, 349.23, 392.0, 440.0, 493.88};
  chosen.layout.Position = {47.25, 647.5, 552.0, 488.0, 467.0, 404.0, 359.5, 317.0};
  return chosen;
}

DesignEntries Read(std::string_view bytes) {
  return testing::ReadAcceptedDesign(bytes);
}

TEST(DesignFileChosenLayout, TheDrillsAppliedReadAsWrittenAndComeBackTheSame) {
  const DesignEntries entries = Read(kAppliedDesign);
  ASSERT_TRUE(entries.chosen.has_value());
  EXPECT_TRUE(*entries.chosen == AppliedLayout());
  EXPECT_EQ(entries.fitting.templatePositions, PositionSource::kChosen);
  const std::string written = WriteDesignFile(entries);
  EXPECT_EQ(Json::parse(written), Json::parse(kAppliedDesign));
  EXPECT_EQ(Read(written), entries);
}

TEST(DesignFileChosenLayout, AbsentNoDrillsAreAppliedAndNoneAreWritten) {
  Json file = Json::parse(kAppliedDesign);
  file.erase("chosenLayout");
  const DesignEntries entries = Read(file.dump());
  EXPECT_FALSE(entries.chosen.has_value());
  const Json written = Json::parse(WriteDesignFile(entries));
  EXPECT_FALSE(written.contains("chosenLayout"));
  EXPECT_EQ(written, file);
}

TEST(DesignFileChosenLayout, AFileOfVersionOneLeavesItAside) {
  Json file = Json::parse(kAppliedDesign);
  file["version"] = 1;
  EXPECT_FALSE(Read(file.dump()).chosen.has_value());
}

// Nothing fitted, the template back at the calculation's positions: the drills applied alone
// need version 2, and a design without them is the version 1 file it always was.
TEST(DesignFileChosenLayout, ADesignWithOnlyTheDrillsAppliedIsAVersionTwoFile) {
  DesignEntries entries = Read(kAppliedDesign);
  entries.fitting = FittingEntries{};
  const Json written = Json::parse(WriteDesignFile(entries));
  EXPECT_EQ(written["version"], 2);
  EXPECT_EQ(written["templatePositions"], "calculated");
  EXPECT_EQ(written["chosenLayout"], Json::parse(kAppliedDesign)["chosenLayout"]);
  EXPECT_EQ(Read(written.dump()), entries);
  entries.chosen.reset();
  const Json plain = Json::parse(WriteDesignFile(entries));
  EXPECT_EQ(plain["version"], 1);
  EXPECT_FALSE(plain.contains("chosenLayout"));
  EXPECT_FALSE(plain.contains("fitting"));
}

struct BadLayoutCase {
  const char* name;
  std::function<void(Json&)> damage;
  const char* field;
};

Json& Layout(Json& file) {
  return file["chosenLayout"];
}

const std::vector<BadLayoutCase> kBadLayouts = {
    {"NotAnObject", [](Json& j) { Layout(j) = Json::array(); }, "chosenLayout"},
    {"NoBore", [](Json& j) { Layout(j).erase("bore"); }, "chosenLayout.bore"},
    {"BoreAsText", [](Json& j) { Layout(j)["bore"] = "19"; }, "chosenLayout.bore"},
    {"NoBoreAtAll", [](Json& j) { Layout(j)["bore"] = 0; }, "chosenLayout.bore"},
    {"NegativeWall", [](Json& j) { Layout(j)["wall"] = -3; }, "chosenLayout.wall"},
    {"BlowingHoleNull", [](Json& j) { Layout(j)["blowingHole"] = nullptr; },
     "chosenLayout.blowingHole"},
    {"NegativeEndNote", [](Json& j) { Layout(j)["endFrequency"] = -261.63; },
     "chosenLayout.endFrequency"},
    {"NoBlowingHolePlace", [](Json& j) { Layout(j).erase("blowingHolePosition"); },
     "chosenLayout.blowingHolePosition"},
    {"EndPlaceAsText", [](Json& j) { Layout(j)["endPosition"] = "647.5"; },
     "chosenLayout.endPosition"},
    {"FiveDrills", [](Json& j) { Layout(j)["toneHoleDiameters"].erase(5); },
     "chosenLayout.toneHoleDiameters"},
    {"TwelveDrills",
     [](Json& j) {
       Json& drills = Layout(j)["toneHoleDiameters"];
       for (int more = 0; more < 6; ++more) {
         drills.push_back(6.0);
       }
     },
     "chosenLayout.toneHoleDiameters"},
    {"DrillsNotAList", [](Json& j) { Layout(j)["toneHoleDiameters"] = 7.0; },
     "chosenLayout.toneHoleDiameters"},
    {"ADrillOfNothing", [](Json& j) { Layout(j)["toneHoleDiameters"][2] = 0.0; },
     "chosenLayout.toneHoleDiameters"},
    {"ANoteShort", [](Json& j) { Layout(j)["frequencies"].erase(0); }, "chosenLayout.frequencies"},
    {"ANoteAsText", [](Json& j) { Layout(j)["frequencies"][1] = "440"; },
     "chosenLayout.frequencies"},
    {"APlaceMore", [](Json& j) { Layout(j)["toneHolePositions"].push_back(600.0); },
     "chosenLayout.toneHolePositions"},
    {"APlaceNull", [](Json& j) { Layout(j)["toneHolePositions"][3] = nullptr; },
     "chosenLayout.toneHolePositions"},
};

TEST(DesignFileChosenLayout, EveryDamagedValueIsRefusedByItsName) {
  for (const BadLayoutCase& c : kBadLayouts) {
    SCOPED_TRACE(c.name);
    Json file = Json::parse(kAppliedDesign);
    c.damage(file);
    const auto read = ReadDesignFile(file.dump());
    ASSERT_TRUE(std::holds_alternative<DesignFileProblem>(read)) << "opened a damaged file";
    EXPECT_EQ(std::get<DesignFileProblem>(read), (DesignFileProblem{P::kBadField, c.field}));
  }
}

}  // namespace
}  // namespace sorvel
