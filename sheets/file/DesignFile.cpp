#include "sheets/file/DesignFile.h"

#include <unicode/uchar.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "core/HoleLayout.h"
#include "core/acoustics/DrillSet.h"
#include "core/fitting/FittingResults.h"
#include "core/tuning/Mode.h"
#include "core/tuning/ScalaFile.h"
#include "core/tuning/Temperament.h"
#include "sheets/drawing/TubeMeasures.h"
#include "sheets/pages/FrequenciesPage.h"

namespace sorvel {

namespace {

using Json = nlohmann::json;

// The fields in the order they are written, which is the order of the pages.
constexpr const char* kFormatField = "format";
constexpr const char* kVersionField = "version";
constexpr const char* kSeparatorField = "decimalSeparator";
constexpr const char* kBoreField = "bore";
constexpr const char* kWallField = "wall";
constexpr const char* kHoleCountField = "holeCount";
constexpr const char* kBlowingHoleField = "blowingHole";
constexpr const char* kToneHolesField = "toneHoleDiameters";
constexpr const char* kFrequenciesField = "frequencyRows";
constexpr const char* kFirstNoteField = "firstNote";
// Written only for a design tuned otherwise than A4 = 440 equal, so that such a design's file
// is what it always was.
constexpr const char* kTuningField = "tuningSystem";
constexpr const char* kReferenceField = "reference";
constexpr const char* kTemperamentField = "temperament";
constexpr const char* kScalaField = "scala";
constexpr const char* kMappingField = "keyboardMapping";
constexpr const char* kKeyField = "key";
constexpr const char* kModeField = "mode";
constexpr const char* kBottomDegreeField = "bottomDegree";
constexpr const char* kScalaFileNameField = "fileName";
constexpr const char* kScalaTextField = "text";
// The temperament's name for a scale from a Scala file.
constexpr const char* kFromScala = "scala";
// Version 2: the tube on the bench (sheets/fitting/FittingBench.h).
constexpr const char* kAirField = "airTemperature";
constexpr const char* kTemplateField = "templatePositions";
constexpr const char* kDrilledFromField = "drilledFrom";
constexpr const char* kFittingField = "fitting";
constexpr const char* kPositionsField = "positions";
constexpr const char* kDiametersField = "diameters";
constexpr const char* kMeasuredField = "measured";
// Optional: written only where a hole has been filled, so that a file of a tube never filled is
// written as it always was.
constexpr const char* kFilledField = "filled";
constexpr const char* kLengthField = "length";
constexpr const char* kBottomField = "bottomMeasured";
constexpr const char* kToleranceField = "toleranceCents";
constexpr const char* kTaughtField = "taught";
constexpr const char* kBlowingEndField = "blowingEnd";
constexpr const char* kCommonField = "commonHoleLength";
constexpr const char* kPerHoleField = "perHole";
// Optional: what the tubes of the make taught each hole, pooled
// (core/fitting/RepeatingCorrection.h).
constexpr const char* kPooledField = "pooled";
constexpr const char* kPooledAddedField = "addedMm";
constexpr const char* kPooledVarianceField = "varianceMm2";
constexpr const char* kPooledTubesField = "tubes";

constexpr const char* kChoiceField = "diameterChoice";
// The drills applied from «Подбор диаметров» and the places the model gave them.
constexpr const char* kChosenField = "chosenLayout";
constexpr const char* kChosenBoreField = "bore";
constexpr const char* kChosenWallField = "wall";
constexpr const char* kChosenBlowingHoleField = "blowingHole";
constexpr const char* kChosenDrillsField = "toneHoleDiameters";
constexpr const char* kChosenNotesField = "frequencies";
constexpr const char* kChosenEndNoteField = "endFrequency";
constexpr const char* kChosenBlowingPlaceField = "blowingHolePosition";
constexpr const char* kChosenEndPlaceField = "endPosition";
constexpr const char* kChosenPlacesField = "toneHolePositions";

// The words the file gives drill sets, template sources, temperaments and modes: words a reader
// of the file knows, never the numbers of this program's lists. Each is the one table of its
// enumeration's words, read both ways (ValueOfWord); its switch has no default, so that a value
// added to its list (core/EveryValue.h) and given no word fails to build. The words are those
// every design saved so far holds.
const char* DrillWord(acoustics::DrillKind kind) {
  switch (kind) {
    case acoustics::DrillKind::kAnyTenth:
      return "anyTenth";
    case acoustics::DrillKind::kMetricHalf:
      return "metricHalf";
    case acoustics::DrillKind::kFractionalInch:
      return "fractionalInch";
    case acoustics::DrillKind::kOwnList:
      return "own";
  }
  return "";
}

const char* SourceWord(PositionSource source) {
  switch (source) {
    case PositionSource::kCalculated:
      return "calculated";
    case PositionSource::kRefined:
      return "refined";
    case PositionSource::kFitted:
      return "fitted";
    case PositionSource::kChosen:
      return "chosen";
  }
  return "";
}

const char* TemperamentWord(Temperament temperament) {
  switch (temperament) {
    case Temperament::kEqual:
      return "equal";
    case Temperament::kJustIntonation:
      return "justIntonation";
    case Temperament::kQuarterCommaMeantone:
      return "quarterCommaMeantone";
    case Temperament::kPythagorean:
      return "pythagorean";
    case Temperament::kWerckmeisterIII:
      return "werckmeisterIII";
    case Temperament::kKirnbergerIII:
      return "kirnbergerIII";
    case Temperament::kVallotti:
      return "vallotti";
  }
  return "";
}

const char* ModeWord(Mode mode) {
  switch (mode) {
    case Mode::kMajor:
      return "major";
    case Mode::kDorian:
      return "dorian";
    case Mode::kPhrygian:
      return "phrygian";
    case Mode::kLydian:
      return "lydian";
    case Mode::kMixolydian:
      return "mixolydian";
    case Mode::kNaturalMinor:
      return "naturalMinor";
    case Mode::kMajorPentatonic:
      return "majorPentatonic";
    case Mode::kMinorPentatonic:
      return "minorPentatonic";
    case Mode::kChromatic:
      return "chromatic";
  }
  return "";
}

// The value of `values` the file names by `word`, or nothing for a word none of them has.
template <typename Enum, std::size_t N>
std::optional<Enum> ValueOfWord(std::string_view word, const std::array<Enum, N>& values,
                                const char* (*wordOf)(Enum)) {
  for (const Enum value : values) {
    if (word == wordOf(value)) {
      return value;
    }
  }
  return std::nullopt;
}

// A tube is drilled from the calculated or the refined template (sheets/fitting/FittingBench.h):
// the file names no other.
bool IsDrilledFrom(PositionSource source) {
  return source == PositionSource::kCalculated || source == PositionSource::kRefined;
}

constexpr std::array<const char*, 12> kKeyNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                   "F#", "G",  "G#", "A",  "A#", "B"};

// Ends the reading with what is wrong; caught in ReadDesignFile alone.
struct Refusal {
  DesignFileProblem problem;
};

[[noreturn]] void Refuse(DesignFileProblem::Kind kind, std::string detail = {}) {
  throw Refusal{{kind, std::move(detail)}};
}

const Json& Field(const Json& root, const char* name) {
  const auto found = root.find(name);
  if (found == root.end()) {
    Refuse(DesignFileProblem::kBadField, name);
  }
  return *found;
}

std::string Text(const Json& value, const char* name) {
  if (!value.is_string()) {
    Refuse(DesignFileProblem::kBadField, name);
  }
  return value.get<std::string>();
}

template <std::size_t Count>
std::array<std::string, Count> Texts(const Json& root, const char* name) {
  const Json& value = Field(root, name);
  if (!value.is_array() || value.size() != Count) {
    Refuse(DesignFileProblem::kBadField, name);
  }
  std::array<std::string, Count> texts;
  for (std::size_t i = 0; i < Count; ++i) {
    texts[i] = Text(value[i], name);
  }
  return texts;
}

// A whole number within [lowest, highest]; a whole number beyond it is refused as `outside`,
// anything else as a bad field.
int WholeNumber(const Json& value, const char* name, int lowest, int highest,
                DesignFileProblem::Kind outside) {
  if (!value.is_number_integer()) {
    Refuse(DesignFileProblem::kBadField, name);
  }
  if (value < lowest || value > highest) {
    Refuse(outside, value.dump());
  }
  return value.get<int>();
}

// The one character of a UTF-8 text, or nothing when it has none or more than one. The text
// is UTF-8 already (the JSON reader refuses anything else), so the lead byte says how long the
// character is.
std::optional<UChar32> OnlyCharacter(std::string_view text) {
  if (text.empty()) {
    return std::nullopt;
  }
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (text.size() != length) {
    return std::nullopt;
  }
  UChar32 character = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    character = (character << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  }
  return character;
}

// A separator is one visible character that cannot be part of a number otherwise: a digit of
// any script, a sign or an exponent mark would make the rewriting on opening change the
// numbers themselves; a space of any kind is what the number reading trims; a combining mark
// joins the digit before it; a control, format or unassigned character cannot be seen in a
// cell at all.
bool IsDecimalSeparator(std::string_view separator) {
  const std::optional<UChar32> character = OnlyCharacter(separator);
  if (!character || separator.find_first_of("+-eE") != std::string_view::npos ||
      u_isUWhiteSpace(*character)) {
    return false;
  }
  switch (u_charType(*character)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_UNASSIGNED:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_DECIMAL_DIGIT_NUMBER:
    case U_NON_SPACING_MARK:
    case U_COMBINING_SPACING_MARK:
    case U_ENCLOSING_MARK:
      return false;
    default:
      return true;
  }
}

// The length of a UTF-8 text as an edit box counts it, in UTF-16 units: one for every
// character, two for one beyond the Basic Multilingual Plane (a four-byte character).
std::size_t EditBoxLength(std::string_view text) {
  std::size_t units = 0;
  for (const char byte : text) {
    const auto value = static_cast<unsigned char>(byte);
    if ((value & 0xC0) != 0x80) {
      units += value >= 0xF0 ? 2 : 1;
    }
  }
  return units;
}

// An edit box's text: a text no longer than the box holds.
std::string EditBoxText(const Json& root, const char* name) {
  std::string text = Text(Field(root, name), name);
  if (EditBoxLength(text) > kMaxEditBoxText) {
    Refuse(DesignFileProblem::kBadField, name);
  }
  return text;
}

// A field of the tuning system, named in a refusal as "tuningSystem.key".
std::string TuningFieldName(const char* name) {
  return std::string(kTuningField) + "." + name;
}

const Json& TuningField(const Json& tuning, const char* name) {
  const auto found = tuning.find(name);
  if (found == tuning.end()) {
    Refuse(DesignFileProblem::kBadField, TuningFieldName(name));
  }
  return *found;
}

std::string TuningText(const Json& tuning, const char* name) {
  const Json& value = TuningField(tuning, name);
  if (!value.is_string()) {
    Refuse(DesignFileProblem::kBadField, TuningFieldName(name));
  }
  return value.get<std::string>();
}

// One of the names of a list, as its index.
template <typename Names, typename Name>
std::size_t NamedItem(const Json& tuning, const char* field, const Names& names, Name nameOf) {
  const std::string text = TuningText(tuning, field);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (text == nameOf(names[i])) {
      return i;
    }
  }
  Refuse(DesignFileProblem::kBadField, TuningFieldName(field));
}

