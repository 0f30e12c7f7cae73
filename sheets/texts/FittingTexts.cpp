/*
 * Turns the lengths, cents and states of a tube fitting into cell texts, headers, tips and
 * sentences in the chosen language and unit. Most functions follow one path: choose a text id from
 * the state, format the millimetre values by the unit in Spoken, and give both to FittingText,
 * which takes the pattern for the language and fills its numbered places. The order of each
 * argument list must therefore match the placeholders of the patterns in both languages.
 * TypedLengthInMillimetres goes the other way, from a typed inch length back to millimetre text.
 * Nothing is stored between calls.
 */
#include "sheets/texts/FittingTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/fitting/DrilledColumn.h"
#include "sheets/numbers/NumberSeparators.h"
#include "sheets/numbers/NumberText.h"

namespace sorvel {

// The two catalogues are declared here so that FittingPattern can call them; their definitions
// must keep this parameter and return type.
const char* RussianFittingPattern(FittingTextId id);
const char* EnglishFittingPattern(FittingTextId id);

// Russian is the fallback: a language other than English gets the Russian pattern.
const char* FittingPattern(FittingTextId id, Language language) {
  return language == Language::kEnglish ? EnglishFittingPattern(id) : RussianFittingPattern(id);
}

// Arguments are matched by position, the first to {1}. Both languages receive the same list, so a
// translation may reorder the placeholders in its sentence but not give them other meanings.
std::string FittingText(FittingTextId id, const std::vector<std::string>& arguments,
                        const Spoken& spoken) {
  return FillPattern(FittingPattern(id, spoken.language), arguments);
}

namespace {

bool Inches(const Spoken& spoken) {
  return spoken.unit == LengthUnit::kInches;
}

// A length and its unit, as a sentence of the window names it: "12.3 мм", "0.484 in".
std::string LengthWithUnit(double mm, const Spoken& spoken) {
  return FittingLength(mm, spoken) + " " + UnitSymbol(spoken.unit, spoken.language);
}

// A drill as the advice names it: "7.4 мм"; in inches the thousandths with the unit, then the
// nearest 1/64 drill, "0.291 in (19/64 +0.14 mm)".
std::string DrillWithUnit(double mm, const Spoken& spoken) {
  std::string text = FittingDiameter(mm, spoken);
  // The first space, if there is one, parts the number from the drill's note. In "0.291 (19/64
  // +0.14 mm)" it is at index 5, and inserting " in" there leaves the note after the unit. A text
  // without a space simply gets the unit at its end.
  const std::size_t afterNumber = text.find(' ');
  const std::string unit = std::string(" ") + UnitSymbol(spoken.unit, spoken.language);
  if (afterNumber == std::string::npos) {
    return text + unit;
  }
  return text.insert(afterNumber, unit);
}

// Signed as SignedNumber, in the unit: a correction of a tenth of a mm is "+0.004" in.
std::string SignedLength(double mm, const Spoken& spoken) {
  if (!Inches(spoken)) {
    return SignedNumber(mm);
  }
  const std::string text = FittingLength(mm, spoken);
  // The plus depends on the written text as well as on the value: a positive length that rounds to
  // nothing but zeros stays unsigned. Both the point and the comma are in the set because either
  // may be the decimal separator. A negative length keeps the minus from its own text.
  return mm > 0.0 && text.find_first_not_of("0.,") != std::string::npos ? "+" + text : text;
}

// The Russian forms go by the last two digits; English has one cent and many cents.
FittingTextId CentsForm(long count, const Spoken& spoken) {
  if (spoken.language == Language::kEnglish) {
    return count == 1 ? FittingTextId::kCentOne : FittingTextId::kCentsMany;
  }
  // Expects a count that is not negative, as % keeps the sign and -21 would match no form but the
  // last; CentsWords passes the absolute value. Worked through: 21 ends in 1 and is not 11, so
  // kCentOne; 11 falls through to kCentsMany; 23 gives kCentsFew, while 13 lies in 12 to 14 and
  // gives kCentsMany.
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

// Headers are paired with columns by name, so unlike the tips they do not depend on the order of
// either enum. A new column needs its own case here, or it would be headed as the hole column.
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
    case FittingColumn::kFilled:
      return FittingTextId::kFilledHeader;
    case FittingColumn::kNewTube:
      return FittingTextId::kNewTubeHeader;
  }
  return FittingTextId::kHoleHeader;
}

// Each column's tooltip stands in the catalogue right after the headers, in the same order.
FittingTextId TipOf(FittingColumn column) {
  // Holds only while the columns are numbered from zero without gaps: a column of value 3 takes
  // the id three places after kHoleTip. A column inserted in the middle needs its tip inserted at
  // the same place in FittingTextId, or the later columns show each other's tips.
  return static_cast<FittingTextId>(static_cast<int>(FittingTextId::kHoleTip) +
                                    static_cast<int>(column));
}

}  // namespace

