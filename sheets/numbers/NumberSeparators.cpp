#include "sheets/numbers/NumberSeparators.h"

#include <utility>

#include "sheets/numbers/LocalePunctuation.h"

namespace sorvel {

namespace {

NumberSeparators& Current() {
  static NumberSeparators current;
  return current;
}

}  // namespace

const NumberSeparators& CurrentSeparators() {
  return Current();
}

void SetCurrentSeparators(NumberSeparators separators) {
  Current() = std::move(separators);
}

NumberSeparators SeparatorsFromEnvironment() {
  NumberSeparators separators;
  LocalePunctuation punctuation = UserLocalePunctuation();
  if (!punctuation.decimal.empty()) {
    separators.decimal = std::move(punctuation.decimal);
  }
  // Only the memory figures on the about page group their digits, and a locale such as
  // "C" groups none. Such a locale still gets a separator a maker reads as grouping: the
  // comma, unless the comma is already the decimal separator, where "16,303,968 KB" would
  // read as sixteen kilobytes; then a no-break space, the grouping of the comma locales
  // that use a space, which also keeps the figure on one line of its label.
  std::string thousands = std::move(punctuation.thousands);
  if (thousands.empty() || thousands == separators.decimal) {
    thousands = separators.decimal == "," ? "\u00a0" : ",";
  }
  separators.thousands = std::move(thousands);
  return separators;
}

ScopedSeparators::ScopedSeparators(NumberSeparators separators) : saved_(CurrentSeparators()) {
  SetCurrentSeparators(std::move(separators));
}

ScopedSeparators::~ScopedSeparators() {
  SetCurrentSeparators(std::move(saved_));
}

}  // namespace sorvel
