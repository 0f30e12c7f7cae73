// The fitting loop as a maker at the bench drives it, for the virtual makers of
// virtual_makers.py: one request a line on standard input, one answer a line on standard
// output, both JSON.
//
//   {"command": "designs", "count": N}
//       the first N plausible flutes of testing/RandomDesigns.h the hole calculation places in
//       order: bore, wall, embouchure (mm), the targets (tone hole 1 down, then the bottom note,
//       Hz), the design's diameters, the calculation's blowing end (mm from its acoustic top to
//       the blowing hole's centre), its positions and its cut (mm from the blowing hole's
//       centre), and the air the model hears in (°C).
//   {"command": "fit", "design": {...as above}, "tube": {"length": mm, "bottomHz": note,
//    "holes": [{"position": mm, "diameter": mm or null, "measuredHz": note}, ...]},
//    "spread": {"positionMm": σ, "diameterMm": σ, "captureCents": σ},
//    "taught": {...} or null, "pooled": [...] or null}
//       the fit (FitTube), the advice (AdviseTube) and the next tube (PlaceNewTube) of that
//       tube, with what it passes on to the next tube in the same shape as "taught" and
//       "pooled", and where no next tube was placed, why: {"hole": page hole, "cents": its note
//       off, "roomySize": mm or null, the size that makes room}. A note is null while not measured,
//       Hz for one capture typed alone, or the row's captures as the tuner gives them, [{"hz": Hz,
//       "spreadCents": cents or null},
//       ...], which make the note and its uncertainty as the fitting sheet makes them
//       (CombineCaptures). The answer's "measured" gives each note as the fit weighed it:
//       [{"hole": page hole, 0 the bottom note, "hz": Hz, "uncertainty": cents or null}, ...].
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/acoustics/AirConditions.h"
#include "core/acoustics/ModelChoices.h"
#include "core/fitting/MeasuredNotes.h"
#include "core/fitting/NewTube.h"
#include "core/fitting/TubeAdvice.h"
#include "core/fitting/TubeFit.h"
#include "testing/DrilledTubes.h"
#include "testing/RandomDesigns.h"

