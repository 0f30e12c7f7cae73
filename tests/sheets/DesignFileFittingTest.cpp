// The fitted tube in the design file: a file of version 2 read as docs/design-file.md describes
// it, written back as it was read, a design never fitted still written as version 1, and every
// damaged field of the fitting refused with its name. The JSON below is written by hand from
// docs/design-file.md.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "sheets/file/DesignFile.h"
#include "sheets/pages/DesignEntries.h"
#include "testing/DesignEntriesPrinter.h"
#include "testing/DesignFileReading.h"
#include "testing/FakeWindow.h"

namespace sorvel {
namespace {

using Json = nlohmann::json;
using P = DesignFileProblem;

constexpr const char* kFittedDesign = R"({
  "format": "sorvel-design",
  "version": 2,
  "decimalSeparator": ",",
  "bore": "19",
  "wall": "3",
  "holeCount": 6,
  "blowingHole": "10",
  "toneHoleDiameters": ["8", "8", "8", "8", "8", "8", "", "", "", "", ""],
  "frequencyRows": ["", "", "", "", "", "", "", "", "", "", "", ""],
  "firstNote": 48,
  "airTemperature": 18.5,
  "templatePositions": "fitted",
  "fitting": {
    "drilledFrom": "refined",
    "positions": ["272,5", null, null, null, null, "8 мм", null, null, null, null, null],
    "diameters": [null, "7,4", "", null, null, null, null, null, null, null, null],
    "measured": ["494,1", "", "", "", "", "", "", "", "", "", ""],
    "length": "605",
    "bottomMeasured": "262,5",
    "toleranceCents": 5.0,
    "taught": {"blowingEnd": 52.25, "commonHoleLength": -0.75, "perHole": [1.5, null]}
  }
})";

FittingEntries FittedEntries() {
  FittingEntries fitting;
  fitting.airTemperature = 18.5;
  fitting.templatePositions = PositionSource::kFitted;
  fitting.drilledFrom = PositionSource::kRefined;
  fitting.tube.positions[0] = "272,5";
  fitting.tube.positions[5] = "8 мм";
  fitting.tube.diameters[1] = "7,4";
  fitting.tube.diameters[2] = "";
  fitting.tube.measured[0] = "494,1";
  fitting.tube.length = "605";
  fitting.tube.bottomMeasured = "262,5";
  fitting.toleranceCents = 5.0;
  fitting.taught = fitting::TubeCorrections{52.25, -0.75, {1.5, std::nullopt}};
  return fitting;
}

DesignEntries Read(std::string_view bytes) {
  return testing::ReadAcceptedDesign(bytes);
}

TEST(DesignFileFitting, AFittedDesignReadsAsWrittenAndComesBackTheSame) {
  const DesignEntries entries = Read(kFittedDesign);
  EXPECT_EQ(entries.fitting, FittedEntries());
  EXPECT_EQ(entries.decimalSeparator, ",") << "texts as typed, with their separator";
  const std::string written = WriteDesignFile(entries);
  EXPECT_EQ(Json::parse(written), Json::parse(kFittedDesign));
  EXPECT_EQ(Read(written), entries);
}

TEST(DesignFileFitting, ADesignNeverFittedIsStillAVersionOneFile) {
  DesignEntries entries;
  entries.bore = "19";
  const Json written = Json::parse(WriteDesignFile(entries));
  EXPECT_EQ(written.at("version"), 1);
  for (const char* field : {"airTemperature", "templatePositions", "fitting"}) {
    EXPECT_FALSE(written.contains(field)) << field;
  }
  // Any one thing of the fitting makes it version 2.
  entries.fitting.airTemperature = 30.0;
  EXPECT_EQ(Json::parse(WriteDesignFile(entries)).at("version"), 2);
  EXPECT_EQ(Read(WriteDesignFile(entries)), entries);
}

TEST(DesignFileFitting, AVersionOneFileOpensWithTheFittingAtItsDefaults) {
  Json file = Json::parse(kFittedDesign);
  file["version"] = 1;
  // A file of version 1 knows no such fields; a hand-edited one that has them is read as the
  // version it says.
  const DesignEntries entries = Read(file.dump());
  EXPECT_EQ(entries.fitting, FittingEntries{});
  EXPECT_EQ(entries.bore, "19");
}

struct BadFittingCase {
  const char* name;
  std::function<void(Json&)> damage;
  const char* field;
};

class DesignFileFittingRefusal : public ::testing::TestWithParam<BadFittingCase> {};

