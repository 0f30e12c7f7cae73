// Number texts: the results sheet, the note list, the memory figures and the entries read
// back, each under the separators of several regional settings.
//
// Expected texts were worked out by hand from the exact binary value of each double, noted
// where it decides the digit; tests/reference/number_text.py checks every value so noted.
#include "sheets/numbers/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <locale>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "sheets/numbers/NumberSeparators.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace sorvel {
namespace {

// The tables write a point for the decimal separator and a comma for the thousands
// separator; this puts in the separators in force.
std::string Localised(std::string_view text) {
  const NumberSeparators& separators = CurrentSeparators();
  std::string localised;
  for (const char c : text) {
    if (c == '.') {
      localised += separators.decimal;
    } else if (c == ',') {
      localised += separators.thousands;
    } else {
      localised += c;
    }
  }
  return localised;
}

std::string RejectionMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

struct SeparatorSetting {
  const char* name;
  NumberSeparators separators;
};

const SeparatorSetting kSettings[] = {
    {"PointAndComma", {".", ","}},
    {"CommaAndPoint", {",", "."}},
    {"CommaAndNarrowNoBreakSpace", {",", "\u202f"}},
    // Two-byte separators, so that no part of the text handling counts on one byte.
    {"ArabicSeparators", {"\u066b", "\u066c"}},
};

void PrintTo(const SeparatorSetting& setting, std::ostream* out) {
  *out << setting.name;
}

class NumberTextTest : public ::testing::TestWithParam<SeparatorSetting> {
 protected:
  ScopedSeparators separators_{GetParam().separators};
};

INSTANTIATE_TEST_SUITE_P(Separators, NumberTextTest, ::testing::ValuesIn(kSettings),
                         [](const auto& info) { return std::string(info.param.name); });

struct FixedCase {
  double value;
  int precision;
  const char* text;
  const char* covers;
};

const FixedCase kFixedCases[] = {
    {0.0, 5, "0.0", "zero"},
    {440.0, 5, "440.0", "a whole number gets its one decimal"},
    {0.96, 4, "1.0", "rounding carries into the integer part"},
    {2.34, 4, "2.3", "one decimal kept of two"},
    {-0.04, 4, "0.0", "a negative value that rounds to zero has no sign"},
    {-0.0, 4, "0.0", "negative zero has no sign"},
    {-0.06, 4, "-0.1", "a negative value that does not round to zero"},
    {0.25, 4, "0.3", "exact half goes away from zero, not to the even 0.2"},
    {-0.25, 4, "-0.3", "exact negative half goes away from zero"},
    {2.5, 4, "2.5", "already on the grid"},
    {0.05, 4, "0.1", "0.05 is 0.0500000000000000027…, above the half"},
    {std::nextafter(0.05, 0.0), 4, "0.0", "the double below 0.05 is 0.0499999999999999958…"},
    {0.15, 4, "0.1", "0.15 is 0.1499999999999999944…, below the half"},
    {0.35, 4, "0.3", "0.35 is 0.3499999999999999777…"},
    {0.45, 4, "0.5", "0.45 is 0.4500000000000000111…"},
    {12.3456, 4, "12.3", "one decimal is fewer digits than four significant"},
    {123.456, 4, "123.5", "123.456 is 123.4560000000000030…"},
    {1234.25, 4, "1234.0", "four significant digits leave no decimal"},
    {1234.25, 5, "1234.3", "exact half at the decimal goes up, not to the even 1234.2"},
    {1234.35, 5, "1234.3", "1234.35 is 1234.349999999999909…"},
    {12344.5, 5, "12345.0", "exact half at the units goes up, not to the even 12344"},
    {12345.5, 5, "12346.0", "five integer digits still fit five significant"},
    {999.95, 4, "1000.0", "999.95 is 999.950000000000045…, carries to four integer digits"},
    {9999.96, 5, "10000.0", "a carry that still fits the precision"},
    {9999.95, 5, "10000.0", "9999.95 is 9999.950000000000727…"},
    {9999.4, 4, "9999.0", "four integer digits fit four significant"},
    {9999.5, 4, "1E+4", "a carry to five integer digits turns scientific"},
    {99999.96, 5, "1E+5", "a carry to six integer digits turns scientific"},
    {-99999.5, 5, "-1E+5", "negative scientific form"},
    {100000.0, 5, "1E+5", "no separator when only zeros follow the first digit"},
    {120000.0, 5, "1.2E+5", "trailing zeros dropped in scientific form"},
    {123456.0, 5, "1.2346E+5", "scientific form rounds to the precision"},
    {-123456.0, 5, "-1.2346E+5", "negative scientific form keeps its sign"},
    {123455.0, 5, "1.2346E+5", "exact half in scientific form goes up"},
    {123445.0, 5, "1.2345E+5", "exact half goes up, not to the even 1.2344E+5"},
    {12345.0, 4, "1.235E+4", "exact half at the tens with four digits"},
    {1e20, 4, "1E+20", "a two-digit exponent"},
    {DBL_MAX, 5, "1.7977E+308", "the largest double"},
    {std::numeric_limits<double>::denorm_min(), 4, "0.0", "the smallest subnormal"},
    {-std::numeric_limits<double>::denorm_min(), 4, "0.0", "the smallest negative subnormal"},
    {0.0999, 4, "0.1", "below one tenth"},
};

TEST_P(NumberTextTest, FixedTextRoundsOnTheResultsGrid) {
  for (const FixedCase& c : kFixedCases) {
    SCOPED_TRACE(c.covers);
    EXPECT_EQ(FixedText(c.value, c.precision), Localised(c.text));
  }
}

struct GeneralCase {
  double value;
  const char* text;
  const char* covers;
};

const GeneralCase kGeneralCases[] = {
    {440.0, "440", "no separator when nothing follows"},
    {220.0, "220", "the lowest note of the list"},
    {261.6255653, "261.63", "middle C"},
    {261.625, "261.63", "exact half goes up, not to the even 261.62"},
    {-261.625, "-261.63", "negative exact half goes away from zero"},
    {1234.25, "1234.3", "exact half above a thousand, not the even 1234.2"},
    {1234.75, "1234.8", "exact half that also goes up to the even digit"},
    {123.455, "123.45", "123.455 is 123.454999999999998…, below the half"},
    {1.00005, "1.0001", "1.00005 is 1.0000500000000001…, above the half"},
    {12345.5, "12346", "five integer digits leave no decimal"},
    {99999.5, "100000", "a carry adds a digit"},
    {123456.0, "123460", "more integer digits than five are rounded off"},
    {1e20, "100000000000000000000", "large values stay plain"},
    {0.000123456, "0.00012346", "small values stay plain"},
    {1e-5, "0.00001", "1e-5 is 1.0000000000000000818…e-5"},
    {0.5, "0.5", "below one"},
    {1.0, "1", "one"},
    {0.0, "0", "zero"},
    {-0.0, "0", "negative zero has no sign"},
};

TEST_P(NumberTextTest, GeneralTextKeepsFiveSignificantDigits) {
  for (const GeneralCase& c : kGeneralCases) {
    SCOPED_TRACE(c.covers);
    EXPECT_EQ(GeneralText(c.value), Localised(c.text));
  }
}

const GeneralCase kKilobyteCases[] = {
    {16303968.0, "16,303,968 KB", "a memory figure"},
    {0.0, "0 KB", "zero"},
    {999.0, "999 KB", "three digits, no separator"},
    {1000.0, "1,000 KB", "four digits"},
    {123.4, "123 KB", "fraction below the half"},
    {2.5, "3 KB", "exact half goes up, not to the even 2"},
    {0.5, "1 KB", "exact half below one"},
    {std::nextafter(0.5, 0.0), "0 KB", "adding a half to the double below 0.5 would round to one"},
    {1234567.5, "1,234,568 KB", "exact half with grouping"},
    {999999.5, "1,000,000 KB", "a carry adds a group"},
    {-1234.5, "-1,235 KB", "negative half goes away from zero"},
    {-0.4, "0 KB", "a negative value that rounds to zero has no sign"},
    {4503599627370497.0, "4,503,599,627,370,497 KB", "2^52 + 1, where adding a half rounds up"},
    {1180591620717411303424.0, "1,180,591,620,717,411,303,424 KB", "2^70, every digit exact"},
};

TEST_P(NumberTextTest, KilobyteTextGroupsThousands) {
  for (const GeneralCase& c : kKilobyteCases) {
    SCOPED_TRACE(c.covers);
    EXPECT_EQ(KilobyteText(c.value), Localised(c.text));
  }
}

struct ReadCase {
  const char* text;
  long double value;
};

const ReadCase kAccepted[] = {
    {"12.5", 12.5L},
    {" 12.5 ", 12.5L},
    {"    12.5", 12.5L},
    {"0", 0.0L},
    {"-0", 0.0L},
    {"+.5", 0.5L},
    {"5.", 5.0L},
    {".", 0.0L},
    {"-.", 0.0L},
    {"1e2", 100.0L},
    {"1E2", 100.0L},
    {"1E", 1.0L},
    {"1E+", 1.0L},
    {"1e-", 1.0L},
    {".E5", 0.0L},
    {"1.5E-3", 1.5e-3L},
    {"-12.5E+1", -125.0L},
    {"0000012.5000", 12.5L},
    {"1E0000000000000000000002", 100.0L},
    {"0.1", 0.1L},
    {"123456789012345678901234567890", 123456789012345678901234567890.0L},
};

TEST_P(NumberTextTest, TextToNumberReadsEveryFormOfNumber) {
  for (const ReadCase& c : kAccepted) {
    const std::string text = Localised(c.text);
    SCOPED_TRACE(text);
    EXPECT_EQ(TextToNumber(text), c.value);
  }
}

const char* const kRejected[] = {
    "",         "   ",  "-",     "+",     "--1",  "+-1", "E5",   "e5",   "-E5", "12.5 mm",
    "12.5mm",   "\t1",  "1\t",
    "\u00a012",  // a no-break space is not a blank
    "1,000",     // the thousands separator
    "1..5",     "1.5.", "1E5.5", "1E+-2", "1EE2", "1 2", "1 E2", "0x10", "inf", "nan",
    "\u0661",  // an Arabic-Indic digit
};

TEST_P(NumberTextTest, TextToNumberRejectsAnythingElse) {
  for (const char* pattern : kRejected) {
    const std::string text = Localised(pattern);
    SCOPED_TRACE(text);
    try {
      TextToNumber(text);
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.what(), RejectionMessage(text));
    }
  }
}