ScalaText ScalaTextOf(const Json& tuning, const char* name) {
  const Json& value = TuningField(tuning, name);
  const auto fileName = value.is_object() ? value.find(kScalaFileNameField) : value.end();
  const auto text = value.is_object() ? value.find(kScalaTextField) : value.end();
  if (!value.is_object() || fileName == value.end() || !fileName->is_string() ||
      text == value.end() || !text->is_string()) {
    Refuse(DesignFileProblem::kBadField, TuningFieldName(name));
  }
  return {fileName->get<std::string>(), text->get<std::string>()};
}

// The tuning system as the file keeps it. The Scala texts are read again as a scale and its
// mapping: one that no longer reads (edited by hand, or damaged) is a damaged field, not a
// design whose fill would fail later.
TuningSystem ReadTuning(const Json& tuning) {
  if (!tuning.is_object()) {
    Refuse(DesignFileProblem::kBadField, kTuningField);
  }
  TuningSystem system;
  const Json& reference = TuningField(tuning, kReferenceField);
  if (!reference.is_number() || !IsReferencePitch(reference.get<double>())) {
    Refuse(DesignFileProblem::kBadField, TuningFieldName(kReferenceField));
  }
  system.reference = reference.get<double>();

  if (TuningText(tuning, kTemperamentField) == kFromScala) {
    system.fromScala = true;
  } else {
    system.temperament =
        kTemperaments[NamedItem(tuning, kTemperamentField, kTemperaments, TemperamentWord)];
  }
  std::optional<ScalaScale> scale;
  if (tuning.contains(kScalaField)) {
    system.scala = ScalaTextOf(tuning, kScalaField);
    scale = ReadScalaScale(system.scala->text).value;
  }
  if ((system.fromScala && !system.scala) || (system.scala && !scale)) {
    Refuse(DesignFileProblem::kBadField, TuningFieldName(kScalaField));
  }
  if (tuning.contains(kMappingField)) {
    system.keyboardMapping = ScalaTextOf(tuning, kMappingField);
    const std::optional<KeyboardMapping> mapping =
        ReadKeyboardMapping(system.keyboardMapping->text).value;
    if (!scale || !mapping || !MappedScalaTuningScale(*scale, *mapping).value) {
      Refuse(DesignFileProblem::kBadField, TuningFieldName(kMappingField));
    }
  }
  system.key = static_cast<int>(
      NamedItem(tuning, kKeyField, kKeyNames, [](const char* name) { return name; }));
  system.mode = kModes[NamedItem(tuning, kModeField, kModes, ModeWord)];

  // The open end sounds a note of the scale within a period of the tonic, as the dialog offers.
  const Json& bottom = TuningField(tuning, kBottomDegreeField);
  const std::optional<TuningScale> scaleOfSystem = ScaleOf(system);
  const int perPeriod = scaleOfSystem ? scaleOfSystem->DegreesPerPeriod() : 0;
  if (!bottom.is_number_integer() || bottom < -perPeriod || bottom > perPeriod) {
    Refuse(DesignFileProblem::kBadField, TuningFieldName(kBottomDegreeField));
  }
  system.bottomDegree = bottom.get<int>();
  return system;
}

