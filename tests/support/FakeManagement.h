// A computer whose system disk identity and running programs a test sets, or which cannot be
// examined.
#pragma once

#include <map>
#include <string>

#include "services/Management.h"
#include "services/ServiceError.h"

namespace orbilo::test {

class FakeManagement : public Management {
  public:
    DiskIdentity SystemDisk() override {
        if (unavailable) throw ServiceError("management unavailable (injected)");
        return disk;
    }

    std::string ProcessExecutable(std::int64_t processId) override {
        if (unavailable) throw ServiceError("management unavailable (injected)");
        const auto found = executables.find(processId);
        return found == executables.end() ? std::string() : found->second;
    }

    DiskIdentity disk{3, "1A2B-3C4D", 512110190592.0};
    std::map<std::int64_t, std::string> executables;  // process id -> executable
    bool unavailable = false;
};

}  // namespace orbilo::test
