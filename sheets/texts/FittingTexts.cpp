#include "sheets/texts/FittingTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "sheets/numbers/NumberSeparators.h"
#include "sheets/numbers/NumberText.h"

namespace sorvel {

const char* RussianFittingPattern(FittingTextId id);
const char* EnglishFittingPattern(FittingTextId id);

const char* FittingPattern(FittingTextId id, Language language) {
  return language == Language::kEnglish ? EnglishFittingPattern(id) : RussianFittingPattern(id);
}

std::string FittingText(FittingTextId id, const std::vector<std::string>& arguments) {
  return FillPattern(FittingPattern(id, CurrentLanguage()), arguments);
}

namespace {

bool Inches() {
  return CurrentLengthUnit() == LengthUnit::kInches;
}

// A length and its unit, as a sentence of the window names it: "12.3 мм", "0.484 in".
std::string LengthWithUnit(double mm) {
  return FittingLength(mm) + " " + UnitSymbol(CurrentLengthUnit());
}

// A drill as the advice names it: "7.4 мм"; in inches the thousandths with the unit, then the
// nearest 1/64 drill, "0.291 in (19/64 +0.14 mm)".
std::string DrillWithUnit(double mm) {
  std::string text = FittingDiameter(mm);
  const std::size_t afterNumber = text.find(' ');
  const std::string unit = std::string(" ") + UnitSymbol(CurrentLengthUnit());
  if (afterNumber == std::string::npos) {
    return text + unit;
  }
  return text.insert(afterNumber, unit);
}

// Signed as SignedNumber, in the unit: a correction of a tenth of a mm is "+0.004" in.
std::string SignedLength(double mm) {
  if (!Inches()) {
    return SignedNumber(mm);
  }
  const std::string text = FittingLength(mm);
  return mm > 0.0 && text.find_first_not_of("0.,") != std::string::npos ? "+" + text : text;
}

// The Russian forms go by the last two digits; English has one cent and many cents.
FittingTextId CentsForm(long count) {
  if (CurrentLanguage() == Language::kEnglish) {
    return count == 1 ? FittingTextId::kCentOne : FittingTextId::kCentsMany;
  }
  const long lastTwo = count % 100;
  const long last = count % 10;
  if (last == 1 && lastTwo != 11) {
    return FittingTextId::kCentOne;
  }
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) {
    return FittingTextId::kCentsFew;
  }
  return FittingTextId::kCentsMany;
}

FittingTextId HeaderOf(FittingColumn column) {
  switch (column) {
    case FittingColumn::kHole:
      return FittingTextId::kHoleHeader;
    case FittingColumn::kNote:
      return FittingTextId::kNoteHeader;
    case FittingColumn::kTargetHz:
      return FittingTextId::kTargetHeader;
    case FittingColumn::kPosition:
      return FittingTextId::kPositionHeader;
    case FittingColumn::kDiameter:
      return FittingTextId::kDiameterHeader;
    case FittingColumn::kMeasured:
      return FittingTextId::kMeasuredHeader;
    case FittingColumn::kModel:
      return FittingTextId::kModelHeader;
    case FittingColumn::kCents:
      return FittingTextId::kCentsHeader;
    case FittingColumn::kOwnCorrection:
      return FittingTextId::kCorrectionHeader;
    case FittingColumn::kAdvice:
      return FittingTextId::kAdviceHeader;
    case FittingColumn::kNewTube:
      return FittingTextId::kNewTubeHeader;
  }
  return FittingTextId::kHoleHeader;
}

// Each column's tooltip stands in the catalogue right after the headers, in the same order.
FittingTextId TipOf(FittingColumn column) {
  return static_cast<FittingTextId>(static_cast<int>(FittingTextId::kHoleTip) +
                                    static_cast<int>(column));
}

}  // namespace

std::string FittingHeader(FittingColumn column) {
  return FittingText(HeaderOf(column), {UnitSymbol(CurrentLengthUnit())});
}

std::string FittingHeaderTip(FittingColumn column) {
  return FittingText(TipOf(column));
}

std::string FittingLength(double mm) {
  return Inches() ? LengthNumberText(mm, LengthUnit::kInches) : FixedText(mm, 5);
}

std::string FittingDiameter(double mm) {
  return Inches() ? DiameterText(mm) : FixedText(mm, 5);
}

std::string TypedLengthInMillimetres(const std::string& typed, LengthUnit unit) {
  if (unit == LengthUnit::kMillimetres || typed.empty()) {
    return typed;
  }
  // A diameter in inches is shown with its drill, "0.315 (5/16 -0.06 mm)": a maker who edits
  // the thousandths and leaves the drill's note beside them has typed the thousandths.
  std::string_view number = typed;
  const std::size_t note = number.find(" (");
  if (note != std::string_view::npos && number.back() == ')') {
    number = number.substr(0, note);
  }
  double mm = 0.0;
  try {
    mm = ReadLength(number, unit);
  } catch (const EConvertError&) {
    return typed;
  }
  if (!std::isfinite(mm)) {
    return typed;
  }
  // Fifteen significant figures: an inch length typed with up to twelve figures, times the
  // exact 25.4, loses none of them, and the double's own tail beyond (3/8 in is
  // 9.524999999999999 as a double) is not written into the maker's cell or design file. A
  // length too small for plain figures keeps the shortest text of its double.
  char digits[64];
  auto written = std::to_chars(digits, digits + sizeof digits, mm, std::chars_format::general, 15);
  if (written.ec == std::errc() && std::find(digits, written.ptr, 'e') != written.ptr) {
    written = std::to_chars(digits, digits + sizeof digits, mm, std::chars_format::fixed);
  }
  if (written.ec != std::errc()) {
    return typed;
  }
  std::string text(digits, written.ptr);
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    text.replace(point, 1, CurrentSeparators().decimal);
  }
  return text;
}

