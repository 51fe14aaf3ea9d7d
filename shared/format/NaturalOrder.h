// The order a file manager lists names in: letter case ignored, and a run of digits compared by
// its value, so "file2" comes before "file10".
#pragma once

#include <string_view>

namespace orbilo {

// Whether a comes before b. Names equal but for letter case or leading zeros are then ordered
// by their bytes, so the order is total and the same on every run.
bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace orbilo
