// The window's own words, as it has always shown them.
#include "sheets/texts/GeometryWarningTexts.h"

namespace sorvel {

const char* RussianGeometryWarningPattern(GeometryWarningTextId id) {
  switch (id) {
    case GeometryWarningTextId::kToneHoleWiderThanBore:
      return "Отверстие {1} шире трубы: {3} {5} при внутреннем диаметре {4} {5}.";
    case GeometryWarningTextId::kBlowingHoleWiderThanBore:
      return "Отверстие свистка шире трубы: {3} {5} при внутреннем диаметре {4} {5}.";
    case GeometryWarningTextId::kRimsOverlap:
      return "Отверстия {1} и {2} заходят друг на друга на {3} {5}.";
    case GeometryWarningTextId::kThinWallBetweenToneHoles:
      return "Между отверстиями {1} и {2} остаётся {3} {5} стенки, нужно не меньше {4} {5}.";
    // Only the lower hole has a number, and it comes as {2}; writing {1} here would put in the
    // wrong argument.
    case GeometryWarningTextId::kThinWallBelowBlowingHole:
      return "Между отверстием свистка и отверстием {2} остаётся {3} {5} стенки, нужно не меньше "
             "{4} {5}.";
    case GeometryWarningTextId::kToneHoleRunsIntoBlowingHole:
      return "Отверстие {1} заходит на отверстие свистка на {3} {5}.";
    case GeometryWarningTextId::kToneHoleRunsPastCutEnd:
      return "Отверстие {1} выходит за срез трубы на {3} {5}.";
    case GeometryWarningTextId::kBlowingHoleRunsPastCutEnd:
      return "Отверстие свистка выходит за срез трубы на {3} {5}.";
    // Гц is part of the text because {3} and {4} are frequencies, whatever unit the lengths use.
    case GeometryWarningTextId::kWeakUpperRegister:
      return "Частота отсечки отверстия {1} ({3} Гц) ниже октавы его ноты ({4} Гц): верхний "
             "регистр будет слабым.";
  }
  // An id outside the enumerators gets an empty text rather than a null pointer, from which a
  // std::string could not be built.
  return "";
}

}  // namespace sorvel
