// The tube on the maker's bench, as «Подгонка по трубе» keeps it between one look and the next,
// and the air and the template's positions that the tuning check shares with it.
//
// Everything here is kept as the maker typed it, as the pages keep their entries: a position or
// a diameter never typed follows the design (the template's positions, the parameters page's
// diameters) through every new calculation, one typed stays as typed. The window holds one
// (Window::Fitting); the fitting window edits it, the tuning check and the template read its
// air and its choice of positions, and the design file keeps it (sheets/pages/DesignEntries.h).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/acoustics/AirConditions.h"
#include "core/fitting/FittingResults.h"
#include "sheets/drawing/TubeMeasures.h"
#include "sheets/pages/Followers.h"
#include "sheets/tuning/ChoiceEntries.h"

namespace sorvel {

// The tolerance a note is in tune within, as the window opens, and how far it goes.
inline constexpr double kDefaultToleranceCents = 3.0;
inline constexpr double kLeastToleranceCents = 0.5;
inline constexpr double kMostToleranceCents = 50.0;
// The air a flute is played in, from a cold church to a summer's stage, °C.
inline constexpr double kColdestAir = -20.0;
inline constexpr double kWarmestAir = 45.0;

// What the maker typed of one tube, page order: [h − 1] is tone hole h, whether or not the
// chosen count shows it, as the sheets keep hidden rows.
struct DrilledEntries {
  // mm from the blowing hole's centre; nothing while the template's position stands.
  std::array<std::optional<std::string>, kMaxHoleCount> positions;
  // mm; nothing while the parameters page's diameter stands, empty for a hole not drilled yet.
  std::array<std::optional<std::string>, kMaxHoleCount> diameters;
  // Hz, empty while not measured: one capture, or several apart by ";", each perhaps with the
  // spread the tuner heard in it, "440.1 ±0.8; 439.6" (FittingSheet.h, ReadCaptures).
  std::array<std::string, kMaxHoleCount> measured;
  // mm filled on the blowing-hole side since the hole was drilled at its diameter; empty while
  // nothing is.
  std::array<std::string, kMaxHoleCount> filled;
  // From the blowing hole's centre to the cut, mm; nothing while the template's length stands.
  std::optional<std::string> length;
  std::string bottomMeasured;  // every hole closed, Hz, captures as `measured`

  bool operator==(const DrilledEntries&) const = default;
};

struct FittingEntries {
  DrilledEntries tube;
  double toleranceCents = kDefaultToleranceCents;
  // What the tubes before this one taught the model, for FitTube's `taught`.
  std::optional<fitting::TubeCorrections> taught;
  // What every tube before this one taught each hole, pooled, for FitTube's `pooled`; empty
  // until a tube's own notes have pinned a hole.
  std::vector<std::optional<fitting::HoleTeaching>> pooled;
  // The air the notes were played in: the tuning check's air too.
  double airTemperature = acoustics::kDefaultTemperature;
  PositionSource templatePositions = PositionSource::kCalculated;
  // The template the tube in hand was drilled from, the calculated or the refined positions:
  // its positions stand in the fitting window where none are typed. Choosing the fitted ones,
  // to print the next tube, leaves it as it was, so that the tube's own positions do not move
  // under its fit.
  PositionSource drilledFrom = PositionSource::kCalculated;
  // The tuning check's choice of diameters.
  ChoiceEntries diameterChoice;

  bool operator==(const FittingEntries&) const = default;
};

class FittingBench;

// Runs its function whenever the bench changes, for as long as it lives; the two may go in
// either order (sheets/pages/Followers.h).
class FittingBenchFollower : public Follower {
 public:
  FittingBenchFollower(FittingBench& bench, std::function<void()> follow);
};

class FittingBench {
 public:
  const FittingEntries& Entries() const { return entries_; }
  // Tells the followers when the entries differ from those before.
  void Set(const FittingEntries& entries);
  void SetTube(const DrilledEntries& tube);
  void SetAirTemperature(double celsius);
  void SetTemplatePositions(PositionSource source);
  void SetToleranceCents(double cents);
  void SetDiameterChoice(const ChoiceEntries& choice);
  // Tells the followers though the entries here did not change: the design did beside them
  // (the drills applied with «Применить»), and whoever keeps the whole design must hear it.
  void TellFollowers();

 private:
  friend class FittingBenchFollower;

  FittingEntries entries_;
  FollowerList followers_;
};

}  // namespace sorvel