nlohmann::ordered_json ScalaTextJson(const ScalaText& scala) {
  nlohmann::ordered_json json;
  json[kScalaFileNameField] = scala.fileName;
  json[kScalaTextField] =
      scala.text.size() <= kMaxScalaTextKeptWhole ? scala.text : WithoutComments(scala.text);
  return json;
}

nlohmann::ordered_json TuningJson(const TuningSystem& system) {
  nlohmann::ordered_json json;
  json[kReferenceField] = system.reference;
  json[kTemperamentField] = system.fromScala ? kFromScala : TemperamentWord(system.temperament);
  if (system.scala) {
    json[kScalaField] = ScalaTextJson(*system.scala);
  }
  if (system.keyboardMapping) {
    json[kMappingField] = ScalaTextJson(*system.keyboardMapping);
  }
  json[kKeyField] = kKeyNames[static_cast<std::size_t>(system.key)];
  json[kModeField] = ModeWord(system.mode);
  json[kBottomDegreeField] = system.bottomDegree;
  return json;
}

// A field of the fitting, named in a refusal as "fitting.positions".
std::string FittingFieldName(const char* name) {
  return std::string(kFittingField) + "." + name;
}

const Json& FittingField(const Json& fitting, const char* name) {
  const auto found = fitting.find(name);
  if (found == fitting.end()) {
    Refuse(DesignFileProblem::kBadField, FittingFieldName(name));
  }
  return *found;
}