std::string FittingHeader(FittingColumn column, const Spoken& spoken) {
  // The unit symbol is passed for every column; a header with no {1}, such as «Нота», has no place
  // for it.
  return FittingText(HeaderOf(column), {UnitSymbol(spoken.unit, spoken.language)}, spoken);
}

std::string FittingHeaderTip(FittingColumn column, const Spoken& spoken) {
  return FittingText(TipOf(column), {}, spoken);
}

// Gives the number alone. LengthWithUnit adds the unit for sentences, while table cells leave it
// to the header.
std::string FittingLength(double mm, const Spoken& spoken) {
  return Inches(spoken) ? LengthNumberText(mm, LengthUnit::kInches) : FixedText(mm, 5);
}

// Differs from FittingLength in inches alone, where the nearest drill may follow the number in
// brackets. Code that needs a plain number in both units should call FittingLength.
std::string FittingDiameter(double mm, const Spoken& spoken) {
  return Inches(spoken) ? DiameterText(mm, spoken.unit, spoken.language) : FixedText(mm, 5);
}

// Whatever cannot be turned into millimetres comes back exactly as typed, so a mistake stays
// visible as the maker wrote it. Millimetre and empty texts also pass through untouched.
std::string TypedLengthInMillimetres(const std::string& typed, LengthUnit unit) {
  if (unit == LengthUnit::kMillimetres || typed.empty()) {
    return typed;
  }
  // A diameter in inches is shown with its drill, "0.315 (5/16 -0.06 mm)": a maker who edits
  // the thousandths and leaves the drill's note beside them has typed the thousandths.
  std::string_view number = typed;
  // Both marks are required, " (" and a closing bracket at the very end, before anything is cut:
  // "0.315 (5/16 -0.06 mm)" becomes "0.315". A half-deleted note stays in the text and goes to
  // ReadLength with it.
  const std::size_t note = number.find(" (");
  if (note != std::string_view::npos && number.back() == ')') {
    number = number.substr(0, note);
  }
  double mm = 0.0;
  try {
    // Reads the number in the given unit and yields millimetres: 0.315 in gives 8.001.
    mm = ReadLength(number, unit);
  } catch (const EConvertError&) {
    return typed;
  }
  // Infinity and NaN would otherwise be written as words into a cell meant for a number.
  if (!std::isfinite(mm)) {
    return typed;
  }
  // Fifteen significant figures: an inch length typed with up to twelve figures, times the
  // exact 25.4, loses none of them, and the double's own tail beyond (3/8 in is
  // 9.524999999999999 as a double) is not written into the maker's cell or design file. A
  // length too small for plain figures keeps the shortest text of its double.
  char digits[64];
  auto written = std::to_chars(digits, digits + sizeof digits, mm, std::chars_format::general, 15);
  // The general format turns to an exponent for very small or very large values: 0.00001 comes out
  // as "1e-05". An 'e' among the digits triggers a second writing in plain figures, "0.00001".
  if (written.ec == std::errc() && std::find(digits, written.ptr, 'e') != written.ptr) {
    written = std::to_chars(digits, digits + sizeof digits, mm, std::chars_format::fixed);
  }
  // Plain figures of a huge number can outgrow the 64 characters, and to_chars then reports an
  // error instead of writing past the end; the typed text is kept.
  if (written.ec != std::errc()) {
    return typed;
  }
  std::string text(digits, written.ptr);
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    // std::to_chars writes a point whatever the locale, so it is exchanged for the separator in
    // use. A whole number has no point and needs no change.
    text.replace(point, 1, CurrentSeparators().decimal);
  }
  return text;
}

