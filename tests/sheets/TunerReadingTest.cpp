/*
 * Checks what the tuner says of a heard frequency: the note's name and its distance in cents, the
 * question asked before a far-off note is written into a row, and the reason why a note cannot be
 * written at all. The functions take plain values, with the target optional and the pitch of A4
 * passed in, so no window or sound is needed. The catalogue behind these texts is checked last, in
 * both languages.
 */
#include "sheets/tuning/TunerReading.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sheets/texts/TunerCaptureTexts.h"
#include "tests/sheets/CatalogueChecks.h"

namespace sorvel {
namespace {

// Equal-tempered at A4 = 440 Hz, by hand: F4 = 440·2^(−4/12), D5 = 440·2^(5/12).
constexpr double kF4 = 349.2282;
constexpr double kD5 = 587.3295;

// An octave is 1200 cents and doubles the frequency, so the cents become a power of two; negative
// cents go flat. From 440 Hz, 49.9 cents sharp is about 452.87 Hz and 50.1 cents about 452.92 Hz,
// close on either side of half a semitone.
double CentsAbove(double hz, double cents) {
  return hz * std::exp2(cents / 1200.0);
}

TEST(TunerReading, NamesTheNoteHeardWithItsCentsFromTheTarget) {
  const TunerReading d5 = ReadingOf(kD5, kF4, 440.0);
  EXPECT_EQ(d5.note, "D5") << "the note heard, not the row's F4";
  EXPECT_NEAR(d5.cents, 900.0, 0.01);
  EXPECT_EQ(d5.centsText, "Центы: +900.0 от цели 349.2 Гц");
  // No row chosen: 1200·log2(445 / 440) = +19.56 cents from A4.
  const TunerReading free = ReadingOf(445.0, std::nullopt, 440.0);
  EXPECT_EQ(free.note, "A4");
  EXPECT_EQ(free.centsText, "Центы: +19.6 от A4");
  // At the baroque A4 = 415, 415 Hz is A4.
  EXPECT_EQ(ReadingOf(415.0, std::nullopt, 415.0).note, "A4");
  EXPECT_EQ(ReadingOf(kD5, kF4, 440.0, Language::kEnglish).centsText,
            "Cents: +900.0 from the target 349.2 Hz");
}

// Half a semitone each way from the row's target is the hole's own note, played out of tune;
// past it, it is nearer another note and the maker is asked.
TEST(TunerReading, AsksOnlyBeyondHalfASemitoneFromTheTarget) {
  // The cases stay 0.1 cent away from the bound, so rounding cannot decide them. The octave shows
  // that distance counts and not the letter: 880 Hz is an A like its target, but 1200 cents off.
  // Without a target there is no distance, hence no question.
  const struct {
    const char* covers;
    double hz;
    std::optional<double> target;
    bool asks;
  } kCases[] = {
      {"on the target", 440.0, 440.0, false},
      {"49.9 cents sharp", CentsAbove(440.0, 49.9), 440.0, false},
      {"49.9 cents flat", CentsAbove(440.0, -49.9), 440.0, false},
      {"50.1 cents sharp", CentsAbove(440.0, 50.1), 440.0, true},
      {"50.1 cents flat", CentsAbove(440.0, -50.1), 440.0, true},
      {"D5 in the F4 row", kD5, kF4, true},
      {"an octave over-blown", 880.0, 440.0, true},
      {"no row chosen, nothing to be far from", kD5, std::nullopt, false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(CaptureQuestion(c.hz, c.target, 440.0).has_value(), c.asks) << c.covers;
  }
  EXPECT_EQ(CaptureQuestion(kD5, kF4, 440.0),
            "Слышна нота D5 (587.3 Гц), а цель выбранной строки — F4 (349.2 Гц). Центы: +900.0 "
            "от цели. Записать эту ноту в строку?");
  EXPECT_EQ(CaptureQuestion(kD5, kF4, 440.0, Language::kEnglish),
            "The note heard is D5 (587.3 Hz), and the chosen row\u2019s target is F4 (349.2 Hz). "
            "Cents: +900.0 from the target. Write this note into the row?");
}

TEST(TunerReading, SaysTheFirstThingMissingForTheNoteToGoIn) {
  // The conditions are tried in the order window, calculation, row, and the first that fails names
  // the answer. In the second case the other two hold and the window still decides.
  const struct {
    bool open, calculated, row;
    CaptureReceiver receiver;
  } kCases[] = {
      {false, false, false, CaptureReceiver::kNoFittingWindow},
      {false, true, true, CaptureReceiver::kNoFittingWindow},
      {true, false, false, CaptureReceiver::kNoCalculation},
      {true, true, false, CaptureReceiver::kNoRow},
      {true, true, true, CaptureReceiver::kReady},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(CaptureReceiverOf(c.open, c.calculated, c.row), c.receiver)
        << c.open << c.calculated << c.row;
  }
  EXPECT_EQ(CaptureReceiverText(CaptureReceiver::kReady), "");
}

TEST(TunerCaptureCatalogue, EveryTextInRussianAndInEnglish) {
  using Id = TunerCaptureTextId;
  // The arguments arrive already formatted, with sign and unit, so the pattern only puts them in
  // place. Readiness has no entry, as its text is empty.
  testing::ExpectRussianTexts<Id>(
      kTunerCaptureTextIdCount, TunerCapturePattern,
      {{Id::kFarFromTarget,
        {"D5", "587.3 Гц", "F4", "349.2 Гц", "+900.0"},
        "Слышна нота D5 (587.3 Гц), а цель выбранной строки — F4 (349.2 Гц). Центы: +900.0 от "
        "цели. Записать эту ноту в строку?"},
       {Id::kNoFittingWindow,
        {},
        "Некуда записать: откройте окно «Подгонка по трубе» и выберите в нём строку"},
       {Id::kNoCalculation,
        {},
        "Некуда записать: нет результатов расчёта, откройте страницу «Результаты»"},
       {Id::kNoRow, {}, "Некуда записать: выберите строку в окне «Подгонка по трубе»"}});
  testing::ExpectEveryEnglishText<Id>(kTunerCaptureTextIdCount, TunerCapturePattern);
}

}  // namespace
}  // namespace sorvel
