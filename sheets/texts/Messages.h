// What Sorvel tells the maker, as an identifier and its arguments: the catalogues of texts.
//
// In: what happened, named by a feature's identifier (sheets/texts/<Feature>Texts.h) with its
// arguments as text, and what is spoken (sheets/texts/Spoken.h: the language and the unit).
// Out: the whole sentence, from the switch of that language's catalogue
// (sheets/texts/<Feature>Russian.cpp, <Feature>English.cpp), its arguments put in by
// FillPattern. A catalogue includes only its feature's identifiers, never the page logic.
//
// The pages' logic reports what happened (the bore is not given, hole 3 does not settle); a
// catalogue for each language turns that into the sentence the window shows, so that each
// language puts its words in its own order and no sentence is glued together from pieces of
// another. Russian is the window's own language and its texts are the pages' as they have
// always been; English is there for makers who choose it.
#pragma once

#include <string>
#include <vector>

#include "sheets/texts/Spoken.h"

namespace sorvel {

// Every message the catalogues render. A catalogue that leaves one out does not build: each
// renders them in a switch with no default.
enum class MessageId {
  kNoHoleCount,
  kBoreMissing,
  kBoreMalformed,
  kBoreNegative,
  kWallMissing,
  kWallMalformed,
  kWallNegative,
  kBlowingHoleMissing,
  kBlowingHoleMalformed,
  kBlowingHoleNegative,
  kToneHoleMissing,         // {1}: the hole's page number
  kToneHoleMalformed,       // {1}
  kToneHoleNegative,        // {1}
  kHoleFrequencyMissing,    // {1}
  kHoleFrequencyMalformed,  // {1}
  kHoleFrequencyNegative,   // {1}
  kEndFrequencyMissing,
  kEndFrequencyMalformed,
  kEndFrequencyNegative,
  kDoesNotSettle,  // {1}: the hole's page number
};
inline constexpr int kMessageIdCount = static_cast<int>(MessageId::kDoesNotSettle) + 1;

struct Message {
  MessageId id;
  std::vector<std::string> arguments;  // {1}, {2}, … of the pattern, in order

  bool operator==(const Message&) const = default;
};

// A pattern with its arguments put in: "{n}" (n from 1 to 9) stands for the n-th argument;
// any other brace, and a "{n}" with no argument n, stay as they are. Every catalogue of the
// windows beyond the pages renders through this, each with its own identifiers.
std::string FillPattern(const std::string& pattern, const std::vector<std::string>& arguments);

// Each language's catalogue: a switch with no default in sheets/texts/MessagesRussian.cpp and
// MessagesEnglish.cpp, so that a text left out of either does not build.
const char* RussianMessagePattern(MessageId id);
const char* EnglishMessagePattern(MessageId id);

// The pattern of a message in a language, its arguments written {1}, {2}, …
const char* MessagePattern(MessageId id, Language language);

// The message in `language`: the one the window that asks for it speaks.
std::string Render(const Message& message, Language language);

}  // namespace sorvel
