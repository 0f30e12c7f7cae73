// What the tubes of a make taught each hole, pooled, in the design file: the optional
// `fitting.pooled` read as docs/design-file.md describes it and written back as it was read,
// absent from a file whose tubes pinned no hole, and every damaged part refused by its name.
// The JSON below is written by hand from docs/design-file.md.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <variant>

#include "sheets/file/DesignFile.h"
#include "testing/DesignEntriesPrinter.h"
#include "testing/DesignFileReading.h"

namespace sorvel {
namespace {

using Json = nlohmann::json;

// Runs one design through the reader and the writer, and damaged copies of it through the reader
// alone. The two plain tests check both directions: JSON against entries, then the written JSON
// against the text it came from. The refusals parse the same text afresh, let a BadPooledCase
// spoil one part, and expect the problem to carry that part's dotted path. The text must therefore
// stay a valid design, or a refusal could come from something other than the damage.
constexpr const char* kPooledDesign = R"({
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
  "airTemperature": 18.5,
  "templatePositions": "fitted",
  "fitting": {
    "drilledFrom": "calculated",
    "positions": [null, null, null, null, null, null, null, null, null, null, null],
    "diameters": [null, null, null, null, null, null, null, null, null, null, null],
    "measured": ["", "", "", "", "", "", "", "", "", "", ""],
    "length": null,
    "bottomMeasured": "",
    "toleranceCents": 3.0,
    "taught": {"blowingEnd": 52.25, "commonHoleLength": -0.75, "perHole": [0.5, null]},
    "pooled": [{"addedMm": -0.25, "varianceMm2": 0.125, "tubes": 2}, null]
  }
})";

// The JSON is compared parsed, so key order and spacing are free while a lost or added key fails.
// The fractions, such as -0.25 and 0.125, are exact in binary, so plain equality holds after the
// trip through text.
TEST(DesignFilePooled, ReadsAsWrittenAndComesBackTheSame) {
  const DesignEntries entries = testing::ReadAcceptedDesign(kPooledDesign);
  // A list of two is taken although the design has six holes. The check is fatal because the lines
  // below index both places.
  ASSERT_EQ(entries.fitting.pooled.size(), 2u);
  ASSERT_TRUE(entries.fitting.pooled[0].has_value());
  EXPECT_EQ(*entries.fitting.pooled[0],
            (fitting::HoleTeaching{.addedMm = -0.25, .varianceMm2 = 0.125, .tubes = 2}));
  // A null keeps its place in the list as a hole without a teaching, so the position still tells
  // which hole an entry belongs to.
  EXPECT_FALSE(entries.fitting.pooled[1].has_value());
  const std::string written = WriteDesignFile(entries);
  EXPECT_EQ(Json::parse(written), Json::parse(kPooledDesign));
  EXPECT_EQ(testing::ReadAcceptedDesign(written), entries);
}

// A file of before the tubes were pooled opens with nothing pooled and is written without the
// field, as it was.
TEST(DesignFilePooled, AFileWithoutItOpensWithNothingPooledAndStaysWithoutIt) {
  Json file = Json::parse(kPooledDesign);
  file["fitting"].erase("pooled");
  const DesignEntries entries = testing::ReadAcceptedDesign(file.dump());
  EXPECT_TRUE(entries.fitting.pooled.empty());
  // An empty list or a null written under "pooled" would be an extra key and fail here.
  EXPECT_EQ(Json::parse(WriteDesignFile(entries)), file);
}

// One damage and the path it must be reported under. The name becomes part of the test's name, so
// it has to be unique and made of letters, digits or underscores.
struct BadPooledCase {
  const char* name;
  std::function<void(Json&)> damage;
  const char* field;
};

class DesignFilePooledRefusal : public ::testing::TestWithParam<BadPooledCase> {};

TEST_P(DesignFilePooledRefusal, NamesTheField) {
  Json file = Json::parse(kPooledDesign);
  GetParam().damage(file);
  const auto read = ReadDesignFile(file.dump());
  // Fatal, since std::get below throws when the file was opened after all.
  ASSERT_TRUE(std::holds_alternative<DesignFileProblem>(read)) << "opened a damaged file";
  EXPECT_EQ(std::get<DesignFileProblem>(read),
            (DesignFileProblem{DesignFileProblem::kBadField, GetParam().field}));
}

// Gives a reference into the document passed in, so assigning to it or erasing from it damages
// that document. It takes place 0 because place 1 is null and has no members to spoil.
Json& First(Json& j) {
  return j["fitting"]["pooled"][0];
}

// Damage to the list or to a whole entry is reported as "fitting.pooled"; damage inside an entry
// adds the member's name, without the hole's index.
INSTANTIATE_TEST_SUITE_P(
    Fields, DesignFilePooledRefusal,
    ::testing::Values(
        BadPooledCase{"AText", [](Json& j) { j["fitting"]["pooled"] = "none"; }, "fitting.pooled"},
        BadPooledCase{"AHoleANumber", [](Json& j) { First(j) = 1.5; }, "fitting.pooled"},
        BadPooledCase{"MoreHolesThanAFlute",
                      [](Json& j) {
                        // Twelve nulls, one more than the eleven tone holes. A null is accepted by
                        // itself, so the length is the only thing wrong.
                        j["fitting"]["pooled"] =
                            Json::array({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
                      },
                      "fitting.pooled"},
        BadPooledCase{"NoLength", [](Json& j) { First(j).erase("addedMm"); },
                      "fitting.pooled.addedMm"},
        BadPooledCase{"LengthAsText", [](Json& j) { First(j)["addedMm"] = "0.5"; },
                      "fitting.pooled.addedMm"},
        BadPooledCase{"VarianceNegative", [](Json& j) { First(j)["varianceMm2"] = -0.01; },
                      "fitting.pooled.varianceMm2"},
        BadPooledCase{"NoTubes", [](Json& j) { First(j).erase("tubes"); }, "fitting.pooled.tubes"},
        BadPooledCase{"NoTubeAtAll", [](Json& j) { First(j)["tubes"] = 0; },
                      "fitting.pooled.tubes"},
        BadPooledCase{"HalfATube", [](Json& j) { First(j)["tubes"] = 1.5; },
                      "fitting.pooled.tubes"}),
    [](const ::testing::TestParamInfo<BadPooledCase>& info) { return info.param.name; });

}  // namespace
}  // namespace sorvel
