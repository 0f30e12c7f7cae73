#include "core/tuning/ScalaFile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <variant>

namespace sorvel {

namespace {

// The lines of a file that a reader has to look at: every line not a comment, with its
// number in the file.
struct NumberedLine {
  int number = 0;
  std::string_view text;
};

struct Lines {
  std::vector<NumberedLine> entries;
  std::optional<ScalaProblem> problem;
  int count = 0;  // every line of the file, comments too
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// The first word of a line: Scala ignores whatever follows a value.
std::string_view FirstWord(std::string_view text) {
  text = Trimmed(text);
  std::size_t end = 0;
  while (end < text.size() && !IsBlank(text[end])) {
    ++end;
  }
  return text.substr(0, end);
}

// The file's own bytes are 8-bit text (ASCII or Latin-1); a control character other than the
// line and page breaks and tabs means it is no text file at all.
bool IsTextByte(unsigned char byte) {
  return byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r' || byte == '\f' ||
         byte == '\v';
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

Lines SplitLines(std::string_view bytes) {
  Lines lines;
  if (bytes.size() > kMaxScalaFileBytes) {
    int line = 1;
    for (std::size_t at = 0; at < kMaxScalaFileBytes; ++at) {
      line += bytes[at] == '\n' ? 1 : 0;
    }
    lines.problem = ScalaProblem{ScalaProblem::kFileTooLarge, line, ""};
    return lines;
  }
  // Editors on Windows open a file saved as UTF-8 with its byte-order mark, and the format's
  // readers take the mark for no part of the first line: without this, a scale's opening
  // comment reads as its description and the description as its number of notes.
  std::size_t start = bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  int number = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) {
      end = bytes.size();
    }
    std::string_view text = bytes.substr(start, end - start);
    ++number;
    if (!text.empty() && text.back() == '\r') {
      text.remove_suffix(1);
    }
    for (char c : text) {
      if (!IsTextByte(static_cast<unsigned char>(c))) {
        lines.problem = ScalaProblem{ScalaProblem::kNotText, number, ""};
        return lines;
      }
    }
    if (text.empty() || text.front() != '!') {
      lines.entries.push_back({number, text});
    }
    start = end + 1;
  }
  lines.count = number;
  if (lines.entries.empty()) {
    lines.problem = ScalaProblem{ScalaProblem::kEmptyFile, 1, ""};
  }
  return lines;
}

ScalaProblem Problem(ScalaProblem::Kind kind, const NumberedLine& line) {
  return {kind, line.number, std::string(Trimmed(line.text))};
}

// Digits only, with spaces around them.
std::optional<long long> WholeNumber(std::string_view text, bool signAllowed) {
  text = Trimmed(text);
  if (signAllowed && !text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  long long value = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || (!signAllowed && text.front() == '-')) {
    return std::nullopt;
  }
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) {
    return std::nullopt;
  }
  return value;
}

// A whole number as the format writes one, whatever its size: an optional sign, then digits.
bool LooksWhole(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    text.remove_prefix(1);
  }
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

constexpr long long kLargestTerm = 2147483647;

// One pitch line: cents when its value holds a period, otherwise a ratio or a whole number.
std::variant<double, ScalaProblem::Kind> PitchCents(std::string_view line) {
  const std::string_view word = FirstWord(line);
  if (word.find('.') != std::string_view::npos) {
    // Cents: an optional sign, digits with the period among them (at least one digit).
    std::size_t at = 0;
    if (at < word.size() && (word[at] == '-' || word[at] == '+')) {
      ++at;
    }
    std::size_t digits = 0;
    bool period = false;
    std::size_t end = at;
    while (end < word.size() &&
           ((word[end] >= '0' && word[end] <= '9') || (word[end] == '.' && !period))) {
      if (word[end] == '.') {
        period = true;
      } else {
        ++digits;
      }
      ++end;
    }
    if (digits == 0 || !period) {
      return ScalaProblem::kNotAPitch;
    }
    // from_chars reads "408." and ".5" as strtod does.
    const std::string_view number = word.substr(at, end - at);
    double cents = 0.0;
    const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), cents);
    if (error != std::errc() || stop != number.data() + number.size() || !std::isfinite(cents)) {
      return ScalaProblem::kNotAPitch;
    }
    return word[0] == '-' ? -cents : cents;
  }
  if (!word.empty() && word[0] == '-') {
    return ScalaProblem::kRatioNotPositive;
  }
  // A ratio: digits, then "/" and digits, or a whole number over 1.
  auto term = [&word](std::size_t& at) -> std::optional<std::string_view> {
    const std::size_t start = at;
    while (at < word.size() && word[at] >= '0' && word[at] <= '9') {
      ++at;
    }
    if (at == start) {
      return std::nullopt;
    }
    return word.substr(start, at - start);
  };
  std::size_t at = 0;
  const std::optional<std::string_view> numerator = term(at);
  if (!numerator) {
    return ScalaProblem::kNotAPitch;
  }
  std::optional<std::string_view> denominator = "1";
  if (at < word.size() && word[at] == '/') {
    ++at;
    denominator = term(at);
    if (!denominator) {
      return ScalaProblem::kNotAPitch;
    }
  }
  auto value = [](std::string_view digits) {
    // Past ten digits it is beyond 2147483647 whatever the digits.
    while (digits.size() > 1 && digits.front() == '0') {
      digits.remove_prefix(1);
    }
    if (digits.size() > 10) {
      return kLargestTerm + 1;
    }
    long long number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
  };
  const long long top = value(*numerator);
  const long long bottom = value(*denominator);
  if (top > kLargestTerm || bottom > kLargestTerm) {
    return ScalaProblem::kRatioTooLarge;
  }
  if (bottom == 0) {
    return ScalaProblem::kRatioDividesByZero;
  }
  if (top == 0) {
    return ScalaProblem::kRatioNotPositive;
  }
  return 1200.0 * std::log2(static_cast<double>(top) / static_cast<double>(bottom));
}

}  // namespace

