// The help program's message routine: fills the head line, the text and the OK button from the
// catalogue and shows the dialog modally; the caller ends the program where a message says so.
#pragma once

#include <string>
#include <string_view>

#include "core/HelpMessageId.h"
#include "core/HelpState.h"

namespace orbilo::help {

struct HelpMessageView {
    std::string title;
    std::string head;
    std::string text;
    std::string okCaption;
    std::string cancelCaption;
    bool okEnabled = true;
    bool cancelEnabled = false;
};

// The modal dialog as the logic sees it; it returns once the user pressed OK or closed it.
class HelpMessageUi {
  public:
    virtual ~HelpMessageUi() = default;
    virtual void ShowModal(const HelpMessageView& view) = 0;
};

std::string_view HelpMessageName(HelpMessageId id);
// The catalogue text with its fields filled from the fixed names.
std::string HelpMessageText(HelpMessageId id, const StartState& start);
// The head line: the user's name, or "myFriend".
std::string MessageHeadFor(const std::string& nickName);
// The window title: "Message For - " and the name, or "myMessage" without a real name.
std::string MessageTitleFor(const std::string& nickName);

class HelpMessages {
  public:
    HelpMessages(const StartState& start, MessageState& state, HelpMessageUi& ui)
        : m_start(start), m_state(state), m_ui(ui) {}

    void Show(HelpMessageId id);
    // The bug report of a failed routine, with the routine's tag.
    void ReportBug(const std::string& tag);

  private:
    void ShowFilled(const std::string& id, const std::string& text);

    const StartState& m_start;
    MessageState& m_state;
    HelpMessageUi& m_ui;
};

}  // namespace orbilo::help
