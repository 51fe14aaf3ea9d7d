// The boxes beside the strip, by the index of the CommandMenu button that opens them.
#pragma once

namespace orbilo {

enum class Box {
    None = -1,
    AddToList = 0,
    Open = 1,
    OpenFromList = 2,
    Run = 3,
    Preferences = 4,
    Help = 5,
    CodeList = 6,
};

inline constexpr int kBoxCount = 7;

constexpr int BoxIndex(Box box) {
    return static_cast<int>(box);
}
// The box of a button index; None for anything outside 0 to 6.
constexpr Box BoxAt(int index) {
    return index >= 0 && index < kBoxCount ? static_cast<Box>(index) : Box::None;
}

}  // namespace orbilo
