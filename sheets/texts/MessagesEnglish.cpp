// The window's words for makers who read English: the same messages, in English order.
#include "sheets/texts/Messages.h"

namespace sorvel {

// Each quantity has its own whole sentence for a missing, a malformed and a negative entry, so no
// wording is put together at run time. MessagePattern returns the chosen literal to Render, which
// puts the hole's number in. Adding an identifier means adding a case here and in the Russian
// catalogue.
const char* EnglishMessagePattern(MessageId id) {
  switch (id) {
    case MessageId::kNoHoleCount:
      return "The number of tone holes is not chosen!";
    case MessageId::kBoreMissing:
      return "The bore of the tube is not given!";
    case MessageId::kBoreMalformed:
      return "The bore of the tube is not a number!";
    case MessageId::kBoreNegative:
      return "The bore of the tube is negative!";
    case MessageId::kWallMissing:
      return "The wall thickness of the tube is not given!";
    case MessageId::kWallMalformed:
      return "The wall thickness of the tube is not a number!";
    case MessageId::kWallNegative:
      return "The wall thickness of the tube is negative!";
    case MessageId::kBlowingHoleMissing:
      return "The diameter of the blowing hole is not given!";
    case MessageId::kBlowingHoleMalformed:
      return "The diameter of the blowing hole is not a number!";
    case MessageId::kBlowingHoleNegative:
      return "The diameter of the blowing hole is negative!";
    // From here the texts that concern one hole carry {1}. A message with the argument "3" reads
    // "The diameter of hole 3 is not given!"; with no argument the maker would see "{1}" itself.
    case MessageId::kToneHoleMissing:
      return "The diameter of hole {1} is not given!";
    case MessageId::kToneHoleMalformed:
      return "The diameter of hole {1} is not a number!";
    case MessageId::kToneHoleNegative:
      return "The diameter of hole {1} is negative!";
    case MessageId::kHoleFrequencyMissing:
      return "The frequency of hole {1} is not given!";
    case MessageId::kHoleFrequencyMalformed:
      return "The frequency of hole {1} is not a number!";
    case MessageId::kHoleFrequencyNegative:
      return "The frequency of hole {1} is negative!";
    // The open end is a single place with no number, so these three texts take no argument, and
    // one passed by mistake would simply be ignored by FillPattern.
    case MessageId::kEndFrequencyMissing:
      return "The frequency of the open end is not given!";
    case MessageId::kEndFrequencyMalformed:
      return "The frequency of the open end is not a number!";
    case MessageId::kEndFrequencyNegative:
      return "The frequency of the open end is negative!";
    // {1} is the hole's number as the pages count it, already turned into text by whoever builds
    // the message.
    case MessageId::kDoesNotSettle:
      return "The calculation does not settle for hole {1}!";
  }
  // The compiler does not hold an enum to its named values, so a path past the switch remains;
  // returning an empty literal keeps Render working, where a null pointer would break the
  // std::string it builds from the pattern.
  return "";
}

}  // namespace sorvel
