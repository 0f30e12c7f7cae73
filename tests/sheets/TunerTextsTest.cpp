#include "sheets/texts/TunerTexts.h"

#include <gtest/gtest.h>

#include <set>

#include "sheets/numbers/NumberSeparators.h"
#include "tests/sheets/CatalogueChecks.h"

namespace sorvel {
namespace {

using testing::HasCyrillicLetter;
using testing::Placeholders;

TEST(TunerTexts, ReadingToATenthOfAHertz) {
  EXPECT_EQ(ReadingText(440.0), "440.0 Гц");
  EXPECT_EQ(ReadingText(587.3295), "587.3 Гц");
  // A piccolo's top: four figures before the separator, still to a tenth.
  EXPECT_EQ(ReadingText(2499.96), "2500.0 Гц");
  EXPECT_EQ(ReadingText(std::nullopt), "нет устойчивой ноты");
  const ScopedSeparators comma({",", " "});
  EXPECT_EQ(ReadingText(82.41), "82,4 Гц");
}

TEST(TunerTexts, CentsFromTheTargetOrTheNote) {
  EXPECT_EQ(CentsFromTargetText(-19.56, 445.0), "Центы: -19.6 от цели 445.0 Гц");
  EXPECT_EQ(CentsFromNoteText(3.24, "A4"), "Центы: +3.2 от A4");
}

TEST(TunerTexts, RecordingFaultsNameTheFileAndTheBound) {
  const RecordingLimits limits;
  EXPECT_EQ(RecordingFaultText(RecordingFault::kTooLong, "концерт.wav", limits),
            "Не удалось прочитать запись «концерт.wav»: она длиннее 30 мин !");
  EXPECT_EQ(RecordingFaultText(RecordingFault::kTooLarge, "фильм.flac", limits),
            "Не удалось прочитать запись «фильм.flac»: файл больше 1024 МБ !");
  EXPECT_EQ(RecordingFaultText(RecordingFault::kEmpty, "a.ogg", limits),
            "Не удалось прочитать запись «a.ogg»: в ней нет звука !");
}

// Every text of the tuner in Russian as the window has shown it (the faults with the file
// "a.wav", the bounds 30 min and 1024 MB, and two kinds of recording), and in English with no
// Russian left.
TEST(TunerCatalogue, EveryTextInRussianAsBeforeAndInEnglish) {
  const std::vector<std::pair<TunerTextId, const char*>> russian = {
      {TunerTextId::kNoSteadyNote, "нет устойчивой ноты"},
      {TunerTextId::kReading, "440.0 Гц"},
      {TunerTextId::kCentsFromTarget, "Центы: +3.2 от цели 440.0 Гц"},
      {TunerTextId::kCentsFromNote, "Центы: +3.2 от 440.0 Гц"},
      {TunerTextId::kNotAFile,
       "Не удалось прочитать запись «a.wav»: это папка или устройство, а не файл !"},
      {TunerTextId::kUnreadable, "Не удалось прочитать запись «a.wav»: файл не читается !"},
      {TunerTextId::kEmpty, "Не удалось прочитать запись «a.wav»: в ней нет звука !"},
      {TunerTextId::kNotAudio,
       "Не удалось прочитать запись «a.wav»: тюнер читает только записи WAV, FLAC — сохраните её "
       "в одном из них !"},
      {TunerTextId::kTooLong, "Не удалось прочитать запись «a.wav»: она длиннее 30 мин !"},
      {TunerTextId::kTooLarge, "Не удалось прочитать запись «a.wav»: файл больше 1024 МБ !"},
  };
  ASSERT_EQ(russian.size(), static_cast<std::size_t>(kTunerTextIdCount));
  for (int i = 0; i < kTunerTextIdCount; ++i) {
    const auto id = static_cast<TunerTextId>(i);
    ASSERT_EQ(russian[static_cast<std::size_t>(i)].first, id) << "the catalogue's order";
    const bool fault = i >= static_cast<int>(TunerTextId::kNotAFile);
    const std::vector<std::string> arguments =
        fault
            ? std::vector<std::string>{"a.wav", i == static_cast<int>(TunerTextId::kTooLong) ? "30"
                                                : i == static_cast<int>(TunerTextId::kNotAudio)
                                                    ? "WAV, FLAC"
                                                    : "1024"}
            : std::vector<std::string>{i == 1 ? "440.0" : "+3.2", "440.0 Гц"};
    EXPECT_EQ(FillPattern(TunerPattern(id, Language::kRussian), arguments),
              russian[static_cast<std::size_t>(i)].second);
    const std::string english = TunerPattern(id, Language::kEnglish);
    EXPECT_FALSE(english.empty()) << i;
    EXPECT_FALSE(HasCyrillicLetter(english)) << english;
    EXPECT_EQ(Placeholders(english), Placeholders(TunerPattern(id, Language::kRussian))) << english;
  }
}

TEST(TunerCatalogue, EnglishReadingsKeepTheSeparatorInForce) {
  const Language english = Language::kEnglish;
  EXPECT_EQ(ReadingText(std::nullopt, english), "no steady note");
  EXPECT_EQ(CentsFromTargetText(-19.56, 445.0, english), "Cents: -19.6 from the target 445.0 Hz");
  EXPECT_EQ(CentsFromNoteText(3.24, "A4", english), "Cents: +3.2 from A4");
  EXPECT_EQ(RecordingFaultText(RecordingFault::kTooLong, "concert.wav", {}, english),
            "Could not read the recording “concert.wav”: it is longer than 30 min!");
  // A file of another kind is told every kind that opens, so the maker knows what to save as.
  EXPECT_EQ(RecordingFaultText(RecordingFault::kNotAudio, "memo.caf", {}, english),
            "Could not read the recording “memo.caf”: the tuner reads only WAV, FLAC, OGG, Opus, "
            "MP3, M4A, 3GP, AAC, AMR, WebM recordings — save it as one of them!");
  {
    const ScopedSeparators comma({",", " "});
    EXPECT_EQ(ReadingText(82.41, english), "82,4 Hz");
  }
}

}  // namespace
}  // namespace sorvel
