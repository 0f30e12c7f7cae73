#include "core/acoustics/TuningPrediction.h"

#include <cmath>

#include "core/acoustics/SecondRegister.h"
#include "core/acoustics/SoundingFrequency.h"
#include "core/acoustics/ZeroCents.h"

namespace sorvel::acoustics {

namespace {

NotePrediction Predict(const AirColumn& column, int pageHole, double targetHz,
                       const AirProperties& air) {
  NotePrediction note;
  note.pageHole = pageHole;
  note.targetHz = targetHz;
  const std::vector<bool> open = NoteFingering(column, pageHole);
  const std::optional<double> hz = SoundingFrequency(column, open, targetHz, air);
  if (!hz) {
    return note;
  }
  note.found = true;
  note.predictedHz = *hz;
  note.cents = Cents(*hz, targetHz);
  const std::optional<double> octave = SecondRegisterFrequency(column, open, *hz, air);
  if (octave) {
    note.octaveFound = true;
    note.octaveHz = *octave;
    note.octaveCents = Cents(*octave, 2.0 * targetHz);
  }
  return note;
}

}  // namespace

double TargetFrequency(const DesignState& design, int pageHole) {
  return pageHole == 0 ? design.EndFrequency
                       : design.HoleFrequency[SolverIndexOf(design, pageHole)];
}

std::optional<double> NoteCents(const AirColumn& column, int pageHole, double targetHz,
                                const AirProperties& air, double startCents) {
  const std::optional<double> hz =
      SoundingFrequency(column, NoteFingering(column, pageHole), targetHz, air, startCents);
  if (!hz) {
    return std::nullopt;
  }
  return Cents(*hz, targetHz);
}

std::optional<double> TrimmedLength(const AirColumn& column, double endHz, const AirProperties& air,
                                    double startCents) {
  AirColumn trial = column;
  double last = startCents;
  const auto cents = [&](double length) {
    trial.length = length;
    const std::optional<double> note = NoteCents(trial, 0, endHz, air, last);
    last = note.value_or(0.0);
    return note;
  };
  const double lastHole =
      column.holes.empty() ? 0.0
                           : column.holes.back().position + column.holes.back().geometry.holeRadius;
  const ZeroResult end =
      FindZeroCents(cents, column.length,
                    ZeroSearch{.lowest = lastHole,
                               .highest = 4.0 * column.length,
                               .slopeGuess = HalfWaveCentsPerMetre(column.length)});
  if (end.outcome != ZeroOutcome::kFound) {
    return std::nullopt;
  }
  return end.length;
}

TuningPrediction PredictTuning(const DesignState& design, const HoleLayout& layout,
                               const ModelChoices& choices, const AirConditions& conditions) {
  TuningPrediction prediction;
  prediction.trimmedEndPosition = layout.Position[kOpenEndPosition];
  AirColumn column = DescribeAirColumn(design, layout, choices);
  if (!IsInOrder(column)) {
    return prediction;
  }
  prediction.inOrder = true;
  const AirProperties air = AirAt(conditions);
  const int n = design.HoleCount;
  for (int h = 1; h <= n; ++h) {
    prediction.notes.push_back(Predict(column, h, TargetFrequency(design, h), air));
  }
  prediction.notes.push_back(Predict(column, 0, design.EndFrequency, air));

  const std::optional<double> trimmed =
      TrimmedLength(column, design.EndFrequency, air, prediction.notes.back().cents);
  if (!trimmed) {
    return prediction;
  }
  prediction.trimmed = true;
  prediction.trimmedEndPosition = *trimmed * 1000.0;
  column.length = *trimmed;
  for (NotePrediction& note : prediction.notes) {
    // Moving the end hardly moves a tone hole's note: its old place is a close start.
    const std::optional<double> cents =
        NoteCents(column, note.pageHole, note.targetHz, air, note.cents);
    note.foundAfterTrim = cents.has_value();
    note.centsAfterTrim = cents.value_or(0.0);
  }
  return prediction;
}

}  // namespace sorvel::acoustics