// The note list from 220 Hz up, each to five significant digits.
const char* const kNoteTexts[] = {
    "220",    "233.08", "246.94", "261.63", "277.18", "293.66", "311.13", "329.63", "349.23",
    "369.99", "392",    "415.3",  "440",    "466.16", "493.88", "523.25", "554.37", "587.33",
    "622.25", "659.26", "698.46", "739.99", "783.99", "830.61", "880",    "932.33", "987.77",
    "1046.5", "1108.7", "1174.7", "1244.5", "1318.5", "1396.9",
};

TEST_P(NumberTextTest, NoteListFrequenciesReadBackUntilTheSeparatorChanges) {
  constexpr int kFirst = 45;
  std::string written[std::size(kNoteTexts)];
  for (int n = kFirst; n < kFirst + static_cast<int>(std::size(kNoteTexts)); ++n) {
    const double frequency = 440.0 * std::pow(2.0, (n - 57) / 12.0);
    std::string& text = written[n - kFirst];
    text = GeneralText(frequency);
    SCOPED_TRACE(text);
    EXPECT_EQ(text, Localised(kNoteTexts[n - kFirst]));
    EXPECT_EQ(GeneralText(static_cast<double>(TextToNumber(text))), text);
  }

  const bool point = GetParam().separators.decimal == ".";
  const ScopedSeparators changed(point ? NumberSeparators{",", "\u00a0"}
                                       : NumberSeparators{".", ","});
  for (std::size_t i = 0; i < std::size(kNoteTexts); ++i) {
    SCOPED_TRACE(written[i]);
    if (std::string_view(kNoteTexts[i]).find('.') == std::string_view::npos) {
      EXPECT_EQ(TextToNumber(written[i]), std::stold(kNoteTexts[i]));
    } else {
      EXPECT_THROW(TextToNumber(written[i]), EConvertError);
    }
  }
}