TEST_P(DesignFileFittingRefusal, NamesTheField) {
  Json file = Json::parse(kFittedDesign);
  GetParam().damage(file);
  const auto read = ReadDesignFile(file.dump());
  ASSERT_TRUE(std::holds_alternative<DesignFileProblem>(read)) << "opened a damaged file";
  EXPECT_EQ(std::get<DesignFileProblem>(read), (DesignFileProblem{P::kBadField, GetParam().field}));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DesignFileFittingRefusal,
    ::testing::Values(
        BadFittingCase{"NoAir", [](Json& j) { j.erase("airTemperature"); }, "airTemperature"},
        BadFittingCase{"AirAsText", [](Json& j) { j["airTemperature"] = "20"; }, "airTemperature"},
        BadFittingCase{"AirColderThanTheControlGoes", [](Json& j) { j["airTemperature"] = -21; },
                       "airTemperature"},
        BadFittingCase{"AirWarmerThanTheControlGoes", [](Json& j) { j["airTemperature"] = 45.5; },
                       "airTemperature"},
        BadFittingCase{"UnknownTemplateChoice", [](Json& j) { j["templatePositions"] = "guessed"; },
                       "templatePositions"},
        BadFittingCase{"NoFitting", [](Json& j) { j.erase("fitting"); }, "fitting"},
        BadFittingCase{"FittingAnArray", [](Json& j) { j["fitting"] = Json::array(); }, "fitting"},
        BadFittingCase{"PositionsShort", [](Json& j) { j["fitting"]["positions"].erase(0); },
                       "fitting.positions"},
        BadFittingCase{"PositionANumber", [](Json& j) { j["fitting"]["positions"][1] = 330; },
                       "fitting.positions"},
        BadFittingCase{"DiametersMissing", [](Json& j) { j["fitting"].erase("diameters"); },
                       "fitting.diameters"},
        BadFittingCase{"MeasuredNull", [](Json& j) { j["fitting"]["measured"][0] = nullptr; },
                       "fitting.measured"},
        BadFittingCase{"DrilledFromTheFittedPositions",
                       [](Json& j) { j["fitting"]["drilledFrom"] = "fitted"; },
                       "fitting.drilledFrom"},
        BadFittingCase{"DrilledFromANumber", [](Json& j) { j["fitting"]["drilledFrom"] = 1; },
                       "fitting.drilledFrom"},
        BadFittingCase{"LengthANumber", [](Json& j) { j["fitting"]["length"] = 605; },
                       "fitting.length"},
        BadFittingCase{"BottomNull", [](Json& j) { j["fitting"]["bottomMeasured"] = nullptr; },
                       "fitting.bottomMeasured"},
        BadFittingCase{"ToleranceZero", [](Json& j) { j["fitting"]["toleranceCents"] = 0; },
                       "fitting.toleranceCents"},
        BadFittingCase{"ToleranceAsText", [](Json& j) { j["fitting"]["toleranceCents"] = "3"; },
                       "fitting.toleranceCents"},
        BadFittingCase{"TaughtAText", [](Json& j) { j["fitting"]["taught"] = "none"; },
                       "fitting.taught"},
        BadFittingCase{"TaughtWithoutBlowingEnd",
                       [](Json& j) { j["fitting"]["taught"].erase("blowingEnd"); },
                       "fitting.taught.blowingEnd"},
        BadFittingCase{"TaughtCommonAsText",
                       [](Json& j) { j["fitting"]["taught"]["commonHoleLength"] = "0"; },
                       "fitting.taught.commonHoleLength"},
        BadFittingCase{"TaughtPerHoleText",
                       [](Json& j) { j["fitting"]["taught"]["perHole"][0] = "1"; },
                       "fitting.taught.perHole"},
        BadFittingCase{
            "TaughtMoreHolesThanAFlute",
            [](Json& j) {
              j["fitting"]["taught"]["perHole"] = Json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
            },
            "fitting.taught.perHole"},
        // Regression: corrections of 1e308 mm were taken without a word. Refused is only what no
        // tube could have taught, whatever is typed on the pages: a blowing end at or below the
        // blowing hole's centre or past 20 m, a correction past a metre either way.
        BadFittingCase{"TaughtBlowingEndBeyondAnyTube",
                       [](Json& j) { j["fitting"]["taught"]["blowingEnd"] = 1e308; },
                       "fitting.taught.blowingEnd"},
        BadFittingCase{"TaughtBlowingEndPastTwentyMetres",
                       [](Json& j) { j["fitting"]["taught"]["blowingEnd"] = 20000.5; },
                       "fitting.taught.blowingEnd"},
        BadFittingCase{"TaughtBlowingEndAtTheBlowingHolesCentre",
                       [](Json& j) { j["fitting"]["taught"]["blowingEnd"] = 0.0; },
                       "fitting.taught.blowingEnd"},
        BadFittingCase{"TaughtBlowingEndBelowTheBlowingHole",
                       [](Json& j) { j["fitting"]["taught"]["blowingEnd"] = -5.0; },
                       "fitting.taught.blowingEnd"},
        BadFittingCase{"TaughtCommonBeyondAnyTube",
                       [](Json& j) { j["fitting"]["taught"]["commonHoleLength"] = 1e308; },
                       "fitting.taught.commonHoleLength"},
        BadFittingCase{"TaughtCommonThickerThanAnyWall",
                       [](Json& j) { j["fitting"]["taught"]["commonHoleLength"] = 1000.5; },
                       "fitting.taught.commonHoleLength"},
        BadFittingCase{"TaughtCommonAMetreShorter",
                       [](Json& j) { j["fitting"]["taught"]["commonHoleLength"] = -1000.5; },
                       "fitting.taught.commonHoleLength"},
        BadFittingCase{"TaughtOwnBeyondAnyTube",
                       [](Json& j) { j["fitting"]["taught"]["perHole"][0] = -1e308; },
                       "fitting.taught.perHole"},
        BadFittingCase{"TaughtOwnWiderThanAnyBore",
                       [](Json& j) { j["fitting"]["taught"]["perHole"][0] = 1000.5; },
                       "fitting.taught.perHole"}),
    [](const ::testing::TestParamInfo<BadFittingCase>& info) { return info.param.name; });

