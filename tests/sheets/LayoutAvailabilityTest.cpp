// What the drawing and the template say when the record has no layout for the entries as
// they are.
#include "sheets/pages/LayoutAvailability.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace sorvel {
namespace {

struct RecordCase {
  const char* name;
  std::function<void(CalculationRecord&)> happen;
  LayoutAvailability availability;
  std::optional<std::string> reason;
};

void PrintTo(const RecordCase& c, std::ostream* out) {
  *out << c.name;
}

const char* const kNotCalculated = "Отверстия ещё не рассчитаны: откройте страницу результатов !";
const char* const kChanged =
    "Данные изменены после расчёта: откройте страницу результатов, чтобы пересчитать !";
const char* const kFailed =
    "Последний расчёт не удался: исправьте данные и откройте страницу результатов !";

void Solve(CalculationRecord& record) {
  record.RecordSolved(DesignState{}, HoleLayout{});
}

void Fail(CalculationRecord& record) {
  CalculationFailure failure;
  failure.message = "Ошибка !";
  record.RecordFailure(failure);
}

class LayoutAvailabilityTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(LayoutAvailabilityTest, SaysWhyThereIsNothingToPrint) {
  CalculationRecord record;
  GetParam().happen(record);
  EXPECT_EQ(AvailabilityOf(record), GetParam().availability);
  EXPECT_EQ(LayoutUnavailableReason(record, Language::kRussian), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Records, LayoutAvailabilityTest,
    ::testing::Values(RecordCase{"NeverCalculated", [](CalculationRecord&) {},
                                 LayoutAvailability::kNone, kNotCalculated},
                      RecordCase{"Solved", Solve, LayoutAvailability::kCurrent, std::nullopt},
                      RecordCase{"EntryChangedAfterSolving",
                                 [](CalculationRecord& r) {
                                   Solve(r);
                                   r.EntriesChanged();
                                 },
                                 LayoutAvailability::kOutOfDate, kChanged},
                      RecordCase{"StoppedAfterSolving",
                                 [](CalculationRecord& r) {
                                   Solve(r);
                                   r.RecordStop();
                                 },
                                 LayoutAvailability::kOutOfDate, kChanged},
                      RecordCase{"FailedAfterSolving",
                                 [](CalculationRecord& r) {
                                   Solve(r);
                                   Fail(r);
                                 },
                                 LayoutAvailability::kOutOfDate, kFailed},
                      RecordCase{"FailedFirstTime", Fail, LayoutAvailability::kNone, kFailed},
                      RecordCase{"MendingAfterAFailure",
                                 [](CalculationRecord& r) {
                                   Solve(r);
                                   Fail(r);
                                   r.EntriesChanged();
                                 },
                                 LayoutAvailability::kOutOfDate, kChanged},
                      RecordCase{"SolvedAgainAfterAChange",
                                 [](CalculationRecord& r) {
                                   Solve(r);
                                   r.EntriesChanged();
                                   Solve(r);
                                 },
                                 LayoutAvailability::kCurrent, std::nullopt}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

}  // namespace
}  // namespace sorvel