TEST(TextToNumberTest, AcceptsOnlyTheDecimalSeparatorInForce) {
  {
    const ScopedSeparators point({".", ","});
    EXPECT_EQ(TextToNumber("12.5"), 12.5L);
    EXPECT_THROW(TextToNumber("12,5"), EConvertError);
  }
  {
    const ScopedSeparators comma({",", "\u00a0"});
    EXPECT_EQ(TextToNumber("12,5"), 12.5L);
    EXPECT_THROW(TextToNumber("12.5"), EConvertError);
  }
  {
    const ScopedSeparators arabic({"\u066b", "\u066c"});
    EXPECT_EQ(TextToNumber("12\u066b5"), 12.5L);
    EXPECT_THROW(TextToNumber("12\xd9"), EConvertError);  // the first byte of the separator
    EXPECT_THROW(TextToNumber("12.5"), EConvertError);
    EXPECT_THROW(TextToNumber("12,5"), EConvertError);
  }
}

TEST(TextToNumberTest, MessageQuotesTheWholeText) {
  const ScopedSeparators point({".", ","});
  const std::pair<const char*, const char*> cases[] = {
      {" 12.5 mm ", "' 12.5 mm ' is not a valid floating point value"},
      {"", "'' is not a valid floating point value"},
      {"1e5000", "'1e5000' is not a valid floating point value"},
  };
  for (const auto& [text, message] : cases) {
    try {
      TextToNumber(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const EConvertError& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
}

TEST(TextToNumberTest, ReadsTheExtendedRange) {
  const ScopedSeparators point({".", ","});
  EXPECT_EQ(TextToNumber("1e4000"), 1e4000L);
  EXPECT_GT(TextToNumber("1e4000"), static_cast<long double>(DBL_MAX));
  EXPECT_NE(TextToNumber("0.1"), static_cast<long double>(0.1));
  // The largest extended value, and the texts on either side of 2^16384 × (1 − 2^−65),
  // the least value that rounds to infinity.
  EXPECT_EQ(TextToNumber("1.18973149535723176502e4932"), LDBL_MAX);
  EXPECT_EQ(TextToNumber("1.189731495357231765053e4932"), LDBL_MAX);
  EXPECT_THROW(TextToNumber("1.189731495357231765054e4932"), EConvertError);

  for (const char* beyond : {"1e5000", "-1e5000", "1E99999999999999999999",
                             "0.00000000000000000000001E99999999999999999999"}) {
    EXPECT_THROW(TextToNumber(beyond), EConvertError) << beyond;
  }
  // Too small for the format is no error: it reads as zero or as a subnormal. Zero with
  // any exponent is zero.
  for (const char* zero : {"1e-5000", "1E-99999999999999999999", "-1E-99999999999999999999",
                           "0E99999999999999999999"}) {
    EXPECT_EQ(TextToNumber(zero), 0.0L) << zero;
  }
  const long double subnormal = TextToNumber("1e-4940");
  EXPECT_GT(subnormal, 0.0L);
  EXPECT_LT(subnormal, LDBL_MIN);
}

// The locales with a decimal comma are built for the tests by tools/sorvel.sh and found through
// LOCPATH. Where one is missing the separators of a comma-writing maker go unchecked: on a CI
// run (CI set) of the normal build that fails, so it cannot pass unnoticed. The sanitizer build
// runs without them by design, and anywhere else a missing locale only skips.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizerBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitizerBuild = true;
#else
constexpr bool kSanitizerBuild = false;
#endif
#else
constexpr bool kSanitizerBuild = false;
#endif

bool OnCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && *ci != '\0' && std::string_view(ci) != "false" &&
         std::string_view(ci) != "0";
}

void LocaleMissing(const std::string& what) {
  if (OnCi() && !kSanitizerBuild) {
    FAIL() << what << " (CI is set: build the test locales into LOCPATH, as tools/sorvel.sh does)";
  }
  GTEST_SKIP() << what;
}

// The window puts the maker's locale into the C library; the texts must not follow it,
// only the separators in force.
TEST(ProcessLocaleTest, TextsIgnoreTheLocaleOfTheCLibrary) {
  struct RestoreLocale {
    std::string saved = std::setlocale(LC_ALL, nullptr);
    ~RestoreLocale() { std::setlocale(LC_ALL, saved.c_str()); }
  } restore;
  bool switched = false;
#ifdef _WIN32
  // The C library of Windows names its locales by language and country.
  const char* const comma_locales[] = {"German_Germany.1252", "Russian_Russia.1251"};
#else
  const char* const comma_locales[] = {"de_DE.UTF-8", "ru_RU.UTF-8", "bg_BG.UTF-8"};
#endif
  for (const char* comma_locale : comma_locales) {
    if (std::setlocale(LC_ALL, comma_locale) != nullptr) {
      switched = true;
      break;
    }
  }
  if (!switched) {
    return LocaleMissing("no locale with a decimal comma is installed");
  }
  const ScopedSeparators point({".", ","});
  EXPECT_EQ(TextToNumber("12.5"), 12.5L);
  EXPECT_THROW(TextToNumber("12,5"), EConvertError);
  EXPECT_EQ(FixedText(0.25, 4), "0.3");
  EXPECT_EQ(GeneralText(261.625), "261.63");
}

TEST(NonFiniteTextTest, WrittenWithoutFailing) {
  EXPECT_EQ(FixedText(std::nan(""), 4), "NAN");
  EXPECT_EQ(FixedText(-INFINITY, 4), "-INF");
  EXPECT_EQ(GeneralText(INFINITY), "INF");
  EXPECT_EQ(KilobyteText(INFINITY), "INF KB");
}

TEST(ScopedSeparatorsTest, BringsBackTheEarlierSeparators) {
  const ScopedSeparators outer({",", "."});
  {
    const ScopedSeparators inner({"\u066b", "\u066c"});
    EXPECT_EQ(CurrentSeparators().decimal, "\u066b");
    EXPECT_EQ(FixedText(2.34, 4), "2\u066b3");
  }
  EXPECT_EQ(CurrentSeparators().decimal, ",");
  EXPECT_EQ(CurrentSeparators().thousands, ".");
  EXPECT_EQ(FixedText(2.34, 4), "2,3");
}

// The C library's environment, which std::locale("") reads; MinGW has _putenv_s in place of
// setenv and unsetenv, and an empty value there takes the variable away.
void SetVariable(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value);
#else
  setenv(name, value, 1);
#endif
}

void UnsetVariable(const char* name) {
#ifdef _WIN32
  _putenv_s(name, "");
#else
  unsetenv(name);
#endif
}

// Sets the locale variables for one test and puts the maker's own back afterwards.
class SeparatorsFromEnvironmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "Windows takes the separators from the user's regional settings, never "
                    "from LC_ALL, LC_NUMERIC or LANG: UserRegionalSettingsTest checks them";
#endif
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
      if (const char* value = std::getenv(kNames[i])) {
        saved_[i] = value;
      }
      UnsetVariable(kNames[i]);
    }
  }

  void TearDown() override {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
      if (saved_[i]) {
        SetVariable(kNames[i], saved_[i]->c_str());
      } else {
        UnsetVariable(kNames[i]);
      }
    }
  }

  static bool Installed(const char* name) {
    try {
      static_cast<void>(std::locale(name));
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  }

 private:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
  std::optional<std::string> saved_[std::size(kNames)];
};

