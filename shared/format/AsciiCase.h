// ASCII-only letter case, for names the system compares that way (folders, drive letters).
#pragma once

#include <string>
#include <string_view>

namespace orbilo {

inline std::string AsciiUppered(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace orbilo
