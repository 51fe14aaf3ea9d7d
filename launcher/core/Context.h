// The launcher's program-wide state, one part per owner. One Context is made by the app and
// each class is handed the parts it owns by reference and the parts it reads as const&;
// nothing is global. Include the part headers, not this one, wherever a part is enough.
#pragma once

#include "core/AppIdentity.h"
#include "core/HomeMachineState.h"
#include "core/InterpreterState.h"
#include "core/LaunchList.h"
#include "core/Location.h"
#include "core/Options.h"
#include "core/SettingsFileState.h"
#include "core/SiblingState.h"
#include "core/SuiteState.h"
#include "core/UserSettings.h"
#include "core/WindowState.h"

namespace orbilo {

struct Context {
    AppIdentity app;
    Location location;
    DataFiles files;
    UserSettings user;
    OptionState options;
    SettingsFileState settingsFile;
    HomeMachineState home;
    LaunchList launchList;
    WindowState window;
    InterpreterState interpreter;
    SiblingState siblings;
    SuiteState suite;
};

}  // namespace orbilo