TEST_F(SeparatorsFromEnvironmentTest, CLocaleGivesThePointAndTheComma) {
  SetVariable("LC_ALL", "C");
  const NumberSeparators separators = SeparatorsFromEnvironment();
  EXPECT_EQ(separators.decimal, ".");
  EXPECT_EQ(separators.thousands, ",");
}

TEST_F(SeparatorsFromEnvironmentTest, UnknownLocaleGivesThePointAndTheComma) {
  constexpr const char* kNowhere = "xx_NOWHERE.UTF-8";
  if (Installed(kNowhere)) {
    GTEST_SKIP() << kNowhere << " exists here";
  }
  SetVariable("LC_ALL", kNowhere);
  const NumberSeparators separators = SeparatorsFromEnvironment();
  EXPECT_EQ(separators.decimal, ".");
  EXPECT_EQ(separators.thousands, ",");
}

TEST_F(SeparatorsFromEnvironmentTest, NumericCategoryAloneDecides) {
  if (!Installed("de_DE.UTF-8")) {
    return LocaleMissing("de_DE.UTF-8 is not installed");
  }
  SetVariable("LANG", "C");
  SetVariable("LC_NUMERIC", "de_DE.UTF-8");
  const NumberSeparators separators = SeparatorsFromEnvironment();
  EXPECT_EQ(separators.decimal, ",");
  EXPECT_EQ(separators.thousands, ".");
}

