// The running program's fixed names: its title, name, version and executable suffix.
#pragma once

#include <string>

namespace orbilo {

struct AppIdentity {
    std::string applicationTitle;  // "Orbilo Korrin" while running
    std::string programName;       // "Orbilo"
    std::string helpProgramName;   // "OrbiloHelp"
    std::string versionText;       // "Version 2.0"
    std::string executableSuffix;  // ".exe" on Windows, ".bin" on Linux
    std::string IdleText;
};

}  // namespace orbilo
