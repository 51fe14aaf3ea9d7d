// The session's autostart entry in memory, counting what changed it; each operation can be told
// to fail.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "services/Autostart.h"
#include "services/ServiceError.h"

namespace orbilo::test {

class FakeAutostart : public Autostart {
  public:
    // "RegisteredProgram", "Register" or "Remove".
    void FailOn(const std::string& operation) { m_failing.insert(operation); }

    std::optional<std::string> RegisteredProgram() override {
        MaybeFail("RegisteredProgram");
        return program;
    }
    void Register(const std::string& executable) override {
        ++registers;
        MaybeFail("Register");
        program = executable;
    }
    void Remove() override {
        ++removes;
        MaybeFail("Remove");
        program.reset();
    }

    std::optional<std::string> program;  // what the entry starts; none without an entry
    int registers = 0;
    int removes = 0;

  private:
    void MaybeFail(const std::string& operation) const {
        if (m_failing.count(operation) != 0) throw ServiceError(operation + " failed (injected)");
    }
    std::set<std::string> m_failing;
};

}  // namespace orbilo::test
