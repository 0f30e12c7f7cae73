// The tuning system in the design file: every kind of system back as it was written, a file of
// before tuning systems opening as A4 = 440 equal, and every damaged field of the system
// refused. The JSON below is written by hand from docs/design-file.md.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "sheets/file/DesignFile.h"
#include "testing/DesignEntriesPrinter.h"
#include "testing/DesignFileReading.h"
#include "testing/FakeWindow.h"

namespace sorvel {
namespace {

using Json = nlohmann::json;
using P = DesignFileProblem;

constexpr const char* kDesignWithoutTuning = R"({
  "format": "sorvel-design",
  "version": 1,
  "decimalSeparator": ".",
  "bore": "19",
  "wall": "3",
  "holeCount": 6,
  "blowingHole": "10",
  "toneHoleDiameters": ["8", "8", "8", "8", "8", "8", "", "", "", "", ""],
  "frequencyRows": ["", "", "", "", "", "", "", "", "", "", "", ""],
  "firstNote": 48
})";

// A scale of five equal steps, and a map that puts its 1/1 on C4 and A4 (key 69, nine keys up,
// degree 4) at 432 Hz.
constexpr const char* kFiveSteps =
    "! five.scl\nFive equal steps\n5\n240.0\n480.0\n720.0\n960.0\n2/1\n";
constexpr const char* kFiveStepMap = "! five.kbm\n5\n0\n127\n60\n69\n432.0\n5\n0\n1\n2\n3\n4\n";

Json TuningOf(const std::string& file) {
  return Json::parse(file).at("tuningSystem");
}

std::variant<DesignEntries, DesignFileProblem> ReadWithTuning(const Json& tuning) {
  Json file = Json::parse(kDesignWithoutTuning);
  file["tuningSystem"] = tuning;
  return ReadDesignFile(file.dump());
}

DesignEntries Read(std::string_view bytes) {
  return testing::ReadAcceptedDesign(bytes);
}

TEST(DesignFileTuningTest, AFileOfBeforeTuningSystemsOpensAt440Equal) {
  const TuningSystem tuning = Read(kDesignWithoutTuning).tuning;
  EXPECT_EQ(tuning.reference, 440.0);
  EXPECT_FALSE(tuning.fromScala);
  EXPECT_EQ(tuning.temperament, Temperament::kEqual);
  EXPECT_FALSE(tuning.scala.has_value());
  EXPECT_EQ(tuning, TuningSystem{});
}

TEST(DesignFileTuningTest, A440EqualDesignIsWrittenAsBefore) {
  const Json written = Json::parse(WriteDesignFile(Read(kDesignWithoutTuning)));
  EXPECT_FALSE(written.contains("tuningSystem"));
  EXPECT_EQ(written, Json::parse(kDesignWithoutTuning));
}

TEST(DesignFileTuningTest, ReadsTheDocumentedTuningSystem) {
  const Json tuning = Json::parse(R"({
    "reference": 415,
    "temperament": "quarterCommaMeantone",
    "key": "G",
    "mode": "mixolydian",
    "bottomDegree": -3
  })");
  const auto read = ReadWithTuning(tuning);
  ASSERT_TRUE(std::holds_alternative<DesignEntries>(read));
  TuningSystem expected;
  expected.reference = 415.0;
  expected.temperament = Temperament::kQuarterCommaMeantone;
  expected.key = 7;
  expected.mode = Mode::kMixolydian;
  expected.bottomDegree = -3;
  EXPECT_EQ(std::get<DesignEntries>(read).tuning, expected);
}

TEST(DesignFileTuningTest, KeepsTheScalaFilesThemselves) {
  TuningSystem system;
  system.fromScala = true;
  system.scala = ScalaText{"five.scl", kFiveSteps};
  system.keyboardMapping = ScalaText{"five.kbm", kFiveStepMap};
  DesignEntries entries = Read(kDesignWithoutTuning);
  entries.tuning = system;
  const Json tuning = TuningOf(WriteDesignFile(entries));
  EXPECT_EQ(tuning.at("temperament"), "scala");
  EXPECT_EQ(tuning.at("scala").at("fileName"), "five.scl");
  EXPECT_EQ(tuning.at("scala").at("text"), kFiveSteps);
  EXPECT_EQ(tuning.at("keyboardMapping").at("text"), kFiveStepMap);
}

struct TuningCase {
  const char* name;
  std::function<void(TuningSystem&)> change;
};

class TuningRoundTrip : public ::testing::TestWithParam<TuningCase> {};