ScalaReading<ScalaScale> ReadScalaScale(std::string_view bytes) {
  ScalaReading<ScalaScale> reading;
  Lines lines = SplitLines(bytes);
  if (lines.problem) {
    reading.problem = *lines.problem;
    return reading;
  }
  const std::vector<NumberedLine>& entries = lines.entries;
  ScalaScale scale;
  scale.description = std::string(Trimmed(entries[0].text));
  if (entries.size() < 2) {
    reading.problem = {ScalaProblem::kNoPitchCount, lines.count + 1, ""};
    return reading;
  }
  const NumberedLine& countLine = entries[1];
  const std::optional<long long> count = WholeNumber(FirstWord(countLine.text), false);
  if (!count) {
    reading.problem = Problem(ScalaProblem::kNotAPitchCount, countLine);
    return reading;
  }
  if (*count > kMaxScalaPitches) {
    reading.problem = Problem(ScalaProblem::kTooManyPitches, countLine);
    return reading;
  }
  const std::size_t pitches = static_cast<std::size_t>(*count);
  double previous = 0.0;
  for (std::size_t index = 0; index < pitches; ++index) {
    if (2 + index >= entries.size()) {
      reading.problem = Problem(ScalaProblem::kFewerPitchesThanCount, countLine);
      return reading;
    }
    const NumberedLine& line = entries[2 + index];
    const auto cents = PitchCents(line.text);
    if (const auto* kind = std::get_if<ScalaProblem::Kind>(&cents)) {
      reading.problem = Problem(*kind, line);
      return reading;
    }
    const double pitch = std::get<double>(cents);
    if (pitch > kMaxScalaPitchCents) {
      reading.problem = Problem(ScalaProblem::kPitchTooHigh, line);
      return reading;
    }
    if (!(pitch > previous)) {
      reading.problem = Problem(ScalaProblem::kNotIncreasing, line);
      return reading;
    }
    scale.pitchCents.push_back(pitch);
    previous = pitch;
  }
  for (std::size_t index = 2 + pitches; index < entries.size(); ++index) {
    if (!Trimmed(entries[index].text).empty()) {
      reading.problem = Problem(ScalaProblem::kMorePitchesThanCount, entries[index]);
      return reading;
    }
  }
  reading.value = std::move(scale);
  return reading;
}

