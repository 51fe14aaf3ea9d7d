// Records every message the help program shows, as the dialog would have shown it.
#pragma once

#include <string>
#include <vector>

#include "startup/HelpMessages.h"

namespace orbilo::help::test {

class RecordingHelpUi : public HelpMessageUi {
  public:
    void ShowModal(const HelpMessageView& view) override { shown.push_back(view); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& view : shown) texts.push_back(view.text);
        return texts;
    }
    std::vector<HelpMessageView> shown;
};

}  // namespace orbilo::help::test
