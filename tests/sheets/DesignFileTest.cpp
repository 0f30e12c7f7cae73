// The design file at its Qt-free core: the documented example, the round trip of every kind
// of entry, and every way a file can fail to be a design. The example file below is the one
// docs/design-file.md shows, written by hand from that description.
#include "sheets/file/DesignFile.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "testing/DesignEntriesPrinter.h"
#include "testing/DesignFileReading.h"

namespace sorvel {

void PrintTo(const DesignFileProblem& problem, std::ostream* out) {
  *out << "problem " << static_cast<int>(problem.kind) << " \"" << problem.detail << '"';
}

namespace {

using Json = nlohmann::json;

// The worked six-hole whistle in C, typed under a point locale, after the maker had tried
// eight holes: tone holes 7 and 8 and frequency rows 7 and 8 are still there, hidden.
constexpr const char* kExampleFile = R"({
  "format": "sorvel-design",
  "version": 1,
  "decimalSeparator": ".",
  "bore": "19",
  "wall": "3",
  "holeCount": 6,
  "blowingHole": "10",
  "toneHoleDiameters": ["8", "8", "8", "8", "8", "8", "7.5", "7", "", "", ""],
  "frequencyRows": ["493.88", "440", "392", "349.23", "329.63", "293.66", "261.63",
                    "246.94", "220", "", "", ""],
  "firstNote": 48
}
)";

DesignEntries ExampleEntries() {
  DesignEntries entries;
  entries.bore = "19";
  entries.wall = "3";
  entries.holeCount = 6;
  entries.blowingHole = "10";
  entries.toneHoleDiameters = {"8", "8", "8", "8", "8", "8", "7.5", "7", "", "", ""};
  entries.frequencyRows = {"493.88", "440",    "392", "349.23", "329.63", "293.66",
                           "261.63", "246.94", "220", "",       "",       ""};
  entries.firstNote = 48;
  entries.decimalSeparator = ".";
  return entries;
}

DesignEntries Read(std::string_view bytes) {
  return testing::ReadAcceptedDesign(bytes);
}

TEST(DesignFileTest, ReadsTheDocumentedExample) {
  EXPECT_EQ(Read(kExampleFile), ExampleEntries());
}

TEST(DesignFileTest, WritesTheDocumentedFieldsAndNothingElse) {
  EXPECT_EQ(Json::parse(WriteDesignFile(ExampleEntries())), Json::parse(kExampleFile));
}

TEST(DesignFileTest, WritesNoHoleCountAsNull) {
  DesignEntries entries = ExampleEntries();
  entries.holeCount.reset();
  EXPECT_TRUE(Json::parse(WriteDesignFile(entries)).at("holeCount").is_null());
}

struct RoundTripCase {
  const char* name;
  std::function<void(DesignEntries&)> change;
};

class DesignFileRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(DesignFileRoundTrip, ReadsBackWhatItWrote) {
  DesignEntries entries = ExampleEntries();
  GetParam().change(entries);
  EXPECT_EQ(Read(WriteDesignFile(entries)), entries);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DesignFileRoundTrip,
    ::testing::Values(RoundTripCase{"PointSeparator", [](DesignEntries&) {}},
                      RoundTripCase{"CommaSeparator",
                                    [](DesignEntries& e) {
                                      e.decimalSeparator = ",";
                                      e.bore = "19,5";
                                      e.toneHoleDiameters[6] = "7,5";
                                      e.frequencyRows[0] = "493,88";
                                    }},
                      RoundTripCase{"TwoByteSeparator",
                                    [](DesignEntries& e) {
                                      e.decimalSeparator = "\u066b";
                                      e.bore = "19\u066b5";
                                    }},
                      RoundTripCase{"NoHoleCount", [](DesignEntries& e) { e.holeCount.reset(); }},
                      RoundTripCase{"ElevenHolesEveryRowFilled",
                                    [](DesignEntries& e) {
                                      e.holeCount = 11;
                                      for (std::size_t i = 0; i < e.toneHoleDiameters.size(); ++i) {
                                        e.toneHoleDiameters[i] = std::to_string(12 - i);
                                      }
                                      for (std::size_t i = 0; i < e.frequencyRows.size(); ++i) {
                                        e.frequencyRows[i] = std::to_string(900 - 50 * i);
                                      }
                                    }},
                      RoundTripCase{"EveryEntryEmpty",
                                    [](DesignEntries& e) {
                                      e = DesignEntries{};
                                      e.holeCount = 9;
                                    }},
                      RoundTripCase{"TextsThatAreNotNumbers",
                                    [](DesignEntries& e) {
                                      e.bore = "  19 мм";
                                      e.wall = "\"3\" \\ /";
                                      e.blowingHole = "line\nbreak\ttab";
                                      e.frequencyRows[11] = "\u00a0440\u00a0";
                                    }},
                      RoundTripCase{"LowestFirstNote",
                                    [](DesignEntries& e) {
                                      e.firstNote = 45;
                                      e.holeCount = 7;
                                    }},
                      RoundTripCase{"HighestFirstNote",
                                    [](DesignEntries& e) { e.firstNote = 62; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A file made from the example by one change to its JSON.
std::string Changed(const std::function<void(Json&)>& change) {
  Json file = Json::parse(kExampleFile);
  change(file);
  return file.dump();
}

// The example padded with spaces at its end to `size` bytes: still a design in every other way.
std::string PaddedTo(std::size_t size) {
  std::string file = kExampleFile;
  file.resize(size, ' ');
  return file;
}

struct BadFileCase {
  const char* name;
  std::string bytes;
  DesignFileProblem expected;
};

class DesignFileRefusal : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(DesignFileRefusal, SaysWhatIsWrong) {
  const auto read = ReadDesignFile(GetParam().bytes);
  ASSERT_TRUE(std::holds_alternative<DesignFileProblem>(read));
  EXPECT_EQ(std::get<DesignFileProblem>(read), GetParam().expected);
}

using P = DesignFileProblem;
const std::string kExample = kExampleFile;

INSTANTIATE_TEST_SUITE_P(
    Files, DesignFileRefusal,
    ::testing::Values(
        BadFileCase{"Empty", "", {P::kNotDesign, ""}},
        BadFileCase{"NotJson", "bore=19\nwall=3\n", {P::kNotDesign, ""}},
        BadFileCase{
            "TruncatedHalfway", kExample.substr(0, kExample.size() / 2), {P::kNotDesign, ""}},
        BadFileCase{"TruncatedBeforeTheLastBrace",
                    kExample.substr(0, kExample.rfind('}')),
                    {P::kNotDesign, ""}},
        BadFileCase{"InvalidUtf8InAText",
                    std::string(kExample).replace(kExample.find("\"19\""), 4,
                                                  "\"1\xff"
                                                  "9\""),
                    {P::kNotDesign, ""}},
        BadFileCase{"JsonArray", "[1, 2, 3]", {P::kNotDesign, ""}},
        BadFileCase{
            "OtherFormat", Changed([](Json& j) { j["format"] = "flute"; }), {P::kNotDesign, ""}},
        BadFileCase{"NoFormat", Changed([](Json& j) { j.erase("format"); }), {P::kNotDesign, ""}},
        BadFileCase{
            "VersionThree", Changed([](Json& j) { j["version"] = 3; }), {P::kUnknownVersion, "3"}},
        BadFileCase{
            "VersionZero", Changed([](Json& j) { j["version"] = 0; }), {P::kUnknownVersion, "0"}},
        BadFileCase{"VersionFraction",
                    Changed([](Json& j) { j["version"] = 1.5; }),
                    {P::kUnknownVersion, "1.5"}},
        BadFileCase{"VersionAsText",
                    Changed([](Json& j) { j["version"] = "1"; }),
                    {P::kBadField, "version"}},
        BadFileCase{
            "NoVersion", Changed([](Json& j) { j.erase("version"); }), {P::kBadField, "version"}},
        BadFileCase{
            "HoleCountFive", Changed([](Json& j) { j["holeCount"] = 5; }), {P::kBadHoleCount, "5"}},
        BadFileCase{"HoleCountTwelve",
                    Changed([](Json& j) { j["holeCount"] = 12; }),
                    {P::kBadHoleCount, "12"}},
        BadFileCase{"HoleCountNegative",
                    Changed([](Json& j) { j["holeCount"] = -1; }),
                    {P::kBadHoleCount, "-1"}},
        BadFileCase{"HoleCountBeyondAnyInteger",
                    Changed([](Json& j) { j["holeCount"] = 18446744073709551615u; }),
                    {P::kBadHoleCount, "18446744073709551615"}},
        BadFileCase{"HoleCountAsText",
                    Changed([](Json& j) { j["holeCount"] = "6"; }),
                    {P::kBadField, "holeCount"}},
        BadFileCase{"HoleCountFraction",
                    Changed([](Json& j) { j["holeCount"] = 6.5; }),
                    {P::kBadField, "holeCount"}},
        BadFileCase{"NoHoleCountField",
                    Changed([](Json& j) { j.erase("holeCount"); }),
                    {P::kBadField, "holeCount"}},
        BadFileCase{"FirstNoteBelowTheList",
                    Changed([](Json& j) { j["firstNote"] = 44; }),
                    {P::kBadFirstNote, "44"}},
        BadFileCase{"FirstNoteAboveTheList",
                    Changed([](Json& j) { j["firstNote"] = 63; }),
                    {P::kBadFirstNote, "63"}},
        BadFileCase{"FirstNoteNull",
                    Changed([](Json& j) { j["firstNote"] = nullptr; }),
                    {P::kBadField, "firstNote"}},
        BadFileCase{"NoBore", Changed([](Json& j) { j.erase("bore"); }), {P::kBadField, "bore"}},
        BadFileCase{
            "BoreAsNumber", Changed([](Json& j) { j["bore"] = 19; }), {P::kBadField, "bore"}},
        BadFileCase{
            "WallNull", Changed([](Json& j) { j["wall"] = nullptr; }), {P::kBadField, "wall"}},
        BadFileCase{"NoBlowingHole",
                    Changed([](Json& j) { j.erase("blowingHole"); }),
                    {P::kBadField, "blowingHole"}},
        BadFileCase{"TenToneHoles",
                    Changed([](Json& j) { j["toneHoleDiameters"].erase(10); }),
                    {P::kBadField, "toneHoleDiameters"}},
        BadFileCase{"ToneHoleAsNumber",
                    Changed([](Json& j) { j["toneHoleDiameters"][3] = 8; }),
                    {P::kBadField, "toneHoleDiameters"}},
        BadFileCase{"ToneHolesAsText",
                    Changed([](Json& j) { j["toneHoleDiameters"] = "8"; }),
                    {P::kBadField, "toneHoleDiameters"}},
        BadFileCase{"ThirteenFrequencyRows",
                    Changed([](Json& j) { j["frequencyRows"].push_back(""); }),
                    {P::kBadField, "frequencyRows"}},
        BadFileCase{"NoFrequencyRows",
                    Changed([](Json& j) { j.erase("frequencyRows"); }),
                    {P::kBadField, "frequencyRows"}},
        BadFileCase{"NoSeparator",
                    Changed([](Json& j) { j.erase("decimalSeparator"); }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"EmptySeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = ""; }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"DigitAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = "5"; }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"TwoCharactersAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = ".,"; }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"SpaceAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = " "; }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"ControlCharacterAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = "\t"; }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"ExponentMarkAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = "E"; }),
                    {P::kBadField, "decimalSeparator"}},
        // Each of these read as part of a number, or as nothing, in a cell.
        BadFileCase{"NoBreakSpaceAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = "\u00a0"; }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"ThinSpaceAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = "\u2009"; }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"IdeographicSpaceAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = "\u3000"; }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"LineSeparatorAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = "\u2028"; }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"NextLineControlAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = "\u0085"; }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"DeleteControlAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = "\u007f"; }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"ZeroWidthSpaceAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = "\u200b"; }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"ArabicIndicDigitAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = "\u0661"; }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"FullwidthDigitAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = "\uff15"; }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"MathematicalDigitAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = "\U0001d7d8"; }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"CombiningAcuteAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = "\u0301"; }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"SpacingCombiningMarkAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = "\u0903"; }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"EnclosingCircleAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = "\u20dd"; }),
                    {P::kBadField, "decimalSeparator"}},
        BadFileCase{"PointAndCombiningMarkAsSeparator",
                    Changed([](Json& j) { j["decimalSeparator"] = ".\u0301"; }),
                    {P::kBadField, "decimalSeparator"}},
        // The bore's and the wall's edit boxes hold 32 767 characters, a character beyond
        // the Basic Multilingual Plane taking two.
        BadFileCase{"BoreLongerThanItsEditBox",
                    Changed([](Json& j) { j["bore"] = std::string(32768, '1'); }),
                    {P::kBadField, "bore"}},
        BadFileCase{"WallLongerThanItsEditBoxInCyrillic",
                    Changed(
                        [](Json& j) {
                          std::string wall;
                          for (int i = 0; i < 32768; ++i) {
                            wall += "\u0436";
                          }
                          j["wall"] = wall;
                        }),
                    {P::kBadField, "wall"}},
        BadFileCase{"WallOfFourByteCharactersLongerThanItsEditBox",
                    Changed(
                        [](Json& j) {
                          std::string wall;
                          for (int i = 0; i < 16384; ++i) {
                            wall += "\U0001d11e";
                          }
                          j["wall"] = wall;
                        }),
                    {P::kBadField, "wall"}},
        // The JSON reader took a zero byte for the end of the file and opened the design.
        BadFileCase{"ZeroByteAndGarbageAfterTheDesign",
                    kExample + std::string("\0garbage", 8),
                    {P::kNotDesign, ""}},
        BadFileCase{"ZeroByteAfterTheDesign", kExample + std::string(1, '\0'), {P::kNotDesign, ""}},
        BadFileCase{"GarbageAfterTheDesign", kExample + "garbage", {P::kNotDesign, ""}},
        BadFileCase{"SecondObjectAfterTheDesign", kExample + kExample, {P::kNotDesign, ""}},
        BadFileCase{"OneByteTooLarge", PaddedTo(kMaxDesignFileBytes + 1), {P::kTooLarge, ""}},
        BadFileCase{"FarTooLargeAndNotJson",
                    std::string(3 * kMaxDesignFileBytes, '['),
                    {P::kTooLarge, ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignFileTest, AFileOfExactlyTheLargestSizeStillOpens) {
  EXPECT_EQ(Read(PaddedTo(kMaxDesignFileBytes)), ExampleEntries());
}

// Separators of the locales there are, and characters that are none of the kinds refused.
TEST(DesignFileTest, VisibleSeparatorsThatCannotBeInANumberAreTaken) {
  for (const char* separator : {".", ",", "\u066b", "\u00b7", "'", "/", "\u2396"}) {
    const std::string file = Changed([separator](Json& j) { j["decimalSeparator"] = separator; });
    EXPECT_EQ(Read(file).decimalSeparator, separator) << separator;
  }
}

TEST(DesignFileTest, EditBoxTextsOfExactlyTheLargestLengthStillOpen) {
  std::string wall;
  for (int i = 0; i < 16383; ++i) {
    wall += "\U0001d11e";
  }
  wall += "ж";
  const std::string bore(32767, '1');
  DesignEntries entries = Read(Changed([&](Json& j) {
    j["bore"] = bore;
    j["wall"] = wall;
  }));
  EXPECT_EQ(entries.bore, bore);
  EXPECT_EQ(entries.wall, wall);
}

// The sheets' cells have no edit box's limit: a long text pasted into one is kept.
TEST(DesignFileTest, LongCellTextsOpen) {
  const std::string text(40000, '8');
  EXPECT_EQ(Read(Changed([&](Json& j) { j["blowingHole"] = text; })).blowingHole, text);
}

TEST(DesignFileTest, FieldsOfLaterProgramsAreLeftAside) {
  EXPECT_EQ(Read(Changed([](Json& j) { j["maker"] = "Иван"; })), ExampleEntries());
}

struct MessageCase {
  const char* name;
  std::string design;
  DesignFileProblem problem;
  const char* text;
};

class DesignFileMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(DesignFileMessage, NamesTheDesignAndTheProblem) {
  EXPECT_EQ(OpenFailureText(GetParam().design, GetParam().problem), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Problems, DesignFileMessage,
    ::testing::Values(
        MessageCase{"Missing",
                    NamedDesign("флейта.sorvel"),
                    {P::kMissing, ""},
                    "Не удалось открыть проект «флейта.sorvel»: такого файла нет !"},
        MessageCase{"Unreadable",
                    NamedDesign("флейта.sorvel"),
                    {P::kUnreadable, ""},
                    "Не удалось открыть проект «флейта.sorvel»: файл не читается !"},
        MessageCase{"LinkLoop",
                    NamedDesign("флейта.sorvel"),
                    {P::kLinkLoop, ""},
                    "Не удалось открыть проект «флейта.sorvel»: символьные ссылки на файл "
                    "замыкаются в кольцо !"},
        MessageCase{"TooLarge",
                    NamedDesign("x.sorvel"),
                    {P::kTooLarge, ""},
                    "Не удалось открыть проект «x.sorvel»: файл слишком велик для проекта !"},
        MessageCase{"NotDesign",
                    NamedDesign("x.sorvel"),
                    {P::kNotDesign, ""},
                    "Не удалось открыть проект «x.sorvel»: файл повреждён или это не проект "
                    "Sorvel !"},
        MessageCase{"UnknownVersion",
                    NamedDesign("x.sorvel"),
                    {P::kUnknownVersion, "2"},
                    "Не удалось открыть проект «x.sorvel»: неизвестная версия проекта 2 !"},
        MessageCase{"BadField",
                    NamedDesign("x.sorvel"),
                    {P::kBadField, "bore"},
                    "Не удалось открыть проект «x.sorvel»: файл повреждён (поле «bore») !"},
        MessageCase{"BadHoleCount",
                    NamedDesign("x.sorvel"),
                    {P::kBadHoleCount, "12"},
                    "Не удалось открыть проект «x.sorvel»: неверное количество тоновых "
                    "отверстий 12 !"},
        MessageCase{"BadFirstNote",
                    NamedDesign("x.sorvel"),
                    {P::kBadFirstNote, "70"},
                    "Не удалось открыть проект «x.sorvel»: неверная первая нота списка частот "
                    "70 !"},
        MessageCase{"LastDesign",
                    kLastDesign,
                    {P::kNotDesign, ""},
                    "Не удалось открыть последний проект: файл повреждён или это не проект "
                    "Sorvel !"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignFileTest, AsksAboutUnsavedChangesNamingTheFile) {
  EXPECT_EQ(UnsavedChangesQuestion("флейта.sorvel"), "Сохранить изменения в «флейта.sorvel»?");
}

struct SaveMessageCase {
  const char* name;
  DesignSaveProblem problem;
  const char* text;
};

class DesignFileSaveMessage : public ::testing::TestWithParam<SaveMessageCase> {};

TEST_P(DesignFileSaveMessage, SaysWhyAndThatThePreviousFileIsUnchanged) {
  EXPECT_EQ(SaveFailureText(NamedDesign("x.sorvel"), GetParam().problem), GetParam().text);
}

using S = DesignSaveProblem;

INSTANTIATE_TEST_SUITE_P(
    Problems, DesignFileSaveMessage,
    ::testing::Values(
        SaveMessageCase{"FolderUnwritable", S::kFolderUnwritable,
                        "Не удалось сохранить проект «x.sorvel»: запись в эту папку невозможна, "
                        "прежний файл не изменён !"},
        SaveMessageCase{"DiskFull", S::kDiskFull,
                        "Не удалось сохранить проект «x.sorvel»: на диске нет места, прежний "
                        "файл не изменён !"},
        SaveMessageCase{"FileReadOnly", S::kFileReadOnly,
                        "Не удалось сохранить проект «x.sorvel»: файл только для чтения, "
                        "прежний файл не изменён !"},
        SaveMessageCase{"NotAFile", S::kNotAFile,
                        "Не удалось сохранить проект «x.sorvel»: под этим именем не файл, а "
                        "папка или устройство, прежний файл не изменён !"},
        SaveMessageCase{"DiskReadOnly", S::kDiskReadOnly,
                        "Не удалось сохранить проект «x.sorvel»: диск только для чтения, "
                        "прежний файл не изменён !"},
        SaveMessageCase{"NoFolder", S::kNoFolder,
                        "Не удалось сохранить проект «x.sorvel»: такой папки нет, прежний файл "
                        "не изменён !"},
        SaveMessageCase{"WriteFailed", S::kWriteFailed,
                        "Не удалось сохранить проект «x.sorvel»: ошибка записи на диск, прежний "
                        "файл не изменён !"},
        SaveMessageCase{"FileInUse", S::kFileInUse,
                        "Не удалось сохранить проект «x.sorvel»: файл открыт в другой программе, "
                        "прежний файл не изменён !"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sorvel