// A number within [lowest, highest], refused under `name` otherwise.
double Within(const Json& value, const std::string& name, double lowest, double highest) {
  if (!value.is_number() || !(value.get<double>() >= lowest && value.get<double>() <= highest)) {
    Refuse(DesignFileProblem::kBadField, name);
  }
  return value.get<double>();
}

// A text, or null for a cell that shows the design's value.
std::optional<std::string> TextOrNull(const Json& value, const std::string& name) {
  if (value.is_null()) {
    return std::nullopt;
  }
  if (!value.is_string()) {
    Refuse(DesignFileProblem::kBadField, name);
  }
  return value.get<std::string>();
}

// Every tone hole's cell, `kMaxHoleCount` of them, as the sheets keep hidden rows too.
template <typename Cell, typename Read>
std::array<Cell, kMaxHoleCount> HoleCells(const Json& fitting, const char* name, Read read) {
  const Json& value = FittingField(fitting, name);
  const std::string field = FittingFieldName(name);
  if (!value.is_array() || value.size() != kMaxHoleCount) {
    Refuse(DesignFileProblem::kBadField, field);
  }
  std::array<Cell, kMaxHoleCount> cells;
  for (std::size_t i = 0; i < kMaxHoleCount; ++i) {
    cells[i] = read(value[i], field);
  }
  return cells;
}

// A hole's text as typed, refused under `name` unless it is a text.
std::string HoleText(const Json& value, const std::string& name) {
  if (!value.is_string()) {
    Refuse(DesignFileProblem::kBadField, name);
  }
  return value.get<std::string>();
}

// Any finite number of millimetres, as the model learned it.
double Learned(const Json& value, const std::string& name) {
  if (!value.is_number() || !std::isfinite(value.get<double>())) {
    Refuse(DesignFileProblem::kBadField, name);
  }
  return value.get<double>();
}

fitting::TubeCorrections ReadTaught(const Json& taught) {
  const std::string field = FittingFieldName(kTaughtField);
  if (!taught.is_object()) {
    Refuse(DesignFileProblem::kBadField, field);
  }
  const auto part = [&](const char* name) -> const Json& {
    const auto found = taught.find(name);
    if (found == taught.end()) {
      Refuse(DesignFileProblem::kBadField, field + "." + name);
    }
    return *found;
  };
  fitting::TubeCorrections corrections;
  corrections.blowingEnd = Learned(part(kBlowingEndField), field + "." + kBlowingEndField);
  corrections.commonHoleLength = Learned(part(kCommonField), field + "." + kCommonField);
  const Json& perHole = part(kPerHoleField);
  const std::string perHoleName = field + "." + kPerHoleField;
  if (!perHole.is_array() || perHole.size() > kMaxHoleCount) {
    Refuse(DesignFileProblem::kBadField, perHoleName);
  }
  for (const Json& hole : perHole) {
    corrections.perHole.push_back(
        hole.is_null() ? std::nullopt : std::optional<double>(Learned(hole, perHoleName)));
  }
  return corrections;
}

// Each hole's pooled teaching or null, at most one a tone hole: a length that is a finite
// number, a variance that is one and not negative, and a count of tubes of at least one.
std::vector<std::optional<fitting::HoleTeaching>> ReadPooled(const Json& pooled) {
  const std::string field = FittingFieldName(kPooledField);
  if (!pooled.is_array() || pooled.size() > kMaxHoleCount) {
    Refuse(DesignFileProblem::kBadField, field);
  }
  std::vector<std::optional<fitting::HoleTeaching>> holes;
  for (const Json& hole : pooled) {
    if (hole.is_null()) {
      holes.emplace_back();
      continue;
    }
    if (!hole.is_object()) {
      Refuse(DesignFileProblem::kBadField, field);
    }
    const auto part = [&](const char* name) -> const Json& {
      const auto found = hole.find(name);
      if (found == hole.end()) {
        Refuse(DesignFileProblem::kBadField, field + "." + name);
      }
      return *found;
    };
    fitting::HoleTeaching teaching;
    teaching.addedMm = Learned(part(kPooledAddedField), field + "." + kPooledAddedField);
    teaching.varianceMm2 = Learned(part(kPooledVarianceField), field + "." + kPooledVarianceField);
    if (teaching.varianceMm2 < 0.0) {
      Refuse(DesignFileProblem::kBadField, field + "." + kPooledVarianceField);
    }
    const Json& tubes = part(kPooledTubesField);
    if (!tubes.is_number_integer() || tubes.get<long long>() < 1 ||
        tubes.get<long long>() > std::numeric_limits<int>::max()) {
      Refuse(DesignFileProblem::kBadField, field + "." + kPooledTubesField);
    }
    teaching.tubes = static_cast<int>(tubes.get<long long>());
    holes.push_back(teaching);
  }
  return holes;
}

