// The tuning system a design is tuned in, as the maker chose it in «Строй и высота…»: the
// reference A4, a temperament or a Scala scale, the key, the mode and the open end's note.
//
// The window holds one (Window::Tuning): the dialog shows it when it opens and sets it as the
// maker changes it, the design file keeps it (sheets/pages/DesignEntries.h), and the tuning check
// and the drilling template name their notes in its reference. A Scala scale is kept as the
// text of its file, and of its keyboard mapping, so that a design opens on another computer
// without the files beside it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/tuning/Mode.h"
#include "core/tuning/ReferencePitch.h"
#include "core/tuning/Temperament.h"
#include "core/tuning/TuningScale.h"
#include "sheets/pages/Followers.h"

namespace sorvel {

// A Scala file as it was opened: its name, for the maker to recognise, and its bytes.
struct ScalaText {
  std::string fileName;
  std::string text;
  bool operator==(const ScalaText&) const = default;
};

// A D whistle, the commonest first instrument of a maker.
inline constexpr int kStartingKey = 2;

struct TuningSystem {
  double reference = kDefaultReferencePitch;  // A4, Hz
  // The scale is the Scala file's when `fromScala`, else the temperament laid on the key.
  Temperament temperament = Temperament::kEqual;
  bool fromScala = false;
  // The Scala scale last opened; kept while a temperament is chosen too, as the dialog keeps it.
  std::optional<ScalaText> scala;
  // Its keyboard mapping, if one was opened for it; only with a scale.
  std::optional<ScalaText> keyboardMapping;
  int key = kStartingKey;  // the tonic's pitch class, C = 0 … B = 11
  Mode mode = Mode::kMajor;
  // The open end's note, in degrees of the scale from the tonic (−1 the degree below it).
  int bottomDegree = 0;

  bool operator==(const TuningSystem&) const = default;
};

// The scale the system describes; none when its Scala texts do not read as a scale and its
// mapping, or when the mapping gives the reference key no note.
std::optional<TuningScale> ScaleOf(const TuningSystem& system);

class ChosenTuningSystem;

// Runs its function whenever the window's tuning system changes, for as long as it lives; the
// two may go in either order (sheets/pages/Followers.h).
class TuningSystemFollower : public Follower {
 public:
  TuningSystemFollower(ChosenTuningSystem& chosen, std::function<void()> follow);
};

// The window's one tuning system.
class ChosenTuningSystem {
 public:
  const TuningSystem& Current() const { return current_; }
  // Tells the followers when it differs from the system before.
  void Choose(const TuningSystem& system);

 private:
  friend class TuningSystemFollower;

  TuningSystem current_;
  FollowerList followers_;
};

}  // namespace sorvel
