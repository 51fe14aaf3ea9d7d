// What autocompletion chose for the current text of the instruction box, and whether the last
// key was Backspace. Each index is -1 when nothing was chosen; at most one is set at a time.
#pragma once

namespace orbilo {

struct InterpreterState {
    int PickedItem = -1;
    int PickedMail = -1;
    int PickedSibling = -1;
    bool BackspaceHit = false;
};

}  // namespace orbilo
