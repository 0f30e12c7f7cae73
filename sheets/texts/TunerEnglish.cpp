// The same texts for makers who read English, in English order.
#include "sheets/texts/TunerTexts.h"

namespace sorvel {

const char* EnglishTunerPattern(TunerTextId id) {
  switch (id) {
    case TunerTextId::kNoSteadyNote:
      return "no steady note";
    case TunerTextId::kReading:
      // The unit belongs to this pattern, so the caller passes a bare number. The filled text
      // serves again as {2} of kCentsFromTarget, which for that reason names no unit itself.
      return "{1} Hz";
    case TunerTextId::kCentsFromTarget:
      return "Cents: {1} from the target {2}";
    case TunerTextId::kCentsFromNote:
      return "Cents: {1} from {2}";
    case TunerTextId::kNotAFile:
      // A second argument is handed over for every fault but is empty for this one and the next
      // two, so their patterns mention {1} alone.
      return "Could not read the recording “{1}”: it is a folder or a device, not a file!";
    case TunerTextId::kUnreadable:
      return "Could not read the recording “{1}”: the file cannot be read!";
    case TunerTextId::kEmpty:
      return "Could not read the recording “{1}”: there is no sound in it!";
    case TunerTextId::kNotAudio:
      return "Could not read the recording “{1}”: the tuner reads only {2} recordings — save it "
             "as one of them!";
    case TunerTextId::kTooLong:
      return "Could not read the recording “{1}”: it is longer than {2} min!";
    case TunerTextId::kTooLarge:
      return "Could not read the recording “{1}”: the file is larger than {2} MB!";
  }
  // Only an id outside the enumeration gets here.
  return "";
}

}  // namespace sorvel
