#include "sheets/Workbench.h"

#include "sheets/DesignModel.h"
#include "sheets/pages/LayoutAvailability.h"
#include "sheets/texts/FittingTexts.h"
#include "sheets/texts/Messages.h"

namespace sorvel {

namespace {

std::optional<TemplateRefusal> RefusalOf(std::optional<LayoutTextId> id) {
  if (!id) {
    return std::nullopt;
  }
  switch (*id) {
    case LayoutTextId::kLastRunFailed:
      return TemplateRefusal::kLastRunFailed;
    case LayoutTextId::kNotCalculated:
      return TemplateRefusal::kNotCalculated;
    case LayoutTextId::kEntriesChanged:
      return TemplateRefusal::kEntriesChanged;
    case LayoutTextId::kOutOfDateDrawing:
    case LayoutTextId::kNoRefinedPositions:
      break;
  }
  return std::nullopt;
}

TemplateTube Refused(TemplateRefusal refusal) {
  TemplateTube outcome;
  outcome.refusal = refusal;
  return outcome;
}

}  // namespace

ChosenLayout ChosenLayoutOf(const acoustics::DiameterChoice& choice) {
  ChosenLayout chosen;
  const DesignState& design = choice.design;
  const int n = design.HoleCount;
  chosen.design.HoleCount = n;
  chosen.design.BoreDiameter = design.BoreDiameter;
  chosen.design.WallThickness = design.WallThickness;
  chosen.design.EmbouchureDiameter = design.EmbouchureDiameter;
  chosen.design.EndFrequency = design.EndFrequency;
  chosen.layout.Position[kBlowingHolePosition] = choice.layout.Position[kBlowingHolePosition];
  chosen.layout.Position[kOpenEndPosition] = choice.layout.Position[kOpenEndPosition];
  for (int k = 1; k <= n && k <= kMaxHoleCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    chosen.design.HoleDiameter[i] = design.HoleDiameter[i];
    chosen.design.HoleFrequency[i] = design.HoleFrequency[i];
    chosen.layout.Position[static_cast<std::size_t>(ToneHolePosition(k))] =
        choice.layout.Position[static_cast<std::size_t>(ToneHolePosition(k))];
  }
  return chosen;
}

std::string TemplateTubeText(const TemplateTube& outcome, Language language) {
  switch (outcome.refusal) {
    case TemplateRefusal::kNone:
      return {};
    case TemplateRefusal::kLastRunFailed:
      return LayoutText(LayoutTextId::kLastRunFailed, language);
    case TemplateRefusal::kNotCalculated:
      return LayoutText(LayoutTextId::kNotCalculated, language);
    case TemplateRefusal::kEntriesChanged:
      return LayoutText(LayoutTextId::kEntriesChanged, language);
    case TemplateRefusal::kNoFittedPositions:
      return FittingText(FittingTextId::kNoFittedPositions, {}, Spoken{language});
    case TemplateRefusal::kNoRefinedPositions:
      return FillPattern(LayoutText(LayoutTextId::kNoRefinedPositions, language),
                         {RefinementText(outcome.refinement, language)});
    case TemplateRefusal::kNoChosenPositions:
      return NoChosenPositionsText(Spoken{language});
  }
  return {};
}

Workbench::Workbench() {
  calculation_.WatchEntries(sheets_.diameters, sheets_.frequencies);
}

void Workbench::ApplyChosenDiameters(const acoustics::DiameterChoice& choice) {
  Sheet& parameters = sheets_.diameters;
  beforeChosen_ = KeepDiameterCells(parameters, choice);
  chosenBefore_ = chosen_;
  positionsBeforeChosen_ = TemplatePositions();
  // The drills first, before the template follows, so that whoever follows the bench finds the
  // new places; then the cells. Whoever keeps the whole design at each change (the history of
  // the entries, the window's «changed» mark) then finds it whole at the last one. A second
  // «Применить» leaves the template on «подобранные» and may change no cell, only the drills:
  // then the bench's followers are told at the end, as the template's choice would have told
  // them.
  chosen_ = ChosenLayoutOf(choice);
  const bool templateFollows = positionsBeforeChosen_ != PositionSource::kChosen;
  fitting_.SetTemplatePositions(PositionSource::kChosen);
  WriteChosenDiameters(parameters, choice);
  if (!templateFollows) {
    fitting_.TellFollowers();
  }
}

bool Workbench::UndoChosenDiameters() {
  if (!beforeChosen_) {
    return false;
  }
  RestoreDiameterCells(sheets_.diameters, *beforeChosen_);
  beforeChosen_.reset();
  // The template's choice goes back with the drills: left on «подобранные» it would refuse to
  // print a design whose drills are no longer the chosen ones.
  chosen_ = chosenBefore_;
  fitting_.SetTemplatePositions(positionsBeforeChosen_);
  if (positionsBeforeChosen_ == PositionSource::kChosen) {
    fitting_.TellFollowers();
  }
  return true;
}

TubeMeasures Workbench::DrilledFromTemplate() {
  const SolvedDesign& solved = *calculation_.LastSolved();
  if (fitting_.Entries().drilledFrom == PositionSource::kRefined) {
    const RefinedPositions& refined = refinements_.Refined(calculation_, AirTemperature());
    if (refined.layout) {
      return MeasureTube(solved.design, *refined.layout, PositionSource::kRefined);
    }
  }
  return MeasureTube(solved.design, solved.layout, PositionSource::kCalculated);
}

FittingSheet Workbench::FittingSheetOfTube(const Spoken& spoken) {
  if (calculation_.LastSolved() == nullptr) {
    return ReadFittingSheet(calculation_, {}, {}, ReferencePitch(), spoken);
  }
  return MakeFittingSheet(calculation_, DrilledFromTemplate(), fitting_.Entries(),
                          kDesignModelChoices, ReferencePitch(), spoken);
}

TemplateTube Workbench::TubeForTemplate() {
  const PositionSource positions = TemplatePositions();
  if (positions == PositionSource::kChosen) {
    return ChosenTemplateTube();
  }
  if (const auto refusal = RefusalOf(LayoutUnavailableId(calculation_))) {
    return Refused(*refusal);
  }
  const SolvedDesign& solved = *calculation_.LastSolved();
  TemplateTube outcome;
  switch (positions) {
    case PositionSource::kCalculated:
      outcome.tube = NamedInTheDesignsPitch(
          MeasureTube(solved.design, solved.layout, PositionSource::kCalculated));
      return outcome;
    case PositionSource::kFitted: {
      std::optional<TubeMeasures> fitted = FittedTemplateTube(
          FittingSheetOfTube(),
          MeasureTube(solved.design, solved.layout, PositionSource::kCalculated));
      if (!fitted) {
        return Refused(TemplateRefusal::kNoFittedPositions);
      }
      outcome.tube = NamedInTheDesignsPitch(*fitted);
      return outcome;
    }
    case PositionSource::kRefined: {
      // The refined positions in the air the tuning check was last run in.
      const RefinedPositions& refined = refinements_.Refined(calculation_, AirTemperature());
      if (!refined.layout) {
        outcome.refusal = TemplateRefusal::kNoRefinedPositions;
        outcome.refinement = refined;
        return outcome;
      }
      outcome.tube = NamedInTheDesignsPitch(
          MeasureTube(solved.design, *refined.layout, PositionSource::kRefined));
      return outcome;
    }
    case PositionSource::kChosen:
      break;
  }
  return ChosenTemplateTube();
}

// The chosen places need no layout of the calculation's: a design it cannot place has them too.
TemplateTube Workbench::ChosenTemplateTube() {
  const ChoiceStart start = DesignForChoice(calculation_);
  if (!start.design || !start.status.empty()) {
    const auto refusal = RefusalOf(LayoutUnavailableId(calculation_));
    return Refused(refusal ? *refusal : TemplateRefusal::kNoChosenPositions);
  }
  if (!chosen_ || !ChoiceIsForDesign(chosen_->design, *start.design)) {
    return Refused(TemplateRefusal::kNoChosenPositions);
  }
  TemplateTube outcome;
  outcome.tube = NamedInTheDesignsPitch(
      MeasureTube(chosen_->design, chosen_->layout, PositionSource::kChosen));
  return outcome;
}

TubeMeasures Workbench::NamedInTheDesignsPitch(TubeMeasures tube) const {
  tube.noteReference = ReferencePitch();
  return tube;
}

}  // namespace sorvel
