// The suite's other programs found at start: names and executables by position.
#pragma once

#include <string>
#include <vector>

namespace orbilo {

struct SiblingState {
    std::vector<std::string> SiblingNames;
    std::vector<std::string> SiblingPaths;
    int SiblingLast = -1;
};

}  // namespace orbilo