// Zero, and a positive value whose text shows only zeros, gets no plus; a negative value has its
// minus from FixedText.
std::string SignedNumber(double value) {
  const std::string text = FixedText(value, 4);
  return value > 0.0 && text.find_first_not_of("0.,") != std::string::npos ? "+" + text : text;
}

// An absent correction gives an empty cell, which differs from a correction of zero, shown as a
// number. One held at its bound gets the «предел» mark after the number.
std::string OwnCorrectionText(const fitting::FittedNote& note, const Spoken& spoken) {
  if (!note.ownCorrection) {
    return {};
  }
  const std::string length = SignedLength(*note.ownCorrection, spoken);
  return note.ownAtBound ? FittingText(FittingTextId::kAtBound, {length}, spoken) : length;
}

std::string CentsWords(double cents, bool sign, const Spoken& spoken) {
  // Rounding comes first, so that the sign and the word agree with the number shown: 1.4 becomes
  // "+1 цент", 0.4 becomes "0 центов" without a plus, and -2.6 becomes "-3 цента". The sign flag
  // governs the plus alone; a negative value shows its minus either way.
  const long whole = std::lround(cents);
  const std::string number =
      sign && whole > 0 ? "+" + std::to_string(whole) : std::to_string(whole);
  return FittingText(CentsForm(std::labs(whole), spoken), {number}, spoken);
}

// What the extra parameters mean depends on the problem: text matters for kNotNumber, neighbour
// for kOutOfOrder, and limit is a length in millimetres except for kFarFromTarget. kNone gives an
// empty string.
std::string CellReasonText(CellProblem problem, const std::string& text, double limit,
                           int neighbour, const Spoken& spoken) {
  switch (problem) {
    case CellProblem::kNone:
      break;
    case CellProblem::kNotNumber:
      return FittingText(FittingTextId::kNotNumber, {text}, spoken);
    case CellProblem::kNegative:
      return FittingText(FittingTextId::kNegative, {}, spoken);
    case CellProblem::kNotPositive:
      return FittingText(FittingTextId::kNotPositive, {}, spoken);
    case CellProblem::kMeetsBlowingHole:
      return FittingText(FittingTextId::kMeetsBlowingHole, {}, spoken);
    case CellProblem::kPastCut:
      return FittingText(FittingTextId::kPastCut, {LengthWithUnit(limit, spoken)}, spoken);
    case CellProblem::kOutOfOrder:
      return FittingText(FittingTextId::kOutOfOrder,
                         {std::to_string(neighbour), LengthWithUnit(limit, spoken)}, spoken);
    case CellProblem::kWiderThanBore:
      return FittingText(FittingTextId::kWiderThanBore, {LengthWithUnit(limit, spoken)}, spoken);
    case CellProblem::kFilledShut:
      return FittingText(FittingTextId::kFilledShut, {LengthWithUnit(limit, spoken)}, spoken);
    case CellProblem::kFarFromTarget:
      // Here the limit is a frequency, so it must not go through LengthWithUnit, which would
      // convert it to inches and add a length unit.
      return FittingText(FittingTextId::kFarFromTarget, {FixedText(limit, 5)}, spoken);
    case CellProblem::kWiderThanDrills:
      return FittingText(FittingTextId::kWiderThanDrills, {LengthWithUnit(limit, spoken)}, spoken);
  }
  return {};
}

