#include "sheets/tuning/TuningFill.h"

#include <gtest/gtest.h>

#include <string>

#include "sheets/numbers/NumberText.h"
#include "sheets/pages/SheetSetup.h"
#include "sheets/texts/TuningTexts.h"
#include "testing/FakeWindow.h"
#include "tests/core/tuning/TuningFillReference.h"

namespace sorvel {
namespace {

using testing::FakeWindow;

// Every whistle, mode and hole count of tests/reference/tuning_fill.py: the texts from tone
// hole 1 down to the open end, each reading back as the number shown; or, where the mode has
// too few notes in two octaves, the refusal.
TEST(TuningFillTextsTest, EveryModeAndHoleCountAsWorkedApart) {
  for (const reference::TuningFill& fill : reference::kTuningFills) {
    SCOPED_TRACE(::testing::Message() << fill.whistle << ", mode " << static_cast<int>(fill.mode)
                                      << ", " << fill.holes << " holes");
    const TuningScale scale = TemperedScale(fill.temperament, fill.key, fill.mode, fill.reference);
    const FrequencyFill result =
        TuningFillTexts(scale, fill.bottomDegree, fill.reference, fill.holes);
    if (fill.refused) {
      EXPECT_TRUE(result.texts.empty());
      EXPECT_EQ(result.refusal, "В ладу меньше нот, чем нужно для " + std::to_string(fill.holes) +
                                    " тоновых отверстий !");
      continue;
    }
    EXPECT_EQ(result.refusal, "");
    ASSERT_EQ(result.texts.size(), static_cast<std::size_t>(fill.holes + 1));
    for (int row = 0; row <= fill.holes; ++row) {
      const std::string& text = result.texts[static_cast<std::size_t>(row)];
      EXPECT_EQ(text, fill.texts[static_cast<std::size_t>(fill.holes - row)]) << "row " << row;
      EXPECT_EQ(GeneralText(static_cast<double>(TextToNumber(text))), text) << "row " << row;
    }
  }
}

class TuningFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSheetColumnWidths(fake_.sheets);
    WriteSheetHeaders(fake_.sheets, fake_.Speaks().language);
  }
  void Choose(int holes) {
    fake_.holeCountItem = holes - 6;
    ChooseHoleCount(fake_.bench, fake_);
  }
  std::vector<std::string> FrequencyTexts() {
    std::vector<std::string> texts;
    for (int row = 0; row < fake_.sheets.frequencies.RowCount(); ++row) {
      texts.push_back(fake_.sheets.frequencies.Cell(1, row));
    }
    return texts;
  }

  FakeWindow fake_;
  DesignState& design_ = fake_.design;
};

// A seven-hole D whistle in D major at A4 = 440, equal: the note list's own texts for D5 down
// to D4 (tests/sheets/FrequenciesPageTest.cpp's table).
TEST_F(TuningFillTest, SevenHoleDWhistleInDMajor) {
  Choose(7);
  const TuningScale scale = TemperedScale(Temperament::kEqual, 2, Mode::kMajor, 440.0);
  EXPECT_TRUE(FillFrequenciesFromTuning(fake_.bench, fake_, scale, 0, 440.0));
  EXPECT_EQ(FrequencyTexts(), (std::vector<std::string>{"587.33", "554.37", "493.88", "440", "392",
                                                        "369.99", "329.63", "293.66"}));
  EXPECT_TRUE(fake_.messages.empty());
}

TEST_F(TuningFillTest, NoHoleCountYetIsRefusedAsAutoPickRefusesIt) {
  const TuningScale scale = TemperedScale(Temperament::kEqual, 2, Mode::kMajor, 440.0);
  EXPECT_FALSE(FillFrequenciesFromTuning(fake_.bench, fake_, scale, 0, 440.0));
  EXPECT_EQ(fake_.messages,
            (std::vector<FakeWindow::Message>{
                {FakeWindow::Message::kPlain, "Не выбрано количество тоновых отверстий !"}}));
}

// Three notes to the octave give six in two octaves, one short of a six-hole whistle; the
// maker's entries stay.
TEST_F(TuningFillTest, TooFewDegreesLeavesTheSheetAsItWas) {
  Choose(6);
  fake_.sheets.frequencies.SetCell(1, 2, "400");
  const std::vector<std::string> before = FrequencyTexts();
  const TuningScale scale = ScalaTuningScale(ScalaScale{"three", {300.0, 700.0, 1200.0}}, 2, 440);
  EXPECT_FALSE(FillFrequenciesFromTuning(fake_.bench, fake_, scale, 0, 440.0));
  EXPECT_EQ(FrequencyTexts(), before);
  EXPECT_EQ(fake_.messages, (std::vector<FakeWindow::Message>{
                                {FakeWindow::Message::kPlain,
                                 "В ладу меньше нот, чем нужно для 6 тоновых отверстий !"}}));
}

// Just intonation on D at 440 (worked in tests/core/tuning/TuningScaleTest.cpp): D4 293.33 Hz
// is 1.955 cents under D4, E4 (9/8) 330 Hz is 2.0 cents over E4 (203.910 − 200 − 1.955), F♯4
// 366.67 Hz 15.6 cents under F♯4.
TEST(TuningPreviewRowsTest, NamesHertzAndCentsFromTheBottomUp) {
  const TuningScale scale = TemperedScale(Temperament::kJustIntonation, 2, Mode::kMajor, 440.0);
  const std::vector<PreviewRow> rows = TuningPreviewRows(scale, 0, 3, 440.0);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].name, "D4");
  EXPECT_EQ(rows[0].hertz, "293.33");
  EXPECT_EQ(rows[0].cents, "-2.0");
  EXPECT_EQ(rows[1].name, "E4");
  EXPECT_EQ(rows[1].hertz, "330");
  EXPECT_EQ(rows[1].cents, "+2.0");
  EXPECT_EQ(rows[2].name, "F4#");
  EXPECT_EQ(rows[2].hertz, "366.67");
  EXPECT_EQ(rows[2].cents, "-15.6");
  EXPECT_EQ(CentsText(0.04), "0.0");
  EXPECT_EQ(CentsText(-0.04), "0.0");
  EXPECT_EQ(CentsText(0.05), "+0.1");
}