TEST_F(SeparatorsFromEnvironmentTest, RussianLocaleGroupsWithANoBreakSpace) {
  if (!Installed("ru_RU.UTF-8")) {
    return LocaleMissing("ru_RU.UTF-8 is not installed");
  }
  SetVariable("LC_ALL", "ru_RU.UTF-8");
  const NumberSeparators separators = SeparatorsFromEnvironment();
  EXPECT_EQ(separators.decimal, ",");
  // Older C libraries give the no-break space, newer ones the narrow one.
  EXPECT_TRUE(separators.thousands == "\u202f" || separators.thousands == "\u00a0")
      << separators.thousands;
}

TEST_F(SeparatorsFromEnvironmentTest, CommaLocaleWithoutGroupingGetsANoBreakSpace) {
  // Bulgarian writes a decimal comma and names no thousands separator.
  if (!Installed("bg_BG.UTF-8")) {
    return LocaleMissing("bg_BG.UTF-8 is not installed");
  }
  SetVariable("LC_ALL", "bg_BG.UTF-8");
  const NumberSeparators separators = SeparatorsFromEnvironment();
  EXPECT_EQ(separators.decimal, ",");
  EXPECT_EQ(separators.thousands, "\u00a0");
}

#ifdef _WIN32
// The separators of a user locale as Windows' own locale tables give them (LOCALE_SDECIMAL and
// LOCALE_STHOUSAND), for the locales the ctest entries UserRegionalSettings.* run under:
// Wine makes the user locale from LC_ALL, and SORVEL_USER_LOCALE names the Windows locale
// expected of it. Run by hand without it, the test has nothing to hold the settings against.
TEST(UserRegionalSettingsTest, SeparatorsAreThoseOfTheUserLocale) {
  const char* expected = std::getenv("SORVEL_USER_LOCALE");
  if (expected == nullptr || *expected == '\0') {
    GTEST_SKIP() << "SORVEL_USER_LOCALE names no locale; the ctest entries set it";
  }
  struct Regional {
    const char* locale;
    const char* decimal;
    const char* thousands;
  };
  const Regional kRegional[] = {
      {"en-US", ".", ","},
      {"de-DE", ",", "."},
      {"ru-RU", ",", "\u00a0"},
  };
  wchar_t wide[LOCALE_NAME_MAX_LENGTH] = {};
  ASSERT_GT(GetUserDefaultLocaleName(wide, LOCALE_NAME_MAX_LENGTH), 0);
  std::string name;
  for (const wchar_t* c = wide; *c != L'\0'; ++c) {
    name += static_cast<char>(*c);  // locale names are ASCII
  }
  ASSERT_EQ(name, expected) << "the user locale is not the one LC_ALL named";
  const Regional* regional = nullptr;
  for (const Regional& candidate : kRegional) {
    if (name == candidate.locale) {
      regional = &candidate;
    }
  }
  ASSERT_NE(regional, nullptr) << name << " has no row of its own";
  const NumberSeparators separators = SeparatorsFromEnvironment();
  EXPECT_EQ(separators.decimal, regional->decimal);
  EXPECT_EQ(separators.thousands, regional->thousands);
}
#endif

}  // namespace
}  // namespace sorvel
