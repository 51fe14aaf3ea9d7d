// Which function key asks for what, with and without a sibling program.
#include <gtest/gtest.h>

#include "mainwindow/StripKeys.h"

namespace orbilo::test {
namespace {

// One row of the key table: the function key's number (1 for F1), the value passed as siblingLast,
// and the action and box that FunctionKeyAction must return for that pair.
struct KeyCase {
    int functionKey;
    // -1 is used for every key except F5 and F11; F5 maps to Run only with 0 here and to None with
    // -1, while F11 stays None even with 2.
    int siblingLast;
    StripAction action;
    Box box;
};

TEST(StripKeysTest, FunctionKeysMapToTheStripsCommands) {
    const KeyCase cases[] = {
        {1, -1, StripAction::ToggleAddUrl, Box::None},
        {2, -1, StripAction::ToggleBox, Box::AddToList},
        {3, -1, StripAction::ToggleBox, Box::Open},
        {4, -1, StripAction::ToggleBox, Box::OpenFromList},
        {5, -1, StripAction::None, Box::None},
        {5, 0, StripAction::ToggleBox, Box::Run},
        {6, -1, StripAction::ToggleBox, Box::Preferences},
        {7, -1, StripAction::ToggleBox, Box::Help},
        {8, -1, StripAction::ToggleBox, Box::CodeList},
        {9, -1, StripAction::Minimize, Box::None},
        {10, -1, StripAction::Exit, Box::None},
        {11, 2, StripAction::None, Box::None},
        {12, -1, StripAction::ClearText, Box::None},
        {13, -1, StripAction::None, Box::None},
    };
    // The table runs in one loop, so a failing row is known only by the key number streamed after
    // each check.
    for (const KeyCase& c : cases) {
        const StripKey key = FunctionKeyAction(c.functionKey, c.siblingLast);
        EXPECT_EQ(key.action, c.action) << "F" << c.functionKey;
        EXPECT_EQ(key.box, c.box) << "F" << c.functionKey;
    }
}

}  // namespace
}  // namespace orbilo::test
