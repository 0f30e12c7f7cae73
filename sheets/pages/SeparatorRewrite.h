// A number typed under one decimal separator, given the separator of another: how a design
// file opened under another locale and a column of diameters pasted from a spreadsheet of
// another locale both come to read as they were meant.
#pragma once

#include <string>
#include <string_view>

namespace sorvel {

// Whether the text reads as a number when `decimal` is the decimal separator in force.
bool ReadsAsNumberWith(std::string_view text, const std::string& decimal);

// The text with `to` in place of `from` when it reads as a number under `from`: spaces round
// it, a sign, digits with one separator, an exponent. Any other text (empty, a word, "19,5 мм",
// "1,5,3") comes back as it was, so that the maker finds it as they typed it.
std::string RewriteSeparator(std::string text, const std::string& from, const std::string& to);

}  // namespace sorvel