// What a tube taught is refused only where no tube of any flute could have taught it: not a
// number, a blowing end at or below the blowing hole's centre, or a length past anything a tube
// is. The bounds of the design typed now (its wall, blowing hole and bore) are not the file's to
// keep: the maker types a thinner wall or a wider blowing hole for the next tube after fitting
// this one, and the file Sorvel wrote then must open. The fit holds a taught length to the
// bounds of the tube as it stands, as it holds its own (core/fitting/TubeFit.cpp), and the
// fitting window says so under its table.
//  - The blowing end is at most the tube's length (core/fitting/DrilledColumn.h). A tube longer
//    than half the wavelength of 16 Hz, the lowest sound the ear still hears as a note (10.8 m at
//    345 m/s), plays none; twenty metres is nearly twice that.
//  - The common correction is held within one wall either way, and a hole's own within its
//    diameter, narrower than the bore: a metre of wall, or a bore a metre wide, is no flute and
//    no tube a player's fingers cover.
void CheckTaught(const DesignEntries& entries) {
  const fitting::TubeCorrections& taught = *entries.fitting.taught;
  const std::string field = FittingFieldName(kTaughtField) + ".";
  constexpr double kLongestBlowingEndMm = 20000.0;
  constexpr double kLongestCorrectionMm = 1000.0;
  if (!(taught.blowingEnd > 0.0 && taught.blowingEnd <= kLongestBlowingEndMm)) {
    Refuse(DesignFileProblem::kBadField, field + kBlowingEndField);
  }
  if (!(std::abs(taught.commonHoleLength) <= kLongestCorrectionMm)) {
    Refuse(DesignFileProblem::kBadField, field + kCommonField);
  }
  for (const std::optional<double>& hole : taught.perHole) {
    if (hole && !(std::abs(*hole) <= kLongestCorrectionMm)) {
      Refuse(DesignFileProblem::kBadField, field + kPerHoleField);
    }
  }
}

std::string ChoiceFieldName(const char* name) {
  return std::string(kChoiceField) + "." + name;
}

// The search's limits as the tuning check holds them, each within what its box allows.
ChoiceEntries ReadChoice(const Json& choice) {
  if (!choice.is_object()) {
    Refuse(DesignFileProblem::kBadField, kChoiceField);
  }
  const auto field = [&choice](const char* name) -> const Json& {
    const auto found = choice.find(name);
    if (found == choice.end()) {
      Refuse(DesignFileProblem::kBadField, ChoiceFieldName(name));
    }
    return *found;
  };
  const auto millimetres = [&field](const char* name, double lowest, double highest) {
    return Within(field(name), ChoiceFieldName(name), lowest, highest);
  };
  ChoiceEntries entries;
  entries.largestGap = millimetres("largestGap", 1.0, 200.0);
  // A hole past the last gap is no hole of any flute: refused by the field's name, as a text is.
  const Json& wideGapHole = field("wideGapHole");
  if (!wideGapHole.is_number_integer() || wideGapHole < 0 || wideGapHole > kMaxHoleCount - 1) {
    Refuse(DesignFileProblem::kBadField, ChoiceFieldName("wideGapHole"));
  }
  entries.wideGapHole = wideGapHole.get<int>();
  entries.wideGap = millimetres("wideGap", 1.0, 300.0);
  entries.smallestHole = millimetres("smallestHole", 0.5, 30.0);
  if (const Json& largest = field("largestHole"); !largest.is_null()) {
    entries.largestHole = millimetres("largestHole", 0.1, 100.0);
  }
  entries.rimWall = millimetres("rimWall", 0.0, 20.0);
  const std::string drills = Text(field("drills"), ChoiceFieldName("drills").c_str());
  const std::optional<acoustics::DrillKind> kind =
      ValueOfWord(drills, acoustics::kDrillKinds, DrillWord);
  if (!kind) {
    Refuse(DesignFileProblem::kBadField, ChoiceFieldName("drills"));
  }
  entries.drills = *kind;
  entries.ownDrills = Text(field("ownDrills"), ChoiceFieldName("ownDrills").c_str());
  return entries;
}