std::string SignedNumber(double value) {
  const std::string text = FixedText(value, 4);
  return value > 0.0 && text.find_first_not_of("0.,") != std::string::npos ? "+" + text : text;
}

std::string OwnCorrectionText(const fitting::FittedNote& note) {
  if (!note.ownCorrection) {
    return {};
  }
  const std::string length = SignedLength(*note.ownCorrection);
  return note.ownAtBound ? FittingText(FittingTextId::kAtBound, {length}) : length;
}

std::string CentsWords(double cents, bool sign) {
  const long whole = std::lround(cents);
  const std::string number =
      sign && whole > 0 ? "+" + std::to_string(whole) : std::to_string(whole);
  return FittingText(CentsForm(std::labs(whole)), {number});
}

std::string CellReasonText(CellProblem problem, const std::string& text, double limit,
                           int neighbour) {
  switch (problem) {
    case CellProblem::kNone:
      break;
    case CellProblem::kNotNumber:
      return FittingText(FittingTextId::kNotNumber, {text});
    case CellProblem::kNegative:
      return FittingText(FittingTextId::kNegative);
    case CellProblem::kNotPositive:
      return FittingText(FittingTextId::kNotPositive);
    case CellProblem::kMeetsBlowingHole:
      return FittingText(FittingTextId::kMeetsBlowingHole);
    case CellProblem::kPastCut:
      return FittingText(FittingTextId::kPastCut, {LengthWithUnit(limit)});
    case CellProblem::kOutOfOrder:
      return FittingText(FittingTextId::kOutOfOrder,
                         {std::to_string(neighbour), LengthWithUnit(limit)});
    case CellProblem::kWiderThanBore:
      return FittingText(FittingTextId::kWiderThanBore, {LengthWithUnit(limit)});
  }
  return {};
}

std::string AdviceText(const fitting::Advice& advice) {
  using fitting::AdviceKind;
  switch (advice.kind) {
    case AdviceKind::kInTune:
      return FittingText(FittingTextId::kInTune);
    case AdviceKind::kNotDrilled:
      return FittingText(FittingTextId::kNotDrilled);
    case AdviceKind::kNoNote:
      return FittingText(FittingTextId::kNoNote);
    case AdviceKind::kEnlarge:
      return FittingText(FittingTextId::kEnlarge,
                         {DrillWithUnit(advice.diameter), CentsWords(advice.centsGained, true)});
    case AdviceKind::kEnlargeShort:
      return FittingText(FittingTextId::kEnlargeShort,
                         {DrillWithUnit(advice.diameter), CentsWords(advice.remainingCents, true),
                          LengthWithUnit(advice.newPosition)});
    case AdviceKind::kFill:
      return FittingText(FittingTextId::kFill, {LengthWithUnit(advice.fill)});
    case AdviceKind::kCutEnd:
      return FittingText(FittingTextId::kCutEnd, {LengthWithUnit(advice.length)});
    case AdviceKind::kTubeShort:
      return FittingText(FittingTextId::kTubeShort, {LengthWithUnit(advice.length)});
  }
  return {};
}

std::string ModelText(const fitting::FittedNote& note, bool measured) {
  if (!note.found) {
    return "—";
  }
  const std::string hz = FixedText(note.modelHz, 5);
  if (measured) {
    return hz;
  }
  return note.uncertainty ? hz + " ± " + std::to_string(std::lround(*note.uncertainty))
                          : hz + " ±?";
}

std::string BlowingEndText(double shorterThanCalculation) {
  const std::string by = LengthWithUnit(std::abs(shorterThanCalculation));
  return FittingText(shorterThanCalculation >= 0.0 ? FittingTextId::kShorterThanCalculation
                                                   : FittingTextId::kLongerThanCalculation,
                     {by});
}

std::string FitSummaryText(const fitting::TubeFit& fit) {
  const double common = fit.corrections.commonHoleLength;
  // Any common correction above nothing is signed, even one that rounds to nought.
  const std::string commonText =
      (common > 0.0 ? "+" : "") + FittingLength(common) + " " + UnitSymbol(CurrentLengthUnit());
  return FittingText(FittingTextId::kFitSummary,
                     {LengthWithUnit(fit.corrections.blowingEnd), commonText,
                      FixedText(fit.rmsBlowingEndOnly, 4), FixedText(fit.rmsCommon, 4)});
}

}  // namespace sorvel
