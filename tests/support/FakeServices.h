// Every service of the program as an in-memory fake: a whole computer for a test, copied at will,
// and the Services the program is built with over it.
#pragma once

#include "FakeAutostart.h"
#include "FakeClock.h"
#include "FakeFileSystem.h"
#include "FakeInstanceBeacon.h"
#include "FakeManagement.h"
#include "FakeSettingsStore.h"
#include "FakeShell.h"
#include "FakeSystem.h"
#include "services/Services.h"

namespace orbilo::test {

struct FakeServices {
    Services Bind() { return {fileSystem, shell, autostart, settings, system, beacon, management, clock}; }

    FakeFileSystem fileSystem;
    FakeShell shell;
    FakeAutostart autostart;
    FakeSettingsStore settings;
    FakeSystem system;
    FakeInstanceBeacon beacon;
    FakeManagement management;
    FakeClock clock;
};

}  // namespace orbilo::test