// The same bounds taken where they stand, as the fit holds a length there: a file a fit wrote
// always opens, whatever holes the tube that taught was drilled with. The sizes are
// kFittedDesign's; 659.2 mm is just inside half C4's wavelength; a hole's own may be as long as
// the bore is wide; with the common correction at −3 mm, the whole wall, it may take nothing more
// away.
TEST(DesignFileFitting, CorrectionsAtTheFitsBoundsAreTaken) {
  struct Case {
    double blowingEnd;
    double common;
    double own;
    bool lengthTyped;
  };
  for (const Case& taught : {Case{5.0, 3.0, 19.0, true}, Case{605.0, -3.0, 0.0, true},
                             Case{52.25, -0.75, -2.25, true}, Case{659.2, 0.0, -3.0, false}}) {
    Json file = Json::parse(kFittedDesign);
    file["frequencyRows"][6] = "261,63";
    if (!taught.lengthTyped) {
      file["fitting"]["length"] = nullptr;
    }
    file["fitting"]["taught"] = {{"blowingEnd", taught.blowingEnd},
                                 {"commonHoleLength", taught.common},
                                 {"perHole", Json::array({taught.own, nullptr})}};
    const auto read = ReadDesignFile(file.dump());
    ASSERT_TRUE(std::holds_alternative<DesignEntries>(read)) << taught.blowingEnd;
    EXPECT_EQ(std::get<DesignEntries>(read).fitting.taught->perHole[0], taught.own);
  }
}

// Regression: a file Sorvel wrote was refused once the maker, after fitting a tube, typed a
// thinner wall or a wider blowing hole for the next one: the taught lengths were checked against
// the pages as they are now. The fit holds them to those bounds instead (TubeFit.cpp); the file
// keeps them as they were taught. The sizes are kFittedDesign's (blowing hole 10 mm, wall 3 mm,
// bore 19 mm, length 605 mm) but where a case types its own.
TEST(DesignFileFitting, TaughtLengthsOutsideTheDesignTypedNowOpenAsTaught) {
  struct Case {
    const char* what;
    const char* wall;
    const char* blowingHole;
    double blowingEnd;
    double common;
    double own;
    bool lengthTyped = true;
  };
  const Case cases[] = {
      {"the wall typed 4 → 3 under a common correction of 3.2", "3", "10", 52.25, 3.2, 0.0},
      {"the blowing hole typed 10 → 11 under a blowing end at its rim", "3", "11", 5.0, 0.0, 0.0},
      {"a blowing end longer than the tube", "3", "10", 605.5, 0.0, 0.0},
      {"a blowing end inside the blowing hole", "3", "10", 4.9, 0.0, 0.0},
      {"a common correction shorter than the wall", "3", "10", 52.25, -3.1, 0.0},
      {"a hole's own longer than the bore is wide", "3", "10", 52.25, 0.0, 19.1},
      {"a hole's own taking more than the wall", "3", "10", 52.25, -0.75, -2.3},
      // Half C4's wavelength, 345 000 / (2 × 261.63) = 659.3 mm, with no length typed.
      {"a blowing end past half the bottom note's wave", "3", "10", 659.5, 0.0, 0.0, false},
  };
  for (const Case& c : cases) {
    DesignEntries entries = Read(kFittedDesign);
    entries.wall = c.wall;
    entries.blowingHole = c.blowingHole;
    entries.frequencyRows[6] = "261,63";
    if (!c.lengthTyped) {
      entries.fitting.tube.length.reset();
    }
    entries.fitting.taught =
        fitting::TubeCorrections{c.blowingEnd, c.common, {c.own, std::nullopt}};
    const auto read = ReadDesignFile(WriteDesignFile(entries));
    ASSERT_TRUE(std::holds_alternative<DesignEntries>(read)) << c.what;
    EXPECT_EQ(std::get<DesignEntries>(read).fitting.taught, entries.fitting.taught) << c.what;
  }
}

