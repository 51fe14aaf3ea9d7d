// Starts a sibling program of the suite by its position; the interpreter's "r." and the Run
// box call it, the suite's actions answer it.
#pragma once

namespace orbilo {

class SiblingRunner {
  public:
    virtual ~SiblingRunner() = default;
    virtual void RunSibling(int index) = 0;
};

}  // namespace orbilo
