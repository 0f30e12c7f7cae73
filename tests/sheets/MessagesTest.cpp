// The catalogues: every message in Russian exactly as the pages have always said it, every one
// in English too, with the same arguments and no Russian left, and the pages' stops worded in
// the language chosen.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "sheets/pages/ResultsCalculation.h"
#include "sheets/texts/Messages.h"
#include "testing/FakeWindow.h"
#include "testing/WorkedWhistleEntry.h"
#include "tests/sheets/CatalogueChecks.h"

namespace sorvel {
namespace {

using testing::HasCyrillicLetter;
using testing::Placeholders;

struct RussianCase {
  Message message;
  const char* text;  // as the pages show it, typed from the window
};

TEST(RussianMessages, AreThePagesOwnTexts) {
  const RussianCase cases[] = {
      {{MessageId::kNoHoleCount, {}}, "Не выбрано количество тоновых отверстий !"},
      {{MessageId::kBoreMissing, {}}, "Не задан внутренний диаметр трубы !"},
      {{MessageId::kBoreMalformed, {}}, "Ошибка при задании внутреннего диаметра трубы !"},
      {{MessageId::kBoreNegative, {}}, "Отрицательный внутренний диаметр трубы !"},
      {{MessageId::kWallMissing, {}}, "Не задана толщина стенок трубы !"},
      {{MessageId::kWallMalformed, {}}, "Ошибка при задании толщины стенок трубы !"},
      {{MessageId::kWallNegative, {}}, "Отрицательная толщина стенок трубы !"},
      {{MessageId::kBlowingHoleMissing, {}}, "Не задан диаметр отверстия свистка !"},
      {{MessageId::kBlowingHoleMalformed, {}}, "Ошибка при задании диаметра отверстия свистка !"},
      {{MessageId::kBlowingHoleNegative, {}}, "Отрицательный диаметр отверстия свистка !"},
      {{MessageId::kToneHoleMissing, {"3"}}, "Не задан диаметр отверстия 3 !"},
      {{MessageId::kToneHoleMalformed, {"11"}}, "Ошибка при задании диаметра отверстия 11 !"},
      {{MessageId::kToneHoleNegative, {"1"}}, "Отрицательный диаметр отверстия 1 !"},
      {{MessageId::kHoleFrequencyMissing, {"6"}}, "Не задана частота для отверстия 6 !"},
      {{MessageId::kHoleFrequencyMalformed, {"2"}}, "Ошибка при задании частоты для отверстия 2 !"},
      {{MessageId::kHoleFrequencyNegative, {"4"}}, "Отрицательная частота для отверстия 4 !"},
      {{MessageId::kEndFrequencyMissing, {}}, "Не задана частота для выходного отверстия !"},
      {{MessageId::kEndFrequencyMalformed, {}},
       "Ошибка при задании частоты для выходного отверстия !"},
      {{MessageId::kEndFrequencyNegative, {}}, "Отрицательная частота для выходного отверстия !"},
      {{MessageId::kDoesNotSettle, {"5"}}, "Расчёт не сходится для отверстия 5 !"},
  };
  std::set<MessageId> seen;
  for (const RussianCase& c : cases) {
    EXPECT_EQ(Render(c.message, Language::kRussian), c.text);
    seen.insert(c.message.id);
  }
  EXPECT_EQ(static_cast<int>(seen.size()), kMessageIdCount) << "a message without its text here";
}

TEST(EnglishMessages, SayEveryMessageWithItsArgumentsAndNoRussian) {
  for (int i = 0; i < kMessageIdCount; ++i) {
    const auto id = static_cast<MessageId>(i);
    const std::string english = MessagePattern(id, Language::kEnglish);
    const std::string russian = MessagePattern(id, Language::kRussian);
    EXPECT_FALSE(english.empty()) << "message " << i;
    EXPECT_FALSE(HasCyrillicLetter(english)) << english;
    EXPECT_EQ(Placeholders(english), Placeholders(russian)) << english;
  }
}

TEST(MessageRendering, PutsEachArgumentInItsPlaceAndLeavesOtherBracesAlone) {
  EXPECT_EQ(Render({MessageId::kDoesNotSettle, {"7"}}, Language::kEnglish),
            "The calculation does not settle for hole 7!");
  // An argument not given leaves its place as it is, rather than reading past the list.
  EXPECT_EQ(Render({MessageId::kDoesNotSettle, {}}, Language::kRussian),
            "Расчёт не сходится для отверстия {1} !");
}

// The pages' stops follow the language chosen, and Russian is the language until one is.
TEST(StopsInTheLanguageChosen, WordTheBoreNotGiven) {
  testing::FakeWindow window;
  EXPECT_EQ(window.Speaks().language, Language::kRussian);
  testing::EnterWorkedWhistle(window);
  window.boreText.clear();
  window.activePage = kResultsPage;
  window.spoken.language = Language::kEnglish;
  CalculateResults(window.bench, window);
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0].text, "The bore of the tube is not given!");
}

}  // namespace
}  // namespace sorvel