TEST(DesignFileFitting, OpenedUnderAnotherSeparatorTheNumbersTakeItAndTheRestStays) {
  const DesignEntries point = WithDecimalSeparator(Read(kFittedDesign), ".");
  const DrilledEntries& tube = point.fitting.tube;
  EXPECT_EQ(tube.positions[0], "272.5");
  EXPECT_EQ(tube.positions[5], "8 мм") << "no number, kept byte for byte";
  EXPECT_FALSE(tube.positions[1].has_value()) << "still the template's";
  EXPECT_EQ(tube.diameters[1], "7.4");
  EXPECT_EQ(tube.diameters[2], "") << "still not drilled";
  EXPECT_EQ(tube.measured[0], "494.1");
  EXPECT_EQ(tube.length, "605");
  EXPECT_EQ(tube.bottomMeasured, "262.5");
}

TEST(DesignFileFitting, TheWindowsBenchIsWhatTheEntriesKeep) {
  testing::FakeWindow window;
  DesignEntries entries = Read(kFittedDesign);
  entries.decimalSeparator = ".";
  ApplyEntries(window.bench, window, entries);
  EXPECT_EQ(window.fitting.Entries(), FittedEntries());
  EXPECT_EQ(CaptureEntries(window.bench, window).fitting, FittedEntries());
  ApplyEntries(window.bench, window, DesignEntries{});
  EXPECT_EQ(window.fitting.Entries(), FittingEntries{}) << "a design of its own, a tube of its own";
}

// A hole filled and a note of several captures: `filled` is written only where a hole was
// filled, and read back as written; a file without it is a tube never filled, written byte for
// byte as it was (AFittedDesignReadsAsWrittenAndComesBackTheSame).
TEST(DesignFileFitting, AFillAndSeveralCapturesComeBackAsWritten) {
  Json file = Json::parse(kFittedDesign);
  file["fitting"]["measured"][1] = "440,1 ±0,80; 439,6";
  file["fitting"]["filled"] = Json::array({"", "1,5", "", "", "", "", "", "", "", "", ""});
  const DesignEntries entries = Read(file.dump());
  FittingEntries expected = FittedEntries();
  expected.tube.measured[1] = "440,1 ±0,80; 439,6";
  expected.tube.filled[1] = "1,5";
  EXPECT_EQ(entries.fitting, expected);
  const std::string written = WriteDesignFile(entries);
  EXPECT_EQ(Json::parse(written), file);
  EXPECT_EQ(Read(written), entries);

  DesignEntries unfilled = entries;
  unfilled.fitting.tube.filled[1] = "";
  EXPECT_FALSE(Json::parse(WriteDesignFile(unfilled))["fitting"].contains("filled"));

  // Opened under a point, every number of the captures and the fill takes it.
  const DesignEntries point = WithDecimalSeparator(entries, ".");
  EXPECT_EQ(point.fitting.tube.measured[1], "440.1 ±0.80; 439.6");
  EXPECT_EQ(point.fitting.tube.filled[1], "1.5");
  EXPECT_EQ(point.fitting.tube.measured[0], "494.1") << "one capture, as before";
  EXPECT_EQ(RewriteCaptures("440,1; abc", ",", "."), "440,1; abc") << "not every piece a number";
  EXPECT_EQ(RewriteCaptures("440;5", ";", "."), "440.5") << "one number under a «;» separator";
}

TEST(DesignFileFitting, ADamagedFillIsRefusedByItsName) {
  const std::function<void(Json&)> damages[] = {
      [](Json& j) { j["fitting"]["filled"] = Json::array({"1"}); },
      [](Json& j) {
        j["fitting"]["filled"] = Json::array({1.5, "", "", "", "", "", "", "", "", "", ""});
      },
      [](Json& j) { j["fitting"]["filled"] = "1.5"; },
      [](Json& j) { j["fitting"]["filled"] = nullptr; },
  };
  for (const auto& damage : damages) {
    Json file = Json::parse(kFittedDesign);
    damage(file);
    const auto read = ReadDesignFile(file.dump());
    ASSERT_TRUE(std::holds_alternative<DesignFileProblem>(read)) << file["fitting"].dump();
    EXPECT_EQ(std::get<DesignFileProblem>(read),
              (DesignFileProblem{P::kBadField, "fitting.filled"}));
  }
}

}  // namespace
}  // namespace sorvel
