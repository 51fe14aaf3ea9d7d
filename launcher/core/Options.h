// The Preferences box's choices. The settings file keeps them as one number, Options; in
// memory each is a flag of its own.
#pragma once

namespace orbilo {

struct OptionState {
    int Options = 0;
    bool StartWithWindows = false;
    bool AlwaysOnTop = false;
    bool ShowAddUrlBoxAtStart = false;
};

}  // namespace orbilo