namespace {

// A hole the limits stop short: the widest drill and what it leaves, the new place where one
// is offered, and what the limits would have to allow for the hole to play where it is.
std::string EnlargeShortText(const fitting::Advice& advice, const Spoken& spoken) {
  std::vector<std::string> arguments{DrillWithUnit(advice.diameter, spoken),
                                     CentsWords(advice.remainingCents, true, spoken)};
  // A new position above zero means that a new place is offered. It is appended before the needed
  // drill, so its absence moves the later arguments up by one, and the pattern has to be chosen by
  // the same flag.
  const bool moved = advice.newPosition > 0.0;
  if (moved) {
    arguments.push_back(LengthWithUnit(advice.newPosition, spoken));
  }
  // Two of the four outcomes end here: three arguments with a new place, two without. The other
  // two add the needed drill, share and wall, making six or five.
  if (!advice.neededDiameter) {
    return FittingText(moved ? FittingTextId::kEnlargeShort : FittingTextId::kOutOfReachHere,
                       arguments, spoken);
  }
  arguments.push_back(DrillWithUnit(*advice.neededDiameter, spoken));
  // The share is a fraction of the bore, shown as a whole percentage: 0.62 becomes "62", and the
  // pattern supplies the sign.
  arguments.push_back(std::to_string(std::lround(100.0 * advice.neededShare)));
  arguments.push_back(LengthWithUnit(advice.neededRimWall, spoken));
  return FittingText(moved ? FittingTextId::kEnlargeShortNeeds : FittingTextId::kOutOfReach,
                     arguments, spoken);
}

}  // namespace

// Each kind reads just the fields of Advice that its own sentence needs. Lengths are taken in
// millimetres and converted while formatting, so the advice itself does not depend on the unit.
std::string AdviceText(const fitting::Advice& advice, const Spoken& spoken) {
  using fitting::AdviceKind;
  switch (advice.kind) {
    case AdviceKind::kInTune:
      return FittingText(FittingTextId::kInTune, {}, spoken);
    case AdviceKind::kNotDrilled:
      return FittingText(FittingTextId::kNotDrilled, {}, spoken);
    case AdviceKind::kNoNote:
      return FittingText(FittingTextId::kNoNote, {}, spoken);
    case AdviceKind::kEnlarge:
      return FittingText(
          FittingTextId::kEnlarge,
          {DrillWithUnit(advice.diameter, spoken), CentsWords(advice.centsGained, true, spoken)},
          spoken);
    case AdviceKind::kEnlargeShort:
      return EnlargeShortText(advice, spoken);
    case AdviceKind::kFill:
      // The maker types the total into «Заделано»: on a hole filled before, the advice says it.
      if (advice.filledBefore > 0.0) {
        // {1} is what to add now and {2} the new total: with 1 mm filled before and 0.5 mm
        // advised, the sentence names 0.5 and 1.5.
        return FittingText(FittingTextId::kFillMore,
                           {LengthWithUnit(advice.fill, spoken),
                            LengthWithUnit(advice.filledBefore + advice.fill, spoken)},
                           spoken);
      }
      return FittingText(FittingTextId::kFill, {LengthWithUnit(advice.fill, spoken)}, spoken);
    case AdviceKind::kCutEnd:
      // The same length goes into either sentence; afterHoles chooses the one that tells the maker
      // to finish the holes before cutting.
      return FittingText(
          advice.afterHoles ? FittingTextId::kCutEndAfterHoles : FittingTextId::kCutEnd,
          {LengthWithUnit(advice.length, spoken)}, spoken);
    case AdviceKind::kTubeShort:
      return FittingText(FittingTextId::kTubeShort, {LengthWithUnit(advice.length, spoken)},
                         spoken);
    case AdviceKind::kInTuneWithinSpread:
      return FittingText(FittingTextId::kInTuneWithinSpread, {DecimalText(advice.spreadCents, 1)},
                         spoken);
  }
  return {};
}