ScalaReading<KeyboardMapping> ReadKeyboardMapping(std::string_view bytes) {
  ScalaReading<KeyboardMapping> reading;
  Lines lines = SplitLines(bytes);
  if (lines.problem) {
    reading.problem = *lines.problem;
    return reading;
  }
  const std::vector<NumberedLine>& entries = lines.entries;
  std::size_t next = 0;
  auto missing = [&lines]() {
    return ScalaProblem{ScalaProblem::kMissingMappingLine, lines.count + 1, ""};
  };
  // The seven header entries, whole numbers but the frequency.
  auto whole = [&](int& into, bool isKey) -> std::optional<ScalaProblem> {
    if (next >= entries.size()) {
      return missing();
    }
    const NumberedLine& line = entries[next++];
    const std::string_view word = FirstWord(line.text);
    const std::optional<long long> value = WholeNumber(word, true);
    // "-1000" and "2000000000" are whole numbers, only not ones the entry can be: the maker is
    // told the range, not that a whole number is missing.
    const auto outOfRange = isKey ? ScalaProblem::kKeyOutOfRange : ScalaProblem::kNumberOutOfRange;
    if (!LooksWhole(word)) {
      return Problem(ScalaProblem::kNotAWholeNumber, line);
    }
    if (!value || *value < 0 || (isKey ? *value > 127 : *value > kMaxScalaPitches)) {
      return Problem(outOfRange, line);
    }
    into = static_cast<int>(*value);
    return std::nullopt;
  };
  KeyboardMapping mapping;
  for (auto [into, isKey] : {std::pair{&mapping.mapSize, false},
                             {&mapping.firstKey, true},
                             {&mapping.lastKey, true},
                             {&mapping.middleKey, true}}) {
    if (auto problem = whole(*into, isKey)) {
      reading.problem = *problem;
      return reading;
    }
  }
  mapping.referenceKeyLine = next < entries.size() ? entries[next].number : 0;
  if (auto problem = whole(mapping.referenceKey, true)) {
    reading.problem = *problem;
    return reading;
  }
  if (next >= entries.size()) {
    reading.problem = missing();
    return reading;
  }
  {
    const NumberedLine& line = entries[next++];
    const std::string_view word = FirstWord(line.text);
    double frequency = 0.0;
    const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), frequency);
    if (word.empty() || error != std::errc() || stop != word.data() + word.size() ||
        !(frequency >= kLowestHeardHertz && frequency <= kHighestHeardHertz)) {
      reading.problem = Problem(ScalaProblem::kNotAFrequency, line);
      return reading;
    }
    mapping.referenceFrequency = frequency;
  }
  if (auto problem = whole(mapping.periodDegree, false)) {
    reading.problem = *problem;
    return reading;
  }
  for (int key = 0; key < mapping.mapSize; ++key) {
    // The format lets a map leave out its last keys, which then have no note ("x").
    if (next >= entries.size()) {
      mapping.degrees.emplace_back();
      continue;
    }
    const NumberedLine& line = entries[next++];
    const std::string_view word = FirstWord(line.text);
    if (word == "x" || word == "X") {
      mapping.degrees.emplace_back();
      continue;
    }
    const std::optional<long long> degree = WholeNumber(word, true);
    if (!LooksWhole(word)) {
      reading.problem = Problem(ScalaProblem::kNotAWholeNumber, line);
      return reading;
    }
    if (!degree || *degree < 0 || *degree > kMaxScalaPitches) {
      reading.problem = Problem(ScalaProblem::kNumberOutOfRange, line);
      return reading;
    }
    mapping.degrees.emplace_back(static_cast<int>(*degree));
  }
  for (; next < entries.size(); ++next) {
    if (!Trimmed(entries[next].text).empty()) {
      reading.problem = Problem(ScalaProblem::kMoreKeysThanMapSize, entries[next]);
      return reading;
    }
  }
  reading.value = std::move(mapping);
  return reading;
}

std::string WithoutComments(std::string_view bytes) {
  std::string kept;
  std::size_t start = bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) {
      end = bytes.size();
    }
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    if (line.empty() || line.front() != '!') {
      kept += line;
      kept += '\n';
    }
    start = end + 1;
  }
  return kept;
}

}  // namespace sorvel
