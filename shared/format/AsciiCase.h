// ASCII letter case alone, the same in every locale (TextCase.h folds the scripts users type, for
// Launch Names): for the names the program fixes, such as keys, Codes, URL schemes, folder names.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace orbilo {

// A..Z and a..z change; every other byte, UTF-8 included, is kept.
constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string AsciiLowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = AsciiLower(c);
    return lowered;
}
inline std::string AsciiUppered(std::string_view text) {
    std::string uppered(text);
    for (char& c : uppered) c = AsciiUpper(c);
    return uppered;
}

constexpr bool EqualsAsciiCaseBlind(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}
constexpr bool StartsWithAsciiCaseBlind(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsAsciiCaseBlind(text.substr(0, prefix.size()), prefix);
}

}  // namespace orbilo