nlohmann::ordered_json ChoiceJson(const ChoiceEntries& entries) {
  nlohmann::ordered_json choice;
  choice["largestGap"] = entries.largestGap;
  choice["wideGapHole"] = entries.wideGapHole;
  choice["wideGap"] = entries.wideGap;
  choice["smallestHole"] = entries.smallestHole;
  choice["largestHole"] =
      entries.largestHole ? nlohmann::ordered_json(*entries.largestHole) : nullptr;
  choice["rimWall"] = entries.rimWall;
  choice["drills"] = DrillWord(entries.drills);
  choice["ownDrills"] = entries.ownDrills;
  return choice;
}

std::string ChosenFieldName(const char* name) {
  return std::string(kChosenField) + "." + name;
}

// The drills applied and their places, as the template prints them: sizes and notes above
// zero, places anywhere finite, one of each for every tone hole of a flute of 6 to 11.
ChosenLayout ReadChosen(const Json& chosen) {
  if (!chosen.is_object()) {
    Refuse(DesignFileProblem::kBadField, kChosenField);
  }
  const auto field = [&chosen](const char* name) -> const Json& {
    const auto found = chosen.find(name);
    if (found == chosen.end()) {
      Refuse(DesignFileProblem::kBadField, ChosenFieldName(name));
    }
    return *found;
  };
  const auto number = [](const Json& value, const char* name, bool aboveZero) {
    if (!value.is_number() || !std::isfinite(value.get<double>()) ||
        (aboveZero && !(value.get<double>() > 0.0))) {
      Refuse(DesignFileProblem::kBadField, ChosenFieldName(name));
    }
    return value.get<double>();
  };
  const Json& drills = field(kChosenDrillsField);
  if (!drills.is_array() || drills.size() < static_cast<std::size_t>(kMinHoleCount) ||
      drills.size() > static_cast<std::size_t>(kMaxHoleCount)) {
    Refuse(DesignFileProblem::kBadField, ChosenFieldName(kChosenDrillsField));
  }
  const int n = static_cast<int>(drills.size());
  const auto holes = [&](const char* name) -> const Json& {
    const Json& value = field(name);
    if (!value.is_array() || value.size() != drills.size()) {
      Refuse(DesignFileProblem::kBadField, ChosenFieldName(name));
    }
    return value;
  };
  const Json& notes = holes(kChosenNotesField);
  const Json& places = holes(kChosenPlacesField);
  ChosenLayout layout;
  DesignState& design = layout.design;
  design.HoleCount = n;
  design.BoreDiameter = number(field(kChosenBoreField), kChosenBoreField, true);
  design.WallThickness = number(field(kChosenWallField), kChosenWallField, false);
  if (design.WallThickness < 0.0) {
    Refuse(DesignFileProblem::kBadField, ChosenFieldName(kChosenWallField));
  }
  design.EmbouchureDiameter = number(field(kChosenBlowingHoleField), kChosenBlowingHoleField, true);
  design.EndFrequency = number(field(kChosenEndNoteField), kChosenEndNoteField, true);
  layout.layout.Position[kBlowingHolePosition] =
      number(field(kChosenBlowingPlaceField), kChosenBlowingPlaceField, false);
  layout.layout.Position[kOpenEndPosition] =
      number(field(kChosenEndPlaceField), kChosenEndPlaceField, false);
  // The file lists the holes as the pages do, from the blowing hole down.
  for (int h = 1; h <= n; ++h) {
    const auto i = static_cast<std::size_t>(h - 1);
    const auto k = static_cast<std::size_t>(SolverIndexOf(design, h));
    design.HoleDiameter[k] = number(drills[i], kChosenDrillsField, true);
    design.HoleFrequency[k] = number(notes[i], kChosenNotesField, true);
    layout.layout.Position[static_cast<std::size_t>(ToneHolePosition(static_cast<int>(k)))] =
        number(places[i], kChosenPlacesField, false);
  }
  return layout;
}

nlohmann::ordered_json ChosenJson(const ChosenLayout& chosen) {
  const DesignState& design = chosen.design;
  nlohmann::ordered_json json;
  json[kChosenBoreField] = design.BoreDiameter;
  json[kChosenWallField] = design.WallThickness;
  json[kChosenBlowingHoleField] = design.EmbouchureDiameter;
  json[kChosenEndNoteField] = design.EndFrequency;
  json[kChosenBlowingPlaceField] = chosen.layout.Position[kBlowingHolePosition];
  json[kChosenEndPlaceField] = chosen.layout.Position[kOpenEndPosition];
  nlohmann::ordered_json drills = nlohmann::ordered_json::array();
  nlohmann::ordered_json notes = nlohmann::ordered_json::array();
  nlohmann::ordered_json places = nlohmann::ordered_json::array();
  for (int h = 1; h <= design.HoleCount; ++h) {
    const auto k = static_cast<std::size_t>(SolverIndexOf(design, h));
    drills.push_back(design.HoleDiameter[k]);
    notes.push_back(design.HoleFrequency[k]);
    places.push_back(
        chosen.layout.Position[static_cast<std::size_t>(ToneHolePosition(static_cast<int>(k)))]);
  }
  json[kChosenDrillsField] = std::move(drills);
  json[kChosenNotesField] = std::move(notes);
  json[kChosenPlacesField] = std::move(places);
  return json;
}

