// The same texts for makers who read English, in English order.
#include "sheets/texts/TuningTexts.h"

namespace sorvel {

// Two kinds of text live here: whole messages, and short reasons that ScalaProblemText() sets into
// {3} of the two refusals. A reason therefore starts with a small letter and ends without a mark,
// as the refusal supplies both the beginning and the final "!".
const char* EnglishTuningPattern(TuningMessageId id) {
  switch (id) {
    case TuningMessageId::kScaleRefused:
      return "Could not open the scale “{1}”, line {2}: {3}!";
    case TuningMessageId::kMappingRefused:
      return "Could not open the keyboard mapping “{1}”, line {2}: {3}!";
    case TuningMessageId::kScaleUnreadable:
      // A file that could not be read has no line or reason to name, so the file name is the only
      // argument.
      return "Could not open the scale “{1}”: the file cannot be read!";
    case TuningMessageId::kMappingUnreadable:
      return "Could not open the keyboard mapping “{1}”: the file cannot be read!";
    case TuningMessageId::kEmptyFile:
      // The reasons begin here. Each is given one argument, the problem's own text, so a reason
      // can use {1} at most; this one ignores it.
      return "there is nothing in the file";
    case TuningMessageId::kFileTooLarge:
      return "the file is too large";
    case TuningMessageId::kNotText:
      return "this is not a text file";
    case TuningMessageId::kNoPitchCount:
      return "the number of notes is missing";
    case TuningMessageId::kNotAPitchCount:
      return "“{1}” where the number of notes should be";
    case TuningMessageId::kTooManyPitches:
      return "too many notes ({1})";
    case TuningMessageId::kFewerPitchesThanCount:
      return "fewer notes than the file says ({1})";
    case TuningMessageId::kMorePitchesThanCount:
      return "one note too many, “{1}”";
    case TuningMessageId::kNotAPitch:
      return "“{1}” where a note's pitch should be";
    case TuningMessageId::kRatioNotPositive:
      return "the ratio “{1}” is not above zero";
    case TuningMessageId::kRatioTooLarge:
      return "too large a number in the ratio “{1}”";
    case TuningMessageId::kPitchTooHigh:
      // The limit is part of the wording and not an argument, so a changed limit has to be written
      // into both catalogues by hand.
      return "the note “{1}” lies above 31 octaves";
    case TuningMessageId::kNotIncreasing:
      return "the note “{1}” is not above the one before";
    case TuningMessageId::kMissingMappingLine:
      return "the mapping breaks off";
    case TuningMessageId::kNotAWholeNumber:
      return "“{1}” where a whole number should be";
    case TuningMessageId::kKeyOutOfRange:
      return "the key “{1}” is outside 0…127";
    case TuningMessageId::kNotAFrequency:
      return "“{1}” where a frequency should be";
    case TuningMessageId::kMoreKeysThanMapSize:
      return "one key too many, “{1}”";
    case TuningMessageId::kTonicNotHeard:
      return "degree 0 on key {1} lies beyond the frequencies one hears";
    case TuningMessageId::kReferenceKeyUnmapped:
      return "the reference key {1} is given no note";
    case TuningMessageId::kRatioDividesByZero:
      return "the ratio “{1}” divides by zero";
    case TuningMessageId::kNumberOutOfRange:
      // As with the octaves and the key range above, both ends of the range are fixed in the
      // sentence.
      return "“{1}” is outside 0…1024";
    case TuningMessageId::kDamagedFile:
      // The reason for a problem kind that ProblemId() does not recognise.
      return "the file is damaged";
    case TuningMessageId::kTooFewDegrees:
      // From here on the texts stand alone, not inside a refusal, so they carry their own capital
      // letter and final mark.
      return "The mode has fewer notes than {1} tone holes need!";
    case TuningMessageId::kReferenceOutOfRange:
      return "A4 must be from 380 to 480 Hz!";
    case TuningMessageId::kNoScalaScale:
      return "Open a Scala scale (*.scl) first!";
  }
  return "";
}

}  // namespace sorvel