TEST_P(TuningRoundTrip, ReadsBackTheSystemItWrote) {
  DesignEntries entries = Read(kDesignWithoutTuning);
  GetParam().change(entries.tuning);
  EXPECT_EQ(Read(WriteDesignFile(entries)), entries);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, TuningRoundTrip,
    ::testing::Values(
        TuningCase{"OtherReferenceOnly", [](TuningSystem& t) { t.reference = 415.0; }},
        TuningCase{"ReferenceWithManyDigits", [](TuningSystem& t) { t.reference = 431.987654321; }},
        TuningCase{"LowestAndKeyOfC",
                   [](TuningSystem& t) {
                     t.reference = kLowestReferencePitch;
                     t.key = 0;
                   }},
        TuningCase{"HighestAndKeyOfB",
                   [](TuningSystem& t) {
                     t.reference = kHighestReferencePitch;
                     t.key = 11;
                   }},
        TuningCase{"JustIntonationMinorFromBelow",
                   [](TuningSystem& t) {
                     t.temperament = Temperament::kJustIntonation;
                     t.mode = Mode::kNaturalMinor;
                     t.bottomDegree = -7;
                   }},
        TuningCase{"PythagoreanDorian",
                   [](TuningSystem& t) {
                     t.temperament = Temperament::kPythagorean;
                     t.mode = Mode::kDorian;
                   }},
        TuningCase{"WerckmeisterPhrygian",
                   [](TuningSystem& t) {
                     t.temperament = Temperament::kWerckmeisterIII;
                     t.mode = Mode::kPhrygian;
                   }},
        TuningCase{"KirnbergerLydian",
                   [](TuningSystem& t) {
                     t.temperament = Temperament::kKirnbergerIII;
                     t.mode = Mode::kLydian;
                   }},
        TuningCase{"VallottiPentatonics",
                   [](TuningSystem& t) {
                     t.temperament = Temperament::kVallotti;
                     t.mode = Mode::kMajorPentatonic;
                     t.bottomDegree = 5;
                   }},
        TuningCase{"MinorPentatonic", [](TuningSystem& t) { t.mode = Mode::kMinorPentatonic; }},
        TuningCase{"ChromaticATopOfItsPeriod",
                   [](TuningSystem& t) {
                     t.mode = Mode::kChromatic;
                     t.bottomDegree = 12;
                   }},
        TuningCase{"ScalaScale",
                   [](TuningSystem& t) {
                     t.fromScala = true;
                     t.scala = ScalaText{"five.scl", kFiveSteps};
                     t.bottomDegree = -5;
                   }},
        TuningCase{"ScalaScaleThroughItsMapping",
                   [](TuningSystem& t) {
                     t.fromScala = true;
                     t.scala = ScalaText{"five.scl", kFiveSteps};
                     t.keyboardMapping = ScalaText{"five.kbm", kFiveStepMap};
                   }},
        // The dialog keeps the scale last opened while the maker tries a temperament.
        TuningCase{"ScalaScaleKeptBesideATemperament",
                   [](TuningSystem& t) {
                     t.temperament = Temperament::kVallotti;
                     t.scala = ScalaText{"five.scl", kFiveSteps};
                   }},
        TuningCase{"ScalaTextWithCyrillicAndQuotes",
                   [](TuningSystem& t) {
                     t.fromScala = true;
                     t.scala = ScalaText{"пять «ступеней».scl",
                                         "! \"x\" \\ y\nПять ступеней\n5\n240.0\n480.0\n720.0\n"
                                         "960.0\n2/1\n"};
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamagedTuningCase {
  const char* name;
  std::function<void(Json&)> damage;
  const char* field;
};

class DamagedTuning : public ::testing::TestWithParam<DamagedTuningCase> {};

TEST_P(DamagedTuning, IsRefusedNamingTheField) {
  Json tuning = Json::parse(R"({"reference": 440, "temperament": "equal", "key": "D",
                                "mode": "major", "bottomDegree": 0})");
  GetParam().damage(tuning);
  const auto read = ReadWithTuning(tuning);
  ASSERT_TRUE(std::holds_alternative<DesignFileProblem>(read));
  EXPECT_EQ(std::get<DesignFileProblem>(read), (P{P::kBadField, GetParam().field}));
}

void UseFiveSteps(Json& t) {
  t["temperament"] = "scala";
  t["scala"] = {{"fileName", "five.scl"}, {"text", kFiveSteps}};
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DamagedTuning,
    ::testing::Values(
        DamagedTuningCase{"NotAnObject", [](Json& t) { t = "A4=440"; }, "tuningSystem"},
        DamagedTuningCase{"Null", [](Json& t) { t = nullptr; }, "tuningSystem"},
        DamagedTuningCase{"NoReference", [](Json& t) { t.erase("reference"); },
                          "tuningSystem.reference"},
        DamagedTuningCase{"ReferenceAsText", [](Json& t) { t["reference"] = "440"; },
                          "tuningSystem.reference"},
        DamagedTuningCase{"ReferenceBelowItsRange", [](Json& t) { t["reference"] = 379.99; },
                          "tuningSystem.reference"},
        DamagedTuningCase{"ReferenceAboveItsRange", [](Json& t) { t["reference"] = 481; },
                          "tuningSystem.reference"},
        DamagedTuningCase{"UnknownTemperament", [](Json& t) { t["temperament"] = "Equal"; },
                          "tuningSystem.temperament"},
        DamagedTuningCase{"TemperamentAsNumber", [](Json& t) { t["temperament"] = 0; },
                          "tuningSystem.temperament"},
        DamagedTuningCase{"KeyByGermanName", [](Json& t) { t["key"] = "H"; }, "tuningSystem.key"},
        DamagedTuningCase{"KeyAsNumber", [](Json& t) { t["key"] = 2; }, "tuningSystem.key"},
        DamagedTuningCase{"NoKey", [](Json& t) { t.erase("key"); }, "tuningSystem.key"},
        DamagedTuningCase{"UnknownMode", [](Json& t) { t["mode"] = "locrian"; },
                          "tuningSystem.mode"},
        DamagedTuningCase{"BottomDegreeAFraction", [](Json& t) { t["bottomDegree"] = 0.5; },
                          "tuningSystem.bottomDegree"},
        // A major scale has seven degrees: the open end may sound from a period below the
        // tonic (−7) to a period above it (7).
        DamagedTuningCase{"BottomDegreePastAPeriodAbove", [](Json& t) { t["bottomDegree"] = 8; },
                          "tuningSystem.bottomDegree"},
        DamagedTuningCase{"BottomDegreePastAPeriodBelow", [](Json& t) { t["bottomDegree"] = -8; },
                          "tuningSystem.bottomDegree"},
        DamagedTuningCase{"BottomDegreePastAScalaPeriod",
                          [](Json& t) {
                            UseFiveSteps(t);
                            t["bottomDegree"] = 6;
                          },
                          "tuningSystem.bottomDegree"},
        DamagedTuningCase{"ScalaChosenWithoutItsFile", [](Json& t) { t["temperament"] = "scala"; },
                          "tuningSystem.scala"},
        DamagedTuningCase{"ScalaWithoutText",
                          [](Json& t) {
                            UseFiveSteps(t);
                            t["scala"].erase("text");
                          },
                          "tuningSystem.scala"},
        DamagedTuningCase{"ScalaTextAsLines",
                          [](Json& t) {
                            UseFiveSteps(t);
                            t["scala"]["text"] = Json::array({"Five", "5"});
                          },
                          "tuningSystem.scala"},
        // The count says five pitches, four follow: the scale no longer reads.
        DamagedTuningCase{"ScalaTextNoLongerReads",
                          [](Json& t) {
                            UseFiveSteps(t);
                            t["scala"]["text"] = "Five\n5\n240.0\n480.0\n720.0\n2/1\n";
                          },
                          "tuningSystem.scala"},
        DamagedTuningCase{"ScalaTextWithAZeroByte",
                          [](Json& t) {
                            UseFiveSteps(t);
                            t["scala"]["text"] = std::string("Five\n1\n2/1\n\0", 13);
                          },
                          "tuningSystem.scala"},
        // Kept beside a temperament, the scale still has to read.
        DamagedTuningCase{"KeptScalaTextNoLongerReads",
                          [](Json& t) {
                            t["scala"] = {{"fileName", "a.scl"}, {"text", "Five\n5\n5/0\n"}};
                          },
                          "tuningSystem.scala"},
        DamagedTuningCase{
            "MappingWithoutAScale",
            [](Json& t) {
              t["keyboardMapping"] = {{"fileName", "five.kbm"}, {"text", kFiveStepMap}};
            },
            "tuningSystem.keyboardMapping"},
        DamagedTuningCase{
            "MappingTextNoLongerReads",
            [](Json& t) {
              UseFiveSteps(t);
              t["keyboardMapping"] = {{"fileName", "five.kbm"}, {"text", "! five.kbm\n5\n0\n"}};
            },
            "tuningSystem.keyboardMapping"},
        DamagedTuningCase{"MappingGivesTheReferenceKeyNoNote",
                          [](Json& t) {
                            UseFiveSteps(t);
                            t["keyboardMapping"] = {
                                {"fileName", "five.kbm"},
                                {"text", "5\n0\n127\n60\n69\n432.0\n5\n0\n1\n2\n3\nx\n"}};
                          },
                          "tuningSystem.keyboardMapping"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignFileTuningTest, TheMessageNamesTheDamagedField) {
  EXPECT_EQ(OpenFailureText(NamedDesign("флейта.sorvel"), {P::kBadField, "tuningSystem.scala"}),
            "Не удалось открыть проект «флейта.sorvel»: файл повреждён (поле "
            "«tuningSystem.scala») !");
}

// Opening a design chooses its tuning system for the window; keeping one takes the window's.
TEST(DesignFileTuningTest, OpeningChoosesTheSystemAndCapturingTakesIt) {
  testing::FakeWindow window;
  DesignEntries entries = Read(kDesignWithoutTuning);
  entries.tuning.reference = 415.0;
  entries.tuning.temperament = Temperament::kKirnbergerIII;
  int told = 0;
  TuningSystemFollower follower(window.tuning, [&told] { ++told; });
  ApplyEntries(window.bench, window, entries);
  EXPECT_EQ(window.tuning.Current(), entries.tuning);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(CaptureEntries(window.bench, window).tuning, entries.tuning);

  ApplyEntries(window.bench, window, Read(kDesignWithoutTuning));
  EXPECT_EQ(window.tuning.Current(), TuningSystem{}) << "an older design is 440 equal again";
  EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace sorvel