FittingEntries ReadFitting(const Json& root) {
  FittingEntries entries;
  entries.airTemperature = Within(Field(root, kAirField), kAirField, kColdestAir, kWarmestAir);
  const std::string source = Text(Field(root, kTemplateField), kTemplateField);
  const std::optional<PositionSource> templatePositions =
      ValueOfWord(source, kPositionSources, SourceWord);
  if (!templatePositions) {
    Refuse(DesignFileProblem::kBadField, kTemplateField);
  }
  entries.templatePositions = *templatePositions;
  const Json& fitting = Field(root, kFittingField);
  if (!fitting.is_object()) {
    Refuse(DesignFileProblem::kBadField, kFittingField);
  }
  // The template the tube was drilled from; a file without it was drilled from the template it
  // names, or from the calculation's when it names the fitted positions.
  entries.drilledFrom = entries.templatePositions == PositionSource::kFitted
                            ? PositionSource::kCalculated
                            : entries.templatePositions;
  if (const auto drilled = fitting.find(kDrilledFromField); drilled != fitting.end()) {
    const std::string name = FittingFieldName(kDrilledFromField);
    const std::optional<PositionSource> from =
        ValueOfWord(Text(*drilled, name.c_str()), kPositionSources, SourceWord);
    if (!from || !IsDrilledFrom(*from)) {
      Refuse(DesignFileProblem::kBadField, name);
    }
    entries.drilledFrom = *from;
  }
  DrilledEntries& tube = entries.tube;
  tube.positions = HoleCells<std::optional<std::string>>(fitting, kPositionsField, TextOrNull);
  tube.diameters = HoleCells<std::optional<std::string>>(fitting, kDiametersField, TextOrNull);
  tube.measured = HoleCells<std::string>(fitting, kMeasuredField, HoleText);
  if (fitting.contains(kFilledField)) {
    tube.filled = HoleCells<std::string>(fitting, kFilledField, HoleText);
  }
  tube.length = TextOrNull(FittingField(fitting, kLengthField), FittingFieldName(kLengthField));
  const Json& bottom = FittingField(fitting, kBottomField);
  if (!bottom.is_string()) {
    Refuse(DesignFileProblem::kBadField, FittingFieldName(kBottomField));
  }
  tube.bottomMeasured = bottom.get<std::string>();
  entries.toleranceCents =
      Within(FittingField(fitting, kToleranceField), FittingFieldName(kToleranceField),
             kLeastToleranceCents, kMostToleranceCents);
  if (const Json& taught = FittingField(fitting, kTaughtField); !taught.is_null()) {
    entries.taught = ReadTaught(taught);
  }
  if (const auto pooled = fitting.find(kPooledField); pooled != fitting.end()) {
    entries.pooled = ReadPooled(*pooled);
  }
  return entries;
}

