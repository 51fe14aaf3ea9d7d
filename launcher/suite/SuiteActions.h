// The three actions that use what the suite registry found: show the help program (bringing a
// running one forward), open the product web site, and start a sibling program.
#pragma once

#include <optional>
#include <string>

#include "core/AppIdentity.h"
#include "core/MessageId.h"
#include "core/SiblingRunner.h"
#include "core/SiblingState.h"
#include "core/SuiteState.h"

namespace orbilo {

class InstanceBeacon;
class MessageSink;
class Shell;

class SuiteActions : public SiblingRunner {
  public:
    SuiteActions(const AppIdentity& app, const SiblingState& siblings, const SuiteState& suite, Shell& shell,
                 InstanceBeacon& beacon, MessageSink& messages)
        : m_app(app),
          m_siblings(siblings),
          m_suite(suite),
          m_shell(shell),
          m_beacon(beacon),
          m_messages(messages) {}

    // Nothing when the help program was brought forward or started, and also when starting it
    // failed (MessageRunBachanError has then been shown); MessageHelpShow when it was not found
    // at start.
    std::optional<MessageId> ShowHelp();
    // On failure shows "MessageRunGaganError".
    void OpenWebSite();
    // On failure shows "MessageRunGuruError".
    void RunSibling(int index) override;
    // The Help box's Help button once the box is closed: the help program, or the question
    // whether to download it, and the web site when the answer asks for it.
    void HelpButton();

  private:
    void Report(MessageId id);

    const AppIdentity& m_app;
    const SiblingState& m_siblings;
    const SuiteState& m_suite;
    Shell& m_shell;
    InstanceBeacon& m_beacon;
    MessageSink& m_messages;
};

}  // namespace orbilo
