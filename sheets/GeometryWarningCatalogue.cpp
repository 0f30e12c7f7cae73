// The warnings of a placed layout in each language the window speaks. The Russian texts are the
// ones the results sheet and the tuning check have always shown.
#include "sheets/GeometryWarningText.h"

namespace sorvel {

namespace {

const char* Russian(GeometryWarningTextId id) {
  switch (id) {
    case GeometryWarningTextId::kToneHoleWiderThanBore:
      return "Отверстие {1} шире трубы: {3} {5} при внутреннем диаметре {4} {5}.";
    case GeometryWarningTextId::kBlowingHoleWiderThanBore:
      return "Отверстие свистка шире трубы: {3} {5} при внутреннем диаметре {4} {5}.";
    case GeometryWarningTextId::kRimsOverlap:
      return "Отверстия {1} и {2} заходят друг на друга на {3} {5}.";
    case GeometryWarningTextId::kThinWallBetweenToneHoles:
      return "Между отверстиями {1} и {2} остаётся {3} {5} стенки, нужно не меньше {4} {5}.";
    case GeometryWarningTextId::kThinWallBelowBlowingHole:
      return "Между отверстием свистка и отверстием {2} остаётся {3} {5} стенки, нужно не меньше "
             "{4} {5}.";
    case GeometryWarningTextId::kToneHoleRunsIntoBlowingHole:
      return "Отверстие {1} заходит на отверстие свистка на {3} {5}.";
    case GeometryWarningTextId::kToneHoleRunsPastCutEnd:
      return "Отверстие {1} выходит за срез трубы на {3} {5}.";
    case GeometryWarningTextId::kBlowingHoleRunsPastCutEnd:
      return "Отверстие свистка выходит за срез трубы на {3} {5}.";
    case GeometryWarningTextId::kWeakUpperRegister:
      return "Частота отсечки отверстия {1} ({3} Гц) ниже октавы его ноты ({4} Гц): верхний "
             "регистр будет слабым.";
  }
  return "";
}

const char* English(GeometryWarningTextId id) {
  switch (id) {
    case GeometryWarningTextId::kToneHoleWiderThanBore:
      return "Hole {1} is wider than the tube: {3} {5} against a bore of {4} {5}.";
    case GeometryWarningTextId::kBlowingHoleWiderThanBore:
      return "The blowing hole is wider than the tube: {3} {5} against a bore of {4} {5}.";
    case GeometryWarningTextId::kRimsOverlap:
      return "Holes {1} and {2} overlap by {3} {5}.";
    case GeometryWarningTextId::kThinWallBetweenToneHoles:
      return "The wall between holes {1} and {2} is {3} {5}; it needs at least {4} {5}.";
    case GeometryWarningTextId::kThinWallBelowBlowingHole:
      return "The wall between the blowing hole and hole {2} is {3} {5}; it needs at least {4} "
             "{5}.";
    case GeometryWarningTextId::kToneHoleRunsIntoBlowingHole:
      return "Hole {1} runs {3} {5} into the blowing hole.";
    case GeometryWarningTextId::kToneHoleRunsPastCutEnd:
      return "Hole {1} runs {3} {5} past the cut end of the tube.";
    case GeometryWarningTextId::kBlowingHoleRunsPastCutEnd:
      return "The blowing hole runs {3} {5} past the cut end of the tube.";
    case GeometryWarningTextId::kWeakUpperRegister:
      return "The cut-off frequency of hole {1} ({3} Hz) is below the octave of its note ({4} "
             "Hz): the upper register will be weak.";
  }
  return "";
}

}  // namespace

const char* GeometryWarningPattern(GeometryWarningTextId id, Language language) {
  return language == Language::kEnglish ? English(id) : Russian(id);
}

}  // namespace sorvel