TEST(ScalaProblemTextTest, NamesTheFileAndTheLine) {
  struct Row {
    ScalaFileKind kind;
    ScalaProblem problem;
    const char* text;
  };
  const Row rows[] = {
      {ScalaFileKind::kScale,
       {ScalaProblem::kEmptyFile, 1, ""},
       "Не удалось открыть шкалу «a.scl», строка 1: в файле ничего нет !"},
      {ScalaFileKind::kScale,
       {ScalaProblem::kFileTooLarge, 9, ""},
       "Не удалось открыть шкалу «a.scl», строка 9: файл слишком велик !"},
      {ScalaFileKind::kScale,
       {ScalaProblem::kNotText, 2, ""},
       "Не удалось открыть шкалу «a.scl», строка 2: это не текстовый файл !"},
      {ScalaFileKind::kScale,
       {ScalaProblem::kNoPitchCount, 3, ""},
       "Не удалось открыть шкалу «a.scl», строка 3: нет числа нот !"},
      {ScalaFileKind::kScale,
       {ScalaProblem::kNotAPitchCount, 2, "twelve"},
       "Не удалось открыть шкалу «a.scl», строка 2: вместо числа нот «twelve» !"},
      {ScalaFileKind::kScale,
       {ScalaProblem::kTooManyPitches, 2, "5000"},
       "Не удалось открыть шкалу «a.scl», строка 2: слишком много нот (5000) !"},
      {ScalaFileKind::kScale,
       {ScalaProblem::kFewerPitchesThanCount, 4, "12"},
       "Не удалось открыть шкалу «a.scl», строка 4: нот меньше, чем указано (12) !"},
      {ScalaFileKind::kScale,
       {ScalaProblem::kMorePitchesThanCount, 17, "3/1"},
       "Не удалось открыть шкалу «a.scl», строка 17: лишняя нота «3/1» !"},
      {ScalaFileKind::kScale,
       {ScalaProblem::kNotAPitch, 6, "abc"},
       "Не удалось открыть шкалу «a.scl», строка 6: вместо высоты ноты «abc» !"},
      {ScalaFileKind::kScale,
       {ScalaProblem::kRatioNotPositive, 5, "0/1"},
       "Не удалось открыть шкалу «a.scl», строка 5: отношение «0/1» не больше нуля !"},
      {ScalaFileKind::kScale,
       {ScalaProblem::kRatioTooLarge, 5, "2147483648/1"},
       "Не удалось открыть шкалу «a.scl», строка 5: слишком большое число в отношении "
       "«2147483648/1» !"},
      {ScalaFileKind::kKeyboardMapping,
       {ScalaProblem::kTonicNotHeard, 9, "60"},
       "Не удалось открыть раскладку «a.scl», строка 9: ступень 0 на клавише 60 выходит за "
       "слышимые частоты !"},
      {ScalaFileKind::kScale,
       {ScalaProblem::kPitchTooHigh, 5, "40000.0"},
       "Не удалось открыть шкалу «a.scl», строка 5: нота «40000.0» выше 31 октавы !"},
      {ScalaFileKind::kScale,
       {ScalaProblem::kNotIncreasing, 8, "100.0"},
       "Не удалось открыть шкалу «a.scl», строка 8: нота «100.0» не выше предыдущей !"},
      {ScalaFileKind::kKeyboardMapping,
       {ScalaProblem::kMissingMappingLine, 18, ""},
       "Не удалось открыть раскладку «a.scl», строка 18: раскладка обрывается !"},
      {ScalaFileKind::kKeyboardMapping,
       {ScalaProblem::kNotAWholeNumber, 2, "twelve"},
       "Не удалось открыть раскладку «a.scl», строка 2: вместо целого числа «twelve» !"},
      {ScalaFileKind::kKeyboardMapping,
       {ScalaProblem::kKeyOutOfRange, 9, "200"},
       "Не удалось открыть раскладку «a.scl», строка 9: клавиша «200» вне 0…127 !"},
      {ScalaFileKind::kKeyboardMapping,
       {ScalaProblem::kNotAFrequency, 11, "A"},
       "Не удалось открыть раскладку «a.scl», строка 11: вместо частоты «A» !"},
      {ScalaFileKind::kKeyboardMapping,
       {ScalaProblem::kMoreKeysThanMapSize, 16, "1"},
       "Не удалось открыть раскладку «a.scl», строка 16: лишняя клавиша «1» !"},
      {ScalaFileKind::kKeyboardMapping,
       {ScalaProblem::kReferenceKeyUnmapped, 9, "70"},
       "Не удалось открыть раскладку «a.scl», строка 9: опорной клавише 70 не назначена нота !"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(ScalaProblemText(row.kind, "a.scl", row.problem), row.text);
  }
  EXPECT_EQ(ScalaUnreadableText(ScalaFileKind::kKeyboardMapping, "b.kbm"),
            "Не удалось открыть раскладку «b.kbm»: файл не читается !");
}

}  // namespace
}  // namespace sorvel
