#include "sheets/DesignFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>

#include "sheets/FrequenciesPage.h"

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

// A separator is one printable character that cannot be part of a number otherwise; a digit, a
// sign, an exponent mark or a space would make the rewriting on opening change the numbers
// themselves. The text is UTF-8 already (the JSON reader refuses anything else), so counting the
// bytes that begin a character counts the characters.
bool IsDecimalSeparator(std::string_view separator) {
  const auto characters = std::count_if(separator.begin(), separator.end(), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  });
  return characters == 1 && static_cast<unsigned char>(separator.front()) > ' ' &&
         separator.find_first_of("0123456789+-eE") == std::string_view::npos;
}

DesignEntries ReadEntries(std::string_view bytes) {
  if (bytes.size() > kMaxDesignFileBytes) {
    Refuse(DesignFileProblem::kTooLarge);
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
  if (!version.is_number_integer() || version != kDesignFileVersion) {
    Refuse(DesignFileProblem::kUnknownVersion, version.dump());
  }

  DesignEntries entries;
  entries.decimalSeparator = Text(Field(root, kSeparatorField), kSeparatorField);
  if (!IsDecimalSeparator(entries.decimalSeparator)) {
    Refuse(DesignFileProblem::kBadField, kSeparatorField);
  }
  entries.bore = Text(Field(root, kBoreField), kBoreField);
  entries.wall = Text(Field(root, kWallField), kWallField);
  if (const Json& count = Field(root, kHoleCountField); !count.is_null()) {
    entries.holeCount = WholeNumber(count, kHoleCountField, kMinHoleCount, kMaxHoleCount,
                                    DesignFileProblem::kBadHoleCount);
  }
  entries.blowingHole = Text(Field(root, kBlowingHoleField), kBlowingHoleField);
  entries.toneHoleDiameters = Texts<kMaxHoleCount>(root, kToneHolesField);
  entries.frequencyRows = Texts<kMaxHoleCount + 1>(root, kFrequenciesField);
  entries.firstNote = WholeNumber(Field(root, kFirstNoteField), kFirstNoteField, kLowestFirstNote,
                                  kHighestFirstNote, DesignFileProblem::kBadFirstNote);
  return entries;
}

std::string ProblemText(const DesignFileProblem& problem) {
  switch (problem.kind) {
    case DesignFileProblem::kMissing:
      return "такого файла нет";
    case DesignFileProblem::kUnreadable:
      return "файл не читается";
    case DesignFileProblem::kTooLarge:
      return "файл слишком велик для проекта";
    case DesignFileProblem::kNotDesign:
      break;
    case DesignFileProblem::kUnknownVersion:
      return "неизвестная версия проекта " + problem.detail;
    case DesignFileProblem::kBadField:
      return "файл повреждён (поле «" + problem.detail + "»)";
    case DesignFileProblem::kBadHoleCount:
      return "неверное количество тоновых отверстий " + problem.detail;
    case DesignFileProblem::kBadFirstNote:
      return "неверная первая нота списка частот " + problem.detail;
  }
  return "файл повреждён или это не проект Sorvel";
}

}  // namespace

std::string WriteDesignFile(const DesignEntries& entries) {
  nlohmann::ordered_json root;
  root[kFormatField] = kDesignFileFormat;
  root[kVersionField] = kDesignFileVersion;
  root[kSeparatorField] = entries.decimalSeparator;
  root[kBoreField] = entries.bore;
  root[kWallField] = entries.wall;
  root[kHoleCountField] = entries.holeCount ? nlohmann::ordered_json(*entries.holeCount) : nullptr;
  root[kBlowingHoleField] = entries.blowingHole;
  root[kToneHolesField] = entries.toneHoleDiameters;
  root[kFrequenciesField] = entries.frequencyRows;
  root[kFirstNoteField] = entries.firstNote;
  // The window's texts are UTF-8 always; should a byte that is not reach here, the file still
  // gets written, with a replacement character for it.
  return root.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

std::variant<DesignEntries, DesignFileProblem> ReadDesignFile(std::string_view bytes) {
  try {
    return ReadEntries(bytes);
  } catch (const Refusal& refusal) {
    return refusal.problem;
  }
}

std::string NamedDesign(const std::string& fileName) {
  return "проект «" + fileName + "»";
}

std::string OpenFailureText(const std::string& design, const DesignFileProblem& problem) {
  return "Не удалось открыть " + design + ": " + ProblemText(problem) + " !";
}

std::string SaveFailureText(const std::string& design) {
  return "Не удалось сохранить " + design +
         ": запись в эту папку невозможна, прежний файл не изменён !";
}

}  // namespace sorvel