// The typed amount is shown unaltered, while the diameter and position are formatted in the
// current unit. FittingLength is used for the diameter as well, so no drill note appears in the
// cell.
std::string FilledText(const std::string& typed, double diameter, double position,
                       const Spoken& spoken) {
  return FittingText(FittingTextId::kFilledCell,
                     {typed, FittingLength(diameter, spoken), FittingLength(position, spoken)},
                     spoken);
}

std::string FilledHeardText(double diameter, double position, const Spoken& spoken) {
  return FittingText(FittingTextId::kFilledHeard,
                     {LengthWithUnit(diameter, spoken), LengthWithUnit(position, spoken)}, spoken);
}

std::string CapturesText(std::size_t count, double spreadCents, double uncertaintyCents,
                         const Spoken& spoken) {
  // The sentence for a single capture leaves the count out, so its {1} is the spread, whereas in
  // the other sentence {1} is the count.
  if (count == 1) {
    return FittingText(FittingTextId::kOneCapture,
                       {DecimalText(spreadCents, 1), DecimalText(uncertaintyCents, 1)}, spoken);
  }
  return FittingText(
      FittingTextId::kCaptures,
      {std::to_string(count), DecimalText(spreadCents, 1), DecimalText(uncertaintyCents, 1)},
      spoken);
}

// Takes no Spoken, as hertz and the ± marks read the same in both languages and units. A measured
// note shows the model's frequency alone, even if an uncertainty is known; otherwise an
// uncertainty of 7.6 cents is written "± 8", and a missing one "±?".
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

std::string BlowingEndText(double shorterThanCalculation, const Spoken& spoken) {
  const std::string by = LengthWithUnit(std::abs(shorterThanCalculation), spoken);
  // The sign chooses the sentence and the absolute value fills it. A difference of exactly zero is
  // worded as shorter by zero.
  return FittingText(shorterThanCalculation >= 0.0 ? FittingTextId::kShorterThanCalculation
                                                   : FittingTextId::kLongerThanCalculation,
                     {by}, spoken);
}

std::string FitSummaryText(const fitting::TubeFit& fit, const Spoken& spoken) {
  const double common = fit.corrections.commonHoleLength;
  // Any common correction above nothing is signed, even one that rounds to nought.
  const std::string commonText = (common > 0.0 ? "+" : "") + FittingLength(common, spoken) + " " +
                                 UnitSymbol(spoken.unit, spoken.language);
  // The two deviations are passed as bare numbers, before the hole correction and then after it,
  // since the pattern has the word for cents.
  return FittingText(FittingTextId::kFitSummary,
                     {LengthWithUnit(fit.corrections.blowingEnd, spoken), commonText,
                      FixedText(fit.rmsBlowingEndOnly, 4), FixedText(fit.rmsCommon, 4)},
                     spoken);
}

// Joins up to two sentences with a space, the tube's top before the common correction, and returns
// an empty string if neither is at its bound. The tube must be the one the fit was made for,
// because the bounds are worked out from it again.
std::string AtBoundText(const fitting::TubeFit& fit, const fitting::DrilledTube& tube,
                        const Spoken& spoken) {
  std::string text;
  const auto say = [&](FittingTextId id, const std::string& length) {
    text += (text.empty() ? "" : " ") + FittingText(id, {length}, spoken);
  };
  if (fit.blowingEndAtBound) {
    // The two bounds lie the tube's length apart: the nearer one held it.
    const fitting::LengthBounds bounds = fitting::BlowingEndBounds(tube);
    const double top = fit.corrections.blowingEnd;
    // Comparing distances avoids asking for exact equality with a bound. With bounds 5 and 305, a
    // top of 304.9 is 299.9 from the lower and 0.1 from the upper, so the text for the tube's
    // length is chosen; a tie goes to the rim.
    say(top - bounds.lowest <= bounds.highest - top ? FittingTextId::kBlowingEndAtRim
                                                    : FittingTextId::kBlowingEndAtLength,
        LengthWithUnit(top, spoken));
  }
  if (fit.commonAtBound) {
    const double common = fit.corrections.commonHoleLength;
    // The sign alone tells which bound held the correction: above zero it is the longest,
    // otherwise the shortest.
    say(common > 0.0 ? FittingTextId::kCommonAtLongest : FittingTextId::kCommonAtShortest,
        SignedLength(common, spoken) + " " + UnitSymbol(spoken.unit, spoken.language));
  }
  return text;
}

