// A group's names or paths as a list of texts, for comparing with what a test expects.
#pragma once

#include <string>
#include <vector>

#include "core/LaunchList.h"

namespace orbilo {

inline std::vector<std::string> Names(const LaunchGroup& group) {
    std::vector<std::string> names;
    for (int i = 0; i < group.Count(); ++i) names.emplace_back(group.NameAt(i));
    return names;
}

inline std::vector<std::string> Paths(const LaunchGroup& group) {
    std::vector<std::string> paths;
    for (int i = 0; i < group.Count(); ++i) paths.emplace_back(group.PathAt(i));
    return paths;
}

}  // namespace orbilo
