// Filling the {fields} of a catalogue text (a message, a caption) with their values, as both
// programs' message catalogues do.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbilo {

using TextField = std::pair<std::string_view, std::string>;  // "{exe}" and its value

// The text with each field replaced by its value, in one pass: a value is never searched again,
// so a value that holds a field's name (a program named "{exe}") stays as it is. A brace that
// begins no listed field stays too.
std::string FillTextFields(std::string_view text, const std::vector<TextField>& fields);

}  // namespace orbilo