// Reports the carried-over corrections that the model had to replace, in the order top, common,
// then hole by hole. Each optional that is empty is passed over, so the result is empty when
// nothing was held.
std::string TaughtHeldText(const fitting::TubeFit& fit, const Spoken& spoken) {
  std::string text;
  const auto say = [&](FittingTextId id, const std::vector<std::string>& arguments) {
    text += (text.empty() ? "" : " ") + FittingText(id, arguments, spoken);
  };
  const auto signedLength = [&spoken](double mm) {
    return SignedLength(mm, spoken) + " " + UnitSymbol(spoken.unit, spoken.language);
  };
  if (const auto& top = fit.taughtBlowingEndHeld) {
    // Held at the rim it was taught lower, at the tube's length higher.
    say(top->taught < top->held ? FittingTextId::kTaughtBlowingEndAtRim
                                : FittingTextId::kTaughtBlowingEndAtLength,
        {LengthWithUnit(top->taught, spoken), LengthWithUnit(top->held, spoken)});
  }
  if (const auto& common = fit.taughtCommonHeld) {
    // A value brought above the one in use was stopped by the upper limit: 4 mm taught and 3 mm
    // held means longest, -4 and -3 means shortest.
    say(common->taught > common->held ? FittingTextId::kTaughtCommonAtLongest
                                      : FittingTextId::kTaughtCommonAtShortest,
        {signedLength(common->taught), signedLength(common->held)});
  }
  for (std::size_t i = 0; i < fit.taughtPerHoleHeld.size(); ++i) {
    if (const auto& own = fit.taughtPerHoleHeld[i]) {
      // The list is counted from zero and the holes from one, so entry 0 is reported as hole 1.
      say(FittingTextId::kTaughtOwnHeld,
          {std::to_string(i + 1), signedLength(own->taught), signedLength(own->held)});
    }
  }
  return text;
}

std::string NoNewTubeText(const fitting::NewTube& placed, const Spoken& spoken) {
  // This check also guards the dereference of why below: a placed tube, or a refusal without a
  // reason, gives no text.
  if (placed.found || !placed.why) {
    return {};
  }
  using HeldBy = fitting::NewTube::HeldBy;
  const fitting::NewTube::NoPlace& why = *placed.why;
  const bool neighbour = why.heldBy == HeldBy::kHoleBelow || why.heldBy == HeldBy::kHoleAbove;
  // Without a neighbour to blame, or without a valid hole number, the sentence cannot name two
  // holes, so the general text gives the cents with their sign instead.
  if (!neighbour || why.pageHole < 1) {
    return FittingText(FittingTextId::kNoNewTube, {CentsWords(why.cents, true, spoken)}, spoken);
  }
  const std::string hole = std::to_string(why.pageHole);
  const std::string other =
      std::to_string(why.heldBy == HeldBy::kHoleBelow ? why.pageHole + 1 : why.pageHole - 1);
  // The sign is dropped because the sentence itself says higher or lower, or merely out of tune.
  const std::string cents = CentsWords(std::abs(why.cents), false, spoken);
  if (!why.roomySize) {
    return FittingText(FittingTextId::kNoNewTubeNoRoom, {hole, other, cents}, spoken);
  }
  // The direction comes from the neighbour that stopped the hole, not from the sign of the cents:
  // stopped by the hole below it still sounds high, by the hole above still low. roomySize is
  // known to be set here, as the branch before has returned otherwise.
  return FittingText(why.heldBy == HeldBy::kHoleBelow ? FittingTextId::kNoNewTubeNarrower
                                                      : FittingTextId::kNoNewTubeWider,
                     {hole, other, cents, DrillWithUnit(*why.roomySize, spoken)}, spoken);
}

}  // namespace sorvel