namespace sorvel {
namespace {

using Json = nlohmann::json;

Json Designs(int count) {
  Json designs = Json::array();
  for (const auto& [design, layout] : testing::PlacedDesigns(count)) {
    const testing::PlacedTube placed = testing::TubeAsPlaced(design);
    Json d;
    d["bore"] = placed.tube.bore;
    d["wall"] = placed.tube.wall;
    d["embouchure"] = placed.tube.embouchure;
    Json targets = Json::array();
    Json diameters = Json::array();
    Json positions = Json::array();
    for (const fitting::DrilledHole& hole : placed.tube.holes) {
      targets.push_back(hole.targetHz);
      diameters.push_back(*hole.diameter);
      positions.push_back(hole.position);
    }
    targets.push_back(placed.tube.bottomTargetHz);
    d["targets"] = targets;
    d["diameters"] = diameters;
    d["positions"] = positions;
    d["length"] = placed.tube.length;
    d["blowingEnd"] = placed.calculatedBlowingEnd;
    d["temperature"] = acoustics::AirConditions{}.temperatureCelsius;
    designs.push_back(d);
  }
  return designs;
}

// Why no new tube was placed: the hole held and the size the placement offers for it.
Json WhyJson(const std::optional<fitting::NewTube::NoPlace>& why) {
  if (!why) {
    return nullptr;
  }
  return Json{{"hole", why->pageHole},
              {"cents", why->cents},
              {"roomySize", why->roomySize ? Json(*why->roomySize) : Json(nullptr)}};
}

std::optional<double> Maybe(const Json& value) {
  return value.is_null() ? std::nullopt : std::optional<double>(value.get<double>());
}

Json OrNull(const std::optional<double>& value) {
  return value ? Json(*value) : Json(nullptr);
}

// A measured note and how sure it is: one capture typed alone is the plain note the row held
// before it took several, with no uncertainty; a list of captures is combined as the sheet does.
struct NoteOf {
  std::optional<double> hz;
  std::optional<double> uncertainty;
  bool once = false;  // one capture, as the fitting sheet marks it: its ± assumed, not seen
};

NoteOf MeasuredOf(const Json& value) {
  if (!value.is_array()) {
    return {Maybe(value), std::nullopt};
  }
  std::vector<fitting::Capture> captures;
  for (const Json& capture : value) {
    captures.push_back(
        {capture.at("hz").get<double>(), Maybe(capture.value("spreadCents", Json(nullptr)))});
  }
  if (captures.empty()) {
    return {};
  }
  const fitting::CapturedNote note = fitting::CombineCaptures(captures);
  return {note.hz, note.uncertainty, captures.size() == 1};
}

fitting::DrilledTube TubeOf(const Json& design, const Json& typed, const Json& spread) {
  fitting::DrilledTube tube;
  tube.bore = design.at("bore").get<double>();
  tube.wall = design.at("wall").get<double>();
  tube.embouchure = design.at("embouchure").get<double>();
  tube.length = typed.at("length").get<double>();
  const Json& targets = design.at("targets");
  tube.bottomTargetHz = targets.back().get<double>();
  const NoteOf bottom = MeasuredOf(typed.at("bottomHz"));
  tube.bottomMeasuredHz = bottom.hz;
  tube.bottomUncertainty = bottom.uncertainty;
  tube.bottomMeasuredOnce = bottom.once;
  const Json& holes = typed.at("holes");
  for (std::size_t i = 0; i < holes.size(); ++i) {
    const NoteOf measured = MeasuredOf(holes[i].at("measuredHz"));
    tube.holes.push_back(fitting::DrilledHole{.position = holes[i].at("position").get<double>(),
                                              .diameter = Maybe(holes[i].at("diameter")),
                                              .measuredHz = measured.hz,
                                              .targetHz = targets[i].get<double>(),
                                              .measuredUncertainty = measured.uncertainty});
    tube.measuredOnce.push_back(measured.once);
  }
  if (!spread.is_null()) {
    tube.spread = fitting::DrillingSpread{.positionMm = spread.at("positionMm").get<double>(),
                                          .diameterMm = spread.at("diameterMm").get<double>(),
                                          .captureCents = spread.at("captureCents").get<double>()};
  }
  return tube;
}

Json CorrectionsJson(const fitting::TubeCorrections& c) {
  Json own = Json::array();
  for (const std::optional<double>& mm : c.perHole) {
    own.push_back(OrNull(mm));
  }
  return Json{{"blowingEnd", c.blowingEnd}, {"common", c.commonHoleLength}, {"perHole", own}};
}

std::optional<fitting::TubeCorrections> CorrectionsOf(const Json& json) {
  if (json.is_null()) {
    return std::nullopt;
  }
  fitting::TubeCorrections c;
  c.blowingEnd = json.at("blowingEnd").get<double>();
  c.commonHoleLength = json.at("common").get<double>();
  for (const Json& own : json.at("perHole")) {
    c.perHole.push_back(Maybe(own));
  }
  return c;
}

Json PooledJson(const std::vector<std::optional<fitting::HoleTeaching>>& pooled) {
  Json holes = Json::array();
  for (const auto& hole : pooled) {
    holes.push_back(hole ? Json{{"addedMm", hole->addedMm},
                                {"varianceMm2", hole->varianceMm2},
                                {"tubes", hole->tubes}}
                         : Json(nullptr));
  }
  return holes;
}

std::vector<std::optional<fitting::HoleTeaching>> PooledOf(const Json& json) {
  std::vector<std::optional<fitting::HoleTeaching>> pooled;
  if (json.is_null()) {
    return pooled;
  }
  for (const Json& hole : json) {
    if (hole.is_null()) {
      pooled.emplace_back();
    } else {
      pooled.push_back(fitting::HoleTeaching{.addedMm = hole.at("addedMm").get<double>(),
                                             .varianceMm2 = hole.at("varianceMm2").get<double>(),
                                             .tubes = hole.at("tubes").get<int>()});
    }
  }
  return pooled;
}

const char* KindWord(fitting::AdviceKind kind) {
  switch (kind) {
    case fitting::AdviceKind::kInTune:
      return "inTune";
    case fitting::AdviceKind::kNotDrilled:
      return "notDrilled";
    case fitting::AdviceKind::kNoNote:
      return "noNote";
    case fitting::AdviceKind::kEnlarge:
      return "enlarge";
    case fitting::AdviceKind::kEnlargeShort:
      return "enlargeShort";
    case fitting::AdviceKind::kFill:
      return "fill";
    case fitting::AdviceKind::kCutEnd:
      return "cutEnd";
    case fitting::AdviceKind::kTubeShort:
      return "tubeShort";
    case fitting::AdviceKind::kInTuneWithinSpread:
      return "inTuneWithinSpread";
  }
  return "";
}

Json Fit(const Json& request) {
  const Json& design = request.at("design");
  const fitting::DrilledTube tube =
      TubeOf(design, request.at("tube"), request.value("spread", Json(nullptr)));
  const acoustics::AirConditions air{design.at("temperature").get<double>()};
  const acoustics::ModelChoices choices;
  const fitting::TubeFit fit =
      fitting::FitTube(tube, design.at("blowingEnd").get<double>(), air, choices,
                       CorrectionsOf(request.value("taught", Json(nullptr))),
                       PooledOf(request.value("pooled", Json(nullptr))));
  Json answer;
  answer["usable"] = fit.usable;
  answer["level"] = static_cast<int>(fit.level);
  answer["corrections"] = CorrectionsJson(fit.corrections);
  // The notes as the fit weighed them, so the makers can see that a row's captures arrived as
  // the fitting sheet would make them.
  Json measured = Json::array();
  for (const fitting::MeasuredNote& note : fitting::MeasuredNotesOf(tube)) {
    measured.push_back(
        Json{{"hole", note.pageHole}, {"hz", note.hz}, {"uncertainty", OrNull(note.uncertainty)}});
  }
  answer["measured"] = measured;
  Json advice = Json::array();
  for (const fitting::Advice& a : fitting::AdviseTube(tube, fit, air, choices)) {
    advice.push_back(Json{{"kind", KindWord(a.kind)},
                          {"hole", a.pageHole},
                          {"cents", a.cents},
                          {"diameter", a.diameter},
                          {"remainingCents", a.remainingCents},
                          {"newPosition", a.newPosition},
                          {"fill", a.fill},
                          {"length", a.length},
                          {"spreadCents", a.spreadCents}});
  }
  answer["advice"] = advice;
  std::vector<double> sizes;
  for (const Json& d : design.at("diameters")) {
    sizes.push_back(d.get<double>());
  }
  const fitting::NewTube next = fitting::PlaceNewTube(tube, sizes, fit, air, choices);
  answer["newTube"] =
      Json{{"found", next.found},
           {"length", next.length},
           {"positions", next.positions},
           {"worstCents", next.worstCents},
           {"why", WhyJson(next.why)},
           {"passedOn", next.passedOn ? CorrectionsJson(*next.passedOn) : Json(nullptr)},
           {"pooledOn", PooledJson(next.pooledOn)}};
  return answer;
}

}  // namespace
}  // namespace sorvel

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.empty()) {
      continue;
    }
    nlohmann::json answer;
    try {
      const nlohmann::json request = nlohmann::json::parse(line);
      const std::string command = request.at("command").get<std::string>();
      if (command == "designs") {
        answer = sorvel::Designs(request.at("count").get<int>());
      } else if (command == "fit") {
        answer = sorvel::Fit(request);
      } else {
        answer = nlohmann::json{{"error", "unknown command " + command}};
      }
    } catch (const nlohmann::json::exception& e) {
      answer = nlohmann::json{{"error", e.what()}};
    }
    std::cout << answer.dump() << '\n' << std::flush;
  }
  return 0;
}
