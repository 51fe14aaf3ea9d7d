/*
 * Turns keys and Enter in the instruction box into launch actions. OnKeyPress handles each key
 * before it takes effect, and Enter reads the box text together with the picks held in the shared
 * InterpreterState. A picked sibling comes first, then a mail role, then a Launch List item, and
 * only then the typed Code. EnterChosenItem and EnterCode each map a two-character Code to one
 * LaunchActions call, and Report shows any failure through the message sink.
 */
#include "interpreter/Interpreter.h"

#include <array>
#include <string_view>

#include "core/MessageSink.h"
#include "format/TextCase.h"
#include "format/Utf8.h"
#include "interpreter/PredefinedCommands.h"

namespace orbilo {
namespace {

// The short web Codes and the ending each puts after the name.
struct ShortWebCode {
    std::string_view code;
    std::string_view ending;
};
constexpr std::array<ShortWebCode, 6> kShortWebCodes = {{
    {"c/", ".com"},
    {"g/", ".gov"},
    {"i/", ".info"},
    {"n/", ".net"},
    {"o/", ".org"},
    {"t/", ".tv"},
}};

// Only a single ASCII digit passes; empty text, several characters or a multi-byte character all
// fail.
bool IsDigit(const std::string& text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

}  // namespace

// The Code is counted in code points, so a non-ASCII first character stays whole; an instruction
// shorter than two gives empty text, which matches no Code.
std::string CodeOf(const std::string& instruction) {
    if (CodePointCount(instruction) < 2) return {};
    return LowerCased(instruction.substr(0, CodePointOffset(instruction, 2)));
}

std::string CommandOf(const std::string& instruction) {
    return instruction.substr(CodePointOffset(instruction, 2));
}

bool Interpreter::OnKeyPress(const InstructionKey& key) {
    switch (key.kind) {
        case InstructionKey::Kind::Enter:
            Enter();
            return false;
        case InstructionKey::Kind::Backspace:
            m_interpreter.BackspaceHit = true;
            return false;
        case InstructionKey::Kind::Escape:
            // Esc closes an open menu and empties the box, and otherwise minimizes.
            if (m_window.OpenMenuIndex != Box::None) {
                m_strip.ClickMenu(m_window.OpenMenuIndex);
                m_box.SetText("");
            } else {
                m_strip.ClickMinimize();
            }
            return false;
        case InstructionKey::Kind::Character:
            // The box text is read before the key lands, so "t=" itself can still be typed; after
            // it, only single digits get through.
            return CodeOf(m_box.Text()) == "t=" && !IsDigit(key.text);
        case InstructionKey::Kind::Other:
            return false;
    }
    return false;
}

void Interpreter::OnDoubleClick() {
    m_box.SetText("");
}

void Interpreter::Report(const std::optional<MessageId>& failure) {
    if (failure) m_messages.Show(*failure);
}

void Interpreter::Enter() {
    const std::string instruction = m_box.Text();
    // An instruction of fewer than three code points is at most a bare Code, and Enter ignores it.
    if (CodePointCount(instruction) < 3) return;
    // The picks are copied before any action runs, and the checks below are tried in order:
    // sibling, then mail, then item.
    const InterpreterState picked = m_interpreter;

    if (picked.PickedSibling != -1) {
        m_siblings.RunSibling(picked.PickedSibling);
        m_box.SetText("");
        return;
    }
    if (picked.PickedMail != -1) {
        const auto addresses = MailAddresses();
        const auto subjects = MailSubjects(m_app);
        const auto index = static_cast<std::size_t>(picked.PickedMail);
        // The same index selects the address and the subject, because both arrays follow one role
        // order; at() throws on an index outside it.
        Report(m_actions.StartMail(std::string("mailto:") + addresses.at(index), subjects.at(index), ""));
        m_box.SetText("");
        return;
    }
    const std::string code = CodeOf(instruction);
    if (picked.PickedItem != -1) {
        // A picked item acts only under "p-", "f-", "d-" or "w-", and the action empties the box
        // itself when it succeeds.
        EnterChosenItem(code);
        return;
    }
    EnterCode(code, CommandOf(instruction));
}

void Interpreter::EnterChosenItem(const std::string& code) {
    const int item = m_interpreter.PickedItem;
    const LaunchList& list = m_launchList;
    if (code == "p-") {
        Report(m_actions.RunProgram(std::string(list[Group::Program].PathAt(item))));
    } else if (code == "f-") {
        Report(m_actions.OpenWithShell(std::string(list[Group::File].PathAt(item))));
    } else if (code == "d-") {
        Report(m_actions.OpenFolder(std::string(list[Group::Folder].PathAt(item))));
    } else if (code == "w-") {
        Report(m_actions.OpenWithShell(std::string(list[Group::Web].PathAt(item))));
    }
}

void Interpreter::EnterCode(const std::string& code, const std::string& command) {
    if (code == "p=") return Report(m_actions.RunProgram(command));
    if (code == "f=" || code == "w=") return Report(m_actions.OpenWithShell(command));
    if (code == "d=") return Report(m_actions.OpenFolder(command));
    if (code == "w:") return Report(m_actions.OpenWithShell("http://" + command));
    if (code == "w;") return Report(m_actions.OpenWithShell("http://www." + command));
    for (const ShortWebCode& web : kShortWebCodes) {
        if (code == web.code) {
            return Report(m_actions.OpenWithShell("http://www." + command + std::string(web.ending)));
        }
    }
    if (code == "e=") return Report(m_actions.OpenWithShell("mailto:" + command));
    // Unlike the other Codes, dialing empties and refocuses the box whatever the result, and it
    // shows the result text instead of a MessageId.
    if (code == "t=") {
        const DialResult result = m_actions.DialNumber(command);
        if (result != DialResult::Done) m_messages.ShowPlain(DialResultText(result));
        m_box.SetText("");
        m_box.Focus();
        return;
    }
    if (code == "d.") return Report(m_actions.OpenFolder(SpecialFolderPath(m_shell, command)));
    if (code == "c.") return Report(m_actions.OpenPanelApplet(LowerCased(command)));
    // Any other Code, and a Launch Name or predefined Code with nothing chosen, does nothing.
}

}  // namespace orbilo
