// What the list form's rules talk to, recorded: the form's views, the messages, and one log of
// events in the order they happened (the box closing, programs started, messages shown).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "FakeShell.h"
#include "core/MessageSink.h"
#include "dialogs/OpenFromListBox.h"
#include "dialogs/PreferencesBox.h"

namespace orbilo::test {

using EventLog = std::vector<std::string>;

// A shell that also writes what it starts and opens into the event log.
class LoggingShell : public FakeShell {
  public:
    // The shell keeps a reference to the log, so the log has to outlive it; both test fixtures
    // declare the log before the shell and the messages.
    explicit LoggingShell(EventLog& log) : m_log(log) {}
    // Each override writes its entry before passing the call to FakeShell, so a call that the fake
    // is set to fail with FailOn still shows up in the log, as "start …" does just before
    // "message" in the failed-open test.
    void StartCommandLine(const std::string& commandLine) override {
        m_log.push_back("start " + commandLine);
        FakeShell::StartCommandLine(commandLine);
    }
    void Run(const std::string& target) override {
        m_log.push_back("run " + target);
        FakeShell::Run(target);
    }
    void OpenFolder(const std::string& folder) override {
        m_log.push_back("folder " + folder);
        FakeShell::OpenFolder(folder);
    }

  private:
    EventLog& m_log;
};

// Show and ShowPlain log "message" and "plain" alongside close and start events, which fixes their
// order. ReportBug records only the procedure name and adds nothing to the log.
class LoggingMessages : public MessageSink {
  public:
    explicit LoggingMessages(EventLog& log) : m_log(log) {}
    MessageAnswer Show(MessageId id) override {
        shown.push_back(id);
        m_log.push_back("message");
        // The reply is whatever the test put in `answer`: Ok by default, or Cancel to take the
        // "no" branch of a question such as the help question.
        return answer;
    }
    MessageAnswer ShowPlain(const std::string& text, PlainEnding /*ending*/) override {
        plain.push_back(text);
        m_log.push_back("plain");
        return MessageAnswer::Ok;
    }
    void ReportBug(const std::string& procedureName) override { bugs.push_back(procedureName); }
    // The code under test is never told to stop.
    bool EndRequested() const override { return false; }

    std::vector<MessageId> shown;
    std::vector<std::string> plain;
    std::vector<std::string> bugs;
    MessageAnswer answer = MessageAnswer::Ok;

  private:
    EventLog& m_log;
};

struct GroupLook {
    // The form's own value for "no item" is -1, which the tests expect for empty groups, so -2
    // can't be confused with it.
    int selected = -2;  // -2: never selected
    bool buttonsEnabled = false;
    bool panelShown = false;
    bool renameOkEnabled = false;
    int refreshes = 0;
    int textClears = 0;
};

class RecordingListView : public OpenFromListView {
  public:
    void RefreshGroup(Group group) override { ++Of(group).refreshes; }
    void SelectItem(Group group, int position) override { Of(group).selected = position; }
    void EnableItemButtons(Group group, bool enabled) override { Of(group).buttonsEnabled = enabled; }
    void ShowRenamePanel(Group group, bool shown) override { Of(group).panelShown = shown; }
    void ClearRenameText(Group group) override { ++Of(group).textClears; }
    void EnableRenameOk(Group group, bool enabled) override { Of(group).renameOkEnabled = enabled; }

    // The Group value is used directly as the index into the four slots, one slot per group.
    GroupLook& Of(Group group) { return groups[static_cast<std::size_t>(group)]; }
    std::array<GroupLook, 4> groups{};
};

class RecordingPreferencesView : public PreferencesView {
  public:
    void SetOptionChecks(const OptionChecks& shown) override { checks = shown; }
    void EnableOptionOk(bool enabled) override { okEnabled = enabled; }
    void EnableShortcut(bool enabled) override { shortcutEnabled = enabled; }
    void EnableRemember(bool enabled) override { rememberEnabled = enabled; }

    OptionChecks checks{};
    // It starts true, so a false reading after Prepare shows that the box actually switched OK
    // off.
    bool okEnabled = true;
    bool shortcutEnabled = false;
    bool rememberEnabled = false;
};

}  // namespace orbilo::test
