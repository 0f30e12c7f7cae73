// The choice of diameters' settings in the design file: the optional "diameterChoice" object of
// version 2 read as docs/design-file.md describes it and written back as it was read, a file
// without it opened at the search's own limits, a design whose only change is these settings
// written as version 2, and every damaged setting refused with its name. The JSON is written by
// hand from docs/design-file.md.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "sheets/file/DesignFile.h"
#include "testing/DesignEntriesPrinter.h"
#include "testing/DesignFileReading.h"

namespace sorvel {
namespace {

using Json = nlohmann::json;
using P = DesignFileProblem;

constexpr const char* kChosenDesign = R"({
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
  "airTemperature": 20.0,
  "templatePositions": "chosen",
  "fitting": {
    "drilledFrom": "calculated",
    "positions": [null, null, null, null, null, null, null, null, null, null, null],
    "diameters": [null, null, null, null, null, null, null, null, null, null, null],
    "measured": ["", "", "", "", "", "", "", "", "", "", ""],
    "length": null,
    "bottomMeasured": "",
    "toleranceCents": 5.0,
    "taught": null
  },
  "diameterChoice": {
    "largestGap": 27.5,
    "wideGapHole": 3,
    "wideGap": 42.0,
    "smallestHole": 4.0,
    "largestHole": 11.5,
    "rimWall": 1.5,
    "drills": "own",
    "ownDrills": "4 5.5 6.35 7"
  }
})";

ChoiceEntries ChosenSettings() {
  return {.largestGap = 27.5,
          .wideGapHole = 3,
          .wideGap = 42.0,
          .smallestHole = 4.0,
          .largestHole = 11.5,
          .rimWall = 1.5,
          .drills = acoustics::DrillKind::kOwnList,
          .ownDrills = "4 5.5 6.35 7"};
}

DesignEntries Read(std::string_view bytes) {
  return testing::ReadAcceptedDesign(bytes);
}

TEST(DesignFileDiameterChoice, TheSettingsReadAsWrittenAndComeBackTheSame) {
  const DesignEntries entries = Read(kChosenDesign);
  EXPECT_TRUE(entries.fitting.diameterChoice == ChosenSettings());
  EXPECT_EQ(entries.fitting.templatePositions, PositionSource::kChosen);
  const std::string written = WriteDesignFile(entries);
  EXPECT_EQ(Json::parse(written), Json::parse(kChosenDesign));
  EXPECT_EQ(Read(written), entries);
}

TEST(DesignFileDiameterChoice, AbsentTheyAreTheSearchsOwnAndNotWritten) {
  Json file = Json::parse(kChosenDesign);
  file.erase("diameterChoice");
  file["templatePositions"] = "refined";
  const DesignEntries entries = Read(file.dump());
  EXPECT_TRUE(entries.fitting.diameterChoice == ChoiceEntries{});
  EXPECT_EQ(entries.fitting.diameterChoice.largestGap, 30.0);
  EXPECT_EQ(entries.fitting.diameterChoice.smallestHole, 3.0);
  EXPECT_FALSE(entries.fitting.diameterChoice.largestHole) << "85 % of the bore";
  EXPECT_EQ(entries.fitting.diameterChoice.rimWall, 2.0);
  EXPECT_FALSE(Json::parse(WriteDesignFile(entries)).contains("diameterChoice"));
}

// Nothing fitted, nothing refined: only the reach changed, and that alone needs version 2.
TEST(DesignFileDiameterChoice, ADesignWithOnlyTheseChangedIsAVersionTwoFile) {
  DesignEntries entries = Read(kChosenDesign);
  entries.fitting = FittingEntries{};
  ASSERT_EQ(Json::parse(WriteDesignFile(entries))["version"], 1);
  entries.fitting.diameterChoice.largestGap = 32.0;
  const Json written = Json::parse(WriteDesignFile(entries));
  EXPECT_EQ(written["version"], 2);
  EXPECT_EQ(written["diameterChoice"]["largestGap"], 32.0);
  EXPECT_TRUE(written["diameterChoice"]["largestHole"].is_null());
  EXPECT_EQ(written["diameterChoice"]["drills"], "anyTenth");
  EXPECT_EQ(Read(written.dump()), entries);
}

struct BadChoiceCase {
  const char* name;
  std::function<void(Json&)> damage;
  const char* field;
};

class DesignFileDiameterChoiceRefusal : public ::testing::TestWithParam<BadChoiceCase> {};

TEST_P(DesignFileDiameterChoiceRefusal, NamesTheField) {
  Json file = Json::parse(kChosenDesign);
  GetParam().damage(file);
  const auto read = ReadDesignFile(file.dump());
  ASSERT_TRUE(std::holds_alternative<DesignFileProblem>(read)) << "opened a damaged file";
  EXPECT_EQ(std::get<DesignFileProblem>(read), (DesignFileProblem{P::kBadField, GetParam().field}));
}

Json& Choice(Json& file) {
  return file["diameterChoice"];
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DesignFileDiameterChoiceRefusal,
    ::testing::Values(
        BadChoiceCase{"NotAnObject", [](Json& j) { Choice(j) = 30; }, "diameterChoice"},
        BadChoiceCase{"NoLargestGap", [](Json& j) { Choice(j).erase("largestGap"); },
                      "diameterChoice.largestGap"},
        BadChoiceCase{"GapAsText", [](Json& j) { Choice(j)["largestGap"] = "30"; },
                      "diameterChoice.largestGap"},
        BadChoiceCase{"NoGap", [](Json& j) { Choice(j)["largestGap"] = 0; },
                      "diameterChoice.largestGap"},
        BadChoiceCase{"WideGapBelowNoHole", [](Json& j) { Choice(j)["wideGapHole"] = 11; },
                      "diameterChoice.wideGapHole"},
        BadChoiceCase{"WideGapHoleHalf", [](Json& j) { Choice(j)["wideGapHole"] = 2.5; },
                      "diameterChoice.wideGapHole"},
        BadChoiceCase{"NegativeWideGap", [](Json& j) { Choice(j)["wideGap"] = -4; },
                      "diameterChoice.wideGap"},
        BadChoiceCase{"SmallestHoleNull", [](Json& j) { Choice(j)["smallestHole"] = nullptr; },
                      "diameterChoice.smallestHole"},
        BadChoiceCase{"LargestHoleAsText", [](Json& j) { Choice(j)["largestHole"] = "12"; },
                      "diameterChoice.largestHole"},
        BadChoiceCase{"NegativeWall", [](Json& j) { Choice(j)["rimWall"] = -0.5; },
                      "diameterChoice.rimWall"},
        BadChoiceCase{"UnknownDrills", [](Json& j) { Choice(j)["drills"] = "borrowed"; },
                      "diameterChoice.drills"},
        BadChoiceCase{"OwnDrillsAsNumbers",
                      [](Json& j) {
                        Choice(j)["ownDrills"] = Json::array({4, 5});
                      },
                      "diameterChoice.ownDrills"}),
    [](const ::testing::TestParamInfo<BadChoiceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace sorvel
