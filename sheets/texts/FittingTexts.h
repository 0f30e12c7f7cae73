// Every text of «Подгонка по трубе» that the sheet words: the columns, the reasons a cell is
// refused, the advice, the model's note, and the lines under the table.
//
// Each text is one pattern of the window's catalogue, in Russian or English, its numbers put in
// as {1}, {2}…; a sentence is never glued from pieces of either language. Numbers are written
// with the separator in force whatever the language, and lengths in the unit the maker chose:
// mm to a tenth as the pages write them, inches to the thousandth, a drill's diameter in inches
// with the nearest 1/64 drill beside it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/fitting/DrilledTube.h"
#include "core/fitting/FittingResults.h"
#include "sheets/fitting/FittingColumns.h"
#include "sheets/numbers/LengthUnits.h"
#include "sheets/texts/Messages.h"
#include "sheets/texts/Spoken.h"

namespace sorvel {

// Every text of the fitting window's catalogue. A catalogue that leaves one out does not
// build: each language renders them in a switch with no default.
enum class FittingTextId {
  // The columns' headers; {1} is the length unit in the columns of lengths.
  kHoleHeader,
  kNoteHeader,
  kTargetHeader,
  kPositionHeader,  // {1}
  kDiameterHeader,  // {1}
  kMeasuredHeader,
  kModelHeader,
  kCentsHeader,
  kCorrectionHeader,  // {1}
  kAdviceHeader,
  kNewTubeHeader,  // {1}
  kFilledHeader,   // {1}
  // What each column holds, for its header's tooltip.
  kHoleTip,
  kNoteTip,
  kTargetTip,
  kPositionTip,
  kDiameterTip,
  kMeasuredTip,
  kModelTip,
  kCentsTip,
  kCorrectionTip,
  kAdviceTip,
  kNewTubeTip,
  kFilledTip,
  kOpenEnd,  // the last row's name
  // The line over the table.
  kNoResults,
  kOutOfDate,
  kBadCells,
  kNoTube,
  kDiverges,
  kNoFittedPositions,  // the template asked for positions the fit has not found
  // Why a cell cannot be taken.
  kNotNumber,  // {1}: the cell's text
  kNegative,
  kNotPositive,
  kMeetsBlowingHole,
  kPastCut,          // {1}: the tube's length with its unit
  kOutOfOrder,       // {1}: the hole above's number, {2}: its position with its unit
  kWiderThanBore,    // {1}: the bore with its unit
  kFilledShut,       // {1}: the hole's diameter with its unit
  kFarFromTarget,    // {1}: the target in Hz
  kWiderThanDrills,  // {1}: the widest drill with its unit
  // The advice; lengths and drills come with their unit, cents with their word.
  kInTune,
  kNotDrilled,
  kNoNote,
  kEnlarge,       // {1}: the drill, {2}: the cents it gains
  kEnlargeShort,  // {1}: the drill, {2}: the cents left, {3}: where a new hole would go
  kFill,          // {1}: the length to fill
  // A hole already filled: {1} the length to fill more, {2} what «Заделано» then holds in all.
  kFillMore,
  kCutEnd,     // {1}: the length to cut off
  kTubeShort,  // {1}: how much the tube is short
  // The cut once the holes' steps of the round are done; {1}: the length to cut off.
  kCutEndAfterHoles,
  // A hole the limits stop short of its note (kEnlargeShort): {1} the widest drill, {2} the
  // cents left; where a new place is offered, {3} it; then the drill that would play the note
  // where the hole is, its share of the bore in per cent and the wall it leaves between rims.
  kEnlargeShortNeeds,  // {1}, {2}, {3}; {4} the drill, {5} the share, {6} the wall
  kOutOfReach,         // {1}, {2}; {3} the drill, {4} the share, {5} the wall
  kOutOfReachHere,     // {1}, {2}: no hole that fits here plays the note
  // The hole's own correction.
  kAtBound,             // {1}: the hole's correction, held at its bound
  kInTuneWithinSpread,  // {1}: what the captures tell apart, cents to a tenth
  // A filled hole's cell and its tooltip: {1} the fill typed, {2} the diameter of the round
  // hole of the oval's area and {3} its centre's place, with their unit in the tooltip only.
  kFilledCell,
  kFilledHeard,  // {1} the diameter, {2} the place, with their unit
  // The tooltip of a measured note whose uncertainty is known: {1} how many captures, {2}
  // their spread, {3} the uncertainty of their mean, cents to a tenth; one capture, {1} the
  // spread it was held with, {2} what it is taken to be off by.
  kCaptures,
  kOneCapture,
  // The lines under the table.
  kShorterThanCalculation,  // {1}: the length with its unit
  kLongerThanCalculation,   // {1}
  kFitSummary,  // {1} the top above the blowing hole, {2} the common correction, both with
                // their unit; {3}, {4} the rms in cents before and after
  // A fitted length held at its bound, after the summary; {1} the length with its unit.
  kBlowingEndAtRim,     // the top at the blowing hole's rim
  kBlowingEndAtLength,  // the top as far above the blowing hole as the tube is long
  kCommonAtLongest,     // the common correction a wall's thickness longer, {1} signed
  kCommonAtShortest,    // a wall's thickness shorter, {1} signed
  // What the tube before taught, out of this tube's bounds (the wall typed thinner, the blowing
  // hole wider, a hole drilled narrower): {1} as taught, {2} what the model takes, with unit.
  kTaughtBlowingEndAtRim,     // the top carried over lies below the blowing hole's rim
  kTaughtBlowingEndAtLength,  // farther above the blowing hole than the tube is long
  kTaughtCommonAtLongest,     // longer than the wall is thick, {1}, {2} signed
  kTaughtCommonAtShortest,    // shorter by more than the wall, {1}, {2} signed
  kTaughtOwnHeld,             // {1} the hole's number, {2}, {3} its own correction, signed
  // Why «для новой трубы» is empty, after the summary: {1} the hole whose rim meets that of
  // {2}, the hole below (kNoNewTubeNarrower) or above (kNoNewTubeWider), {3} the cents its note
  // is still off, {4} the drill at which it makes room; none makes room (kNoNewTubeNoRoom), or
  // the notes are not brought on target for another reason (kNoNewTube, {1} the farthest one's
  // cents).
  kNoNewTubeNarrower,
  kNoNewTubeWider,
  kNoNewTubeNoRoom,
  kNoNewTube,
  // A whole number of cents with its word: Russian has three forms, English two.
  kCentOne,    // {1}
  kCentsFew,   // {1}
  kCentsMany,  // {1}
};
inline constexpr int kFittingTextIdCount = static_cast<int>(FittingTextId::kCentsMany) + 1;

// The Russian texts the tests and the windows name; the catalogue's Russian is these.
inline constexpr const char* kFittingNoResults =
    "Нет результатов расчёта: откройте страницу «Результаты».";
inline constexpr const char* kFittingOutOfDate =
    "Результаты относятся к прежним данным. Снова откройте страницу «Результаты», чтобы "
    "пересчитать.";
inline constexpr const char* kFittingBadCells =
    "Модель ждёт, пока отмеченные ячейки не будут исправлены: причина — в подсказке ячейки.";
inline constexpr const char* kFittingNoTube =
    "Модель не может взять эту трубу: края отверстий сходятся, отверстие не уже канала или "
    "заходит за срез.";
inline constexpr const char* kFittingDiverges =
    "измерения и модель расходятся: проверьте положения и диаметры";
inline constexpr const char* kNoFittedPositions =
    "Положений по подгонке для этого расчёта нет: модель не смогла разместить отверстия новой "
    "трубы. Выберите положения по расчёту !";

// The pattern of a text in a language, its arguments written {1}, {2}, …
const char* FittingPattern(FittingTextId id, Language language);

// The text in the language spoken (Russian unless handed otherwise), its arguments put in.
std::string FittingText(FittingTextId id, const std::vector<std::string>& arguments = {},
                        const Spoken& spoken = {});

// A column's header in the language and unit spoken, and what the column holds.
std::string FittingHeader(FittingColumn column, const Spoken& spoken = {});
std::string FittingHeaderTip(FittingColumn column, const Spoken& spoken = {});

// A length in the unit spoken without its name: "123.4" mm, "4.858" in.
std::string FittingLength(double mm, const Spoken& spoken = {});
// A drilled hole's diameter without the unit's name: "8.0" mm, "0.315 (5/16 -0.06 mm)" in.
std::string FittingDiameter(double mm, const Spoken& spoken = {});

// A length typed in `unit` into the position or the diameter column, as the bench keeps it:
// in mm, with every figure the inches gave ("11.811" in is "299.9994"), so that a tube typed
// in inches fits as the same tube typed in mm. A text that is not a number, and an empty one,
// stay as typed: the cell shows them, and says why they cannot be taken. A diameter edited with
// its drill's note left beside it, "0.32 (5/16 -0.06 mm)", is read by its thousandths.
std::string TypedLengthInMillimetres(const std::string& typed, LengthUnit unit);

// Why a cell's text cannot be taken. `text` is the cell's; `limit` the tube's length (past the
// cut), the bore (wider than it), the hole's diameter (filled shut) or the hole above's position
// (out of order), mm; `neighbour` the hole above's number.
std::string CellReasonText(CellProblem problem, const std::string& text, double limit,
                           int neighbour, const Spoken& spoken = {});

// "12 центов", "1 цент", "3 цента": whole cents with their word, signed when `sign`.
std::string CentsWords(double cents, bool sign, const Spoken& spoken = {});

// A filled hole's «Заделано» cell, "1.0 → ⌀ 9.5 на 194.2", and its tooltip: the round hole of
// the oval's area the model hears, mm.
std::string FilledText(const std::string& typed, double diameter, double position,
                       const Spoken& spoken = {});
std::string FilledHeardText(double diameter, double position, const Spoken& spoken = {});

// The tooltip of a measured note made of `count` captures spread by `spreadCents` (the held
// note's own spread for one), its mean known to ±`uncertaintyCents`.
std::string CapturesText(std::size_t count, double spreadCents, double uncertaintyCents,
                         const Spoken& spoken = {});

// The «совет» column.
std::string AdviceText(const fitting::Advice& advice, const Spoken& spoken = {});

// The «модель» column: the model's note, and for a note not measured how sure it is.
std::string ModelText(const fitting::FittedNote& note, bool measured);

// Cents and lengths carry their sign, so that sharp and flat, longer and shorter read at a
// glance: "+6.2", "-21.8", and "0.0" for what rounds to nothing.
std::string SignedNumber(double value);

// The hole's own correction, "+0.6" mm, or "-0.5, предел" where its bound held it and the
// model does not quite play the note measured; empty where the hole taught none.
std::string OwnCorrectionText(const fitting::FittedNote& note, const Spoken& spoken = {});
// «Свисток звучит как труба на 12.3 мм короче расчёта».
std::string BlowingEndText(double shorterThanCalculation, const Spoken& spoken = {});

// The common fit's values and the rms of the measured notes before and after it.
std::string FitSummaryText(const fitting::TubeFit& fit, const Spoken& spoken = {});

// A sentence for each of the blowing end and the common correction the fit held at its bound
// (`tube` tells which bound), or empty: the model then leaves the notes that length was fitted
// to where the bound puts it, as a hole's own correction marked «предел» does.
std::string AtBoundText(const fitting::TubeFit& fit, const fitting::DrilledTube& tube,
                        const Spoken& spoken = {});

// A sentence for each length the tube before taught that this tube's bounds held, or empty:
// the design's wall, blowing hole or a hole's drilling changed since it was taught.
std::string TaughtHeldText(const fitting::TubeFit& fit, const Spoken& spoken = {});
// Why the new tube has no positions at the parameters page's diameters, or empty where it has
// them (or the tube as typed is no tube, which the line over the table already says).
std::string NoNewTubeText(const fitting::NewTube& placed, const Spoken& spoken = {});

}  // namespace sorvel
