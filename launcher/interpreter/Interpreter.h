// The instruction box's meaning: the keys Enter, Backspace and Esc, the digit filter of the
// telephone Code, and double-click. Enter builds the target of the typed Code exactly and hands
// it to one launch action; a failure is reported through the message dialog.
#pragma once

#include <optional>
#include <string>

#include "core/AppIdentity.h"
#include "core/InterpreterState.h"
#include "core/LaunchList.h"
#include "core/SiblingRunner.h"
#include "core/StripCommands.h"
#include "core/WindowState.h"
#include "interpreter/InstructionBox.h"
#include "interpreter/LaunchActions.h"

namespace orbilo {

class MessageSink;
class Shell;

// A key pressed in the instruction box, before it takes effect.
struct InstructionKey {
    enum class Kind { Enter, Backspace, Escape, Character, Other };
    Kind kind = Kind::Other;
    std::string text;  // the typed character, for Kind::Character
};

class Interpreter {
  public:
    Interpreter(const AppIdentity& app, const LaunchList& launchList, const WindowState& window,
                InterpreterState& interpreter, Shell& shell, MessageSink& messages, InstructionBox& box,
                LaunchActions& actions, StripCommands& strip, SiblingRunner& siblings)
        : m_app(app),
          m_launchList(launchList),
          m_window(window),
          m_interpreter(interpreter),
          m_shell(shell),
          m_messages(messages),
          m_box(box),
          m_actions(actions),
          m_strip(strip),
          m_siblings(siblings) {}

    // True when the key must be discarded (a non-digit typed after "t=").
    bool OnKeyPress(const InstructionKey& key);
    void OnDoubleClick();

  private:
    void Enter();
    void EnterChosenItem(const std::string& code);
    void EnterCode(const std::string& code, const std::string& command);
    void Report(const std::optional<MessageId>& failure);

    const AppIdentity& m_app;
    const LaunchList& m_launchList;
    const WindowState& m_window;
    InterpreterState& m_interpreter;
    Shell& m_shell;
    MessageSink& m_messages;
    InstructionBox& m_box;
    LaunchActions& m_actions;
    StripCommands& m_strip;
    SiblingRunner& m_siblings;
};

// The first two characters of an Instruction lower-cased, or empty text when it has fewer.
std::string CodeOf(const std::string& instruction);
// Everything after the first two characters, exactly as typed.
std::string CommandOf(const std::string& instruction);

}  // namespace orbilo