nlohmann::ordered_json TextOrNullJson(const std::optional<std::string>& text) {
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

template <typename Cells, typename Write>
nlohmann::ordered_json CellsJson(const Cells& cells, Write write) {
  nlohmann::ordered_json json = nlohmann::ordered_json::array();
  for (const auto& cell : cells) {
    json.push_back(write(cell));
  }
  return json;
}

void WriteFitting(nlohmann::ordered_json& root, const FittingEntries& entries) {
  root[kAirField] = entries.airTemperature;
  root[kTemplateField] = SourceWord(entries.templatePositions);
  nlohmann::ordered_json fitting;
  const DrilledEntries& tube = entries.tube;
  fitting[kDrilledFromField] = SourceWord(
      IsDrilledFrom(entries.drilledFrom) ? entries.drilledFrom : PositionSource::kCalculated);
  fitting[kPositionsField] = CellsJson(tube.positions, TextOrNullJson);
  fitting[kDiametersField] = CellsJson(tube.diameters, TextOrNullJson);
  fitting[kMeasuredField] = tube.measured;
  if (tube.filled != decltype(tube.filled){}) {
    fitting[kFilledField] = tube.filled;
  }
  fitting[kLengthField] = TextOrNullJson(tube.length);
  fitting[kBottomField] = tube.bottomMeasured;
  fitting[kToleranceField] = entries.toleranceCents;
  if (entries.taught) {
    nlohmann::ordered_json taught;
    taught[kBlowingEndField] = entries.taught->blowingEnd;
    taught[kCommonField] = entries.taught->commonHoleLength;
    taught[kPerHoleField] = CellsJson(entries.taught->perHole, [](const std::optional<double>& mm) {
      return mm ? nlohmann::ordered_json(*mm) : nlohmann::ordered_json(nullptr);
    });
    fitting[kTaughtField] = std::move(taught);
  } else {
    fitting[kTaughtField] = nullptr;
  }
  // Optional: written only once a tube has pinned a hole, so that a file without it is
  // written back as it was.
  if (!entries.pooled.empty()) {
    fitting[kPooledField] =
        CellsJson(entries.pooled, [](const std::optional<fitting::HoleTeaching>& hole) {
          if (!hole) {
            return nlohmann::ordered_json(nullptr);
          }
          nlohmann::ordered_json json;
          json[kPooledAddedField] = hole->addedMm;
          json[kPooledVarianceField] = hole->varianceMm2;
          json[kPooledTubesField] = hole->tubes;
          return json;
        });
  }
  root[kFittingField] = std::move(fitting);
  // Optional: a file without it opens at the search's own limits.
  if (entries.diameterChoice != ChoiceEntries{}) {
    root[kChoiceField] = ChoiceJson(entries.diameterChoice);
  }
}

DesignEntries ReadEntries(std::string_view bytes) {
  if (bytes.size() > kMaxDesignFileBytes) {
    Refuse(DesignFileProblem::kTooLarge);
  }
  // The JSON reader takes a zero byte for the end of its input and would leave whatever
  // follows unread; no design has one, inside a text or out.
  if (bytes.find('\0') != std::string_view::npos) {
    Refuse(DesignFileProblem::kNotDesign);
  }
  const Json root = Json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    Refuse(DesignFileProblem::kNotDesign);
  }
  const auto format = root.find(kFormatField);
  if (format == root.end() || *format != kDesignFileFormat) {
    Refuse(DesignFileProblem::kNotDesign);
  }
  const Json& version = Field(root, kVersionField);
  if (!version.is_number()) {
    Refuse(DesignFileProblem::kBadField, kVersionField);
  }
  if (!version.is_number_integer() || version < kFirstDesignFileVersion ||
      version > kDesignFileVersion) {
    Refuse(DesignFileProblem::kUnknownVersion, version.dump());
  }

  DesignEntries entries;
  entries.decimalSeparator = Text(Field(root, kSeparatorField), kSeparatorField);
  if (!IsDecimalSeparator(entries.decimalSeparator)) {
    Refuse(DesignFileProblem::kBadField, kSeparatorField);
  }
  entries.bore = EditBoxText(root, kBoreField);
  entries.wall = EditBoxText(root, kWallField);
  if (const Json& count = Field(root, kHoleCountField); !count.is_null()) {
    entries.holeCount = WholeNumber(count, kHoleCountField, kMinHoleCount, kMaxHoleCount,
                                    DesignFileProblem::kBadHoleCount);
  }
  entries.blowingHole = Text(Field(root, kBlowingHoleField), kBlowingHoleField);
  entries.toneHoleDiameters = Texts<kMaxHoleCount>(root, kToneHolesField);
  entries.frequencyRows = Texts<kMaxHoleCount + 1>(root, kFrequenciesField);
  entries.firstNote = WholeNumber(Field(root, kFirstNoteField), kFirstNoteField, kLowestFirstNote,
                                  kHighestFirstNote, DesignFileProblem::kBadFirstNote);
  if (const auto tuning = root.find(kTuningField); tuning != root.end()) {
    entries.tuning = ReadTuning(*tuning);
  }
  // A file of version 1 knows no fitting: its design opens at the tube's defaults, as a file
  // without a tuning system opens at A4 = 440 equal.
  if (version == kDesignFileVersion) {
    entries.fitting = ReadFitting(root);
    if (entries.fitting.taught) {
      CheckTaught(entries);
    }
    if (const auto choice = root.find(kChoiceField); choice != root.end()) {
      entries.fitting.diameterChoice = ReadChoice(*choice);
    }
    if (const auto chosen = root.find(kChosenField); chosen != root.end()) {
      entries.chosen = ReadChosen(*chosen);
    }
  }
  return entries;
}

}  // namespace

std::string WriteDesignFile(const DesignEntries& entries) {
  nlohmann::ordered_json root;
  root[kFormatField] = kDesignFileFormat;
  // Drills applied are kept by version 2 alone, as the fitting is.
  const bool fitted = entries.fitting != FittingEntries{} || entries.chosen.has_value();
  root[kVersionField] = fitted ? kDesignFileVersion : kFirstDesignFileVersion;
  root[kSeparatorField] = entries.decimalSeparator;
  root[kBoreField] = entries.bore;
  root[kWallField] = entries.wall;
  root[kHoleCountField] = entries.holeCount ? nlohmann::ordered_json(*entries.holeCount) : nullptr;
  root[kBlowingHoleField] = entries.blowingHole;
  root[kToneHolesField] = entries.toneHoleDiameters;
  root[kFrequenciesField] = entries.frequencyRows;
  root[kFirstNoteField] = entries.firstNote;
  if (entries.tuning != TuningSystem{}) {
    root[kTuningField] = TuningJson(entries.tuning);
  }
  if (fitted) {
    WriteFitting(root, entries.fitting);
  }
  if (entries.chosen) {
    root[kChosenField] = ChosenJson(*entries.chosen);
  }
  // The window's texts are UTF-8 always; should a byte that is not reach here, the file still
  // gets written, with a replacement character for it.
  return root.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

bool OpensAgain(std::string_view designText) {
  return designText.size() <= kMaxDesignFileBytes;
}

std::variant<DesignEntries, DesignFileProblem> ReadDesignFile(std::string_view bytes) {
  try {
    return ReadEntries(bytes);
  } catch (const Refusal& refusal) {
    return refusal.problem;
  }
}

}  // namespace sorvel
