/*
 * Maps a released function key's number to what the strip should do, including the box for F2 to
 * F8.
 */
#include "mainwindow/StripKeys.h"

namespace orbilo {

StripKey FunctionKeyAction(int functionKey, int siblingLast) {
    if (functionKey == 1) return {StripAction::ToggleAddUrl, Box::None};
    if (functionKey >= 2 && functionKey <= 8) {
        // F2 to F8 give box indices 0 to 6. F5 is the Run box, which is refused while no sibling
        // exists.
        const Box box = BoxAt(functionKey - 2);
        if (box == Box::Run && siblingLast == -1) return {};
        return {StripAction::ToggleBox, box};
    }
    if (functionKey == 9) return {StripAction::Minimize, Box::None};
    if (functionKey == 10) return {StripAction::Exit, Box::None};
    if (functionKey == 12) return {StripAction::ClearText, Box::None};
    return {};
}

}  // namespace orbilo
